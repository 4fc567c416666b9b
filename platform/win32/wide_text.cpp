/*
 * Converts between the core's byte text and UTF-16 in two passes: one call measures the result,
 * and a second fills a buffer of that size. BytesFromWide turns the Unspellable choice into a flag
 * and a default character. When Windows refuses them, it measures again without either and without
 * asking whether the default was used. The bool overload picks kQuestionMark or kLookAlike by
 * whether the caller asks to be told.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace {

// UTF-8 and UTF-7 take no default character: Windows refuses the call when one is given.
const char* DefaultCharFor(unsigned code_page, Unspellable as) {
  if (as == Unspellable::kLookAlike || code_page == CP_UTF8 || code_page == CP_UTF7)
    return nullptr;
  return "?";
}

}  // namespace

std::wstring WideFromBytes(const std::string& text, unsigned code_page) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  // With no buffer and a size of 0 the call only counts UTF-16 units, and it gives 0 on failure.
  const int length = MultiByteToWideChar(code_page, 0, text.data(), size, nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string BytesFromWide(const std::wstring& text, unsigned code_page, Unspellable as,
                          bool* defaulted) {
  if (defaulted) *defaulted = false;
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  // Only kQuestionMark turns best fit off; kLookAlikeOrQuestionMark keeps best fit and gets "?"
  // only as the default character.
  DWORD flags = as == Unspellable::kQuestionMark ? WC_NO_BEST_FIT_CHARS : 0;
  const char* default_char = DefaultCharFor(code_page, as);
  BOOL used_default = FALSE;
  BOOL* used = defaulted ? &used_default : nullptr;
  int length = WideCharToMultiByte(code_page, flags, text.data(), size, nullptr, 0,
                                   default_char, used);
  // The code pages that spell everything refuse the flag, and a few others too.
  if (length == 0 && (flags != 0 || default_char || used)) {
    // After this retry used_default stays FALSE, so *defaulted reports false.
    flags = 0;
    default_char = nullptr;
    used = nullptr;
    length = WideCharToMultiByte(code_page, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  }
  std::string bytes(length, '\0');
  WideCharToMultiByte(code_page, flags, text.data(), size, bytes.data(), length, default_char,
                      used);
  if (defaulted) *defaulted = used_default != FALSE;
  return bytes;
}

std::string BytesFromWide(const std::wstring& text, unsigned code_page, bool* unspellable) {
  return BytesFromWide(text, code_page,
                       unspellable ? Unspellable::kQuestionMark : Unspellable::kLookAlike,
                       unspellable);
}
