#pragma once

#include <string>

// Paths are ANSI byte strings. In the double-byte code pages (Japanese, Chinese,
// Korean) the second byte of a character can be a backslash or an ASCII letter, so
// the path is walked character by character, never byte by byte.

bool IsLeadByte(unsigned char byte, unsigned code_page);

// The path cut after its last separator: a backslash, a slash or a drive colon on
// Windows, a slash elsewhere. A path without one is all name.
struct FolderAndName {
  std::string folder;  // with its separator, or empty
  std::string name;
};
FolderAndName SplitFolderAndName(const std::string& path, unsigned code_page);

// Equal without regard to the case of ASCII letters that are characters of their own
// (never the second byte of a double-byte character).
bool EqualIgnoringCase(const std::string& a, const std::string& b, unsigned code_page);
