#pragma once

#include <cstdint>
#include <string>

// UTF-8 as the player movies read it: strictly, with no overlong form and no surrogate.

// Appends the UTF-8 form of the code point `point` (at most U+10FFFF).
void AppendUtf8(uint32_t point, std::string* out);

// True when `bytes` is valid UTF-8 throughout.
bool IsStrictUtf8(const std::string& bytes);

// Wide text as the system has it (UTF-16 where wchar_t has 16 bits, UTF-32 elsewhere)
// from UTF-8 and back. A sequence that is not valid becomes U+FFFD; an unpaired
// surrogate of a wide text too.
std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);
