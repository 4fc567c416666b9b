#pragma once

#include <windows.h>
#include <commctrl.h>

// A class of this program for a frame, with the dialog's background and cursor.
ATOM RegisterFrameClass(const wchar_t* name, WNDPROC procedure);
// A top-level window of the dialog's main window's styles, client size and place
// (dialog/win32/main_window_layout.cpp), hidden; `param` goes to WM_NCCREATE.
HWND CreateFrameLikeTheDialogs(const wchar_t* class_name, const wchar_t* caption, void* param);

// What the dialog must make before its first paint, made as plainly as Win32 allows: a
// frame of the main window's size and styles with its icons, the page list with its
// eight entries and their icons, the row of four buttons, and the first page's controls
// (heading, line, label, box, picker with its glyph, check box), all in the language's
// font. No presenter, language file, activation context or page windows: the measure of
// what the dialog's first paint cannot do without.
//
// The pictures are the dialog library's own, loaded from `library`.
class ReferenceWindow {
 public:
  explicit ReferenceWindow(HMODULE library);
  ~ReferenceWindow();
  ReferenceWindow(const ReferenceWindow&) = delete;
  ReferenceWindow& operator=(const ReferenceWindow&) = delete;

  // Made, shown and painted; `on_first_paint` is called once the frame's first paint
  // has been handled, with the frame.
  void Open(void (*on_first_paint)(HWND frame));
  HWND handle() const { return frame_; }

 private:
  static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
  void CreateFrame();
  void CreatePageList();
  void CreateButtons();
  void CreateFirstPage();
  HWND Child(const wchar_t* class_name, DWORD style, RECT place, int id, const wchar_t* text);
  void DrawPageEntry(const DRAWITEMSTRUCT& item) const;

  HMODULE library_;
  ATOM class_ = 0;
  HWND frame_ = nullptr;
  HFONT font_ = nullptr;
  HIMAGELIST page_icons_ = nullptr;
  HICON big_icon_ = nullptr, small_icon_ = nullptr, glyph_ = nullptr;
  void (*on_first_paint_)(HWND) = nullptr;
  bool painted_ = false;
};
