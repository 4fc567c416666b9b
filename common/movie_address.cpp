#include "common/movie_address.h"

#include "common/ascii.h"
#include "common/path.h"
#include "common/utf8.h"

namespace {

// True only for a "%" followed by two hex digits inside the text; "%4" at the end or "%zz" starts
// no escape, and the callers copy it as it stands.
bool IsEscapeAt(const std::string& text, std::size_t at) {
  return at + 2 < text.size() && text[at] == '%' && AsciiHexDigit(text[at + 1]) >= 0 &&
         AsciiHexDigit(text[at + 2]) >= 0;
}

// The bytes of the run of escapes that starts at *at; *at moves past it.
std::string EscapeRun(const std::string& text, std::size_t* at) {
  std::string run;
  while (*at < text.size() && IsEscapeAt(text, *at)) {
    run += static_cast<char>(AsciiHexDigit(text[*at + 1]) * 16 + AsciiHexDigit(text[*at + 2]));
    *at += 3;
  }
  return run;
}

bool IsAscii(const std::string& bytes) {
  for (unsigned char byte : bytes)
    if (byte >= 0x80) return false;
  return true;
}

// Each byte as the character of its number (U+0000 to U+00FF), in UTF-8.
std::string Latin1AsUtf8(const std::string& bytes) {
  std::string utf8;
  for (unsigned char byte : bytes) AppendUtf8(byte, &utf8);
  return utf8;
}

// An escaped run in `code_page`.
std::optional<std::string> RunInCodePage(const std::string& run, CodePageConverter& converter,
                                         unsigned code_page) {
  // A whole run is judged at once, so a UTF-8 sequence spread over several escapes stays together:
  // "%C3%A9" is read as UTF-8, and "%E9" alone, not valid UTF-8, as U+00E9, so both reach the
  // converter as the same character.
  if (IsAscii(run)) return run;
  return converter.FromUtf8(IsStrictUtf8(run) ? run : Latin1AsUtf8(run), code_page);
}

// A variable's name: the names the players read are ASCII, so escapes are undone byte
// for byte, which gives those names exactly and no other name one of them.
std::string DecodedName(const std::string& name) {
  std::string decoded;
  for (std::size_t at = 0; at < name.size();) {
    if (IsEscapeAt(name, at)) {
      decoded += EscapeRun(name, &at);
    } else {
      decoded += name[at++];
    }
  }
  return decoded;
}

}  // namespace

std::map<std::string, std::string> SplitFlashVars(const std::string& query) {
  std::map<std::string, std::string> variables;
  for (std::size_t start = 0; start <= query.size();) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    // emplace keeps the first value of a repeated name, and a pair without "=" is all name with an
    // empty value: "a=1&a=2&b" gives a → "1", b → "".
    if (!pair.empty())
      variables.emplace(DecodedName(pair.substr(0, equals)),
                        equals == std::string::npos ? "" : pair.substr(equals + 1));
    start = end + 1;
  }
  return variables;
}

MovieAddress SplitMovieAddress(const std::string& address) {
  MovieAddress result;
  const std::size_t question = address.find('?');
  result.movie = address.substr(0, question);
  result.has_query = question != std::string::npos;
  if (!result.has_query) return result;
  const std::string query = address.substr(question + 1);
  // The query ends at its first "#", so "m.swf?file=a.flv#x" gives file → "a.flv".
  result.encoded = SplitFlashVars(query.substr(0, query.find('#')));
  return result;
}

std::optional<std::string> DecodeQueryValue(const std::string& value, CodePageConverter& converter,
                                            unsigned code_page) {
  std::string decoded;
  for (std::size_t at = 0; at < value.size();) {
    if (!IsEscapeAt(value, at)) {
      decoded += value[at++];
      continue;
    }
    // Bytes outside escapes are copied unchanged, as already in the code page; one run that cannot
    // be spelled fails the whole value, not just that run.
    std::optional<std::string> run = RunInCodePage(EscapeRun(value, &at), converter, code_page);
    if (!run) return std::nullopt;
    decoded += *run;
  }
  return decoded;
}

std::string AddressScheme(const std::string& address) {
  const std::size_t colon = address.find(':');
  // Needing two characters before ":" keeps "C:\a.swf" from having the scheme "C"; the first
  // character must be a letter, so "1a:x" has no scheme.
  if (colon == std::string::npos || colon < 2) return std::string();
  for (std::size_t at = 0; at < colon; ++at) {
    const char c = address[at];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!letter && !(at > 0 && other)) return std::string();
  }
  return address.substr(0, colon);
}

std::optional<std::string> FileAddressPath(const std::string& address, CodePageConverter& converter,
                                           unsigned code_page) {
  constexpr std::size_t kPrefix = 7;  // "file://"
  // The seven characters are skipped without being checked, so the caller must already know the
  // scheme is "file".
  std::string rest = address.size() > kPrefix ? address.substr(kPrefix) : std::string();
  // "file:///C:/..." has an empty host before the drive; "file:////server/..." and
  // "file://server/..." name a share.
  if (rest.size() >= 3 && (rest[0] == '/' || rest[0] == '\\') && rest[2] == ':') rest.erase(0, 1);
  std::optional<std::string> path = DecodeQueryValue(rest, converter, code_page);
  if (!path) return std::nullopt;
  const bool drive = path->size() >= 2 && (*path)[1] == ':';
  const bool posix_root = kPathSeparator == '/' && !path->empty() && (*path)[0] == '/';
  std::string prefix = drive || posix_root ? "" : std::string(2, kPathSeparator);
  std::string joined;
  for (const std::string& segment : NameSegments(*path, code_page)) {
    // A POSIX root puts a separator before every segment, the first included; otherwise separators
    // only go between segments. Because empty and "." segments are dropped, "/a//./b" gives
    // "/a/b".
    if (!joined.empty() || (!drive && posix_root)) joined += kPathSeparator;
    joined += segment;
  }
  if (drive && joined.size() == 2) joined += kPathSeparator;
  return prefix + joined;
}
