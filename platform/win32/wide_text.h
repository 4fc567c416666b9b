#pragma once

#include <string>

// Text crosses into the system's wide-character functions as UTF-16 and comes back in
// the code page the core works in (CP_ACP for the system's own); the conversion happens
// here and nowhere else.
std::wstring WideFromBytes(const std::string& text, unsigned code_page);
std::string BytesFromWide(const std::wstring& text, unsigned code_page);
