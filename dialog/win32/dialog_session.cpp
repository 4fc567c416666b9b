#include "dialog/win32/dialog_session.h"

#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <string>

#include "common/ports/clock.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "common/ports/font_families.h"
#include "common/ports/locale.h"
#include "common/ports/registry.h"
#include "common/ports/shell.h"
#include "common/ports/template_store.h"
#include "dialog/presenter/main_window_presenter.h"
#include "dialog/win32/main_window.h"
#include "platform/win32/error_box.h"
#include "dialog/win32/visual_styles.h"
#include "dialog/win32/window_prompt.h"

namespace {

void InitialiseCommonControls() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS;
  InitCommonControlsEx(&controls);
}

// The dialog's own loop, nested in the host's: it dispatches every message of the
// thread, so the host's windows keep painting. It ends when the main window is gone.
// The host's quit message ends the dialog too, and is posted again for the host's loop.
void RunMessageLoop(MainWindow& window) {
  MSG message{};
  while (window.IsOpen()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      window.CloseForQuit();
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (window.HandleDialogKey(message)) continue;
    if (window.IsOpen() && IsDialogMessageW(window.handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

void RunDialog(const char* folder, TInsertRequest& request) {
  // The windows are made and their messages handled in the library's own context.
  const VisualStylesScope visual_styles;
  try {
    InitialiseCommonControls();
    MainWindow* window = nullptr;
    WindowPrompt prompt([&window] { return window && window->IsOpen() ? window->handle() : nullptr; },
                        [&window] { return window ? window->TextCodePage() : GetACP(); });
    const MainWindowPorts ports{SystemFileSystem(),   SystemRegistry(),
                                SystemLocale(),       prompt,
                                SystemShell(),        SystemFontFamilies(),
                                SystemTemplateStore(), SystemCodePageConverter(),
                                SystemClock()};
    MainWindowSettings settings;
    settings.presentation_folder = folder ? folder : "";
    settings.code_page = GetACP();
    settings.scrolling_text_code_page = kUtf8CodePage;
    settings.bitness = sizeof(void*) == 8 ? ProcessBitness::k64 : ProcessBitness::k32;
    MainWindowPresenter presenter(ports, settings, request);
    MainWindow main_window(presenter);
    window = &main_window;
    main_window.Create();
    main_window.Open();
    RunMessageLoop(main_window);
  } catch (const std::exception& error) {
    ShowErrorBox(nullptr, error.what());
  }
}
