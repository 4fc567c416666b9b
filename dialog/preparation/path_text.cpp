/*
 * Handles path text byte by byte while honouring double-byte code pages, so a trail byte never
 * counts as a separator or a letter. SplitFolderAndName cuts after the last separator character.
 * EqualIgnoringCase compares single-byte characters ignoring ASCII case and double-byte characters
 * exactly.
 */
#include "dialog/preparation/path_text.h"

#include "common/ascii.h"

namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
  // The colon counts on Windows, so "C:file.txt" splits into "C:" and "file.txt".
  return c == '\\' || c == '/' || c == ':';
#else
  return c == '/';
#endif
}

// Length in bytes of the character that starts at `at`.
std::size_t CharacterLength(const std::string& text, std::size_t at, unsigned code_page) {
  const bool double_byte =
      IsLeadByte(static_cast<unsigned char>(text[at]), code_page) && at + 1 < text.size();
  return double_byte ? 2 : 1;
}

}  // namespace

bool IsLeadByte(unsigned char byte, unsigned code_page) {
  switch (code_page) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    // Any other code page, UTF-8 included, has no lead bytes here, so every byte is taken as one
    // character.
    default: return false;
  }
}

FolderAndName SplitFolderAndName(const std::string& path, unsigned code_page) {
  std::size_t cut = 0;
  for (std::size_t at = 0; at < path.size(); at += CharacterLength(path, at, code_page))
    if (IsSeparator(path[at])) cut = at + 1;
  return {path.substr(0, cut), path.substr(cut)};
}

bool EqualIgnoringCase(const std::string& a, const std::string& b, unsigned code_page) {
  if (a.size() != b.size()) return false;
  for (std::size_t at = 0; at < a.size();) {
    // Lengths come from `a` alone; because both strings have the same size, reading `b` at the
    // same positions stays in range.
    const std::size_t length = CharacterLength(a, at, code_page);
    if (length == 1) {
      if (AsciiLower(a[at]) != AsciiLower(b[at])) return false;
    } else if (a.compare(at, length, b, at, length) != 0) {
      return false;
    }
    at += length;
  }
  return true;
}
