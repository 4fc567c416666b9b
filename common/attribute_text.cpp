#include "common/attribute_text.h"

std::string EscapeForAttribute(const std::string& text) {
  // Every byte looked at is below 0x40, which is never the second byte of a
  // double-byte character, so the text can be walked byte by byte.
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '"': escaped += "&quot;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '\r': escaped += "&#13;"; break;
      case '\n': escaped += "&#10;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}
