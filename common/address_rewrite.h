#pragma once

// Writing a control's movie address anew for a copy of the presentation whose files
// have moved: the movie before "?" and the values of query variables replaced, and
// everything else (other variables, their order and escapes, a "#" part) kept as written,
// so that the players read the copy as they read the original.

#include <map>
#include <optional>
#include <string>

#include "common/ports/code_page_converter.h"

// `value` (in `code_page`) escaped so that DecodeQueryValue gives it back: letters,
// digits, "-", "_", ".", "~" and "/" stay, every other byte of its UTF-8 is escaped.
std::string EncodeQueryValue(const std::string& value, CodePageConverter& converter,
                             unsigned code_page);

struct MovieRewrite {
  std::optional<std::string> movie;           // the new movie before "?", as written
  std::map<std::string, std::string> values;  // variable name -> new value, escaped
};

// `address` with the rewrite applied. The first variable of each name is the one the
// players read, so only it changes; a variable that is not there is added at the end
// of the query.
std::string RewriteMovieAddress(const std::string& address, const MovieRewrite& rewrite);
