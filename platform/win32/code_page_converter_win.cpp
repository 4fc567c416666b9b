#include "common/ports/code_page_converter.h"

#include <windows.h>

#include "platform/win32/locale_win.h"

namespace {

class WinCodePageConverter : public CodePageConverter {
 public:
  std::string ToUtf8(const std::string& text, unsigned code_page) override {
    return ConvertCodePage(text, code_page, CP_UTF8);
  }
};

}  // namespace

CodePageConverter& SystemCodePageConverter() {
  static WinCodePageConverter converter;
  return converter;
}
