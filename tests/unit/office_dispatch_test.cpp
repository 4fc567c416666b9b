/*
 * Tests the late-bound dispatch adapters of the add-in against FakePowerPoint, which logs every
 * property get and put and can fail named steps. The tests cover the walk from the application to
 * the shapes of the selected slide, exact conversion of a full name, the eleven arguments of
 * AddOleObject, and property puts logged as "Name=value". They also cover the GuardedCallChecker,
 * which turns a failed media player settings call into a question on the prompt.
 */
#include "addin/win32/office_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ports/error_text.h"
#include "fakes/fake_debugger.h"
#include "fakes/fake_prompt.h"
#include "support/fake_powerpoint.h"

namespace {

using namespace office;

class OfficeDispatchTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override { CoUninitialize(); }

  // Follows ActiveWindow, Selection, SlideRange and Shapes in turn. The || chain stops at the
  // first failure, so no later step runs on an object that was never filled, and nullptr comes
  // back.
  std::unique_ptr<Shapes> WalkToShapes(Application& app) {
    std::unique_ptr<DocumentWindow> window;
    std::unique_ptr<Selection> selection;
    std::unique_ptr<SlideRange> range;
    std::unique_ptr<Shapes> shapes;
    if (Failed(app.ActiveWindow(&window)) || Failed(window->GetSelection(&selection)) ||
        Failed(selection->GetSlideRange(&range)) || Failed(range->GetShapes(&shapes)))
      return nullptr;
    return shapes;
  }

  // Adds a control with fixed geometry. EXPECT_EQ lets the test go on when the add fails, so
  // callers check the returned shape for null.
  std::unique_ptr<Shape> Add(Shapes& shapes, const std::string& class_name) {
    OleObjectArguments arguments;
    arguments.left = 12;
    arguments.top = 109;
    arguments.width = 550;
    arguments.height = 400;
    arguments.class_name = class_name;
    std::unique_ptr<Shape> shape;
    EXPECT_EQ(shapes.AddOleObject(arguments, &shape), kOk);
    return shape;
  }

  FakePowerPoint powerpoint_;
  FakePrompt prompt_;
  FakeDebugger debugger_;
  GuardedCallChecker checker_{prompt_, SystemErrorText(), debugger_};
};

}  // namespace

TEST_F(OfficeDispatchTest, ReadsTheFolderAndWalksToTheShapes) {
  powerpoint_.path = "Z:\\Talks\\Caf\xE9";
  auto app = DispatchApplication(powerpoint_.application(), checker_);
  std::unique_ptr<Presentation> presentation;
  ASSERT_EQ(app->ActivePresentation(&presentation), kOk);
  std::string path;
  ASSERT_EQ(presentation->Path(&path), kOk);
  EXPECT_EQ(path, "Z:\\Talks\\Caf\xE9");
  EXPECT_NE(WalkToShapes(*app), nullptr);
  // The log shows exactly one property get per step, in the order the walk takes them.
  EXPECT_EQ(powerpoint_.log,
            (std::vector<std::string>{"Get Application.ActivePresentation", "Get Presentation.Path",
                                      "Get Application.ActiveWindow", "Get Window.Selection",
                                      "Get Selection.SlideRange", "Get SlideRange.Shapes"}));
}

// The check looks for files beside the presentation: a name the code page cannot spell
// must not come back as its look-alike ("Lodz"), which would name another folder.
TEST_F(OfficeDispatchTest, AFullNameIsReadExactlyOrRefused) {
  auto app = DispatchApplication(powerpoint_.application(), checker_);
  std::unique_ptr<Presentation> presentation;
  ASSERT_EQ(app->ActivePresentation(&presentation), kOk);
  std::string full_name = "untouched";
  powerpoint_.full_name = L"Z:\\Talks\\Caf\u00E9.ppt";
  ASSERT_EQ(presentation->FullName(&full_name), kOk);
  EXPECT_EQ(full_name, "Z:\\Talks\\Caf\xE9.ppt");
  powerpoint_.full_name = L"Z:\\Talks\\\u0141\u00F3d\u017A.ppt";
  EXPECT_EQ(presentation->FullName(&full_name), kUnspellableText);
  EXPECT_EQ(full_name, "");
}

// Each step fails in its own fresh FakePowerPoint, so exactly one step fails per run.
TEST_F(OfficeDispatchTest, AFailingStepOfTheWalkGivesNoObject) {
  for (const char* step : {"Application.ActiveWindow", "Window.Selection",
                           "Selection.SlideRange", "SlideRange.Shapes"}) {
    FakePowerPoint powerpoint;
    powerpoint.failing.insert(step);
    auto app = DispatchApplication(powerpoint.application(), checker_);
    EXPECT_EQ(WalkToShapes(*app), nullptr) << step;
  }
}

