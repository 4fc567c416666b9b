#include "dialog/win32/modal_dialog.h"

#include <stdexcept>

#include "dialog/win32/controls.h"

namespace {

// Not WS_CLIPCHILDREN: the window's ground shows through the frames drawn around the
// labels, which paint only their edges.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

}  // namespace

// The window goes before its class (members go in reverse order of declaration).
ModalDialog::~ModalDialog() { DestroyOwnWindow(); }

void ModalDialog::CreateDialogWindow(const wchar_t* class_name, int client_width,
                                     int client_height, HWND owner) {
  class_.reset(RegisterViewClass(class_name));
  RECT frame{0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  if (!CreateOwnWindow({class_name, kStyle, kExStyle,
                        {0, 0, frame.right - frame.left, frame.bottom - frame.top}, owner}))
    throw std::runtime_error("A dialog window could not be created.");
}

LRESULT ModalDialog::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      // Enter and Escape come as IDOK and IDCANCEL without a control.
      if (id == IDOK || id == IDCANCEL) {
        End(id);
      } else if (lparam) {
        OnCommand(id, HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush = OnLabelColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam)))
        return reinterpret_cast<LRESULT>(brush);
      return Default(message, wparam, lparam);
    case WM_CLOSE:
      End(IDCANCEL);
      return 0;
    default:
      return Default(message, wparam, lparam);
  }
}

// A dialog the host opened without a window of its own is centred on the screen's work area.
void ModalDialog::CentreOnOwner() {
  HWND window = handle();
  RECT owner{}, own{};
  if (HWND owner_window = GetWindow(window, GW_OWNER))
    GetWindowRect(owner_window, &owner);
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &owner, 0);
  GetWindowRect(window, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  SetWindowPos(window, nullptr, owner.left + (owner.right - owner.left - width) / 2,
               owner.top + (owner.bottom - owner.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ModalDialog::ShowModal(HWND first_focus) {
  HWND window = handle();
  HWND owner = GetWindow(window, GW_OWNER);
  CentreOnOwner();
  result_ = IDCANCEL;
  running_ = true;
  EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(first_focus);
  MSG message{};
  while (running_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      result_ = IDCANCEL;
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  running_ = false;
  // The owner is enabled before the dialog hides, so that it takes the activation back
  // rather than another program's window.
  EnableWindow(owner, TRUE);
  if (IsWindow(window)) ShowWindow(window, SW_HIDE);
  return result_;
}

void ModalDialog::End(int result) {
  result_ = result;
  running_ = false;
  // The end may come from a message another thread sent, which GetMessage handles
  // without returning: a posted message wakes the loop to see it.
  PostMessageW(handle(), WM_NULL, 0, 0);
}
