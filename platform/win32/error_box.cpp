/*
 * Widens ANSI text to UTF-16 and shows it in a task-modal error box.
 */
#include "platform/win32/error_box.h"

#include "platform/win32/wide_text.h"

void ShowErrorBox(HWND owner, const std::string& text) {
  MessageBoxW(owner, WideFromBytes(text, CP_ACP).c_str(), L"Vantorelle",
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