TEST_F(OfficeDispatchTest, AddsAndConfiguresAFlashControl) {
  auto app = DispatchApplication(powerpoint_.application(), checker_);
  std::unique_ptr<Shapes> shapes = WalkToShapes(*app);
  ASSERT_NE(shapes, nullptr);
  std::unique_ptr<Shape> shape = Add(*shapes, "ShockwaveFlash.ShockwaveFlash.1");
  ASSERT_NE(shape, nullptr);

  ASSERT_EQ(powerpoint_.added.size(), 1u);
  const std::vector<Variant>& args = powerpoint_.added[0].arguments;
  // Only the four numbers, the class name and the types of the flag arguments at 6 and 10 are
  // checked.
  ASSERT_EQ(args.size(), 11u) << "Left, Top, Width, Height, class, file, icon flag, icon "
                                 "file, icon index, icon label, link";
  double number = 0;
  std::string text;
  EXPECT_TRUE(args[0].ToDouble(&number) && number == 12);
  EXPECT_TRUE(args[1].ToDouble(&number) && number == 109);
  EXPECT_TRUE(args[2].ToDouble(&number) && number == 550);
  EXPECT_TRUE(args[3].ToDouble(&number) && number == 400);
  EXPECT_TRUE(args[4].ToAnsi(&text) && text == "ShockwaveFlash.ShockwaveFlash.1");
  EXPECT_EQ(args[6].type(), VT_BOOL);
  EXPECT_EQ(args[10].type(), VT_BOOL);

  std::unique_ptr<OleFormat> format;
  std::unique_ptr<ControlObject> control;
  std::unique_ptr<ShockwaveFlash> flash;
  ASSERT_EQ(shape->GetOleFormat(&format), kOk);
  ASSERT_EQ(format->Object(&control), kOk);
  ASSERT_EQ(control->QueryShockwaveFlash(&flash), kOk);
  std::unique_ptr<MediaPlayer> not_a_player;
  // A refused query leaves the out pointer null.
  EXPECT_EQ(control->QueryMediaPlayer(&not_a_player), static_cast<HResult>(E_NOINTERFACE));
  EXPECT_EQ(not_a_player, nullptr);

  // The movie text with its query string and escapes reaches the control unchanged.
  EXPECT_EQ(flash->SetMovie("FLVPlayer.swf?file=Tom%20%26%20Jerry.flv"), kOk);
  EXPECT_EQ(flash->SetBase("."), kOk);
  EXPECT_EQ(flash->SetEmbedMovie(true), kOk);
  EXPECT_EQ(shape->SetWidth(330), kOk);
  EXPECT_EQ(shape->SetHeight(240), kOk);
  // Property puts are logged in call order, and Width and Height appear alongside the control's
  // own properties.
  EXPECT_EQ(powerpoint_.added[0].properties,
            (std::vector<std::string>{"Movie=FLVPlayer.swf?file=Tom%20%26%20Jerry.flv", "Base=.",
                                      "EmbedMovie=true", "Width=330", "Height=240"}));
  EXPECT_EQ(shape->Delete(), kOk);
  EXPECT_TRUE(powerpoint_.added[0].deleted);
}

// When Control.settings fails, the checker asks the prompt. No and Cancel both make the call
// return E_FAIL with no settings object, while Yes throws CommandAbandoned. A call that succeeds
// asks nothing.
TEST_F(OfficeDispatchTest, MediaPlayerSettingsAreAGuardedCall) {
  struct Case {
    bool fail;
    PromptAnswer answer;
    bool abandons;
    HResult result;
  };
  const Case cases[] = {
      {false, PromptAnswer::kNo, false, kOk},
      {true, PromptAnswer::kNo, false, static_cast<HResult>(E_FAIL)},
      {true, PromptAnswer::kCancel, false, static_cast<HResult>(E_FAIL)},
      {true, PromptAnswer::kYes, true, kOk},
  };
  for (const Case& c : cases) {
    // Every case gets a fresh PowerPoint, prompt and checker, so the questions are counted per
    // case.
    FakePowerPoint powerpoint;
    FakePrompt prompt;
    GuardedCallChecker checker(prompt, SystemErrorText(), debugger_);
    if (c.fail) powerpoint.failing.insert("Control.settings");
    // The answer is queued even for the case that succeeds, where it is never asked for.
    prompt.QueueAnswer(c.answer);
    auto app = DispatchApplication(powerpoint.application(), checker);
    std::unique_ptr<Shapes> shapes = WalkToShapes(*app);
    ASSERT_NE(shapes, nullptr);
    std::unique_ptr<Shape> shape = Add(*shapes, "WMPlayer.OCX.7");
    std::unique_ptr<OleFormat> format;
    std::unique_ptr<ControlObject> control;
    std::unique_ptr<MediaPlayer> player;
    ASSERT_EQ(shape->GetOleFormat(&format), kOk);
    ASSERT_EQ(format->Object(&control), kOk);
    ASSERT_EQ(control->QueryMediaPlayer(&player), kOk);
    std::unique_ptr<MediaPlayerSettings> settings;
    if (c.abandons) {
      EXPECT_THROW(player->Settings(&settings), CommandAbandoned);
    } else {
      EXPECT_EQ(player->Settings(&settings), c.result);
      EXPECT_EQ(settings != nullptr, !c.fail);
    }
    if (!c.fail) {
      EXPECT_TRUE(prompt.questions().empty());
      continue;
    }
    // The question quotes the failing expression first, carries the source file after " @ ", and
    // ends with the Yes, No and Cancel instructions.
    ASSERT_EQ(prompt.questions().size(), 1u);
    const std::string& text = prompt.questions()[0].text;
    EXPECT_EQ(prompt.questions()[0].caption, "HRCHECK: ");
    const std::string start = "'this->get_settings(&ppSettings)': ";
    EXPECT_EQ(text.compare(0, start.size(), start), 0) << text;
    EXPECT_NE(text.find(" @ office_dispatch.cpp/"), std::string::npos) << text;
    const std::string end = "\nPress [Y]es to terminate, [N]o to continue and [C]ancel to Debug";
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
  }
}
