#include "platform/win32/locale_win.h"

#include <windows.h>

#include <climits>

#include "common/ascii.h"
#include "common/ports/locale.h"

namespace {

bool ToUtf16(const std::string& text, unsigned code_page, std::wstring* wide) {
  if (text.empty()) return true;
  if (text.size() > INT_MAX) return false;
  int size = static_cast<int>(text.size());
  int n = MultiByteToWideChar(code_page, 0, text.data(), size, nullptr, 0);
  if (n <= 0) return false;
  wide->resize(static_cast<std::size_t>(n));
  return MultiByteToWideChar(code_page, 0, text.data(), size, &(*wide)[0], n) == n;
}

// UTF-8 and UTF-7 take no default character: Windows refuses the call when one is given.
const char* DefaultCharFor(unsigned code_page) {
  return code_page == CP_UTF8 || code_page == CP_UTF7 ? nullptr : "?";
}

bool FromUtf16(const std::wstring& wide, unsigned code_page, std::string* text) {
  if (wide.empty()) return true;
  int size = static_cast<int>(wide.size());
  const char* default_char = DefaultCharFor(code_page);
  int n = WideCharToMultiByte(code_page, 0, wide.data(), size, nullptr, 0, default_char, nullptr);
  if (n <= 0) return false;
  text->resize(static_cast<std::size_t>(n));
  return WideCharToMultiByte(code_page, 0, wide.data(), size, &(*text)[0], n, default_char,
                             nullptr) == n;
}

class WinLocale : public Locale {
 public:
  uint16_t UserDefaultLangId() override { return GetUserDefaultLangID(); }
  unsigned SystemCodePage() override { return GetACP(); }
  std::string ToTerminal(const std::string& text, unsigned code_page) override {
    return ConvertCodePage(text, code_page, TerminalCodePage());
  }
};

}  // namespace

std::string ConvertCodePage(const std::string& text, unsigned from_code_page,
                            unsigned to_code_page) {
  std::wstring wide;
  std::string result;
  if (!ToUtf16(text, from_code_page, &wide) || !FromUtf16(wide, to_code_page, &result))
    return ReplacingAllButAscii(text);
  return result;
}

unsigned TerminalCodePage() {
  // A console shows its output code page. Output that is redirected goes to a file or
  // a pipe that has no code page of its own and is read by scripts, often as JSON,
  // which must be UTF-8; UTF-8 also holds every character, where the ANSI or OEM code
  // page would turn the other language's texts into "?".
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return GetConsoleOutputCP();
  return CP_UTF8;
}

Locale& SystemLocale() {
  static WinLocale locale;
  return locale;
}
