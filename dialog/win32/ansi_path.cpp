#include "dialog/win32/ansi_path.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace {

// A round trip, rather than the conversion's "default character used" flag, also
// catches the best-fit letters ("a" for "ā") that would name another file.
bool Spells(const std::wstring& text, unsigned code_page, std::string* bytes) {
  *bytes = BytesFromWide(text, code_page);
  return WideFromBytes(*bytes, code_page) == text;
}

std::wstring ShortForm(const std::wstring& path) {
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return std::wstring();
  std::wstring short_path(needed, L'\0');
  const DWORD written = GetShortPathNameW(path.c_str(), short_path.data(), needed);
  if (written == 0 || written >= needed) return std::wstring();
  short_path.resize(written);
  return short_path;
}

}  // namespace

std::optional<std::string> SpelledPath(const std::wstring& path, unsigned code_page) {
  std::string bytes;
  if (Spells(path, code_page, &bytes)) return bytes;
  const std::wstring short_path = ShortForm(path);
  if (!short_path.empty() && Spells(short_path, code_page, &bytes)) return bytes;
  return std::nullopt;
}
