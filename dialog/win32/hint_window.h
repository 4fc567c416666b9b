#pragma once

#include <windows.h>

#include <string>

#include "dialog/win32/window_handles.h"

// The page list's hint: a small topmost window that never takes the focus, in the
// list's own look (a lilac face in a dark blue frame, black SimSun 9 pt), placed below
// the pointer and kept on the desktop.
class HintWindow {
 public:
  HintWindow() = default;
  ~HintWindow();
  HintWindow(const HintWindow&) = delete;
  HintWindow& operator=(const HintWindow&) = delete;

  void Create(HWND owner);
  // Shows `text` with its top left corner at `at` (screen pixels), moved as little as
  // needed to stay on the desktop, and draws it anew.
  void Show(const std::wstring& text, POINT at);
  void Hide();
  bool IsShown() const { return hint_ && IsWindowVisible(hint_.get()); }

 private:
  static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
  void Paint(HDC dc) const;

  unique_window_class class_;
  unique_hwnd hint_;
  unique_gdi_object font_;
  std::wstring text_;
};
