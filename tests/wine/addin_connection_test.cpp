// The add-in object connected to PowerPoint as the stand-in plays it (vanhost/automation):
// command bars, controls and menus made of automation objects with connection points,
// reached by late binding as PowerPoint's are. Runs as a Windows program (under Wine
// here) for the builds of PowerPoint 2000, 2003 and 2010.
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/module/module_lock.h"
#include "addin/module/vantorelle_impl.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_debugger.h"
#include "fakes/fake_error_text.h"
#include "fakes/fake_file_remover.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_module_loader.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_registry.h"
#include "memory_office/command_bar_model.h"
#include "memory_office/recording_office.h"
#include "vanhost/automation/automation_object.h"
#include "vanhost/automation/command_bars_automation.h"
#include "vanhost/automation/powerpoint_automation.h"
#include "vanhost/ribbon_reader.h"

namespace {

// The three builds share these identifiers; they differ in name, ProgID and three flags.
const GUID kTestClass = {0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
const GUID kTestInterface = {0x11111111, 0x2222, 0x3333, {5, 5, 5, 5, 5, 5, 5, 5}};
const GUID kTestLibrary = {0x11111111, 0x2222, 0x3333, {6, 6, 6, 6, 6, 6, 6, 6}};
// The 2000 and 2003 builds differ only in the second flag, and the tests show the 2000 build
// pasting faces where the 2003 build sets Picture. The 2010 build makes no Standard-bar button and
// answers the ribbon.
const AddinBuild kBuild2000 = {kTestClass, kTestInterface, kTestLibrary, "Addlet09",
                               "Addlet09.Vantorelle", true, true, false};
const AddinBuild kBuild2003 = {kTestClass, kTestInterface, kTestLibrary, "Addlet11",
                               "Addlet11.Vantorelle", true, false, false};
const AddinBuild kBuild2010 = {kTestClass, kTestInterface, kTestLibrary, "Addlet14",
                               "Addlet14.Vantorelle", false, false, true};

// The code the faked bars return when a face is refused; the connection must hand it back
// unchanged.
constexpr HRESULT kFaceRefused = static_cast<HRESULT>(0x800A01A8u);
// Planted before each test. The tests check that it is still there afterwards, so the add-in's own
// use of the clipboard must give it back.
constexpr char kUserText[] = "the user's own clipboard text";

// Replaces the clipboard with text in movable global memory, terminator included. Once
// SetClipboardData takes the memory, the system owns it, so it is not freed here.
void PutClipboardText(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Emptying also removes any bitmap, so a later "none" from ClipboardBitmap shows what the add-in
  // left.
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

std::string ClipboardText() {
  // A marker text when the clipboard cannot be opened makes a comparison fail plainly instead of
  // matching.
  if (!OpenClipboard(nullptr)) return "(clipboard not open)";
  std::string text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    // The text is copied before the memory is unlocked and the clipboard is closed.
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// The size of the bitmap on the clipboard, "WxH", or "none".
std::string ClipboardBitmap() {
  if (!OpenClipboard(nullptr)) return "(clipboard not open)";
  std::string size = "none";
  if (HANDLE data = GetClipboardData(CF_BITMAP)) {
    BITMAP bitmap = {};
    // GetObjectW fills a BITMAP for a bitmap handle; a failure leaves "none".
    if (GetObjectW(data, sizeof bitmap, &bitmap))
      size = std::to_string(bitmap.bmWidth) + "x" + std::to_string(bitmap.bmHeight);
  }
  CloseClipboard();
  return size;
}

// A presentation that is never there: a click's command asks for it and ends quietly.
class NoPresentation : public RecordingOffice {
 public:
  int active_presentation_reads = 0;
  std::function<void()> on_active_presentation;

 protected:
  // Every member other than the active presentation answers success. The active presentation is
  // counted, the hook runs, and then the read fails, so a click's command stops after its first
  // read. The hook fires while the command is still running, which lets tests click again or
  // disconnect in the middle of a command.
  office::HResult Answer(const std::string& member, std::size_t) override {
    if (member != "Application.ActivePresentation") return office::kOk;
    ++active_presentation_reads;
    if (on_active_presentation) on_active_presentation();
    return office::kFail;
  }
};

// PowerPoint as the stand-in plays it: the in-memory model made automation objects, the
// command bars' with Click connection points. Every call on the bars is written to `log`
// in order; `failures` makes a named call fail.
class FakeOfficeUi {
 public:
  std::vector<std::string> log;
  // Keyed by the exact text that goes into the log, such as "control1.Picture".
  std::map<std::string, HRESULT> failures;
  // When false, Application gives a plain automation object instead of the host's application.
  bool is_powerpoint = true;
  NoPresentation office;
  CommandBarsAutomation bars{CommandBarModel::PowerPointBars()};

  FakeOfficeUi() {
    // The call is logged before the failure is looked up, so a failed call still shows in the log.
    bars.set_observer([this](const std::string& call) {
      log.push_back(call);
      auto failure = failures.find(call);
      return failure == failures.end() ? S_OK : failure->second;
    });
  }

  // A new application object each time, as PowerPoint hands one to each connection.
  ComPtr<IDispatch> Application() {
    if (is_powerpoint) return PowerPointApplication(office, bars);
    return MakeCom<AutomationObject>();  // another host, not PowerPoint's _Application
  }

  // The add-in finds the bar by the name Standard, so renaming it leaves no bar for the button, as
  // the rename test shows.
  void RenameStandardBar(const std::string& name) { bars.model().bars()[1]->name = name; }

  // The controls the add-in made, in the order made.
  std::vector<std::shared_ptr<CommandBarControlState>> Made() {
    std::vector<std::shared_ptr<CommandBarControlState>> made;
    for (const AddedControl& added : bars.model().AddedControls()) made.push_back(added.control);
    // Sorted by id, so index 0 is the first control made, whatever order AddedControls gives.
    std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return made;
  }
  // at() throws std::out_of_range when the index is past the controls made.
  bool Listening(std::size_t control) { return bars.HasSinks(Made().at(control)->id); }
  // A user's click on a control the add-in made.
  bool Click(std::size_t control, VARIANT_BOOL* cancel_default) {
    // Fires the Click connection point of that control as a user's click would.
    return bars.Click(Made().at(control)->id, cancel_default);
  }
};

// The exact order of calls for the button. The 2000 build replaces the third step, Picture, with
// PasteFace. Visible is set on the control twice, then on the bar.
const std::vector<std::string> kButtonSteps = {
    "Standard.Add", "control1.Style=3", "control1.Picture", "control1.Visible=true",
    "control1.Caption=Vantorelle", "control1.TooltipText=Insert Flash, Player or Explorer",
    "control1.Tag=VantorelleButton1", "control1.Enabled=true", "control1.Visible=true",
    "Standard.Visible=true"};

// `name` is the control's name in the log, and `face` is Picture or PasteFace. Unlike the button,
// a menu item gets its caption first and its style near the end.
std::vector<std::string> MenuItemSteps(const std::string& name, const std::string& face) {
  return {"Insert.Add", name + ".Caption=Vantorelle",
          name + ".TooltipText=Insert Flash, Player or Explorer", name + ".Tag=VantorelleMenu1",
          name + ".Enabled=true", name + ".Visible=true", name + ".Style=3", name + "." + face,
          name + ".Visible=true"};
}

// "Check media", after it; without a language file it keeps its English caption.
std::vector<std::string> CheckMediaSteps(const std::string& name, const std::string& face) {
  // Same order as the insert item, with its own caption and tooltip and the second menu tag.
  return {"Insert.Add", name + ".Caption=Check media", name + ".TooltipText=Check media",
          name + ".Tag=VantorelleMenu2", name + ".Enabled=true", name + ".Visible=true",
          name + ".Style=3", name + "." + face, name + ".Visible=true"};
}

// Joins the step lists in the order given.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class AddinConnection : public testing::Test {
 protected:
  void SetUp() override {
    // COM is initialized for the thread, and the user's text is planted before each test.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    PutClipboardText(kUserText);
  }
  void TearDown() override {
    office_.bars.DropSinks();  // the sinks are parts of the add-in's object
    // The add-in is released before COM is uninitialized, so its objects go while COM is still up.
    addin_.reset();
    CoUninitialize();
  }

  // Builds the add-in of `build` on the fakes, with no outer object, asks for the extensibility
  // interface, and keeps it in addin_.
  _IDTExtensibility2* Make(const AddinBuild& build) {
    AddinPorts ports{clock_,     prompt_,   error_text_,    debugger_,
                     files_,     remover_,  registry_,      locale_,
                     loader_,    GetModuleHandleW(nullptr), SystemCodePageConverter()};
    EXPECT_EQ(TVantorelleImpl::Create(build, ports, nullptr, IID__IDTExtensibility2,
                                      reinterpret_cast<void**>(addin_.put())),
              S_OK);
    return addin_.get();
  }
  // Connects at startup, with a fresh application object each time.
  HRESULT Connect() {
    return addin_->OnConnection(office_.Application().get(), ext_cm_Startup, nullptr, nullptr);
  }

  FakeOfficeUi office_;
  FakeClock clock_;
  FakePrompt prompt_;
  FakeErrorText error_text_;
  FakeDebugger debugger_;
  FakeFileSystem files_;
  FakeFileRemover remover_;
  FakeRegistry registry_;
  FakeLocale locale_;
  FakeModuleLoader loader_;
  ComPtr<_IDTExtensibility2> addin_;
};

// The whole connection in order: CommandBars, the button's steps, ActiveMenuBar, then the insert
// item and "Check media". All three controls listen, and the user's clipboard text is untouched.
TEST_F(AddinConnection, The2003BuildSetsUpButtonAndMenuItemInOrderWithPictures) {
  Make(kBuild2003);
  EXPECT_EQ(Connect(), S_OK);
  EXPECT_EQ(office_.log, Concat({{"CommandBars"}, kButtonSteps, {"ActiveMenuBar"},
                                 MenuItemSteps("control2", "Picture"),
                                 CheckMediaSteps("control3", "Picture")}));
  ASSERT_EQ(office_.Made().size(), 3u);
  EXPECT_TRUE(office_.Listening(0));
  EXPECT_TRUE(office_.Listening(1));
  EXPECT_TRUE(office_.Listening(2));
  EXPECT_EQ(ClipboardText(), kUserText);
}

// Without a Standard-bar button, the menu item is the first control made, so it is named control1.
TEST_F(AddinConnection, The2010BuildSetsUpTheMenuItemAlone) {
  Make(kBuild2010);
  EXPECT_EQ(Connect(), S_OK);
  EXPECT_EQ(office_.log,
            Concat({{"CommandBars", "ActiveMenuBar"}, MenuItemSteps("control1", "Picture"),
                    CheckMediaSteps("control2", "Picture")}));
  ASSERT_EQ(office_.Made().size(), 2u);
  EXPECT_TRUE(office_.Listening(0));
  EXPECT_TRUE(office_.Listening(1));
  EXPECT_EQ(ClipboardText(), kUserText);
}

// Each face is pasted from the clipboard, the menu items' faces included. Afterwards the user's
// text is back and no bitmap is left on the clipboard.
TEST_F(AddinConnection, The2000BuildPastesThePictureAndGivesTheClipboardBack) {
  Make(kBuild2000);
  EXPECT_EQ(Connect(), S_OK);
  std::vector<std::string> button = kButtonSteps;
  button[2] = "control1.PasteFace";
  EXPECT_EQ(office_.log, Concat({{"CommandBars"}, button, {"ActiveMenuBar"},
                                 MenuItemSteps("control2", "PasteFace"),
                                 CheckMediaSteps("control3", "PasteFace")}));
  // The stand-in took each face from the clipboard.
  for (const auto& control : office_.Made()) {
    EXPECT_EQ(control->face_width, 16);
    EXPECT_EQ(control->face_height, 16);
  }
  EXPECT_EQ(ClipboardText(), kUserText);
  EXPECT_EQ(ClipboardBitmap(), "none");
}

// The first connection's controls stay on the bars after the disconnection, so the second
// connection makes three more: six in all, of which only the last three, index 3 to 5, listen.
TEST_F(AddinConnection, ASecondConnectionAddsASecondPair) {
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  ASSERT_EQ(addin_->OnDisconnection(ext_dm_UserClosed, nullptr), S_OK);
  ASSERT_EQ(Connect(), S_OK);
  ASSERT_EQ(office_.Made().size(), 6u);
  EXPECT_EQ(std::count(office_.log.begin(), office_.log.end(), "Standard.Add"), 2);
  EXPECT_EQ(std::count(office_.log.begin(), office_.log.end(), "Insert.Add"), 4);
  for (std::size_t control = 0; control < 6; ++control)
    EXPECT_EQ(office_.Listening(control), control >= 3) << control;
}

TEST_F(AddinConnection, DisconnectionUnadvisesEverySink) {
  // Both builds share office_, so Made grows across rounds, and the check covers the controls of
  // every round so far.
  for (const AddinBuild* build : {&kBuild2003, &kBuild2010}) {
    SCOPED_TRACE(build->name);
    Make(*build);
    ASSERT_EQ(Connect(), S_OK);
    EXPECT_EQ(addin_->OnDisconnection(ext_dm_HostShutdown, nullptr), S_OK);
    for (std::size_t control = 0; control < office_.Made().size(); ++control)
      EXPECT_FALSE(office_.Listening(control));
  }
}

// The button and the first item insert, the third control checks media: each reads the
// active presentation once.
TEST_F(AddinConnection, AClickRunsItsCommandOnceAndLeavesCancelDefault) {
  // Control 0 is the button, 1 the insert item and 2 "Check media". Each click runs its command
  // once, which reads the active presentation once and stops, and leaves cancel_default false.
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  for (size_t control = 0; control < 3; ++control) {
    VARIANT_BOOL cancel_default = VARIANT_FALSE;
    office_.office.active_presentation_reads = 0;
    EXPECT_TRUE(office_.Click(control, &cancel_default));
    EXPECT_EQ(office_.office.active_presentation_reads, 1) << "the command ran, control " << control;
    EXPECT_EQ(cancel_default, VARIANT_FALSE);
  }
}

TEST_F(AddinConnection, AClickOfEitherCommandDuringARunningCommandDoesNothing) {
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  // Pairs of first and nested click: button then item, button then check, check then button, and
  // check then itself. The second click happens inside the first command's read, and the count
  // stays 1, so the second click must not start a command.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 1}, {0, 2}, {2, 0}, {2, 2}};
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
    office_.office.active_presentation_reads = 0;
    // A structured binding cannot be captured by a lambda in C++17, so `second` is copied by an
    // init-capture.
    office_.office.on_active_presentation = [this, second = second] {
      VARIANT_BOOL cancel_default = VARIANT_FALSE;
      office_.Click(second, &cancel_default);
    };
    VARIANT_BOOL cancel_default = VARIANT_FALSE;
    EXPECT_TRUE(office_.Click(first, &cancel_default));
    EXPECT_EQ(office_.office.active_presentation_reads, 1);
  }
}

TEST_F(AddinConnection, TheObjectOutlivesADisconnectionAndReleaseDuringTheCommand) {
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  // The hook disconnects and drops the test's reference while the command still runs. The module
  // stays locked until the command ends, and TearDown then finds addin_ already empty.
  office_.office.on_active_presentation = [this] {
    addin_->OnDisconnection(ext_dm_HostShutdown, nullptr);
    addin_.reset();  // PowerPoint lets go of the object while the dialog is open
    EXPECT_TRUE(ModuleIsLocked()) << "the command still holds the object";
  };
  VARIANT_BOOL cancel_default = VARIANT_FALSE;
  EXPECT_TRUE(office_.Click(0, &cancel_default));
  EXPECT_FALSE(ModuleIsLocked()) << "gone once the command ended";
}

TEST_F(AddinConnection, AHostThatIsNotPowerPointIsRefusedWithNothingLeft) {
  office_.is_powerpoint = false;
  Make(kBuild2003);
  // The wrong host is turned away before any call on the bars, not even CommandBars.
  EXPECT_EQ(Connect(), E_NOINTERFACE);
  EXPECT_TRUE(office_.log.empty());
  EXPECT_TRUE(office_.Made().empty());
}

TEST_F(AddinConnection, WithoutAStandardBarTheMenuItemStillComesWithItsPicture) {
  office_.RenameStandardBar("Drawing");
  Make(kBuild2003);
  // With the bar renamed there is no button, and the item still sets its Picture.
  EXPECT_EQ(Connect(), S_OK);
  EXPECT_EQ(office_.log,
            Concat({{"CommandBars", "ActiveMenuBar"}, MenuItemSteps("control1", "Picture"),
                    CheckMediaSteps("control2", "Picture")}));
  EXPECT_TRUE(office_.Listening(0));
}

TEST_F(AddinConnection, AButtonFaceThatFailsEndsTheConnectionWithItsCode) {
  office_.failures["control1.Picture"] = kFaceRefused;
  Make(kBuild2003);
  // The connection stops at the failing face and returns its code, and the button's sink is not
  // left advised.
  EXPECT_EQ(Connect(), kFaceRefused);
  EXPECT_EQ(office_.log, (std::vector<std::string>{"CommandBars", "Standard.Add",
                                                   "control1.Style=3", "control1.Picture"}));
  EXPECT_FALSE(office_.Listening(0));
}

TEST_F(AddinConnection, AMissingMenuBarIsReturnedAndTheButtonStaysConnected) {
  office_.failures["ActiveMenuBar"] = E_FAIL;
  Make(kBuild2003);
  // The failure is returned, but the button made before it keeps its sink.
  EXPECT_EQ(Connect(), E_FAIL);
  EXPECT_EQ(office_.log, Concat({{"CommandBars"}, kButtonSteps, {"ActiveMenuBar"}}));
  ASSERT_EQ(office_.Made().size(), 1u);
  EXPECT_TRUE(office_.Listening(0));
}

TEST_F(AddinConnection, AGuardedCallAbandonedByTheUserEndsTheConnectionCleanly) {
  office_.failures["Insert.Add"] = E_FAIL;
  prompt_.QueueAnswer(PromptAnswer::kYes);
  Make(kBuild2003);
  // The failing Insert.Add brings one question. The queued yes ends the connection with E_ABORT,
  // and disconnection afterwards still succeeds.
  EXPECT_EQ(Connect(), E_ABORT);
  EXPECT_EQ(prompt_.questions().size(), 1u);
  EXPECT_EQ(office_.log.back(), "Insert.Add");
  // The button made before stays and still answers.
  EXPECT_TRUE(office_.Listening(0));
  EXPECT_EQ(addin_->OnDisconnection(ext_dm_HostShutdown, nullptr), S_OK);
}

// Each call on PowerPoint's bars failing in turn, as a damaged or locked-down Office
// answers: the host stays up, the user's clipboard is given back, and a disconnection
// leaves no control listening.
TEST_F(AddinConnection, EachCallOnTheBarsFailingInTurnLeavesTheHostStanding) {
  // For each build, a reference run records every call a full connection makes; then each of those
  // calls is failed in turn on fresh bars. The connection's result is not checked. The test checks
  // that the call was made, that disconnection succeeds with no control listening, and that the
  // user's text is back.
  for (const AddinBuild* build : {&kBuild2000, &kBuild2003, &kBuild2010}) {
    std::vector<std::string> calls;
    {
      FakeOfficeUi reference;
      Make(*build);
      ASSERT_EQ(addin_->OnConnection(reference.Application().get(), ext_cm_Startup, nullptr,
                                     nullptr),
                S_OK);
      // The reference bars drop their sinks, and the add-in is released, before the bars go out of
      // scope, in the same order as TearDown.
      reference.bars.DropSinks();
      addin_.reset();
      calls = reference.log;
    }
    ASSERT_FALSE(calls.empty());
    for (const std::string& call : calls) {
      SCOPED_TRACE(std::string(build->name) + ", failing: " + call);
      // Planted again each round, so every failing call is judged on its own clipboard.
      PutClipboardText(kUserText);
      FakeOfficeUi office;
      office.failures[call] = E_FAIL;
      Make(*build);
      addin_->OnConnection(office.Application().get(), ext_cm_Startup, nullptr, nullptr);
      EXPECT_NE(std::find(office.log.begin(), office.log.end(), call), office.log.end());
      EXPECT_EQ(addin_->OnDisconnection(ext_dm_HostShutdown, nullptr), S_OK);
      for (std::size_t control = 0; control < office.Made().size(); ++control)
        EXPECT_FALSE(office.Listening(control)) << control;
      EXPECT_EQ(ClipboardText(), kUserText);
      // Sinks are dropped before the add-in goes, as in TearDown.
      office.bars.DropSinks();
      addin_.reset();
    }
  }
}

TEST_F(AddinConnection, TheThreeNotificationsAreNotImplemented) {
  // Each notification returns E_NOTIMPL and touches nothing on the bars.
  Make(kBuild2010);
  EXPECT_EQ(addin_->OnAddInsUpdate(nullptr), E_NOTIMPL);
  EXPECT_EQ(addin_->OnStartupComplete(nullptr), E_NOTIMPL);
  EXPECT_EQ(addin_->OnBeginShutdown(nullptr), E_NOTIMPL);
  EXPECT_TRUE(office_.log.empty());
}

TEST_F(AddinConnection, QueryInterfaceAnswersTheAddinInterfaceForIDispatch) {
  Make(kBuild2003);
  ComPtr<IDispatch> dispatch;
  ComPtr<IDispatch> own;
  ComPtr<IUnknown> identity;
  // IDispatch is the same pointer as the extensibility interface, while the build's own interface
  // is a different pointer. Both give the same IUnknown, as COM identity requires.
  ASSERT_EQ(addin_.query_to(&dispatch), S_OK);
  EXPECT_EQ(static_cast<void*>(dispatch.get()), static_cast<void*>(addin_.get()));
  ASSERT_EQ(addin_.query_to(kTestInterface, &own), S_OK);
  EXPECT_NE(static_cast<void*>(own.get()), static_cast<void*>(addin_.get()));
  ASSERT_EQ(own.query_to(&identity), S_OK);
  ComPtr<IUnknown> identity_again;
  ASSERT_EQ(addin_.query_to(&identity_again), S_OK);
  EXPECT_EQ(identity.get(), identity_again.get());
}

// ---- the ribbon (the builds for PowerPoint 2007 and later)

constexpr wchar_t kPowerPointRibbon[] = L"Microsoft.PowerPoint.Presentation";
// The two callback names the add-in answers through IDispatch.
constexpr wchar_t kInsertClick[] = L"VantorelleInsertClick";
constexpr wchar_t kGetImage[] = L"VantorelleGetImage";

// The id starts as DISPID_UNKNOWN and is returned as it stands unless the lookup writes another,
// since the HRESULT is ignored. The name is copied because GetIDsOfNames takes non-const strings.
DISPID IdOf(IDispatch* dispatch, const wchar_t* name) {
  std::wstring text = name;
  LPOLESTR names[] = {text.data()};
  DISPID id = DISPID_UNKNOWN;
  dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  return id;
}

// A call as Office makes it: a method with `args` (in Invoke's reversed order).
HRESULT Call(IDispatch* dispatch, DISPID id, std::vector<VARIANT> args, VARIANT* result,
             WORD flags = DISPATCH_METHOD, UINT named = 0) {
  // With one named argument, its DISPID is 0, so the call carries a named argument that the
  // callbacks do not have.
  DISPID named_id = 0;
  DISPPARAMS params = {args.data(), named ? &named_id : nullptr, static_cast<UINT>(args.size()),
                       named};
  // Preset to 99, so a type mismatch has to report argument 0 itself.
  UINT argument_error = 99;
  EXCEPINFO exception = {};
  // args is taken by value and never cleared, so the caller still owns any BSTR in it.
  const HRESULT hr = dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result,
                                      &exception, &argument_error);
  if (hr == DISP_E_TYPEMISMATCH) {
    EXPECT_EQ(argument_error, 0u) << "the control is argument 0";
  }
  return hr;
}

VARIANT Control(IDispatch* control) {
  // No reference is added for the control, and no caller clears this VARIANT, so none is released.
  VARIANT argument;
  argument.vt = VT_DISPATCH;
  argument.pdispVal = control;
  return argument;
}

class AddinRibbon : public AddinConnection {
 protected:
  // The user's language is Simplified Chinese, whose file is in code page 936 while the
  // system's is 1252: the supertip is converted from the file's own.
  void PlantChineseLanguage() {
    // The language file sits in the Languages folder under the module folder. Its supertip carries
    // <, & and quotes to show that they survive the XML.
    files_.set_module_folder("C:\\Addin\\");
    files_.AddFile("C:\\Addin\\Languages\\ChineseGB.ini",
                   "[LanguageProperty]\r\nCharSet=134\r\n[AddIn]\r\n"
                   "Supertip=\xB2\xE5\xC8\xEB <Flash> & \"more\"\r\n"
                   "CheckMedia=\xBC\xEC\xB2\xE9\r\n");
    locale_.set_lang_id(0x0804);
  }

