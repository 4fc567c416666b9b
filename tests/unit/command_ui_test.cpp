/*
 * Tests AddCommandControls, which builds the add-in's toolbar button and Insert-menu items through
 * FakeCommandBars, whose model logs every step as "object.member=value". LoggingFace and
 * LoggingSinks write "face" and "sink N" into the same log, so the picture and the click
 * connection show their place in the order. Each test compares the whole log with fixed sequences:
 * find Standard, add the button, reach the fourth menu, then add the menu item and the check-media
 * item. Failures are injected by naming a step in model->failures, and model->abandoned makes that
 * guarded call throw CommandAbandoned.
 */
#include "addin/command_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/fake_command_bars.h"

namespace {

using Lines = std::vector<std::string>;

// Codes the model returns for injected failures. The tests only need them to come back unchanged.
constexpr office::HResult kFaceFailed = static_cast<office::HResult>(0x800A01A8u);
constexpr office::HResult kNoMenuBar = static_cast<office::HResult>(0x80004005u);

// Writes what it is asked to do into the command bars' log, so the order shows.
struct LoggingFace : ButtonFace {
  explicit LoggingFace(FakeCommandBars::Model& model) : model(model) {}
  office::HResult Apply(office::CommandBarControl&) override { return model.Step("face"); }
  FakeCommandBars::Model& model;
};
struct LoggingSinks : ClickSinks {
  explicit LoggingSinks(FakeCommandBars::Model& model) : model(model) {}
  // With a toolbar button the sinks are 1 for the button, 2 for the menu item and 3 for the
  // check-media item. Without a button, the menu item takes 1 and the check-media item still takes
  // 3.
  void Connect(int sink, office::CommandBarControl&) override {
    model.Step("sink " + std::to_string(sink));
  }
  FakeCommandBars::Model& model;
};

// The model outlives each Run, so a second Run sees what the first added, while the bars, face and
// sinks are rebuilt for every Run.
struct Connection {
  std::shared_ptr<FakeCommandBars::Model> model = FakeCommandBars::PowerPointModel();
  CommandControls controls;

