#pragma once

#include <string>

// Text crosses into the system's wide-character functions as UTF-16 and comes back in
// the code page the core works in (CP_ACP for the system's own); the conversion happens
// here and nowhere else.
std::wstring WideFromBytes(const std::string& text, unsigned code_page);
// With `unspellable` given, a character the code page lacks becomes "?" rather than a
// look-alike (best fit would spell another name), and *unspellable tells whether one did.
std::string BytesFromWide(const std::wstring& text, unsigned code_page,
                          bool* unspellable = nullptr);
