#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The text of a settings store that stands in for one registry root where there is no
// registry, in the shape of a registry export:
//
//   [Software\Quillmere\Vantorelle]
//   "LanguageFile"="English.ini"
//   @="the key's default value"
//
// Inside quotes a backslash is written \\, a quotation mark \" and any control
// character \xHH, so every value fits on its line. Key paths and value names are
// matched without regard to (ASCII) case; where a value is given twice the last one
// counts. A value of another type reads as no string until a string of its name
// replaces it; a number written as a registry export writes it ("dword:" and eight
// hexadecimal digits) reads as a dword. Lines that are not understood (comments,
// hand-made mistakes) are ignored when reading and kept as they stand when the text is
// written back, so nothing a user put there is lost.
class RegistryText {
 public:
  explicit RegistryText(const std::string& text = std::string());

  std::string ToString() const;

  // True when the key or any key below it is present; the root (empty path) always is.
  bool HasKey(const std::string& path) const;
  // nullopt when the value is absent or does not hold a string. An empty name reads the
  // key's default value.
  std::optional<std::string> ReadString(const std::string& path, const std::string& name) const;
  // nullopt when the value is absent or is not written as a dword.
  std::optional<uint32_t> ReadDword(const std::string& path, const std::string& name) const;

  // Adds an empty key unless HasKey(path).
  void AddKey(const std::string& path);
  // Adds the key when it is missing; replaces a value of any type.
  void WriteString(const std::string& path, const std::string& name, const std::string& value);

  // Whether a "[...]" line can hold the path: it must not break the line.
  static bool IsStorableKeyPath(const std::string& path);

 private:
  enum class Kind { kOther, kKey, kValue };
  struct Line {
    Kind kind = Kind::kOther;
    std::string text;                  // as it stands in the file
    std::string key_or_name;           // the path of a key line, the name of a value line
    std::optional<std::string> value;  // a value line's string; nullopt for other data
    std::optional<uint32_t> dword;     // a value line's dword:XXXXXXXX
  };

  static Line ParseLine(const std::string& text, bool inside_key);
  static Line KeyLine(const std::string& path);
  static Line ValueLine(const std::string& name, const std::string& value);

  std::vector<std::size_t> ValueLinesOf(const std::string& path, const std::string& name) const;
  std::size_t EndOfLastKey(const std::string& path) const;
  void AppendKey(const std::string& path);

  std::vector<Line> lines_;
};
