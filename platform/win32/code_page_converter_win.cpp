#include "common/ports/code_page_converter.h"

#include <windows.h>

#include "platform/win32/locale_win.h"
#include "platform/win32/wide_text.h"

namespace {

class WinCodePageConverter : public CodePageConverter {
 public:
  std::string ToUtf8(const std::string& text, unsigned code_page) override {
    return ConvertCodePage(text, code_page, CP_UTF8);
  }

  std::optional<std::string> FromUtf8(const std::string& text, unsigned code_page) override {
    if (text.empty()) return std::string();
    const std::wstring wide = StrictWideFromUtf8(text);
    if (wide.empty()) return std::nullopt;
    bool unspellable = false;
    std::string result = BytesFromWide(wide, code_page, &unspellable);
    if (unspellable || result.empty()) return std::nullopt;
    return result;
  }

 private:
  // Empty for text that is not valid UTF-8: the system's own conversion would put a
  // replacement character in, which names no file.
  static std::wstring StrictWideFromUtf8(const std::string& text) {
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
  }
};

}  // namespace

CodePageConverter& SystemCodePageConverter() {
  static WinCodePageConverter converter;
  return converter;
}
