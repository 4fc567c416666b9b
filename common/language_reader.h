#pragma once

#include <string>

#include "common/profile_file.h"

// Section and key of the language file's font settings, and what the windows fall back
// to when a value is not a decimal integer.
constexpr char kLanguagePropertySection[] = "LanguageProperty";
constexpr char kFontSizeKey[] = "FontSize";
constexpr char kCharSetKey[] = "CharSet";
constexpr int kFallbackFontSize = 8;
constexpr int kFallbackCharSet = 1;  // DEFAULT_CHARSET

// The reader of one language file. Every read goes to the file (see ProfileFile), so
// the object is cheap to make and never fails: a missing file, section or key gives an
// empty text.
class LanguageReader {
 public:
  explicit LanguageReader(std::string path);

  // The value with every character of code 32 or lower trimmed from both ends.
  std::string GetText(const std::string& section, const std::string& key) const;

  // The trimmed value read as a decimal integer (an optional sign, then digits only);
  // `fallback` when it is not one or does not fit an int.
  int GetInteger(const std::string& section, const std::string& key, int fallback) const;

  // "LanguageProperty" "FontSize" in points, 8 when it is not an integer.
  int FontSize() const;
  // "LanguageProperty" "CharSet", the Windows character-set number of the font; 1 (the
  // default character set) when it is not an integer.
  int CharSet() const;

  const std::string& path() const { return reader_.path(); }

 private:
  ProfileFile reader_;
};

// The code page that a language file's text is written in, from its "CharSet":
// GB2312 (134) is code page 936, Chinese Big5 (136) is 950, any other character set
// means the system's own ANSI code page.
unsigned CodePageForCharSet(int charset, unsigned system_code_page);
