/*
 * Path helpers that respect double-byte code pages. Each scan walks whole characters from the
 * start with CharacterLength, so a trail byte equal to "\" is never taken for a separator or split
 * off. Splitting, joining, case-insensitive comparison and the test of whether a path lies below a
 * folder all rest on this walk. The qualification tests look only at leading ASCII characters.
 */
#include "common/path.h"

#include "common/ascii.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == kPathSeparator; }

// The byte offset of the last character of `text`; text.size() when it is empty.
std::size_t LastCharacter(const std::string& text, unsigned code_page) {
  // The walk goes forward from the start because a trail byte cannot be told from a single-byte
  // character by looking back.
  std::size_t last = text.size();
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at, code_page))
    last = at;
  return last;
}

}  // namespace

// Only the double-byte code pages listed here have lead bytes; every other code page is read one
// byte per character.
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
  // The cut falls after the last separator or ":", so "C:movie.swf" gives "C:" and "movie.swf",
  // and the folder keeps its separator.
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
  // An empty folder stays empty, so JoinPath with it gives the name alone.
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

namespace {

bool IsAnySlash(char c) { return c == '\\' || c == '/'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool HasDrive(const std::string& path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

}  // namespace

bool IsFullyQualified(const std::string& path) {
  // A drive needs a slash after it, so "C:\a" is fully qualified and "C:a" is not; two leading
  // slashes name a share.
  if (HasDrive(path)) return path.size() >= 3 && IsAnySlash(path[2]);
  if (path.size() >= 2 && IsAnySlash(path[0]) && IsAnySlash(path[1])) return true;
  return kPathSeparator == '/' && !path.empty() && path[0] == '/';
}

bool IsDriveOrRootRelative(const std::string& path) {
  if (IsFullyQualified(path)) return false;
  return HasDrive(path) || (!path.empty() && IsAnySlash(path[0]));
}

std::vector<std::string> NameSegments(const std::string& name, unsigned code_page) {
  std::vector<std::string> segments;
  std::string segment;
  auto finish = [&segments, &segment] {
    // Empty and "." segments vanish while ".." is kept: "a//./b\..\c" gives a, b, .., c.
    if (!segment.empty() && segment != ".") segments.push_back(segment);
    segment.clear();
  };
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t length = CharacterLength(name, at, code_page);
    if (length == 1 && IsAnySlash(name[at])) {
      finish();
    } else {
      segment.append(name, at, length);
    }
    at += length;
  }
  finish();
  return segments;
}

bool IsWholeCharacters(const std::string& text, unsigned code_page) {
  const std::size_t last = LastCharacter(text, code_page);
  // False only when the text ends in a lead byte with no trail byte; empty text counts as whole.
  return last == text.size() || !IsLeadByte(static_cast<unsigned char>(text[last]), code_page) ||
         CharacterLength(text, last, code_page) == 2;
}

std::optional<std::string> PathBelow(const std::string& path, const std::string& folder,
                                     unsigned code_page) {
  const std::string prefix = WithTrailingSeparator(folder, code_page);
  if (prefix.empty() || path.size() < prefix.size()) return std::nullopt;
  // The prefix must end on a character boundary of `path` for the comparison to hold.
  std::size_t at = 0;
  while (at < prefix.size()) at += CharacterLength(path, at, code_page);
  // If the walk passes the prefix's length, the folder would cut a double-byte character of
  // `path`. "C:\Talks\" below "c:\talks" gives an empty rest, while "C:\Talks" itself fails on
  // length.
  if (at != prefix.size() || !EqualIgnoringCase(path.substr(0, at), prefix, code_page))
    return std::nullopt;
  return path.substr(at);
}
