#include "common/ports/code_page_converter.h"

#include "platform/posix/locale_posix.h"

namespace {

class PosixCodePageConverter : public CodePageConverter {
 public:
  std::string ToUtf8(const std::string& text, unsigned code_page) override {
    return ConvertToCodeset(text, code_page, "UTF-8");
  }
  std::optional<std::string> FromUtf8(const std::string& text, unsigned code_page) override {
    return ConvertFromUtf8Strictly(text, code_page);
  }
};

}  // namespace

CodePageConverter& SystemCodePageConverter() {
  static PosixCodePageConverter converter;
  return converter;
}
