#pragma once

#include <cstdint>
#include <string>

// The user's language and the system's character sets.
class Locale {
 public:
  virtual ~Locale() = default;

  // As GetUserDefaultLangID: 1033 English (US), 1028 Chinese (Taiwan), 2052 Chinese (PRC)...
  virtual uint16_t UserDefaultLangId() = 0;

  // The code page of "ANSI" strings: the Windows ANSI code page, or on other systems
  // the locale's character set (65001 for UTF-8).
  virtual unsigned SystemCodePage() = 0;

  // Converts bytes in `code_page` to the encoding of the terminal the tool writes to.
  // Bytes that do not convert are replaced, never dropped silently.
  virtual std::string ToTerminal(const std::string& text, unsigned code_page) = 0;
};

// The running system's locale (chosen by the build).
Locale& SystemLocale();
