#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The language files are Windows INI files read through GetPrivateProfileStringA. Where
// that function is not at hand, this reader gives the same answers, so a language file
// reads alike on every system. The rules, as the profile function applies them:
//
// - Lines end at CR LF, LF or a lone CR. Each line is first trimmed of white space
//   (space, tab, LF, VT, FF, CR and Ctrl-Z, the old end-of-file mark); blank lines
//   count for nothing. A UTF-8 byte order mark at the start is skipped.
// - A line that begins with "[" and has a "]" after it starts a section; its name is
//   what lies between the "[" and the last "]", trimmed. Text after that "]" is ignored.
//   A "[" line without a later "]" is an ordinary line.
// - Any other line names a key: the text before its first "=", trimmed (the whole line
//   when there is no "="). Lines starting with ";" are comments only in that their
//   names (";...") never match a key that does not itself start with ";".
// - Section and key names are compared without regard to ASCII case; the names asked
//   for are trimmed too. Names end at a NUL byte, as C strings do.
// - Only the first section of a name is searched, and in it the first line of the key
//   wins: a key line without "=" reads as empty even when a later line gives a value.
// - The value is the text after the first "=", trimmed, up to a NUL byte. When it is
//   at least two characters long and starts and ends with the same quotation mark
//   (" or '), the two marks are dropped. Of what is left, at most 2047 bytes are kept:
//   the caller's buffer holds 2048 characters with the terminating NUL.
// - A missing section or key, or an empty (or blank) section or key name, reads as an
//   empty text. GetPrivateProfileStringA does odd things with empty names (it may match
//   lines before the first section) and may even crash on them, so the Windows reader
//   does not pass them on either.
//
// The text is taken as bytes: no code page is consulted. Case folding is ASCII only, so
// names with other letters match only when written alike; the language files' section
// and key names are ASCII.
constexpr std::size_t kIniBufferSize = 2048;
constexpr std::size_t kIniValueMaxLength = kIniBufferSize - 1;

// The value of `key` in `section` of the INI `text`; empty when missing.
std::string ReadIniValue(std::string_view text, std::string_view section, std::string_view key);

// True when `name`, cut at its first NUL and trimmed, is empty: such a name never
// matches anything.
bool IsBlankIniName(std::string_view name);
