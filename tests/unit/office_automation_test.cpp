// The PowerPoint stand-in's automation objects, driven by the add-in's own late-bound
// adapters: what the add-in does through them lands in the one in-memory model.
#include <windows.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "addin/command_ui.h"
#include "addin/office/slide_shapes.h"
#include "addin/presentation_copy.h"
#include "addin/presentation_walk.h"
#include "addin/win32/command_bars_dispatch.h"
#include "addin/win32/office_dispatch.h"
#include "common/ports/error_text.h"
#include "fakes/fake_debugger.h"
#include "fakes/fake_prompt.h"
#include "memory_office/recording_office.h"
#include "platform/win32/com/dispatch.h"
#include "platform/win32/com/result_macros.h"
#include "vanhost/automation/automation_object.h"
#include "vanhost/automation/command_bars_automation.h"
#include "vanhost/automation/powerpoint_automation.h"

namespace {

// Makes a 16 by 16 bitmap compatible with the screen, matching the 16 by 16 face size the tests
// check. The screen DC is released at once because the bitmap no longer needs it.
HBITMAP Picture16() {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// The face as the builds for PowerPoint 2002 and later give it: a picture object.
class PictureFace : public ButtonFace {
 public:
  // Wraps the bitmap in an OLE picture and hands its IPictureDisp to SetButtonPicture. The TRUE
  // argument makes the picture own the bitmap and free it when the picture is released.
  office::HResult Apply(office::CommandBarControl& control) override {
    PICTDESC description = {};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = Picture16();
    ComPtr<IDispatch> picture;
    // If the picture cannot be made, the failure is returned before the control is touched.
    RETURN_IF_FAILED(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE,
                                              reinterpret_cast<void**>(picture.put())));
    return SetButtonPicture(control, picture.get());
  }
};

// The face as PowerPoint 2000's build gives it: pasted from the clipboard.
class PastedFace : public ButtonFace {
 public:
  // Puts the bitmap on the clipboard and asks the control to paste it as its face. It returns
  // E_FAIL without touching the control if the clipboard cannot be opened.
  office::HResult Apply(office::CommandBarControl& control) override {
    if (!OpenClipboard(nullptr)) return E_FAIL;
    EmptyClipboard();
    // Once SetClipboardData succeeds, the system owns the bitmap.
    SetClipboardData(CF_BITMAP, Picture16());
    CloseClipboard();
    // The clipboard was closed first so that the paste can open it. Afterwards it is emptied again
    // so the bitmap does not stay behind.
    const office::HResult pasted = control.PasteFace();
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    return pasted;
  }
};

// A Click sink of the add-in's kind: the first member of an automation object has
// DISPID 1, the one of Click.
class Sinks : public ClickSinks {
 public:
  // Each entry is the Tag read from the control in the Click call, with " (odd arguments)"
  // appended when the second argument is not a by-reference bool.
  std::vector<std::string> clicks;  // the tag of the control each click names
  // Holds the control and the advise cookie from each Connect, which DisconnectAll needs to
  // unadvise.
  std::vector<std::pair<office::CommandBarControl*, DWORD>> cookies;

  // One automation object serves as the sink for every control. Its Click handler reads the tag of
  // the control passed as the first argument. "(no control)" stays when there are not exactly two
  // arguments, or when the first is not a dispatch whose Tag can be read.
  Sinks() {
    ComPtr<AutomationObject> sink = MakeCom<AutomationObject>();
    sink->OnCall("Click", [this](const std::vector<Variant>& args, Variant*) {
      ComPtr<IDispatch> control;
      std::string tag = "(no control)";
      Variant value;
      if (args.size() == 2 && args[0].ToDispatch(&control) &&
          SUCCEEDED(DispatchInvokeTag(control.get(), &value)))
        value.ToAnsi(&tag);
      const bool cancel_default_by_reference =
          args.size() == 2 && args[1].type() == (VT_BYREF | VT_BOOL);
      clicks.push_back(tag + (cancel_default_by_reference ? "" : " (odd arguments)"));
      return S_OK;
    });
    sink_ = sink;
  }
  // The int argument is ignored. ASSERT_EQ ends only this call, so a failed advise records no
  // cookie.
  void Connect(int, office::CommandBarControl& control) override {
    DWORD cookie = 0;
    ASSERT_EQ(AdviseButtonEvents(control, sink_.get(), &cookie), S_OK);
    cookies.push_back({&control, cookie});
  }
  // Unadvises every recorded cookie on its control, so it must run while those controls are still
  // alive.
  void DisconnectAll() {
    for (auto& [control, cookie] : cookies) EXPECT_EQ(UnadviseButtonEvents(*control, cookie), S_OK);
  }

