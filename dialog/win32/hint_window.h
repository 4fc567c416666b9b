#pragma once

#include <windows.h>

#include <string>

#include "dialog/win32/window_handles.h"
#include "platform/win32/window_base.h"

// The page list's hint: a small topmost window that never takes the focus, in the
// list's own look (a lilac face in a dark blue frame, black SimSun 9 pt), placed below
// the pointer and kept on the desktop.
class HintWindow : public WindowBase {
 public:
  HintWindow() = default;
  ~HintWindow() override;

  // Shows `text` with its top left corner at `at` (screen pixels), moved as little as
  // needed to stay on the desktop, and draws it anew. The window is made, owned by
  // `owner`, the first time it is shown: most openings of the dialog never show it.
  void Show(HWND owner, const std::wstring& text, POINT at);
  void Hide();
  bool IsShown() const { return handle() && IsWindowVisible(handle()); }

 private:
  void Create(HWND owner);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HDC dc) const;

  unique_window_class class_;
  unique_gdi_object font_;
  std::wstring text_;
};
