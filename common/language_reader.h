#pragma once

#include <string>

#include "common/language_keys.h"

class FileSystem;

// What the windows fall back to when a font setting is not a decimal integer.
constexpr int kFallbackFontSize = 8;
constexpr int kFallbackCharSet = 1;  // DEFAULT_CHARSET

// The reader of one language file, by the rules of the Windows profile functions (see
// common/ini_text.h) but on the file's own bytes on every system, so that the file's
// "CharSet", not the system's code page, decides how its text is shown. Nothing is
// cached: every read opens the file anew, so the object is cheap to make and never
// fails, and an edit made while the program runs is seen by the next read. A missing
// or unreadable file, section or key gives an empty text.
class LanguageReader {
 public:
  LanguageReader(FileSystem& files, std::string path);

  // The value with every character of code 32 or lower trimmed from both ends.
  std::string GetText(const std::string& section, const std::string& key) const;
  std::string GetText(const LanguageKey& key) const { return GetText(key.section, key.key); }

  // The value as the profile functions give it, without this reader's own trimming of
  // control characters: the language's display name is read so.
  std::string GetUntrimmedText(const LanguageKey& key) const { return ReadValue(key.section, key.key); }

  // The trimmed value read as a decimal integer (an optional sign, then digits only);
  // `fallback` when it is not one or does not fit an int.
  int GetInteger(const std::string& section, const std::string& key, int fallback) const;

  // "LanguageProperty" "FontSize" in points, 8 when it is not an integer.
  int FontSize() const;
  // "LanguageProperty" "CharSet", the Windows character-set number of the font; 1 (the
  // default character set) when it is not an integer.
  int CharSet() const;

  const std::string& path() const { return path_; }

 private:
  // The untrimmed value, at most 2047 bytes.
  std::string ReadValue(const std::string& section, const std::string& key) const;

  FileSystem& files_;
  std::string path_;
};

// The code page that a language file's text is written in, from its "CharSet":
// GB2312 (134) is code page 936, Chinese Big5 (136) is 950, any other character set
// means the system's own ANSI code page.
unsigned CodePageForCharSet(int charset, unsigned system_code_page);
