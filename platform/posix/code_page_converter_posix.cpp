#include "common/ports/code_page_converter.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <vector>

#include "platform/posix/locale_posix.h"

namespace {

// Windows upper-cases a name's UTF-16 units one by one with its own table; the C.UTF-8
// locale's simple mappings are that table's equivalent. Characters beyond the Basic
// Multilingual Plane are surrogate pairs there, which no table changes.
char32_t WindowsUpper(char32_t c) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (c > 0xFFFF || !utf8) return c;
  const wint_t upper = towupper_l(static_cast<wint_t>(c), utf8);
  return upper > 0xFFFF ? c : static_cast<char32_t>(upper);
}

// The characters of `name`; nothing when a byte is not valid in the code page (the
// conversion makes it a "?", which no file name holds).
std::optional<std::vector<char32_t>> Characters(const std::string& name, unsigned code_page) {
  const std::string utf32 = ConvertToCodeset(name, code_page, "UTF-32LE");
  std::vector<char32_t> characters(utf32.size() / 4);
  for (std::size_t at = 0; at < characters.size(); ++at) {
    uint32_t c = 0;
    for (int byte = 3; byte >= 0; --byte) c = (c << 8) | static_cast<unsigned char>(utf32[at * 4 + byte]);
    if (c == '?') return std::nullopt;
    characters[at] = WindowsUpper(c);
  }
  return characters;
}

class PosixCodePageConverter : public CodePageConverter {
 public:
  std::string ToUtf8(const std::string& text, unsigned code_page) override {
    return ConvertToCodeset(text, code_page, "UTF-8");
  }
  std::optional<std::string> FromUtf8(const std::string& text, unsigned code_page) override {
    return ConvertFromUtf8Strictly(text, code_page);
  }
  bool SameFileName(const std::string& a, const std::string& b, unsigned code_page) override {
    if (a == b) return true;
    const auto upper_a = Characters(a, code_page);
    const auto upper_b = Characters(b, code_page);
    return upper_a && upper_b && *upper_a == *upper_b;
  }
};

}  // namespace

CodePageConverter& SystemCodePageConverter() {
  static PosixCodePageConverter converter;
  return converter;
}
