#include "common/path.h"

#include "common/ascii.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == kPathSeparator; }

// The byte offset of the last character of `text`; text.size() when it is empty.
std::size_t LastCharacter(const std::string& text, unsigned code_page) {
  std::size_t last = text.size();
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at, code_page))
    last = at;
  return last;
}

}  // namespace

bool IsLeadByte(unsigned char byte, unsigned code_page) {
  switch (code_page) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    default: return false;
  }
}

std::size_t CharacterLength(const std::string& text, std::size_t at, unsigned code_page) {
  const bool double_byte =
      IsLeadByte(static_cast<unsigned char>(text[at]), code_page) && at + 1 < text.size();
  return double_byte ? 2 : 1;
}

FolderAndName SplitFolderAndName(const std::string& path, unsigned code_page) {
  std::size_t cut = 0;
  for (std::size_t at = 0; at < path.size(); at += CharacterLength(path, at, code_page))
    if (IsSeparator(path[at]) || path[at] == ':') cut = at + 1;
  return {path.substr(0, cut), path.substr(cut)};
}

bool EndsWithSeparator(const std::string& path, unsigned code_page) {
  const std::size_t last = LastCharacter(path, code_page);
  return last < path.size() && CharacterLength(path, last, code_page) == 1 &&
         IsSeparator(path[last]);
}

std::string WithTrailingSeparator(const std::string& folder, unsigned code_page) {
  if (folder.empty() || EndsWithSeparator(folder, code_page)) return folder;
  return folder + kPathSeparator;
}

std::string JoinPath(const std::string& folder, const std::string& name, unsigned code_page) {
  return WithTrailingSeparator(folder, code_page) + name;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b, unsigned code_page) {
  if (a.size() != b.size()) return false;
  for (std::size_t at = 0; at < a.size();) {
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