 private:
  // Reaches Tag by name, as a late-bound caller would: it looks up the DISPID and then performs a
  // property get. The name array is writable because GetIDsOfNames takes LPOLESTR.
  static HRESULT DispatchInvokeTag(IDispatch* control, Variant* value) {
    DISPID id = 0;
    wchar_t name[] = L"Tag";
    LPOLESTR names[] = {name};
    RETURN_IF_FAILED(control->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
    // A property get takes no arguments, so the parameter block is empty.
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                           value->put(), nullptr, nullptr);
  }
  ComPtr<IDispatch> sink_;
};

// Each test shares one recording Office model and one command-bar automation. The application
// dispatch is built from them, so those members are declared before it.
class OfficeAutomation : public testing::Test {
 protected:
  // The automation objects are COM objects, so COM is initialized for each test.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override {
    // The application is released while COM is still initialized.
    application_.reset();
    CoUninitialize();
  }

  // The controls the add-in makes, through its own adapters.
  office::HResult AddControls(bool with_button, ButtonFace& face, Sinks& sinks,
                              CommandControls* made) {
    // If the adapter cannot be obtained, E_FAIL is returned before any control is added.
    std::unique_ptr<office::CommandBars> bars;
    EXPECT_EQ(DispatchCommandBars(application_.get(), checker_, &bars), S_OK);
    if (!bars) return E_FAIL;
    return AddCommandControls(*bars, with_button, "Check media", face, sinks, made);
  }

  // Gives the model id of the control added at that index. at() throws if fewer controls were
  // added.
  int IdOfAdded(std::size_t index) {
    return bars_.model().AddedControls().at(index).control->id;
  }

  FakePrompt prompt_;
  FakeDebugger debugger_;
  GuardedCallChecker checker_{prompt_, SystemErrorText(), debugger_};
  RecordingOffice office_;
  CommandBarsAutomation bars_{CommandBarModel::PowerPointBars()};
  ComPtr<IDispatch> application_ = PowerPointApplication(office_, bars_);
};

// Each case builds its own bars and application so that controls from earlier cases do not add up.
// Only the recording Office model is shared.
TEST_F(OfficeAutomation, TheAddinsButtonAndMenuItemLandInTheModelWithTheirFaces) {
  struct Case {
    const char* name;
    bool with_button;
    std::unique_ptr<ButtonFace> face;
  };
  // The name of each case gives the PowerPoint build whose face path it follows. The 2010 case
  // adds no toolbar button.
  Case cases[] = {{"2003, picture", true, std::make_unique<PictureFace>()},
                  {"2000, pasted", true, std::make_unique<PastedFace>()},
                  {"2010, menu item alone", false, std::make_unique<PictureFace>()}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandBarsAutomation bars(CommandBarModel::PowerPointBars());
    ComPtr<IDispatch> application = PowerPointApplication(office_, bars);
    std::unique_ptr<office::CommandBars> dispatch_bars;
    ASSERT_EQ(DispatchCommandBars(application.get(), checker_, &dispatch_bars), S_OK);
    Sinks sinks;
    CommandControls made;
    ASSERT_EQ(AddCommandControls(*dispatch_bars, c.with_button, "Check media", *c.face, sinks,
                                 &made),
              S_OK);
    const std::vector<AddedControl> added = bars.model().AddedControls();
    struct Expected {
      const char* bar;
      const char* caption;
      const char* tooltip;
      const char* tag;
    };
    // The two Insert menu items always come. The toolbar button is first when it is added, so
    // indices shift by one.
    std::vector<Expected> expected = {
        {"Menu Bar/Insert", "Vantorelle", "Insert Flash, Player or Explorer", "VantorelleMenu1"},
        {"Menu Bar/Insert", "Check media", "Check media", "VantorelleMenu2"}};
    if (c.with_button)
      expected.insert(expected.begin(), {"Standard", "Vantorelle",
                                         "Insert Flash, Player or Explorer", "VantorelleButton1"});
    ASSERT_EQ(added.size(), expected.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
      const CommandBarControlState& control = *added[i].control;
      EXPECT_EQ(added[i].bar, expected[i].bar);
      EXPECT_EQ(control.caption, expected[i].caption);
      EXPECT_EQ(control.tooltip, expected[i].tooltip);
      EXPECT_EQ(control.tag, expected[i].tag);
      // Every control must be visible, enabled and temporary, with a 16 by 16 face, whichever path
      // set that face.
      EXPECT_EQ(control.style, 3);
      EXPECT_TRUE(control.visible && control.enabled && control.temporary);
      EXPECT_EQ(control.face_width, 16);
      EXPECT_EQ(control.face_height, 16);
      EXPECT_NE(bars.Face(control.id), nullptr);
    }
    // The items come after PowerPoint's own four items of the Insert menu.
    EXPECT_EQ(bars.model().menu_bar()->controls[3]->items.size(), 6u);
    // Sinks are unadvised while their controls are still held, and only then are the controls and
    // the bars adapter released, before the case's bars go out of scope.
    sinks.DisconnectAll();
    made = {};
    dispatch_bars.reset();
  }
}

