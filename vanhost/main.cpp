// vanhost.exe: plays PowerPoint's part for the add-in where PowerPoint is not installed.
// It creates the add-in by its ProgID, connects it as PowerPoint does at start-up with
// an application object over the in-memory Office model, and shows the bars and the
// slide; for PowerPoint 2007 and later also the ribbon's Insert tab with the groups the
// add-in adds. --click presses the add-in's button, menu item or ribbon button and ends
// once the command returned. Exit codes: 0 done, 1 the add-in could not be created or
// connected, or its callback failed, 2 the control to click is not there, 64 a usage
// error.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "extensibility.h"
#include "memory_office/command_bar_model.h"
#include "memory_office/recording_office.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/dispatch.h"
#include "platform/win32/wide_text.h"
#include "vanhost/addin_loader.h"
#include "vanhost/automation/automation_object.h"
#include "vanhost/automation/command_bars_automation.h"
#include "vanhost/automation/powerpoint_automation.h"
#include "vanhost/disk_office.h"
#include "vanhost/host_options.h"
#include "vanhost/host_record.h"
#include "vanhost/host_shapes.h"
#include "vanhost/host_ribbon.h"
#include "vanhost/host_window.h"
#include "vanhost/ribbon_view.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kNoSuchControl = 2;
constexpr int kUsage = 64;

void Say(const std::string& line) {
  std::fprintf(stderr, "vanhost: %s\n", line.c_str());
  std::fflush(stderr);
}

std::string Utf8FromAnsi(const std::string& ansi) {
  return BytesFromWide(WideFromBytes(ansi, CP_ACP), CP_UTF8);
}

std::string AnsiFromUtf8(const std::string& utf8) {
  return BytesFromWide(WideFromBytes(utf8, CP_UTF8), CP_ACP);
}