  ComPtr<IRibbonExtensibility> Ribbon() {
    ComPtr<IRibbonExtensibility> ribbon;
    EXPECT_EQ(addin_.query_to(IID_IRibbonExtensibility, &ribbon), S_OK);
    return ribbon;
  }

  // A null ribbon id is passed as a null BSTR. xml starts at a non-null value so that a null
  // answer is seen, and "(null)" stands for that answer.
  std::wstring CustomUi(const wchar_t* ribbon_id) {
    BSTR id = ribbon_id ? SysAllocString(ribbon_id) : nullptr;
    BSTR xml = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(Ribbon()->GetCustomUI(id, &xml), S_OK);
    SysFreeString(id);
    const std::wstring text = xml ? xml : L"(null)";
    SysFreeString(xml);
    return text;
  }

  ComPtr<IDispatch> Dispatch() {
    ComPtr<IDispatch> dispatch;
    EXPECT_EQ(addin_.query_to(&dispatch), S_OK);
    return dispatch;
  }

  // A bare automation object, passed as the ribbon control.
  ComPtr<AutomationObject> control_ = MakeCom<AutomationObject>();
};

// The ribbon XML is asked for before connecting and read back as the host at version 2007 would
// read it. The check button's label comes from the language file, converted to UTF-8, and also
// serves as its screentip, with no supertip. The insert button's supertip is converted too, and
// its markup characters come back as plain text after parsing.
TEST_F(AddinRibbon, GetCustomUIGivesTheGroupForPowerPointsRibbonAloneBeforeAnyConnection) {
  Make(kBuild2010);
  PlantChineseLanguage();
  const RibbonSeen seen =
      ReadRibbon(CustomUi(kPowerPointRibbon), *PowerPointVersionOf(2007), Dispatch().get());
  // The streamed message is evaluated only when the assertion fails, so errors[0] is read only
  // when there is an error.
  ASSERT_TRUE(seen.errors.empty()) << seen.errors[0];
  EXPECT_EQ(seen.namespace_uri, "http://schemas.microsoft.com/office/2006/01/customui");
  EXPECT_EQ(seen.tab, "TabInsert");
  ASSERT_EQ(seen.groups.size(), 1u);
  EXPECT_EQ(seen.groups[0].id, "VantorelleGroup");
  EXPECT_EQ(seen.groups[0].label, "Vantorelle");
  ASSERT_EQ(seen.groups[0].buttons.size(), 2u);
  const RibbonButtonSeen& check = seen.groups[0].buttons[1];
  EXPECT_EQ(check.id, "VantorelleCheckMedia");
  EXPECT_EQ(check.label, "\xE6\xA3\x80\xE6\x9F\xA5");
  EXPECT_EQ(check.screentip, check.label);
  EXPECT_EQ(check.supertip, "");
  const RibbonButtonSeen& button = seen.groups[0].buttons[0];
  EXPECT_EQ(button.id, "VantorelleInsert");
  EXPECT_EQ(button.label, "Vantorelle");
  EXPECT_EQ(button.size, "large");
  EXPECT_EQ(button.screentip, "Insert Flash, Player or Explorer");
  EXPECT_EQ(button.supertip, "\xE6\x8F\x92\xE5\x85\xA5 <Flash> & \"more\"");
  EXPECT_TRUE(office_.log.empty()) << "PowerPoint's objects are not touched";

  // Only the exact id answers: another id, the same id in lower case, the empty id and null all
  // get a null XML.
  for (const wchar_t* other : {L"Microsoft.Word.Document", L"microsoft.powerpoint.presentation",
                               L"", static_cast<const wchar_t*>(nullptr)})
    EXPECT_EQ(CustomUi(other), L"(null)") << (other ? other : L"null");
  BSTR id = SysAllocString(kPowerPointRibbon);
  // A null out pointer gives E_POINTER.
  EXPECT_EQ(Ribbon()->GetCustomUI(id, nullptr), E_POINTER);
  SysFreeString(id);
}

TEST_F(AddinRibbon, GetCustomUIAfterTheConnectionGivesTheSameGroup) {
  Make(kBuild2010);
  const std::wstring before = CustomUi(kPowerPointRibbon);
  ASSERT_EQ(Connect(), S_OK);
  // The XML does not depend on the connection; without a language file it has no supertip.
  EXPECT_EQ(CustomUi(kPowerPointRibbon), before);
  EXPECT_EQ(before.find(L"supertip"), std::wstring::npos) << "no language file, no supertip";
}

// Builds without a ribbon refuse the interface, the callback names, and even a DISPID invoked
// directly.
TEST_F(AddinRibbon, TheBuildsWithoutARibbonAnswerNoneOfIt) {
  for (const AddinBuild* build : {&kBuild2000, &kBuild2003}) {
    SCOPED_TRACE(build->name);
    Make(*build);
    ComPtr<IRibbonExtensibility> ribbon;
    EXPECT_EQ(addin_.query_to(IID_IRibbonExtensibility, &ribbon), E_NOINTERFACE);
    EXPECT_EQ(IdOf(Dispatch().get(), kInsertClick), DISPID_UNKNOWN);
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(Call(Dispatch().get(), 0x100, {Control(control_.get())}, &result),
              DISP_E_MEMBERNOTFOUND);
  }
}

// The add-in's IDispatch and the ribbon interface's IDispatch both resolve the two callbacks, in
// any letter case, to two distinct ids, and resolve nothing else: not the add-in's own methods and
// not a control's id. The type information count stays zero.
TEST_F(AddinRibbon, BothDispatchFacesAnswerTheCallbacksAndNoOtherNames) {
  Make(kBuild2010);
  const ComPtr<IRibbonExtensibility> ribbon = Ribbon();
  for (IDispatch* face : {Dispatch().get(), static_cast<IDispatch*>(ribbon.get())}) {
    EXPECT_NE(IdOf(face, kInsertClick), DISPID_UNKNOWN);
    EXPECT_EQ(IdOf(face, L"vantorelleinsertclick"), IdOf(face, kInsertClick));
    EXPECT_NE(IdOf(face, kGetImage), DISPID_UNKNOWN);
    EXPECT_NE(IdOf(face, kGetImage), IdOf(face, kInsertClick));
    for (const wchar_t* other : {L"OnConnection", L"GetCustomUI", L"VantorelleInsert", L""})
      EXPECT_EQ(IdOf(face, other), DISPID_UNKNOWN) << other;
    // A named argument is none the callbacks have.
    std::wstring member = kInsertClick, argument = L"control";
    LPOLESTR names[] = {member.data(), argument.data()};
    DISPID ids[2] = {};
    EXPECT_EQ(face->GetIDsOfNames(IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids),
              DISP_E_UNKNOWNNAME);
    UINT count = 7;
    EXPECT_EQ(face->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u) << "the type information stays as it was";
  }
}

// A call runs the insert command only when it is sound: one unnamed control argument, direct or by
// reference, with the method flag, alone or together with the getter flag. Wrong counts, wrong
// types, named arguments and a property put are refused without reading the presentation.
TEST_F(AddinRibbon, OnActionChecksItsArgumentsBeforeRunningTheInsertCommand) {
  Make(kBuild2010);
  ASSERT_EQ(Connect(), S_OK);
  const ComPtr<IDispatch> dispatch = Dispatch();
  IDispatch* control = control_.get();
  VARIANT text;
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"VantorelleInsert");
  VARIANT number;
  number.vt = VT_I4;
  number.lVal = 1;
  VARIANT by_reference;
  // By reference, the argument points at the local control pointer, and it is accepted like the
  // direct one.
  by_reference.vt = VT_DISPATCH | VT_BYREF;
  by_reference.ppdispVal = &control;
  struct Case {
    const char* what;
    std::vector<VARIANT> args;
    WORD flags;
    UINT named;
    HRESULT expected;
  };
  const Case cases[] = {
      {"the control", {Control(control)}, DISPATCH_METHOD, 0, S_OK},
      {"the control by reference", {by_reference}, DISPATCH_METHOD, 0, S_OK},
      {"a method or getter, as some callers say", {Control(control)},
       DISPATCH_METHOD | DISPATCH_PROPERTYGET, 0, S_OK},
      {"no argument", {}, DISPATCH_METHOD, 0, DISP_E_BADPARAMCOUNT},
      {"two arguments", {Control(control), Control(control)}, DISPATCH_METHOD, 0,
       DISP_E_BADPARAMCOUNT},
      {"a text", {text}, DISPATCH_METHOD, 0, DISP_E_TYPEMISMATCH},
      {"a number", {number}, DISPATCH_METHOD, 0, DISP_E_TYPEMISMATCH},
      {"a named argument", {Control(control)}, DISPATCH_METHOD, 1, DISP_E_NONAMEDARGS},
      {"a property put", {Control(control)}, DISPATCH_PROPERTYPUT, 0, DISP_E_MEMBERNOTFOUND},
  };
  const DISPID insert = IdOf(dispatch.get(), kInsertClick);
  for (const Case& c : cases) {
    office_.office.active_presentation_reads = 0;
    EXPECT_EQ(Call(dispatch.get(), insert, c.args, nullptr, c.flags, c.named), c.expected)
        << c.what;
    EXPECT_EQ(office_.office.active_presentation_reads, c.expected == S_OK ? 1 : 0)
        << c.what << ": the command runs only for a sound call";
  }
  // An unknown DISPID gives member not found, and Invoke with no DISPPARAMS counts as no argument.
  EXPECT_EQ(Call(dispatch.get(), 0x7777, {Control(control)}, nullptr), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(dispatch->Invoke(insert, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr,
                             nullptr),
            DISP_E_BADPARAMCOUNT);
  // Freed once here, because Call never clears its arguments.
  SysFreeString(text.bstrVal);
}

TEST_F(AddinRibbon, OnActionDuringARunningCommandDoesNothing) {
  Make(kBuild2010);
  ASSERT_EQ(Connect(), S_OK);
  const ComPtr<IDispatch> dispatch = Dispatch();
  const DISPID insert = IdOf(dispatch.get(), kInsertClick);
  // Both nested calls happen inside the running command's read. The ribbon call still returns S_OK
  // but does nothing, and the count stays 1.
  office_.office.on_active_presentation = [&] {
    EXPECT_EQ(Call(dispatch.get(), insert, {Control(control_.get())}, nullptr), S_OK);
    VARIANT_BOOL cancel_default = VARIANT_FALSE;
    office_.Click(0, &cancel_default);  // the menu item shares the guard
  };
  EXPECT_EQ(Call(dispatch.get(), insert, {Control(control_.get())}, nullptr), S_OK);
  EXPECT_EQ(office_.office.active_presentation_reads, 1);
}

// The image comes back as a picture object answering IPictureDisp and IPicture, of bitmap type.
// Its handle is a 32 by 32 DIB section with 32 bits per pixel and premultiplied alpha.
TEST_F(AddinRibbon, GetImageGivesTheIconAs32BitBitmapWithItsAlpha) {
  Make(kBuild2010);
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Call(Dispatch().get(), IdOf(Dispatch().get(), kGetImage), {Control(control_.get())},
                 &result),
            S_OK);
  ASSERT_EQ(result.vt, VT_DISPATCH);
  ComPtr<IPictureDisp> picture_disp;
  ASSERT_EQ(QueryTo(result.pdispVal, IID_IPictureDisp, &picture_disp), S_OK);
  ComPtr<IPicture> picture;
  ASSERT_EQ(QueryTo(result.pdispVal, IID_IPicture, &picture), S_OK);
  SHORT type = 0;
  ASSERT_EQ(picture->get_Type(&type), S_OK);
  EXPECT_EQ(type, PICTYPE_BITMAP);
  OLE_HANDLE handle = 0;
  ASSERT_EQ(picture->get_Handle(&handle), S_OK);
  DIBSECTION section = {};
  // GetObjectW fills a whole DIBSECTION, and returns its size, only for a DIB section; for a
  // device-dependent bitmap it returns the smaller size of a BITMAP.
  ASSERT_EQ(GetObjectW(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)), sizeof section,
                       &section),
            static_cast<int>(sizeof section))
      << "a DIB section, not a device-dependent bitmap";
  EXPECT_EQ(section.dsBm.bmWidth, 32);
  EXPECT_EQ(section.dsBm.bmHeight, 32);
  EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
  ASSERT_NE(section.dsBm.bmBits, nullptr);
  const auto* pixels = static_cast<const BYTE*>(section.dsBm.bmBits);
  int clear = 0, solid = 0, over_alpha = 0;
  // Each pixel is four bytes with alpha last. Premultiplied means no colour byte exceeds the
  // alpha, so a pixel with alpha 0 must be all zeros.
  for (int i = 0; i < 32 * 32; ++i) {
    const BYTE* p = pixels + 4 * i;
    clear += p[3] == 0;
    solid += p[3] == 255;
    over_alpha += p[0] > p[3] || p[1] > p[3] || p[2] > p[3];
  }
  EXPECT_GT(clear, 0) << "the corners are see-through";
  EXPECT_GT(solid, 0);
  EXPECT_EQ(over_alpha, 0) << "the colours are premultiplied by the alpha";
  // Clearing the result releases the picture.
  VariantClear(&result);
}

