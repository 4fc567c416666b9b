#include "common/ini_text.h"

#include <optional>

#include "common/ascii.h"

namespace {

constexpr char kCtrlZ = 0x1A;

bool IsIniSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == kCtrlZ;
}

std::string_view TrimLeft(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsIniSpace(text[first])) ++first;
  return text.substr(first);
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  std::size_t end = text.size();
  while (end > 0 && IsIniSpace(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string_view CutAtNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// The name the caller asks for reaches Windows as a C string, which Windows trims.
std::string_view RequestedName(std::string_view name) { return Trim(CutAtNul(name)); }

// A name written in the file is trimmed on reading and compared as a C string.
std::string_view WrittenName(std::string_view name) { return CutAtNul(Trim(name)); }

bool NamesMatch(std::string_view written, std::string_view requested) {
  return EqualsIgnoringAsciiCase(written, requested);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  return text.substr(0, kUtf8Bom.size()) == kUtf8Bom ? text.substr(kUtf8Bom.size()) : text;
}

// Hands out the lines of a text one by one; CR LF, LF and a lone CR all end a line.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view* line) {
    if (position_ >= text_.size()) return false;
    std::size_t end = text_.find_first_of("\r\n", position_);
    if (end == std::string_view::npos) end = text_.size();
    *line = text_.substr(position_, end - position_);
    // CR LF leaves an empty line behind its CR, which the reader skips as blank.
    position_ = end + 1;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// The name inside "[...]" when the trimmed `line` is a section header.
std::optional<std::string_view> SectionHeaderName(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::size_t close = line.rfind(']');
  if (close == std::string_view::npos || close == 0) return std::nullopt;
  return WrittenName(line.substr(1, close - 1));
}

std::string_view WithoutEnclosingQuotes(std::string_view value) {
  if (value.size() < 2) return value;
  char first = value.front();
  if ((first == '"' || first == '\'') && value.back() == first)
    return value.substr(1, value.size() - 2);
  return value;
}

std::string ValueAfterEquals(std::string_view text) {
  std::string_view value = WithoutEnclosingQuotes(CutAtNul(TrimLeft(text)));
  return std::string(value.substr(0, kIniValueMaxLength));
}

}  // namespace

bool IsBlankIniName(std::string_view name) { return RequestedName(name).empty(); }

std::string ReadIniValue(std::string_view text, std::string_view section, std::string_view key) {
  section = RequestedName(section);
  key = RequestedName(key);
  if (section.empty() || key.empty()) return std::string();

  Lines lines(WithoutByteOrderMark(text));
  bool inside = false;
  std::string_view line;
  while (lines.Next(&line)) {
    line = Trim(line);
    if (line.empty()) continue;
    if (std::optional<std::string_view> header = SectionHeaderName(line)) {
      // Only the first section of the name counts: leaving it ends the search.
      if (inside) return std::string();
      inside = NamesMatch(*header, section);
      continue;
    }
    if (!inside) continue;
    std::size_t equals = line.find('=');
    if (!NamesMatch(WrittenName(line.substr(0, equals)), key)) continue;
    if (equals == std::string_view::npos) return std::string();
    return ValueAfterEquals(line.substr(equals + 1));
  }
  return std::string();
}
