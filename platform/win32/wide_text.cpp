#include "platform/win32/wide_text.h"

#include <windows.h>

std::wstring WideFromBytes(const std::string& text, unsigned code_page) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(code_page, 0, text.data(), size, nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string BytesFromWide(const std::wstring& text, unsigned code_page, bool* unspellable) {
  if (unspellable) *unspellable = false;
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  // UTF-8 and a few other code pages take neither flag nor default: they spell everything.
  DWORD flags = unspellable ? WC_NO_BEST_FIT_CHARS : 0;
  BOOL used_default = FALSE;
  BOOL* used = unspellable ? &used_default : nullptr;
  int length = WideCharToMultiByte(code_page, flags, text.data(), size, nullptr, 0, "?", used);
  if (length == 0 && unspellable) {
    flags = 0;
    used = nullptr;
    length = WideCharToMultiByte(code_page, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  }
  std::string bytes(length, '\0');
  WideCharToMultiByte(code_page, flags, text.data(), size, bytes.data(), length,
                      used ? "?" : nullptr, used);
  if (unspellable) *unspellable = used_default != FALSE;
  return bytes;
}
