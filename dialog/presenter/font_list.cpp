#include "dialog/presenter/font_list.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/path.h"

namespace {

constexpr char kDefaultFont[] = "Default";

// The name with the ASCII letters that are characters of their own in lower case; a
// double-byte character, whose second byte can look like a letter, stays as it is.
std::string CaseFolded(const std::string& name, unsigned code_page) {
  std::string folded = name;
  for (std::size_t at = 0; at < folded.size();) {
    const std::size_t length = CharacterLength(folded, at, code_page);
    if (length == 1) folded[at] = AsciiLower(folded[at]);
    at += length;
  }
  return folded;
}

}  // namespace

std::vector<std::string> ScrollingFontList(const std::vector<std::string>& installed,
                                           unsigned code_page) {
  struct Font {
    std::string folded;
    std::string name;
  };
  std::vector<Font> fonts;
  auto add = [&](const std::string& name) {
    if (name.empty() || name[0] == '@') return;
    fonts.push_back({CaseFolded(name, code_page), name});
  };
  for (const std::string& name : installed) add(name);
  add(kDefaultFont);
  // Stable, so that of two spellings of one name the first one listed stays.
  std::stable_sort(fonts.begin(), fonts.end(),
                   [](const Font& a, const Font& b) { return a.folded < b.folded; });
  fonts.erase(std::unique(fonts.begin(), fonts.end(),
                          [](const Font& a, const Font& b) { return a.folded == b.folded; }),
              fonts.end());
  std::vector<std::string> names;
  names.reserve(fonts.size());
  for (Font& font : fonts) names.push_back(std::move(font.name));
  return names;
}