std::string HexCode(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

// PowerPoint's COMAddIn object for the add-in, handed to OnConnection as AddInInst.
ComPtr<IDispatch> AddinInstance(const std::wstring& progid) {
  auto instance = MakeCom<AutomationObject>();
  const std::string name = BytesFromWide(progid, CP_ACP);
  instance->OnGet("ProgId", [name](const std::vector<Variant>&, Variant* result) {
    *result = Variant(name);
    return S_OK;
  }).OnGet("Connect", [](const std::vector<Variant>&, Variant* result) {
    *result = Variant(true);
    return S_OK;
  });
  return instance;
}

// One run of the host: the model, its automation objects, the add-in and the window.
class Host {
 public:
  explicit Host(const HostOptions& options)
      : options_(options),
        bar_model_(CommandBarModel::PowerPointBars()),
        bars_(bar_model_),
        window_(office_, bars_,
                options.unsaved ? L"Presentation1 (never saved)" : options.folder) {
    office_.set_presentation_path(options.unsaved ? "" : BytesFromWide(options.folder, CP_ACP));
  }

  int Run() {
    if (!options_.shapes.empty() && !LoadShapes()) return Finish(kUsage);
    const HRESULT hr = CreateByProgId(options_.progid, IID__IDTExtensibility2,
                                      reinterpret_cast<void**>(addin_.put()));
    if (FAILED(hr)) {
      Say("cannot create the add-in " + BytesFromWide(options_.progid, CP_ACP) + ": " +
          HexCode(hr));
      return Finish(kFailed);
    }
    if (!window_.Create()) {
      Say("cannot create the window");
      return Finish(kFailed);
    }
    if (options_.powerpoint->has_ribbon() && !AddRibbonView()) {
      Say("cannot create the ribbon");
      return Finish(kFailed);
    }
    ShowWindow(window_.handle(), SW_SHOW);
    UpdateWindow(window_.handle());
    Connect();
    if (outcome_.connected) LoadRibbon();
    window_.Refresh();
    if (!outcome_.connected && options_.click != HostOptions::Click::kNone) {
      DestroyWindow(window_.handle());
      return Finish(kFailed);
    }
    if (options_.click != HostOptions::Click::kNone) {
      window_.set_on_run_click([](void* host) { static_cast<Host*>(host)->Click(); }, this);
      PostMessageW(window_.handle(), HostWindow::kRunClickMessage, 0, 0);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return Finish(exit_code_);
  }

 private:
  // As PowerPoint loads an add-in at start-up: connected, told of the add-in list, then
  // of the end of start-up.
  void Connect() {
    application_ = PowerPointApplication(office_, bars_, options_.powerpoint->version);
    SAFEARRAY* custom = SafeArrayCreateVector(VT_VARIANT, 0, 0);
    const HRESULT hr = addin_->OnConnection(application_.get(), ext_cm_Startup,
                                            AddinInstance(options_.progid).get(), &custom);
    outcome_.connected = SUCCEEDED(hr);
    if (outcome_.connected) {
      addin_->OnAddInsUpdate(&custom);
      addin_->OnStartupComplete(&custom);
    } else {
      Say("the add-in's OnConnection failed: " + HexCode(hr));
    }
    SafeArrayDestroy(custom);
  }

  void Disconnect() {
    if (!addin_) return;
    SAFEARRAY* custom = SafeArrayCreateVector(VT_VARIANT, 0, 0);
    if (outcome_.connected) {
      addin_->OnBeginShutdown(&custom);
      outcome_.disconnected = SUCCEEDED(addin_->OnDisconnection(ext_dm_HostShutdown, &custom));
    }
    SafeArrayDestroy(custom);
    // A connection that failed part way may have left a sink advised.
    bars_.DropSinks();
    ribbon_.ReleaseAddin();
    addin_.reset();
  }

  bool AddRibbonView() {
    ribbon_view_ = std::make_unique<RibbonView>(*options_.powerpoint, ribbon_);
    if (!ribbon_view_->Create(window_.handle())) return false;
    ribbon_view_->set_on_press(
        [](void* host, std::size_t group, std::size_t button) {
          static_cast<Host*>(host)->PressRibbonButton(group, button);
        },
        this);
    window_.AddBand(ribbon_view_->handle(), RibbonView::kHeight);
    return true;
  }

  // As PowerPoint reads an add-in's ribbon once it is connected. What fails drops the
  // add-in's groups, and is said.
  void LoadRibbon() {
    if (!options_.powerpoint->has_ribbon()) return;
    ComPtr<IDispatch> window;
    DispatchGetObject(application_.get(), "ActiveWindow", &window);
    ribbon_.Load(addin_.get(), *options_.powerpoint, window.get());
    for (const std::string& error : ribbon_.seen().errors)
      Say("the add-in's ribbon is dropped: " + error);
    if (ribbon_.loaded()) outcome_.ribbon = &ribbon_.seen();
    if (ribbon_view_) InvalidateRect(ribbon_view_->handle(), nullptr, TRUE);
  }

  // A press of an add-in's ribbon button; false, having said why, when it failed.
  bool PressRibbonButton(std::size_t group, std::size_t button) {
    HRESULT outcome = S_OK;
    if (!ribbon_.Press(group, button, &outcome))
      return NoControl("the add-in has no ribbon button to click");
    window_.Refresh();
    if (SUCCEEDED(outcome)) return true;
    Say("the ribbon button's onAction failed: " + HexCode(outcome));
    exit_code_ = kFailed;
    return false;
  }

  bool LoadShapes() {
    std::string text, error;
    if (!ReadWholeFileW(options_.shapes, &text)) {
      Say("cannot read " + BytesFromWide(options_.shapes, CP_UTF8));
      return false;
    }
    if (ReadPresentationJson(text, AnsiFromUtf8, &office_.presentation(), &error)) return true;
    Say("the shapes of " + BytesFromWide(options_.shapes, CP_UTF8) + " are not readable: " + error);
    return false;
  }

  bool NoControl(const char* why) {
    Say(why);
    exit_code_ = kNoSuchControl;
    return false;
  }

  // The press runs the callback, which says what failed.
  bool ClickRibbonButton(std::size_t index, const char* missing) {
    if (ribbon_view_ && ribbon_view_->ClickButton(index)) return exit_code_ == kDone;
    return NoControl(missing);
  }

  bool PressChosenControl() {
    switch (options_.click) {
      case HostOptions::Click::kButton:
        return window_.PressToolbarButton() ||
               NoControl("this build of the add-in has no toolbar button to click");
      case HostOptions::Click::kMenu:
        return window_.PressMenuItem() || NoControl("the add-in has no menu item to click");
      case HostOptions::Click::kCheckMedia:
        return window_.PressMenuItem(1) ||
               NoControl("the add-in has no \"Check media\" menu item to click");
      case HostOptions::Click::kRibbon:
        return ClickRibbonButton(0, "the add-in has no ribbon button to click");
      case HostOptions::Click::kRibbonCheckMedia:
        return ClickRibbonButton(1, "the add-in has no second ribbon button to click");
      case HostOptions::Click::kNone: break;
    }
    return false;
  }

  void Click() {
    if (PressChosenControl() && !options_.screenshot.empty() &&
        !window_.SavePicture(options_.screenshot)) {
      Say("cannot save the window's picture");
      exit_code_ = kFailed;
    }
    DestroyWindow(window_.handle());
  }

  int Finish(int code) {
    Disconnect();
    if (!options_.record.empty() && !WriteRecord()) {
      Say("cannot write the record");
      if (code == kDone) code = kFailed;
    }
    return code;
  }

  bool WriteRecord() {
    const std::string record = HostRecord(office_, *bar_model_, outcome_, Utf8FromAnsi);
    HANDLE file = CreateFileW(options_.record.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written,
                              nullptr) && written == record.size();
    CloseHandle(file);
    return ok;
  }

  const HostOptions& options_;
  DiskOffice office_;
  std::shared_ptr<CommandBarModel> bar_model_;
  CommandBarsAutomation bars_;
  HostWindow window_;
  HostRibbon ribbon_;
  std::unique_ptr<RibbonView> ribbon_view_;
  ComPtr<IDispatch> application_;
  ComPtr<_IDTExtensibility2> addin_;
  HostOutcome outcome_;
  int exit_code_ = kDone;
};

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> args(arguments + (count > 0 ? 1 : 0), arguments + count);
  LocalFree(arguments);
  HostOptions options;
  std::string error;
  if (!ParseHostOptions(args, &options, &error)) {
    Say(error);
    std::fprintf(stderr, "%s\n", HostUsage().c_str());
    return kUsage;
  }
  if (FAILED(OleInitialize(nullptr))) return Say("cannot start COM"), kFailed;
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  int code;
  {
    Host host(options);
    code = host.Run();
  }
  OleUninitialize();
  return code;
}
