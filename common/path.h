#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Paths cross the system as byte strings in the ANSI code page. In the double-byte code
// pages (932, 936, 949, 950) the second byte of a character can be 0x5C, the backslash,
// so every rule here walks a path character by character, never byte by byte.
//
// The separator is the backslash on every build, because Windows paths reach the core
// from PowerPoint and the dialog even where the core runs elsewhere; a POSIX build also
// takes its own "/". The forward slash is no separator on Windows. Where a name is cut
// off its folder, a colon ends the folder too ("C:movie.swf").

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

bool IsLeadByte(unsigned char byte, unsigned code_page);

// Length in bytes of the character that starts at `at` (1 or 2).
std::size_t CharacterLength(const std::string& text, std::size_t at, unsigned code_page);

struct FolderAndName {
  std::string folder;  // up to and including the last separator or colon, or empty
  std::string name;
};
FolderAndName SplitFolderAndName(const std::string& path, unsigned code_page);

// True when the last character of `path` is a separator (a colon is not).
bool EndsWithSeparator(const std::string& path, unsigned code_page);

// `folder` with a separator appended unless it is empty or ends with one.
std::string WithTrailingSeparator(const std::string& folder, unsigned code_page);

// `name` appended to `folder`, with a separator between them unless `folder` is empty
// or already ends with one.
std::string JoinPath(const std::string& folder, const std::string& name, unsigned code_page);

// Equal without regard to the case of ASCII letters that are characters of their own
// (never the second byte of a double-byte character).
bool EqualIgnoringCase(const std::string& a, const std::string& b, unsigned code_page);

// True when `path` names one place whatever the current folder and drive: "C:\..." (or
// "C:/..."), a network path "\\server\...", and on POSIX a path from "/".
bool IsFullyQualified(const std::string& path);

// True when `path` depends on a current drive or folder without being relative to a
// folder: "C:movie.swf" (the drive's current folder) or "\movie.swf" (the current drive).
bool IsDriveOrRootRelative(const std::string& path);

// The parts of a relative name between separators, where "/" separates too (the
// players' addresses write it), cut by whole characters; empty parts and "." dropped.
std::vector<std::string> NameSegments(const std::string& name, unsigned code_page);

// True when every byte of `text` is part of a whole character: no lead byte is left
// without its trail byte at the end.
bool IsWholeCharacters(const std::string& text, unsigned code_page);

// The part of `path` below `folder` (compared as EqualIgnoringCase does, with or
// without its trailing separator), or nothing when `path` is not below it.
std::optional<std::string> PathBelow(const std::string& path, const std::string& folder,
                                     unsigned code_page);