// With the button added, index 0 is the button and index 1 is the first menu item. The recorded
// order therefore follows the order of the clicks, not the order the controls were added.
TEST_F(OfficeAutomation, AClickReachesEverySinkOfThatControlUntilItUnadvises) {
  PictureFace face;
  Sinks sinks;
  CommandControls made;
  ASSERT_EQ(AddControls(true, face, sinks, &made), S_OK);
  EXPECT_TRUE(bars_.Click(IdOfAdded(1)));
  EXPECT_TRUE(bars_.Click(IdOfAdded(0)));
  EXPECT_EQ(sinks.clicks, (std::vector<std::string>{"VantorelleMenu1", "VantorelleButton1"}));
  sinks.DisconnectAll();
  // The control still exists, so Click succeeds, but no sink is left to record it. An unknown id
  // makes Click return false.
  EXPECT_TRUE(bars_.Click(IdOfAdded(0)));
  EXPECT_EQ(sinks.clicks.size(), 2u) << "an unadvised sink hears no more";
  EXPECT_FALSE(bars_.Click(9999));
}

// This drives the walk and the Flash insertion through the adapters, then reads the result back
// from the recording model.
TEST_F(OfficeAutomation, TheAddinsWalkAndInsertionLandInTheOneModel) {
  office_.set_presentation_path("C:\\Decks\\Talk");
  std::unique_ptr<office::Application> application = DispatchApplication(application_.get(), checker_);
  std::unique_ptr<office::Presentation> presentation;
  ASSERT_EQ(application->ActivePresentation(&presentation), S_OK);
  std::string path;
  ASSERT_EQ(presentation->Path(&path), S_OK);
  EXPECT_EQ(path, "C:\\Decks\\Talk");

  office::SlideShapes slide;
  ASSERT_TRUE(office::WalkToShapes(*application, &slide));
  office::OleObjectArguments arguments;
  arguments.left = 12;
  arguments.top = 99;
  arguments.width = 550;
  arguments.height = 400;
  arguments.class_name = "ShockwaveFlash.ShockwaveFlash.1";
  std::unique_ptr<office::Shape> shape;
  ASSERT_EQ(slide.shapes->AddOleObject(arguments, &shape), S_OK);
  std::unique_ptr<office::OleFormat> format;
  std::unique_ptr<office::ControlObject> control;
  std::unique_ptr<office::ShockwaveFlash> flash;
  std::unique_ptr<office::MediaPlayer> player;
  ASSERT_EQ(shape->GetOleFormat(&format), S_OK);
  ASSERT_EQ(format->Object(&control), S_OK);
  // A Flash control refuses the media player query, so the caller has to pick the interface by
  // trying.
  EXPECT_EQ(control->QueryMediaPlayer(&player), E_NOINTERFACE) << "a Flash control is no player";
  ASSERT_EQ(control->QueryShockwaveFlash(&flash), S_OK);
  EXPECT_EQ(flash->SetMovie("Clock01.swf"), S_OK);
  EXPECT_EQ(flash->SetBase("."), S_OK);
  EXPECT_EQ(flash->SetEmbedMovie(true), S_OK);
  EXPECT_EQ(shape->SetWidth(330), S_OK);
  EXPECT_EQ(shape->SetHeight(199.5f), S_OK);
  EXPECT_EQ(presentation->Save(), S_OK);

  ASSERT_EQ(office_.shapes().size(), 1u);
  const RecordingOffice::RecordedShape& recorded = office_.shapes()[0];
  EXPECT_EQ(recorded.creation.class_name, "ShockwaveFlash.ShockwaveFlash.1");
  EXPECT_EQ(recorded.creation.left, 12);
  EXPECT_EQ(recorded.creation.top, 99);
  // Width and height are kept as shape fields, so only Movie, Base and EmbedMovie show up as
  // recorded properties. The fractional height shows the value passes through unrounded.
  EXPECT_EQ(recorded.width, 330);
  EXPECT_EQ(recorded.height, 199.5f);
  ASSERT_EQ(recorded.properties.size(), 3u);
  EXPECT_EQ(recorded.properties[0].first, "Movie");
  EXPECT_EQ(JournalText(recorded.properties[0].second), "\"Clock01.swf\"");
  EXPECT_EQ(recorded.properties[2].first, "EmbedMovie");
  EXPECT_EQ(JournalText(recorded.properties[2].second), "true");
  EXPECT_EQ(office_.saves(), 1u);
}

