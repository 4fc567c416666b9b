#pragma once

#include <optional>
#include <string>

// The record and the core carry paths as bytes of the system's code page, which cannot
// spell every name a Unicode file system holds.

// `path` in `code_page`: its own spelling when the code page has every character, else
// the short (8.3) form that the file system keeps for it when the code page spells that;
// nothing when neither exists (no short names on the volume, or no such file), since a
// path with question marks would name another file or none.
std::optional<std::string> SpelledPath(const std::wstring& path, unsigned code_page);
