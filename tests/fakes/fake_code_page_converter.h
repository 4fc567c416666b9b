#pragma once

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
  const std::vector<unsigned>& code_pages() const { return code_pages_; }

 private:
  std::vector<unsigned> code_pages_;
};
