#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The pieces of the POSIX Locale adapter, open to tests.

// The Windows language id that matches a POSIX locale name such as "zh_TW.UTF-8" or
// "de_AT@euro": the language and territory are looked up in a small table; a known
// language with an unknown territory gives its main form; "C", "POSIX", empty and
// unknown names give 1033, English (US).
uint16_t LangIdForLocaleName(const std::string& name);

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG) as nl_langinfo names
// it: "UTF-8", "ANSI_X3.4-1968" for the C locale... A locale that is named but not
// installed still tells its codeset by its name ("zh_TW.UTF-8").
std::string UserCodeset();

// The Windows code page of a codeset as nl_langinfo(CODESET) names it: "UTF-8" 65001,
// "ANSI_X3.4-1968" (the C locale) 20127, "GBK" 936, "BIG5" 950, "ISO-8859-1" 28591...;
// 20127 for a codeset it does not know, so that nothing beyond ASCII is taken for
// granted.
unsigned CodePageForCodeset(const std::string& codeset);

// `text`, bytes in Windows code page `code_page`, converted to the iconv codeset
// `codeset`. A byte sequence that is not valid in the code page, and a character that
// the codeset cannot show, each become one "?". When iconv knows either side not at
// all, ASCII passes and every other byte becomes "?".
std::string ConvertToCodeset(const std::string& text, unsigned code_page,
                             const std::string& codeset);

// UTF-8 `text` in Windows code page `code_page`; nothing when the text is not valid
// UTF-8, a character has no spelling in the code page, or iconv does not know it.
std::optional<std::string> ConvertFromUtf8Strictly(const std::string& text, unsigned code_page);
