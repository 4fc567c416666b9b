#include "common/language_reader.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr int kGb2312CharSet = 134;
constexpr int kChineseBig5CharSet = 136;

bool IsSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::optional<int> ParseDecimalInteger(std::string_view text) {
  // from_chars takes a minus sign but not a plus sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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

}  // namespace

LanguageReader::LanguageReader(std::string path) : reader_(std::move(path)) {}

std::string LanguageReader::GetText(const std::string& section, const std::string& key) const {
  return TrimControlsAndSpaces(reader_.ReadString(section, key));
}

int LanguageReader::GetInteger(const std::string& section, const std::string& key,
                               int fallback) const {
  return ParseDecimalInteger(GetText(section, key)).value_or(fallback);
}

int LanguageReader::FontSize() const {
  return GetInteger(kLanguagePropertySection, kFontSizeKey, kFallbackFontSize);
}

int LanguageReader::CharSet() const {
  return GetInteger(kLanguagePropertySection, kCharSetKey, kFallbackCharSet);
}

unsigned CodePageForCharSet(int charset, unsigned system_code_page) {
  switch (charset) {
    case kGb2312CharSet: return 936;
    case kChineseBig5CharSet: return 950;
    default: return system_code_page;
  }
}
