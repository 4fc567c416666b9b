#pragma once

#include <optional>
#include <string>

// Turns text in the system's ANSI code page into UTF-8, for the files that the player
// templates read as UTF-8, and back for the names those files hold.
class CodePageConverter {
 public:
  virtual ~CodePageConverter() = default;
  // `text`, bytes in Windows code page `code_page`, as UTF-8. A byte sequence that is
  // not valid in the code page becomes a replacement mark, never nothing; when the
  // system does not know the code page, ASCII passes and every other byte becomes "?".
  virtual std::string ToUtf8(const std::string& text, unsigned code_page) = 0;
  // UTF-8 `text` in Windows code page `code_page`, character for character; nothing
  // when the text is not valid UTF-8 or holds a character the code page cannot spell
  // (never a look-alike or a "?", which would name another file).
  virtual std::optional<std::string> FromUtf8(const std::string& text, unsigned code_page) = 0;
  // Whether two file names, bytes in `code_page`, are one name on Windows: equal character
  // by character once each is upper-cased, whatever the letter ("caf\xE9" and "CAF\xC9"
  // in code page 1252), as the file system compares them.
  virtual bool SameFileName(const std::string& a, const std::string& b, unsigned code_page) = 0;
};

// The running system's converter: Windows' own code-page tables, iconv elsewhere.
CodePageConverter& SystemCodePageConverter();
