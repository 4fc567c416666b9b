/*
 * Each call reads the language file again: ReadWholeFile loads its bytes, ReadIniValue picks the
 * value, GetText trims it, and GetInteger parses the trimmed text strictly and falls back on any
 * failure. FontSize and CharSet are GetInteger on fixed keys.
 */
#include "common/language_reader.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "common/ini_text.h"
#include "common/ports/file_system.h"

namespace {

constexpr int kGb2312CharSet = 134;
constexpr int kChineseBig5CharSet = 136;

// The cast to unsigned keeps bytes of 128 and up, such as the lead bytes of multibyte text, from
// being trimmed.
bool IsSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::optional<int> ParseDecimalInteger(std::string_view text) {
  // from_chars takes a minus sign but not a plus sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Partial parses fail: "12px" stops at 'p', so `end` falls short, and a value too large for an
  // int gives result_out_of_range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string TrimControlsAndSpaces(const std::string& text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && IsSpaceOrControl(text[first])) ++first;
  while (end > first && IsSpaceOrControl(text[end - 1])) --end;
  return text.substr(first, end - first);
}

// The whole file, or empty when it cannot be read, as the profile functions read an
// unreadable file.
std::string ReadWholeFile(FileSystem& files, const std::string& path) {
  std::unique_ptr<InputFile> file = files.OpenRead(path, nullptr);
  if (!file) return std::string();
  std::string contents;
  char chunk[8192];
  while (std::size_t n = file->Read(chunk, sizeof chunk)) contents.append(chunk, n);
  // A read error after some data throws that data away, so a half-read file reads as an unreadable
  // one, not as a truncated one.
  if (!file->error().empty()) return std::string();
  return contents;
}

}  // namespace

LanguageReader::LanguageReader(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {}

std::string LanguageReader::ReadValue(const std::string& section, const std::string& key) const {
  return ReadIniValue(ReadWholeFile(files_, path_), section, key);
}

std::string LanguageReader::GetText(const std::string& section, const std::string& key) const {
  return TrimControlsAndSpaces(ReadValue(section, key));
}

int LanguageReader::GetInteger(const std::string& section, const std::string& key,
                               int fallback) const {
  return ParseDecimalInteger(GetText(section, key)).value_or(fallback);
}

int LanguageReader::FontSize() const {
  return GetInteger(kFontSize.section, kFontSize.key, kFallbackFontSize);
}

int LanguageReader::CharSet() const {
  return GetInteger(kCharSet.section, kCharSet.key, kFallbackCharSet);
}

unsigned CodePageForCharSet(int charset, unsigned system_code_page) {
  switch (charset) {
    // Any other value, including the fallback 1, keeps the system's code page.
    case kGb2312CharSet: return 936;
    case kChineseBig5CharSet: return 950;
    default: return system_code_page;
  }
}
