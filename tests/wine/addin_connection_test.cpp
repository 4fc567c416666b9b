// The add-in object connected to a fake Office: command bars, controls and menus made of
// automation objects with connection points, reached by late binding as PowerPoint's
// are. Runs as a Windows program (under Wine here) for the builds of PowerPoint 2000,
// 2003 and 2010.
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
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
#include "support/fake_button_events.h"
#include "support/fake_dispatch.h"

namespace {

const GUID kTestClass = {0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
const GUID kTestInterface = {0x11111111, 0x2222, 0x3333, {5, 5, 5, 5, 5, 5, 5, 5}};
const GUID kTestLibrary = {0x11111111, 0x2222, 0x3333, {6, 6, 6, 6, 6, 6, 6, 6}};
const AddinBuild kBuild2000 = {kTestClass, kTestInterface, kTestLibrary, "Addlet09",
                               "Addlet09.Vantorelle", true, true};
const AddinBuild kBuild2003 = {kTestClass, kTestInterface, kTestLibrary, "Addlet11",
                               "Addlet11.Vantorelle", true, false};
const AddinBuild kBuild2010 = {kTestClass, kTestInterface, kTestLibrary, "Addlet14",
                               "Addlet14.Vantorelle", false, false};

const IID kIidPowerPointApplication = {0x91493442, 0x5A91, 0x11CF,
                                       {0x87, 0x00, 0x00, 0xAA, 0x00, 0x60, 0x26, 0x3B}};
const IID kIidCommandBarPopup = {0x000C030A, 0x0000, 0x0000,
                                 {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr HRESULT kFaceRefused = static_cast<HRESULT>(0x800A01A8u);
constexpr char kUserText[] = "the user's own clipboard text";

ComPtr<IDispatch> Own(FakeDispatch* object) {
  ComPtr<IDispatch> owned;
  owned.attach(object);
  return owned;
}

std::string Text(const Variant& value) {
  if (value.type() == VT_BOOL) return value.get().boolVal == VARIANT_TRUE ? "true" : "false";
  std::string text;
  value.ToAnsi(&text);
  return text;
}

void PutClipboardText(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return "(clipboard not open)";
  std::string text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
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
    if (GetObjectW(data, sizeof bitmap, &bitmap))
      size = std::to_string(bitmap.bmWidth) + "x" + std::to_string(bitmap.bmHeight);
  }
  CloseClipboard();
  return size;
}

// PowerPoint's command bars as automation objects. Every property set and method call
// on them is written to `log` in order; `failures` makes a named step fail.
class FakeOfficeUi {
 public:
  std::vector<std::string> log;
  std::map<std::string, HRESULT> failures;
  std::vector<std::unique_ptr<FakeButtonEvents>> events;  // of each control made
  std::vector<ComPtr<IDispatch>> made;
  std::string toolbar_name = "Standard";
  bool is_powerpoint = true;
  std::string bitmap_at_paste;
  std::function<void()> on_active_presentation;
  int active_presentation_reads = 0;

  FakeOfficeUi() {
    auto* popup = new FakeDispatch;
    popup->AcceptInterface(kIidCommandBarPopup)
        .OnGet("Control", [this](const std::vector<Variant>&, Variant* result) {
          *result = Variant(popup_.get());
          return S_OK;
        })
        .OnGet("Controls", Returning(Variant(Controls("Insert").get())));
    popup_ = Own(popup);

    auto* menus = new FakeDispatch;
    menus->OnGet("Count", Returning(Variant(int32_t{5})))
        .OnGet("Item", [this](const std::vector<Variant>& args, Variant* result) {
          int32_t position = 0;
          if (args.size() != 1 || args[0].type() != VT_I4 || !args[0].ToInt32(&position))
            return E_INVALIDARG;
          *result = Variant(position == 4 ? popup_.get() : Own(new FakeDispatch).get());
          return S_OK;
        });
    menu_bar_ = Bar("Menu Bar", Own(menus));
    toolbar_ = Bar("", Controls("Standard"));

    auto* bars = new FakeDispatch;
    bars->OnGet("Count", Returning(Variant(int32_t{2})))
        .OnGet("Item", [this](const std::vector<Variant>& args, Variant* result) {
          int32_t index = 0;
          if (args.size() != 1 || args[0].type() != VT_I4 || !args[0].ToInt32(&index))
            return E_INVALIDARG;
          *result = Variant(index == 1 ? menu_bar_.get() : toolbar_.get());
          return S_OK;
        })
        .OnGet("ActiveMenuBar", [this](const std::vector<Variant>&, Variant* result) {
          *result = Variant(menu_bar_.get());
          return Step("ActiveMenuBar");
        });
    bars_ = Own(bars);
  }

  // A new application object each time, as PowerPoint hands one to each connection.
  ComPtr<IDispatch> Application() {
    auto* application = new FakeDispatch;
    if (is_powerpoint) application->AcceptInterface(kIidPowerPointApplication);
    application->OnGet("CommandBars", [this](const std::vector<Variant>&, Variant* result) {
      log.push_back("CommandBars");
      *result = Variant(bars_.get());
      return S_OK;
    });
    application->OnGet("ActivePresentation", [this](const std::vector<Variant>&, Variant*) {
      ++active_presentation_reads;
      if (on_active_presentation) on_active_presentation();
      return E_FAIL;  // no presentation: the command ends quietly
    });
    return Own(application);
  }

 private:
  static FakeDispatch::Member Returning(Variant value) {
    return [value](const std::vector<Variant>&, Variant* result) {
      *result = value;
      return S_OK;
    };
  }

  HRESULT Step(const std::string& line) {
    log.push_back(line);
    auto failure = failures.find(line);
    return failure == failures.end() ? S_OK : failure->second;
  }

  ComPtr<IDispatch> Bar(const std::string& fixed_name, ComPtr<IDispatch> controls) {
    auto* bar = new FakeDispatch;
    bar->OnGet("Name", [this, fixed_name](const std::vector<Variant>&, Variant* result) {
          *result = Variant(fixed_name.empty() ? toolbar_name : fixed_name);
          return S_OK;
        })
        .OnGet("Controls", Returning(Variant(controls.get())))
        .OnPut("Visible", [this, fixed_name](const Variant& value) {
          return Step((fixed_name.empty() ? toolbar_name : fixed_name) + ".Visible=" + Text(value));
        });
    return Own(bar);
  }

  // A bar's or menu's controls; Add checks the arguments as Office declares them.
  ComPtr<IDispatch> Controls(const std::string& owner) {
    auto* controls = new FakeDispatch;
    controls->OnCall("Add", [this, owner](const std::vector<Variant>& args, Variant* result) {
      const bool as_declared =
          args.size() == 5 && args[0].type() == VT_I4 && args[0].get().lVal == 1 &&
          args[1].type() == VT_ERROR && args[1].get().scode == DISP_E_PARAMNOTFOUND &&
          args[2].type() == VT_ERROR && args[3].type() == VT_ERROR &&
          args[4].type() == VT_I2 && args[4].get().iVal == -1;
      const HRESULT status = Step(owner + ".Add" + (as_declared ? "" : " with odd arguments"));
      if (SUCCEEDED(status)) *result = Variant(Control().get());
      return status;
    });
    return Own(controls);
  }

  ComPtr<IDispatch> Control() {
    const std::string name = "control" + std::to_string(made.size() + 1);
    auto* control = new FakeDispatch;
    for (const char* property : {"Style", "Visible", "Caption", "TooltipText", "Tag", "Enabled"}) {
      const std::string prefix = name + "." + property + "=";
      control->OnPut(property, [this, prefix](const Variant& value) {
        return Step(prefix + Text(value));
      });
    }
    control->OnPut("Picture", [this, name](const Variant& value) {
      ComPtr<IDispatch> object;
      ComPtr<IPictureDisp> picture;
      const bool is_picture = value.ToDispatch(&object) &&
                              SUCCEEDED(object->QueryInterface(
                                  IID_IPictureDisp, reinterpret_cast<void**>(picture.put())));
      return Step(name + (is_picture ? ".Picture" : ".Picture (not a picture)"));
    });
    control->OnCall("PasteFace", [this, name](const std::vector<Variant>&, Variant*) {
      bitmap_at_paste = ClipboardBitmap();
      return Step(name + ".PasteFace");
    });
    events.push_back(std::make_unique<FakeButtonEvents>());
    control->Expose(IID_IConnectionPointContainer,
                    static_cast<IConnectionPointContainer*>(events.back().get()));
    made.push_back(Own(control));
    return made.back();
  }

  ComPtr<IDispatch> popup_, menu_bar_, toolbar_, bars_;
};

const std::vector<std::string> kButtonSteps = {
    "Standard.Add", "control1.Style=3", "control1.Picture", "control1.Visible=true",
    "control1.Caption=Vantorelle", "control1.TooltipText=Insert Flash, Player or Explorer",
    "control1.Tag=VantorelleButton1", "control1.Enabled=true", "control1.Visible=true",
    "Standard.Visible=true"};

std::vector<std::string> MenuItemSteps(const std::string& name, const std::string& face) {
  return {"Insert.Add", name + ".Caption=Vantorelle",
          name + ".TooltipText=Insert Flash, Player or Explorer", name + ".Tag=VantorelleMenu1",
          name + ".Enabled=true", name + ".Visible=true", name + ".Style=3", name + "." + face,
          name + ".Visible=true"};
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class AddinConnection : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    PutClipboardText(kUserText);
  }
  void TearDown() override {
    addin_.reset();
    CoUninitialize();
  }

  _IDTExtensibility2* Make(const AddinBuild& build) {
    AddinPorts ports{clock_,     prompt_,   error_text_,    debugger_,
                     files_,     remover_,  registry_,      locale_,
                     loader_,    GetModuleHandleW(nullptr)};
    EXPECT_EQ(TVantorelleImpl::Create(build, ports, nullptr, IID__IDTExtensibility2,
                                      reinterpret_cast<void**>(addin_.put())),
              S_OK);
    return addin_.get();
  }
  HRESULT Connect() {
    return addin_->OnConnection(office_.Application().get(), ext_cm_Startup, nullptr, nullptr);
  }

  // A click as Office delivers it: Click(Ctrl, CancelDefault) through the sink.
  static HRESULT Click(IUnknown* sink, VARIANT_BOOL* cancel_default) {
    ComPtr<IDispatch> dispatch;
    EXPECT_EQ(sink->QueryInterface(kDiidCommandBarButtonEvents,
                                   reinterpret_cast<void**>(dispatch.put())),
              S_OK);
    VARIANT args[2];  // in reverse order
    VariantInit(&args[0]);
    args[0].vt = VT_BYREF | VT_BOOL;
    args[0].pboolVal = cancel_default;
    VariantInit(&args[1]);
    args[1].vt = VT_DISPATCH;
    args[1].pdispVal = nullptr;
    DISPPARAMS params = {args, nullptr, 2, 0};
    return dispatch->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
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

TEST_F(AddinConnection, The2003BuildSetsUpButtonAndMenuItemInOrderWithPictures) {
  Make(kBuild2003);
  EXPECT_EQ(Connect(), S_OK);
  EXPECT_EQ(office_.log, Concat({{"CommandBars"}, kButtonSteps, {"ActiveMenuBar"},
                                 MenuItemSteps("control2", "Picture")}));
  ASSERT_EQ(office_.events.size(), 2u);
  EXPECT_NE(office_.events[0]->sink, nullptr);
  EXPECT_NE(office_.events[1]->sink, nullptr);
  EXPECT_EQ(ClipboardText(), kUserText);
}

TEST_F(AddinConnection, The2010BuildSetsUpTheMenuItemAlone) {
  Make(kBuild2010);
  EXPECT_EQ(Connect(), S_OK);
  EXPECT_EQ(office_.log,
            Concat({{"CommandBars", "ActiveMenuBar"}, MenuItemSteps("control1", "Picture")}));
  ASSERT_EQ(office_.events.size(), 1u);
  EXPECT_NE(office_.events[0]->sink, nullptr);
  EXPECT_EQ(ClipboardText(), kUserText);
}

TEST_F(AddinConnection, The2000BuildPastesThePictureAndGivesTheClipboardBack) {
  Make(kBuild2000);
  EXPECT_EQ(Connect(), S_OK);
  std::vector<std::string> button = kButtonSteps;
  button[2] = "control1.PasteFace";
  EXPECT_EQ(office_.log, Concat({{"CommandBars"}, button, {"ActiveMenuBar"},
                                 MenuItemSteps("control2", "PasteFace")}));
  EXPECT_EQ(office_.bitmap_at_paste, "16x16");
  EXPECT_EQ(ClipboardText(), kUserText);
  EXPECT_EQ(ClipboardBitmap(), "none");
}

TEST_F(AddinConnection, ASecondConnectionAddsASecondPair) {
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  ASSERT_EQ(addin_->OnDisconnection(ext_dm_UserClosed, nullptr), S_OK);
  ASSERT_EQ(Connect(), S_OK);
  ASSERT_EQ(office_.made.size(), 4u);
  EXPECT_EQ(std::count(office_.log.begin(), office_.log.end(), "Standard.Add"), 2);
  EXPECT_EQ(std::count(office_.log.begin(), office_.log.end(), "Insert.Add"), 2);
  EXPECT_EQ(office_.events[0]->sink, nullptr);
  EXPECT_EQ(office_.events[1]->sink, nullptr);
  EXPECT_NE(office_.events[2]->sink, nullptr);
  EXPECT_NE(office_.events[3]->sink, nullptr);
}

TEST_F(AddinConnection, DisconnectionUnadvisesEverySink) {
  for (const AddinBuild* build : {&kBuild2003, &kBuild2010}) {
    SCOPED_TRACE(build->name);
    Make(*build);
    ASSERT_EQ(Connect(), S_OK);
    EXPECT_EQ(addin_->OnDisconnection(ext_dm_HostShutdown, nullptr), S_OK);
    for (const auto& events : office_.events) EXPECT_EQ(events->sink, nullptr);
  }
}

TEST_F(AddinConnection, AClickRunsTheInsertCommandOnceAndLeavesCancelDefault) {
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  for (size_t control = 0; control < 2; ++control) {
    VARIANT_BOOL cancel_default = VARIANT_FALSE;
    office_.active_presentation_reads = 0;
    EXPECT_EQ(Click(office_.events[control]->sink, &cancel_default), S_OK);
    EXPECT_EQ(office_.active_presentation_reads, 1) << "the command ran, control " << control;
    EXPECT_EQ(cancel_default, VARIANT_FALSE);
  }
}

TEST_F(AddinConnection, AClickDuringARunningCommandDoesNothing) {
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  IUnknown* menu_sink = office_.events[1]->sink;
  office_.on_active_presentation = [menu_sink] {
    VARIANT_BOOL cancel_default = VARIANT_FALSE;
    Click(menu_sink, &cancel_default);
  };
  VARIANT_BOOL cancel_default = VARIANT_FALSE;
  EXPECT_EQ(Click(office_.events[0]->sink, &cancel_default), S_OK);
  EXPECT_EQ(office_.active_presentation_reads, 1);
}

TEST_F(AddinConnection, TheObjectOutlivesADisconnectionAndReleaseDuringTheCommand) {
  Make(kBuild2003);
  ASSERT_EQ(Connect(), S_OK);
  IUnknown* sink = office_.events[0]->sink;
  office_.on_active_presentation = [this] {
    addin_->OnDisconnection(ext_dm_HostShutdown, nullptr);
    addin_.reset();  // PowerPoint lets go of the object while the dialog is open
    EXPECT_TRUE(ModuleIsLocked()) << "the command still holds the object";
  };
  VARIANT_BOOL cancel_default = VARIANT_FALSE;
  EXPECT_EQ(Click(sink, &cancel_default), S_OK);
  EXPECT_FALSE(ModuleIsLocked()) << "gone once the command ended";
}

TEST_F(AddinConnection, AHostThatIsNotPowerPointIsRefusedWithNothingLeft) {
  office_.is_powerpoint = false;
  Make(kBuild2003);
  EXPECT_EQ(Connect(), E_NOINTERFACE);
  EXPECT_TRUE(office_.log.empty());
  EXPECT_TRUE(office_.made.empty());
}

TEST_F(AddinConnection, WithoutAStandardBarTheMenuItemStillComesWithItsPicture) {
  office_.toolbar_name = "Drawing";
  Make(kBuild2003);
  EXPECT_EQ(Connect(), S_OK);
  EXPECT_EQ(office_.log,
            Concat({{"CommandBars", "ActiveMenuBar"}, MenuItemSteps("control1", "Picture")}));
  EXPECT_NE(office_.events[0]->sink, nullptr);
}

TEST_F(AddinConnection, AButtonFaceThatFailsEndsTheConnectionWithItsCode) {
  office_.failures["control1.Picture"] = kFaceRefused;
  Make(kBuild2003);
  EXPECT_EQ(Connect(), kFaceRefused);
  EXPECT_EQ(office_.log, (std::vector<std::string>{"CommandBars", "Standard.Add",
                                                   "control1.Style=3", "control1.Picture"}));
  EXPECT_EQ(office_.events[0]->sink, nullptr);
}

TEST_F(AddinConnection, AMissingMenuBarIsReturnedAndTheButtonStaysConnected) {
  office_.failures["ActiveMenuBar"] = E_FAIL;
  Make(kBuild2003);
  EXPECT_EQ(Connect(), E_FAIL);
  EXPECT_EQ(office_.log, Concat({{"CommandBars"}, kButtonSteps, {"ActiveMenuBar"}}));
  ASSERT_EQ(office_.events.size(), 1u);
  EXPECT_NE(office_.events[0]->sink, nullptr);
}

TEST_F(AddinConnection, AGuardedCallAbandonedByTheUserEndsTheConnectionCleanly) {
  office_.failures["Insert.Add"] = E_FAIL;
  prompt_.QueueAnswer(PromptAnswer::kYes);
  Make(kBuild2003);
  EXPECT_EQ(Connect(), E_ABORT);
  EXPECT_EQ(prompt_.questions().size(), 1u);
  EXPECT_EQ(office_.log.back(), "Insert.Add");
  // The button made before stays and still answers.
  EXPECT_NE(office_.events[0]->sink, nullptr);
  EXPECT_EQ(addin_->OnDisconnection(ext_dm_HostShutdown, nullptr), S_OK);
}

TEST_F(AddinConnection, TheThreeNotificationsAreNotImplemented) {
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
  ASSERT_EQ(addin_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.put())), S_OK);
  EXPECT_EQ(static_cast<void*>(dispatch.get()), static_cast<void*>(addin_.get()));
  ASSERT_EQ(addin_->QueryInterface(kTestInterface, reinterpret_cast<void**>(own.put())), S_OK);
  EXPECT_NE(static_cast<void*>(own.get()), static_cast<void*>(addin_.get()));
  ASSERT_EQ(own->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(identity.put())), S_OK);
  ComPtr<IUnknown> identity_again;
  ASSERT_EQ(addin_->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(identity_again.put())),
            S_OK);
  EXPECT_EQ(identity.get(), identity_again.get());
}

}  // namespace
