#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ports/code_page_converter.h"

// Reads every byte as the character of that number (ISO 8859-1), so the UTF-8 that
// comes out can be predicted byte for byte, and remembers the code page of each call.
class FakeCodePageConverter : public CodePageConverter {
 public:
  std::string ToUtf8(const std::string& text, unsigned code_page) override {
    code_pages_.push_back(code_page);
    std::string utf8;
    for (unsigned char byte : text) {
      if (byte < 0x80) {
        utf8 += static_cast<char>(byte);
      } else {
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
      }
    }
    return utf8;
  }
  // The reverse: characters up to U+00FF become their byte; any other, or text that is
  // not UTF-8, has no spelling.
  std::optional<std::string> FromUtf8(const std::string& text, unsigned code_page) override {
    code_pages_.push_back(code_page);
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const unsigned char byte = static_cast<unsigned char>(text[at]);
      if (byte < 0x80) {
        bytes += static_cast<char>(byte);
        continue;
      }
      const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
      if ((byte != 0xC2 && byte != 0xC3) || (next & 0xC0) != 0x80) return std::nullopt;
      bytes += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
      ++at;
    }
    return bytes;
  }
  // Upper-cases as Latin-1 reads the bytes: the letters from U+00E0 to U+00FE but the
  // division sign; U+00FF's upper case is outside Latin-1 and stays apart, as
  // U+00DF's (it has none of one character).
  bool SameFileName(const std::string& a, const std::string& b, unsigned) override {
    if (a.size() != b.size()) return false;
    for (std::size_t at = 0; at < a.size(); ++at)
      if (Upper(static_cast<unsigned char>(a[at])) != Upper(static_cast<unsigned char>(b[at])))
        return false;
    return true;
  }
  const std::vector<unsigned>& code_pages() const { return code_pages_; }

 private:
  static unsigned Upper(unsigned byte) {
    if (byte >= 'a' && byte <= 'z') return byte - 0x20;
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return byte - 0x20;
    return byte;
  }
  std::vector<unsigned> code_pages_;
};
