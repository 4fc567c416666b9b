#pragma once

// A Flash control's movie address as the player movies read it: the movie before the
// first "?", then variables separated by "&" up to a "#", each name and value decoded
// once; the first of two equal names wins. Matching the players' own reading is the
// point: a name is only looked up where the player will look for it.

#include <map>
#include <optional>
#include <string>

#include "common/ports/code_page_converter.h"

struct MovieAddress {
  std::string movie;                           // as written
  std::map<std::string, std::string> encoded;  // variable name (decoded) -> value as written
  bool has_query = false;                      // a "?" follows the movie
};

MovieAddress SplitMovieAddress(const std::string& address);

// The variables of a Flash control's FlashVars ("a=1&b=2"), read as a query is read but
// to the end: no "#" ends them there.
std::map<std::string, std::string> SplitFlashVars(const std::string& flash_vars);

// `value` with its percent escapes undone as the players undo them: a run of escapes
// is read as UTF-8, or byte for byte (each byte the character of that number) when it
// is not UTF-8; a "%" that starts no escape stays. The result is in `code_page`;
// nothing when the decoded text holds a character the code page cannot spell.
std::optional<std::string> DecodeQueryValue(const std::string& value, CodePageConverter& converter,
                                            unsigned code_page);

// The text of an address up to the ":" of its scheme ("http", "file"), or empty when it
// has none. A single letter before ":" is a drive, not a scheme.
std::string AddressScheme(const std::string& address);

// The path a "file://" address names, in the system's separators: "file:///C:/a%20b.htm"
// and "file://C:\a b.htm" give "C:\a b.htm", "file://server/share/a.htm" gives
// "\\server\share\a.htm". Escapes are undone as a browser undoes them; nothing when the
// result cannot be spelled in `code_page`.
std::optional<std::string> FileAddressPath(const std::string& address, CodePageConverter& converter,
                                           unsigned code_page);
