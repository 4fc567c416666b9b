// Feeds arbitrary bytes to the INI reader. The first two bytes give the lengths of a
// section name and a key name that follow; the rest is the INI text. The whole input is
// also read as INI text for a few names of the language files, so that language files
// given as seeds find their values and the mutations around them are explored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ini_text.h"

namespace {

std::string_view Take(std::string_view* input, std::size_t size) {
  std::string_view part = input->substr(0, size);
  input->remove_prefix(part.size());
  return part;
}

// What the Windows buffer promises: a C string of at most 2047 bytes, and the same
// answer to the same question.
void Check(std::string_view text, std::string_view section, std::string_view key) {
  std::string value = ReadIniValue(text, section, key);
  if (value.size() > kIniValueMaxLength || value.find('\0') != std::string::npos)
    __builtin_trap();
  if (ReadIniValue(text, section, key) != value) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  Check(whole, "LanguageProperty", "Name");
  Check(whole, "Content", "String004");
  Check(whole, "AboutForm", "Copyright");
  if (size < 2) return 0;
  std::string_view input = whole.substr(2);
  std::string_view section = Take(&input, data[0] % 32);
  std::string_view key = Take(&input, data[1] % 32);
  Check(input, section, key);
  return 0;
}
