#pragma once

#include <string>
#include <vector>

// The scrolling text's font list: the installed families and the pseudo-name "Default",
// sorted alphabetically without regard to case, each name once. Names beginning with
// "@" (the vertical variants of East Asian fonts, which would lay the text on its
// side) are left out. Names are in `code_page`; only single-byte letters are folded.
std::vector<std::string> ScrollingFontList(const std::vector<std::string>& installed,
                                           unsigned code_page);
