#pragma once

#include <string>

// Text crosses into the system's wide-character functions as UTF-16 and comes back in
// the code page the core works in (CP_ACP for the system's own); the conversion happens
// here and nowhere else.
//
// Nothing comes back for some text when Windows cannot convert it (a code page it does
// not know): an empty result for a text that is not empty tells the failure.
std::wstring WideFromBytes(const std::string& text, unsigned code_page);

// What becomes of a character that the code page lacks.
enum class Unspellable {
  kLookAlike,                // its look-alike (Windows' best fit), else the code page's default
  kLookAlikeOrQuestionMark,  // its look-alike, else "?"
  kQuestionMark,             // "?", never a look-alike: that would spell another name
};

// *defaulted, when given, tells whether a character became the default one. UTF-8, UTF-7
// and a few other code pages lack no character and take no default.
std::string BytesFromWide(const std::wstring& text, unsigned code_page, Unspellable as,
                          bool* defaulted = nullptr);
// With `unspellable` given, a character the code page lacks becomes "?" rather than a
// look-alike (best fit would spell another name), and *unspellable tells whether one did.
std::string BytesFromWide(const std::wstring& text, unsigned code_page,
                          bool* unspellable = nullptr);
