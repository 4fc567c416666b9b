/*
 * Parses registry-export text into one record per line and edits that list in place, so ToString
 * gives back each untouched line's text as it was read, ended by a line feed. The constructor
 * splits the text and sorts each line into key, value or other; reads and writes then find a value
 * by scanning the lines in order and tracking which "[...]" section each belongs to. Quote and
 * Unquote are inverse escapings, so any string written and read back comes out unchanged.
 */
#include "common/registry_text.h"

#include <cstdio>

#include "common/ascii.h"

namespace {

// Returned by EndOfLastKey when no "[...]" line names the path.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Example: with path "Software\A", the key "software\a\B" matches but "Software\AB" does not,
// because the byte after the path must be a backslash.
bool IsKeyOrBelow(const std::string& key, const std::string& path) {
  if (EqualsIgnoringAsciiCase(key, path)) return true;
  return key.size() > path.size() && key[path.size()] == '\\' &&
         EqualsIgnoringAsciiCase(key.substr(0, path.size()), path);
}

// Bytes 0x00 to 0x1F and DEL; bytes of 0x80 and above pass, so UTF-8 text is kept as it is.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Only spaces and tabs count as blanks; SplitLines has already dropped a carriage return.
std::string Trimmed(const std::string& text) {
  const char* blanks = " \t";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Example: a, a quotation mark, b and a line feed become "a\"b\x0A".
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') {
      quoted += '\\';
      quoted += c;
    } else if (IsControl(static_cast<unsigned char>(c))) {
      // "\xHH" is four characters plus the terminator: exactly five.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// Reads the quoted text that starts at `pos`; returns the position after its closing
// quotation mark, or npos when there is none. A backslash that starts no known escape
// stands for itself, as a hand-written path would mean it.
std::size_t Unquote(const std::string& line, std::size_t pos, std::string* text) {
  if (pos >= line.size() || line[pos] != '"') return std::string::npos;
  text->clear();
  for (std::size_t i = pos + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') return i + 1;
    // A lone backslash at the end of the line is kept as text; the loop then ends with no closing
    // quote, so the result is npos.
    if (c != '\\' || i + 1 == line.size()) {
      *text += c;
      continue;
    }
    // Example: \x0A becomes a line feed and \q stays as a backslash and q. The hex form is taken
    // only when a character follows its two digits, which the closing quotation mark of a closed
    // string supplies.
    const char next = line[i + 1];
    if (next == '\\' || next == '"') {
      *text += next;
      ++i;
    } else if (next == 'x' && i + 3 < line.size() && AsciiHexDigit(line[i + 2]) >= 0 &&
               AsciiHexDigit(line[i + 3]) >= 0) {
      *text += static_cast<char>(AsciiHexDigit(line[i + 2]) * 16 + AsciiHexDigit(line[i + 3]));
      // Now on the second digit; the loop's increment moves past it.
      i += 3;
    } else {
      *text += c;
    }
  }
  return std::string::npos;
}

std::size_t SkipBlanks(const std::string& line, std::size_t pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  return pos;
}

// A registry export's number: "dword:" and exactly eight hexadecimal digits.
std::optional<uint32_t> ParseDword(const std::string& data) {
  constexpr char kPrefix[] = "dword:";
  constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
  constexpr std::size_t kDigits = 8;
  // Example: "dword:0000001F" gives 31 and "DWORD:0000001F" the same, but "dword:1F" is rejected
  // by its length. Eight digits cannot overflow 32 bits.
  if (data.size() != kPrefixLength + kDigits || !EqualsIgnoringAsciiCase(data.substr(0, kPrefixLength), kPrefix))
    return std::nullopt;
  uint32_t number = 0;
  for (std::size_t i = kPrefixLength; i < data.size(); ++i) {
    const int digit = AsciiHexDigit(data[i]);
    if (digit < 0) return std::nullopt;
    number = number * 16 + static_cast<uint32_t>(digit);
  }
  return number;
}

// `name`=`data` with `data` a quoted string (then `value` holds it) or data of another
// type, such as a registry export's dword:... (then `value` stays empty and `dword`
// holds the number). A quoted string that is not closed where the line ends makes no
// value: the line is damaged.
bool ParseValue(const std::string& line, std::string* name, std::optional<std::string>* value,
                std::optional<uint32_t>* dword) {
  std::size_t pos = 0;
  // The caller passes a trimmed, non-empty line. An '@' name is stored as the empty name, which
  // ValueLine writes back as '@'.
  if (line[0] == '@') {
    name->clear();
    pos = 1;
  } else {
    pos = Unquote(line, 0, name);
    if (pos == std::string::npos) return false;
  }
  pos = SkipBlanks(line, pos);
  if (pos >= line.size() || line[pos] != '=') return false;
  pos = SkipBlanks(line, pos + 1);
  if (pos >= line.size()) return false;
  // Data such as hex:... leaves both value and dword empty, so the line counts as a value that
  // holds no string.
  if (line[pos] != '"') {
    value->reset();
    *dword = ParseDword(line.substr(pos));
    return true;
  }
  std::string text;
  // The string must end exactly at the line's end: "a"="b" c is no value and stays as an other
  // line.
  if (Unquote(line, pos, &text) != line.size()) return false;
  *value = std::move(text);
  return true;
}

// Example: "a\r\n\nb\n" gives "a", "" and "b"; a final line feed adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

RegistryText::RegistryText(const std::string& text) {
  // Lines before the first key line are never values, so a header line stays as it is.
  bool inside_key = false;
  for (const std::string& line : SplitLines(text)) {
    lines_.push_back(ParseLine(line, inside_key));
    if (lines_.back().kind == Kind::kKey) inside_key = true;
  }
}

RegistryText::Line RegistryText::ParseLine(const std::string& text, bool inside_key) {
  Line line;
  line.text = text;
  const std::string trimmed = Trimmed(text);
  // The brackets are checked first, so a key line is recognised even before any key.
  if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
    line.kind = Kind::kKey;
    line.key_or_name = trimmed.substr(1, trimmed.size() - 2);
  } else if (inside_key && !trimmed.empty() &&
             ParseValue(trimmed, &line.key_or_name, &line.value, &line.dword)) {
    line.kind = Kind::kValue;
  }
  return line;
}

RegistryText::Line RegistryText::KeyLine(const std::string& path) {
  Line line;
  line.kind = Kind::kKey;
  line.text = "[" + path + "]";
  line.key_or_name = path;
  return line;
}

RegistryText::Line RegistryText::ValueLine(const std::string& name, const std::string& value) {
  Line line;
  line.kind = Kind::kValue;
  // The empty name is the default value, written as @ to match ParseValue.
  line.text = (name.empty() ? std::string("@") : Quote(name)) + "=" + Quote(value);
  line.key_or_name = name;
  line.value = value;
  return line;
}

std::string RegistryText::ToString() const {
  std::string text;
  for (const Line& line : lines_) text += line.text + '\n';
  return text;
}

bool RegistryText::HasKey(const std::string& path) const {
  if (path.empty()) return true;
  for (const Line& line : lines_)
    if (line.kind == Kind::kKey && IsKeyOrBelow(line.key_or_name, path)) return true;
  return false;
}

std::optional<std::string> RegistryText::ReadString(const std::string& path,
                                                    const std::string& name) const {
  std::vector<std::size_t> found = ValueLinesOf(path, name);
  if (found.empty()) return std::nullopt;
  // Where the name appears more than once the last one counts; if that one holds a dword or other
  // data the result is nullopt, even when an earlier line holds a string.
  return lines_[found.back()].value;
}

std::optional<uint32_t> RegistryText::ReadDword(const std::string& path,
                                                const std::string& name) const {
  std::vector<std::size_t> found = ValueLinesOf(path, name);
  if (found.empty()) return std::nullopt;
  return lines_[found.back()].dword;
}

void RegistryText::AddKey(const std::string& path) {
  if (!HasKey(path)) AppendKey(path);
}

void RegistryText::WriteString(const std::string& path, const std::string& name,
                               const std::string& value) {
  std::vector<std::size_t> found = ValueLinesOf(path, name);
  if (!found.empty()) {
    lines_[found.back()] = ValueLine(name, value);
    for (std::size_t i = found.size() - 1; i-- > 0;)
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found[i]));
    return;
  }
  // A new value goes into the last section of the path, where a later read will find it last.
  std::size_t end = EndOfLastKey(path);
  if (end == kNotFound) {
    AppendKey(path);
    end = lines_.size();
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), ValueLine(name, value));
}

