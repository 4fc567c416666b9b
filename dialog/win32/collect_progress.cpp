/*
 * Shows a captioned popup centred over its owner, with a path text, a progress bar and Cancel. The
 * owner stays disabled from Create until the destructor. The collector drives the window: Show
 * updates the text and bar, Pump dispatches the thread's messages so that Cancel or Close can
 * raise cancelled_, and Wait idles between identical reports. Cancelling only raises the flag; the
 * window stays until this object is destroyed.
 */
#include "dialog/win32/collect_progress.h"

#include <commctrl.h>

#include <stdexcept>

#include "dialog/win32/controls.h"
#include "dialog/win32/media_check_ids.h"
#include "dialog/win32/window_font.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 96;
// The bar runs from 0 to 1000, so it moves in tenths of a percent whatever the byte count.
constexpr int kBarSteps = 1000;

RECT CentredOn(HWND owner) {
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // Grows the 360 x 96 client area into the frame size for this style, so the client keeps exactly
  // that size.
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  RECT around{};
  GetWindowRect(owner, &around);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // For example, an owner 800 wide at x 100 with a 370-wide window gives left = 100 + (800 - 370)
  // / 2 = 315.
  const int left = around.left + (around.right - around.left - width) / 2;
  const int top = around.top + (around.bottom - around.top - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace

CollectProgressWindow::~CollectProgressWindow() {
  // owner_ is set only just before the owner is disabled, so a Create that threw earlier leaves
  // the owner alone here.
  if (owner_) EnableWindow(owner_, TRUE);
  // The window goes in the destructor's body, before the class_ member is released, so it is
  // destroyed before its class is unregistered.
  DestroyOwnWindow();
}

void CollectProgressWindow::Create(HWND owner, const std::string& caption,
                                   const std::string& cancel, HFONT font) {
  class_.reset(RegisterViewClass(kCollectProgressClass));
  if (!CreateOwnWindow({kCollectProgressClass, kStyle, kExStyle, CentredOn(owner), owner}))
    throw std::runtime_error("The progress window could not be created.");
  HWND window = handle();
  SetWindowTextW(window, WideFromBytes(caption, CP_UTF8).c_str());
  text_ = CreateControl(window, {WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 12, 10,
                                 336, 16, media_check_id::kProgressText});
  bar_ = CreateControl(window, {PROGRESS_CLASSW, 0, 12, 32, 336, 16, media_check_id::kProgressBar});
  SendMessageW(bar_, PBM_SETRANGE32, 0, kBarSteps);
  CreateControl(window, {WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, 273, 60, 75, 25, IDCANCEL,
                         WideFromBytes(cancel, CP_UTF8).c_str()});
  // A null font leaves the controls in the system's default font.
  if (font) SetFontOnChildren(window, font);
  owner_ = owner;
  EnableWindow(owner_, FALSE);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
}

void CollectProgressWindow::Show(const std::string& text, unsigned long long done,
                                 unsigned long long total) {
  // The text is set only when it changes, so repeated reports for the same file don't redraw it.
  if (text != shown_) {
    shown_ = text;
    SetWindowTextW(text_, WideFromBytes(text, CP_UTF8).c_str());
  }
  // For example, 250 of 1000 bytes gives 250 * 1000 / 1000 = 250, a quarter of the bar; a zero
  // total shows the bar full.
  const unsigned long long step = total ? done * kBarSteps / total : kBarSteps;
  SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(step), 0);
}

void CollectProgressWindow::Pump() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The quit is taken as Cancel and posted again so that the host's loop ends too; any messages
    // still waiting are left unhandled.
    if (message.message == WM_QUIT) {
      cancelled_ = true;
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // IsDialogMessageW gives Tab and the Enter and Esc keys to the window's controls; Esc arrives
    // as IDCANCEL.
    if (handle() && IsDialogMessageW(handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void CollectProgressWindow::Wait() {
  // Returns on any new input or after 20 ms, and leaves the message itself in the queue for Pump.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
}

LRESULT CollectProgressWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_CLOSE is not passed to Default, so the close box only raises the flag and the window is not
  // destroyed here.
  if ((message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) || message == WM_CLOSE) {
    cancelled_ = true;
    return 0;
  }
  return Default(message, wparam, lparam);
}