// The walk and the copy's rewrite through the add-in's late-bound adapters: every place,
// collection and property is reached by name as in PowerPoint.
TEST_F(OfficeAutomation, TheWalkAndTheCopysControlsGoThroughTheLateBoundAdapters) {
  office_.set_version("14.0");
  RecordingOffice::PresentationState& p = office_.presentation();
  p.folder = "C:\\Decks";
  p.file_name = "talk.pptx";
  p.slides = 2;
  p.designs = {{"Office Theme", {"Title Only"}}};
  // Appends a recorded shape with its place, name, ProgID and starting properties straight into
  // the presentation state.
  auto add = [&](ObjectPlace place, const char* name, const char* prog_id,
                 std::vector<std::pair<std::string, RecordingOffice::PropertyValue>> properties) {
    RecordingOffice::RecordedShape shape;
    shape.place = place;
    shape.name = name;
    shape.creation.class_name = prog_id;
    shape.properties = std::move(properties);
    p.shapes.push_back(shape);
  };
  add({ObjectPlaceKind::kSlide, 2, ""}, "intro", "ShockwaveFlash.ShockwaveFlash.10",
      {{"Movie", std::string("a.swf")}, {"Base", std::string(".")}, {"EmbedMovie", true}});
  add({ObjectPlaceKind::kLayout, 0, "Title Only"}, "clip", "WMPlayer.OCX.7",
      {{"URL", std::string("C:\\Media\\b.wmv")}});
  add({ObjectPlaceKind::kMaster, 0, "Office Theme"}, "logo", "ShockwaveFlash.ShockwaveFlash",
      {});
  p.shapes.back().type = 13;  // a picture: passed over
  // The application reports version 14.0, the value the adapters get for the 2010 path.
  const ComPtr<IDispatch> powerpoint_2010 = PowerPointApplication(office_, bars_, "14.0");
  std::unique_ptr<office::Application> application =
      DispatchApplication(powerpoint_2010.get(), checker_);
  std::unique_ptr<office::Presentation> presentation;
  ASSERT_EQ(application->ActivePresentation(&presentation), S_OK);
  std::string full_name;
  ASSERT_EQ(presentation->FullName(&full_name), S_OK);
  EXPECT_EQ(full_name, "C:\\Decks\\talk.pptx");

  std::vector<std::string> prog_ids;
  // List entries keep the order of the shapes. prog_ids collects the ProgID of each entry listed,
  // so the skipped master shape adds none.
  const MediaList list = office::ReadMediaObjects(*application, *presentation, &prog_ids);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(ObjectPlaceText(list[0].place), "slide 2");
  EXPECT_EQ(list[0].properties.movie, "a.swf");
  EXPECT_EQ(list[0].properties.base, ".");
  EXPECT_TRUE(list[0].properties.embed_movie);
  EXPECT_EQ(ObjectPlaceText(list[1].place), "layout Title Only");
  EXPECT_EQ(list[1].properties.url, "C:\\Media\\b.wmv");
  EXPECT_EQ(prog_ids, (std::vector<std::string>{"ShockwaveFlash.ShockwaveFlash.10", "WMPlayer.OCX.7"}));
  EXPECT_TRUE(p.saved) << "the Saved state is put back through the adapter";

  std::string error;
  bool default_format = true;
  // The copy is saved for code page 1252. default_format comes back false for this copy.
  ASSERT_TRUE(office::SavePresentationCopy(*application, *presentation, "E:\\Out\\talk.pptx", 1252,
                                           &error, &default_format))
      << error;
  EXPECT_FALSE(default_format);
  // Each rewrite names a list index, a property and its new value. Index 0 changes the Flash Movie
  // and index 1 the player URL.
  ASSERT_TRUE(office::SetCopyControls(*application, "E:\\Out\\talk.pptx", list,
                                      {{0, "Movie", "media/a.swf"}, {1, "URL", "media\\b.wmv"}},
                                      &error))
      << error;
  // The copy is opened once through Presentations.Open, rewritten, saved once and closed. The
  // journal records the path of that Open call and its three false flags.
  ASSERT_EQ(office_.opened().size(), 1u);
  const RecordingOffice::PresentationState& copy = *office_.opened()[0];
  EXPECT_TRUE(copy.closed);
  EXPECT_EQ(copy.saves, 1u);
  EXPECT_EQ(copy.format, 24) << "FileFormat reaches the object model: ppSaveAsOpenXMLPresentation";
  EXPECT_EQ(JournalText(copy.shapes[0].properties.back().second), "\"media/a.swf\"");
  EXPECT_EQ(JournalText(copy.shapes[1].properties.back().second), "\"media\\b.wmv\"");
  // Opening the copy may move the presentations: the active one is asked for again.
  EXPECT_EQ(JournalText(office_.presentation().shapes[0].properties[0].second), "\"a.swf\"")
      << "the original stays";
  const auto& journal = office_.journal();
  EXPECT_NE(std::find(journal.begin(), journal.end(),
                      "Presentations.Open \"E:\\Out\\talk.pptx\", false, false, false"),
            journal.end());
}