bool RegistryText::IsStorableKeyPath(const std::string& path) {
  for (char c : path)
    if (IsControl(static_cast<unsigned char>(c))) return false;
  return true;
}

std::vector<std::size_t> RegistryText::ValueLinesOf(const std::string& path,
                                                    const std::string& name) const {
  std::vector<std::size_t> found;
  bool inside = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // The flag is reset at every key line, so a path split over several sections is searched in
    // all of them.
    if (line.kind == Kind::kKey) inside = EqualsIgnoringAsciiCase(line.key_or_name, path);
    if (line.kind == Kind::kValue && inside && EqualsIgnoringAsciiCase(line.key_or_name, name))
      found.push_back(i);
  }
  return found;
}

// Where a new value of the key goes: after the last value of its last "[...]" line,
// before any blank lines or comments that lead to the next key.
std::size_t RegistryText::EndOfLastKey(const std::string& path) const {
  std::size_t end = kNotFound;
  bool inside = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::kKey) {
      inside = EqualsIgnoringAsciiCase(line.key_or_name, path);
      // Example: for [A], "x"="1", a blank line, a comment, then [B], the result is 2, just after
      // "x"; other lines never move it.
      if (inside) end = i + 1;
    } else if (line.kind == Kind::kValue && inside) {
      end = i + 1;
    }
  }
  return end;
}

void RegistryText::AppendKey(const std::string& path) {
  // Adds a blank separator unless the text is empty or already ends with a blank line.
  if (!lines_.empty() && !Trimmed(lines_.back().text).empty()) lines_.push_back(Line());
  lines_.push_back(KeyLine(path));
}