  office::HResult Run(bool with_toolbar_button) {
    FakeCommandBars bars(model);
    LoggingFace face(*model);
    LoggingSinks sinks(*model);
    return AddCommandControls(bars, with_toolbar_button, "Check \xB2\xE9", face, sinks,
                              &controls);
  }
};

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Standard is found by walking Item from 1 and reading each Name, with Count asked again before
// each Item.
const Lines kFindStandard = {"CommandBars.Count", "CommandBars.Item=1", "Menu Bar.Name",
                             "CommandBars.Count", "CommandBars.Item=2", "Standard.Name"};
// For the button, Style and the face come before Visible and the caption. Visible is set twice,
// then the bar is made visible, and the click sink is connected last.
const Lines kButton = {
    "Standard.Controls", "Standard.Controls.Add=1,temporary", "control1.Style=3", "face",
    "control1.Visible=true", "control1.Caption=Vantorelle",
    "control1.TooltipText=Insert Flash, Player or Explorer", "control1.Tag=VantorelleButton1",
    "control1.Enabled=true", "control1.Visible=true", "Standard.Visible=true", "sink 1"};
const Lines kReachInsertMenu = {"CommandBars.ActiveMenuBar", "Menu Bar.Controls",
                                "Menu Bar.Controls.Count", "Menu Bar.Controls.Item=4",
                                "Insert.Control", "Insert.IsPopup", "Insert.Controls"};
// For menu items the caption, tooltip and tag come before Style and the face. name is the model's
// control name, numbered in order of creation.
Lines MenuItem(const std::string& name, int sink) {
  return {"Insert.Controls.Add=1,temporary", name + ".Caption=Vantorelle",
          name + ".TooltipText=Insert Flash, Player or Explorer", name + ".Tag=VantorelleMenu1",
          name + ".Enabled=true", name + ".Visible=true", name + ".Style=3", "face",
          name + ".Visible=true", "sink " + std::to_string(sink)};
}
// "Check media" after it, captioned as the language file gives it.
Lines CheckMediaItem(const std::string& name) {
  return {"Insert.Controls.Add=1,temporary", name + ".Caption=Check \xB2\xE9",
          name + ".TooltipText=Check \xB2\xE9", name + ".Tag=VantorelleMenu2",
          name + ".Enabled=true", name + ".Visible=true", name + ".Style=3", "face",
          name + ".Visible=true", "sink 3"};
}

TEST(CommandUi, ToolbarBuildsAddTheButtonThenTheMenuItemSettingEachPropertyInOrder) {
  Connection connection;
  EXPECT_EQ(connection.Run(true), office::kOk);
  // With a button, the controls are named control1 to control3 in creation order.
  EXPECT_EQ(connection.model->log,
            Concat({kFindStandard, kButton, kReachInsertMenu, MenuItem("control2", 2),
                    CheckMediaItem("control3")}));
  EXPECT_NE(connection.controls.button, nullptr);
  EXPECT_NE(connection.controls.menu_item, nullptr);
  // Appended at the end of the Insert menu.
  const auto& insert_menu = connection.model->menu_bar.controls->controls[3]->items->controls;
  EXPECT_EQ(insert_menu[insert_menu.size() - 2]->name, "control2");
  EXPECT_EQ(insert_menu.back()->name, "control3");
  EXPECT_NE(connection.controls.check_media_item, nullptr);
}

TEST(CommandUi, LaterBuildsAddOnlyTheMenuItemOnSinkOne) {
  Connection connection;
  EXPECT_EQ(connection.Run(false), office::kOk);
  EXPECT_EQ(connection.model->log,
            Concat({kReachInsertMenu, MenuItem("control1", 1), CheckMediaItem("control2")}));
  EXPECT_EQ(connection.controls.button, nullptr);
  EXPECT_NE(connection.controls.menu_item, nullptr);
}

TEST(CommandUi, ASecondConnectionAddsASecondPair) {
  Connection connection;
  ASSERT_EQ(connection.Run(true), office::kOk);
  // first keeps the first run's controls held while the second run adds its own.
  CommandControls first = std::move(connection.controls);
  connection.model->log.clear();
  ASSERT_EQ(connection.Run(true), office::kOk);
  // Three controls are made per run, so six in all: Standard holds two buttons and the Insert menu
  // has grown by two items per run to six.
  EXPECT_EQ(connection.model->made, 6);
  EXPECT_EQ(connection.model->bars[1].controls->controls.size(), 2u);
  EXPECT_EQ(connection.model->menu_bar.controls->controls[3]->items->controls.size(), 6u);
}

TEST(CommandUi, AFailingButtonFaceEndsTheConnectionWithItsCode) {
  Connection connection;
  // The face fails right after Style, so the button is never shown or connected and the menu is
  // never reached.
  connection.model->failures["face"] = kFaceFailed;
  EXPECT_EQ(connection.Run(true), kFaceFailed);
  EXPECT_EQ(connection.model->log,
            Concat({kFindStandard, {"Standard.Controls", "Standard.Controls.Add=1,temporary",
                                    "control1.Style=3", "face"}}));
  EXPECT_NE(connection.controls.button, nullptr) << "the button stays, bare";
  EXPECT_EQ(connection.controls.menu_item, nullptr);
}

TEST(CommandUi, AMissingMenuBarIsReportedByItsCodeAndTheButtonStaysConnected) {
  Connection connection;
  connection.model->failures["CommandBars.ActiveMenuBar"] = kNoMenuBar;
  EXPECT_EQ(connection.Run(true), kNoMenuBar);
  // The menu bar fails only after the button is complete, including sink 1.
  EXPECT_EQ(connection.model->log, Concat({kFindStandard, kButton, {"CommandBars.ActiveMenuBar"}}));
  EXPECT_NE(connection.controls.button, nullptr);
}

TEST(CommandUi, WithoutAStandardBarTheMenuItemStillComes) {
  Connection connection;
  // With the second bar renamed, the search finds no Standard, so no button is made.
  connection.model->bars[1].name = "Drawing";
  EXPECT_EQ(connection.Run(true), office::kOk);
  EXPECT_EQ(connection.controls.button, nullptr);
  EXPECT_NE(connection.controls.menu_item, nullptr);
  const Lines& log = connection.model->log;
  // There are two faces, one for each menu item.
  EXPECT_EQ(std::count(log.begin(), log.end(), "face"), 2) << "the items have their picture";
  EXPECT_EQ(log.back(), "sink 3");
}

TEST(CommandUi, WithoutAFourthMenuTheButtonStillComes) {
  struct Case {
    const char* name;
    void (*change)(FakeCommandBars::Model&);
  };
  // Each case removes the usable fourth menu in a different way, and in each the run still
  // succeeds with only the button made.
  const Case cases[] = {
      {"three menus", [](FakeCommandBars::Model& m) { m.menu_bar.controls->controls.resize(3); }},
      {"fourth not a menu",
       [](FakeCommandBars::Model& m) { m.menu_bar.controls->controls[3]->is_popup = false; }},
      {"no active menu bar", [](FakeCommandBars::Model& m) { m.has_menu_bar = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connection connection;
    c.change(*connection.model);
    EXPECT_EQ(connection.Run(true), office::kOk);
    EXPECT_NE(connection.controls.button, nullptr);
    EXPECT_EQ(connection.controls.menu_item, nullptr);
    EXPECT_EQ(connection.model->made, 1);
  }
}

TEST(CommandUi, AGuardedCallTheUserAbandonsEndsTheConnection) {
  Connection connection;
  // The abandoned step is still logged, then its call throws out of AddCommandControls before any
  // control is made.
  connection.model->abandoned = "Standard.Controls.Add=1,temporary";
  EXPECT_THROW(connection.Run(true), CommandAbandoned);
  EXPECT_EQ(connection.model->made, 0);
  EXPECT_EQ(connection.model->log.back(), "Standard.Controls.Add=1,temporary");
}

}  // namespace
