/*
 * Checks ScrollingFontList, which turns installed family names into a list with an added Default
 * entry, sorted without regard to case. The list drops vertical variants starting with "@", empty
 * names and repeats of a family, keeping the first spelling. The second argument is a code page,
 * and with a double-byte page the case folding must leave the trailing byte of each character
 * alone.
 */
#include "dialog/presenter/font_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// An installed "default" counts as the Default entry, so only the installed spelling appears. A
// name that is a prefix of another sorts before it.
TEST(FontList, InstalledFamiliesAndDefaultSortedWithoutRegardToCase) {
  const struct {
    const char* what;
    Names installed;
    Names expected;
  } cases[] = {
      {"no fonts at all", {}, {"Default"}},
      {"case does not order", {"tahoma", "Arial", "courier New", "Verdana", "batang"},
       {"Arial", "batang", "courier New", "Default", "tahoma", "Verdana"}},
      {"vertical variants left out", {"@SimSun", "SimSun", "@MS Mincho", "@"},
       {"Default", "SimSun"}},
      {"an @ inside a name stays", {"Font@Home"}, {"Default", "Font@Home"}},
      {"a family listed per character set comes once, first spelling kept",
       {"Arial", "Times New Roman", "ARIAL", "Arial"}, {"Arial", "Default", "Times New Roman"}},
      {"an installed Default is not doubled", {"default"}, {"default"}},
      {"an empty name is left out", {"", "Arial"}, {"Arial", "Default"}},
      {"prefixes sort first", {"Arial Black", "Arial", "ARIAL NARROW"},
       {"Arial", "Arial Black", "ARIAL NARROW", "Default"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(ScrollingFontList(test.installed, 1252), test.expected);
  }
}

TEST(FontList, TheSecondByteOfAChineseCharacterIsNotFolded) {
  // In code page 936, 0xB0 0x41 and 0xB0 0x61 are two different characters whose
  // second bytes are "A" and "a": folding them would merge two fonts into one.
  const std::string upper = "\xB0" "A";
  const std::string lower = "\xB0" "a";
  const Names fonts = ScrollingFontList({lower, upper}, 936);
  // Both names survive as separate fonts, and their order follows their trailing bytes, "A" before
  // "a".
  EXPECT_EQ(fonts, (Names{"Default", upper, lower}));
}

}  // namespace
