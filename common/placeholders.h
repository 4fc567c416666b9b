#pragma once

#include <string>
#include <string_view>

// Markers in language texts for values known only at run time.
constexpr std::string_view kPlaceholderXxx = "[xxx]";
constexpr std::string_view kPlaceholderYyy = "[yyy]";

// `text` with the first "[xxx]" (exact letters, case counts) replaced by `xxx`; later
// ones stay as written, and a text without it comes back unchanged.
std::string FillPlaceholders(const std::string& text, const std::string& xxx);

// `text` with its first "[xxx]" replaced by `xxx` and its first "[yyy]" by `yyy`. Both
// are looked for in the language text only, never in the values put in: a file named
// "a[yyy].jpg" must not receive the folder that belongs where the text says "[yyy]".
std::string FillPlaceholders(const std::string& text, const std::string& xxx, const std::string& yyy);
