#include "common/ports/code_page_converter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The system's own tables: Windows (or Wine) in the Windows build, iconv natively.
TEST(CodePageConverter, TurnsTheAnsiCodePagesIntoUtf8) {
  const struct {
    const char* what;
    unsigned code_page;
    std::string ansi;
    std::string utf8;
  } cases[] = {
      {"ASCII", 1252, "Hello\r\n", "Hello\r\n"},
      {"Western European", 1252, "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"Simplified Chinese", 936, "\xC4\xE3\xBA\xC3!", "\xE4\xBD\xA0\xE5\xA5\xBD!"},
      {"Traditional Chinese", 950, "\xA7\x41\xA6\x6E", "\xE4\xBD\xA0\xE5\xA5\xBD"},
      {"Japanese, a backslash as second byte", 932, "\x95\x5C", "\xE8\xA1\xA8"},
      {"UTF-8", 65001, "\xE4\xBD\xA0", "\xE4\xBD\xA0"},
      {"empty", 1252, "", ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(SystemCodePageConverter().ToUtf8(test.ansi, test.code_page), test.utf8)
        << test.what;
  }
}

TEST(CodePageConverter, MarksWhatDoesNotConvertInsteadOfDroppingIt) {
  // A lead byte with no second byte, between two letters.
  const std::string utf8 = SystemCodePageConverter().ToUtf8("a\x81", 936);
  ASSERT_GE(utf8.size(), 2u) << utf8;
  EXPECT_EQ(utf8[0], 'a');
  // A code page the system does not know keeps ASCII and marks the rest.
  EXPECT_EQ(SystemCodePageConverter().ToUtf8("ab\xE9", 4), "ab?");
}

// Back from UTF-8 only character for character: a character the code page lacks spells
// no name, not even by a look-alike ("a" for U+01CE), and broken UTF-8 spells none either.
TEST(CodePageConverter, SpellsUtf8InACodePageOrNotAtAll) {
  const struct {
    const char* what;
    unsigned code_page;
    std::string utf8;
    std::optional<std::string> ansi;
  } cases[] = {
      {"Western European", 1252, "caf\xC3\xA9 \xE2\x82\xAC", std::string("caf\xE9 \x80")},
      {"Simplified Chinese", 936, "\xE4\xBD\xA0\xE5\xA5\xBD!", std::string("\xC4\xE3\xBA\xC3!")},
      {"Japanese, a backslash as second byte", 932, "\xE8\xA1\xA8", std::string("\x95\x5C")},
      {"empty", 1252, "", std::string()},
      {"Chinese in Western European", 1252, "\xE4\xBD\xA0", std::nullopt},
      {"a look-alike is no spelling", 1252, "\xC7\x8E", std::nullopt},
      {"a sequence cut short", 1252, "a\xC3", std::nullopt},
      {"an overlong form", 1252, "\xC0\xAF", std::nullopt},
  };
  for (const auto& test : cases)
    EXPECT_EQ(SystemCodePageConverter().FromUtf8(test.utf8, test.code_page), test.ansi) << test.what;
}

// Names are one file on Windows when they are equal once upper-cased, letter by letter,
// whatever the script; the second byte of a double-byte character is no letter.
TEST(CodePageConverter, ComparesFileNamesAsWindowsDoes) {
  const struct {
    const char* what;
    unsigned code_page;
    std::string a, b;
    bool same;
  } cases[] = {
      {"ASCII", 1252, "Movie.SWF", "movie.swf", true},
      {"e acute", 1252, "caf\xE9.swf", "CAF\xC9.swf", true},
      {"e and e acute", 1252, "caf\xE9.swf", "cafe.swf", false},
      {"y diaeresis, upper case outside Latin-1", 1252, "\xFF.swf", "\x9F.swf", true},
      {"sharp s has no upper case of one letter", 1252, "stra\xDF" "e", "STRASSE", false},
      {"Cyrillic", 1251, "\xE0\xE1", "\xC0\xC1", true},
      {"Greek", 1253, "\xE1", "\xC1", true},
      {"second bytes A and a are other characters", 936, "\x81\x41", "\x81\x61", false},
      {"Chinese and ASCII", 936, "\xC4\xE3" "a.swf", "\xC4\xE3" "A.SWF", true},
      {"other lengths", 1252, "a", "aa", false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(SystemCodePageConverter().SameFileName(test.a, test.b, test.code_page), test.same)
        << test.what;
    EXPECT_EQ(SystemCodePageConverter().SameFileName(test.b, test.a, test.code_page), test.same)
        << test.what << ", the other way";
  }
}

}  // namespace
