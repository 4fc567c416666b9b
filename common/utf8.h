#pragma once

#include <cstdint>
#include <string>

// UTF-8 as the player movies read it: strictly, with no overlong form and no surrogate.

// Appends the UTF-8 form of the code point `point` (at most U+10FFFF).
void AppendUtf8(uint32_t point, std::string* out);

// True when `bytes` is valid UTF-8 throughout.
bool IsStrictUtf8(const std::string& bytes);