// A media player keeps its URL and its autoStart setting, in the order they were set.
TEST_F(OfficeAutomation, TheMediaPlayerKeepsItsAddressAndSettings) {
  std::unique_ptr<office::Application> application = DispatchApplication(application_.get(), checker_);
  office::SlideShapes slide;
  ASSERT_TRUE(office::WalkToShapes(*application, &slide));
  office::OleObjectArguments arguments;
  arguments.width = 480;
  arguments.height = 360;
  arguments.class_name = "WMPlayer.OCX.7";
  std::unique_ptr<office::Shape> shape;
  std::unique_ptr<office::OleFormat> format;
  std::unique_ptr<office::ControlObject> control;
  std::unique_ptr<office::MediaPlayer> player;
  std::unique_ptr<office::MediaPlayerSettings> settings;
  std::unique_ptr<office::ShockwaveFlash> flash;
  ASSERT_EQ(slide.shapes->AddOleObject(arguments, &shape), S_OK);
  ASSERT_EQ(shape->GetOleFormat(&format), S_OK);
  ASSERT_EQ(format->Object(&control), S_OK);
  EXPECT_EQ(control->QueryShockwaveFlash(&flash), E_NOINTERFACE);
  ASSERT_EQ(control->QueryMediaPlayer(&player), S_OK);
  EXPECT_EQ(player->SetUrl("talk.wmv"), S_OK);
  ASSERT_EQ(player->Settings(&settings), S_OK);
  EXPECT_EQ(settings->SetAutoStart(false), S_OK);
  ASSERT_EQ(office_.shapes().size(), 1u);
  const auto& properties = office_.shapes()[0].properties;
  ASSERT_EQ(properties.size(), 2u);
  EXPECT_EQ(properties[0].first + "=" + JournalText(properties[0].second), "URL=\"talk.wmv\"");
  EXPECT_EQ(properties[1].first + "=" + JournalText(properties[1].second), "autoStart=false");
  // The width comes from the creation arguments, since nothing set it afterwards.
  EXPECT_EQ(office_.shapes()[0].width, 480);
}

TEST_F(OfficeAutomation, TheApplicationAnswersForPowerPointsInterfaceAndNoOther) {
  ComPtr<IUnknown> answer;
  // query_to asks the application for the PowerPoint application interface, which it answers, and
  // for a command bar popup, which it refuses.
  EXPECT_EQ(application_.query_to(kPowerPointApplicationInterface, &answer), S_OK);
  EXPECT_EQ(application_.query_to(kCommandBarPopupInterface, &answer), E_NOINTERFACE);
}

TEST_F(OfficeAutomation, TheApplicationReportsTheVersionItPlays) {
  Variant version;
  ASSERT_EQ(DispatchGet(application_.get(), "Version", &version), S_OK);
  std::string text;
  ASSERT_TRUE(version.ToAnsi(&text));
  // Without a version argument, PowerPointApplication reports 11.0.
  EXPECT_EQ(text, "11.0") << "PowerPoint 2003 unless told another";
  const ComPtr<IDispatch> powerpoint_2010 = PowerPointApplication(office_, bars_, "14.0");
  ASSERT_EQ(DispatchGet(powerpoint_2010.get(), "Version", &version), S_OK);
  ASSERT_TRUE(version.ToAnsi(&text));
  EXPECT_EQ(text, "14.0");
}

}  // namespace
