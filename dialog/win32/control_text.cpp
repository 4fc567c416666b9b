/*
 * Reads and sets the texts and check states of standard controls, converting between UTF-16 and
 * bytes in a code page.
 */
#include "dialog/win32/control_text.h"

#include "dialog/win32/ansi_path.h"
#include "platform/win32/wide_text.h"

std::wstring WideTextOf(HWND control) {
  const int length = GetWindowTextLengthW(control);
  // The extra character holds GetWindowTextW's end NUL; the string is then cut to the count the
  // call returns, which may be shorter.
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(control, text.data(), length + 1));
  return text;
}

std::string TextOf(HWND control) { return BytesFromWide(WideTextOf(control), GetACP()); }

std::string PathTextOf(HWND control) {
  const std::wstring text = WideTextOf(control);
  // SpelledPath is tried first; when it has no spelling, the text is converted in the system code
  // page.
  return SpelledPath(text, GetACP()).value_or(BytesFromWide(text, GetACP()));
}

void SetText(HWND control, const std::string& text, unsigned code_page) {
  SetWindowTextW(control, WideFromBytes(text, code_page).c_str());
}

void SetCheck(HWND box, bool checked) {
  SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
