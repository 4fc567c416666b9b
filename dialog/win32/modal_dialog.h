#pragma once

#include <windows.h>

#include "dialog/win32/window_handles.h"
#include "platform/win32/window_base.h"

// A small dialog window of standard controls, made once and shown modally over the main
// window as often as the user asks: centred on its owner, with a fixed dialog border,
// the owner disabled meanwhile, Tab moving between its controls, Enter its OK and
// Escape or the close box its Cancel.
class ModalDialog : public WindowBase {
 public:
  ~ModalDialog() override;

 protected:
  ModalDialog() = default;

  // The window, hidden, of `client_width` x `client_height` pixels inside its frame.
  void CreateDialogWindow(const wchar_t* class_name, int client_width, int client_height,
                          HWND owner);
  // Shows the dialog until it ends with IDOK or IDCANCEL, and gives that result. The
  // host's quit message ends it as Cancel and is posted again for the outer loop.
  int ShowModal(HWND first_focus);
  void End(int result);

  // The controls' commands other than OK and Cancel.
  virtual void OnCommand(int id, int code, HWND control) = 0;
  // The colours of a label drawn other than the system's way; nullptr for the system's.
  virtual HBRUSH OnLabelColor(HDC dc, HWND label) = 0;

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnWindowGone() override { running_ = false; }
  void CentreOnOwner();

  unique_window_class class_;
  bool running_ = false;
  int result_ = IDCANCEL;
};
