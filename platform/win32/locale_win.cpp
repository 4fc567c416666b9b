#include "platform/win32/locale_win.h"

#include <windows.h>

#include "common/ascii.h"
#include "common/ports/locale.h"
#include "platform/win32/wide_text.h"

namespace {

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
  // Nothing back for some text: Windows does not know one of the code pages.
  const std::wstring wide = WideFromBytes(text, from_code_page);
  if (wide.empty() != text.empty()) return ReplacingAllButAscii(text);
  const std::string result =
      BytesFromWide(wide, to_code_page, Unspellable::kLookAlikeOrQuestionMark);
  if (result.empty() != wide.empty()) return ReplacingAllButAscii(text);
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
