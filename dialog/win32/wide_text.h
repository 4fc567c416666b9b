#pragma once

#include <string>

// Text crosses into the window system as UTF-16 and comes back in the code page the
// core works in; the conversion happens here and nowhere else.
std::wstring WideFromBytes(const std::string& text, unsigned code_page);
std::string BytesFromWide(const std::wstring& text, unsigned code_page);

// The code page that a language file's "CharSet" number writes its texts in: the
// Chinese character sets name their code pages, any other leaves the system's.
unsigned LanguageCodePage(int charset, unsigned system_code_page);