// An error inside a callback must not reach PowerPoint.
class ThrowingTarget : public RibbonTarget {
 public:
  // The two callbacks throw different kinds of exception: one a std::runtime_error, the other a
  // std::bad_alloc.
  void RunRibbonCommand(RibbonCommand) override { throw std::runtime_error("broken command"); }
  HRESULT MakeRibbonImage(IDispatch**) override { throw std::bad_alloc(); }
};

// Each callback's exception comes back as DISP_E_EXCEPTION, with scode E_UNEXPECTED, a description
// and an empty result. The caller frees the strings in the EXCEPINFO.
TEST(RibbonCallbacks, AnErrorInsideACallbackComesBackAsAnAutomationException) {
  ThrowingTarget target;
  auto control = MakeCom<AutomationObject>();
  LPOLESTR insert_name[] = {const_cast<LPOLESTR>(kInsertClick)};
  LPOLESTR image_name[] = {const_cast<LPOLESTR>(kGetImage)};
  DISPID insert = 0, image = 0;
  // The ids are resolved by name without any add-in object.
  ASSERT_EQ(RibbonCallbackIds(insert_name, 1, &insert), S_OK);
  ASSERT_EQ(RibbonCallbackIds(image_name, 1, &image), S_OK);
  for (DISPID id : {insert, image}) {
    VARIANT argument = Control(control.get());
    DISPPARAMS params = {&argument, nullptr, 1, 0};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception = {};
    EXPECT_EQ(InvokeRibbonCallback(target, id, DISPATCH_METHOD, &params, &result, &exception,
                                   nullptr),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, E_UNEXPECTED);
    EXPECT_NE(exception.bstrDescription, nullptr);
    EXPECT_EQ(result.vt, VT_EMPTY);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    // No EXCEPINFO to fill is no reason to fail otherwise.
    EXPECT_EQ(InvokeRibbonCallback(target, id, DISPATCH_METHOD, &params, nullptr, nullptr,
                                   nullptr),
              DISP_E_EXCEPTION);
  }
}

}  // namespace
