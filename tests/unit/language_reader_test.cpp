/*
 * Checks LanguageReader against small INI files written to a temporary folder: how GetText trims
 * values, that anything absent reads as empty text, that section and key ignore case, and that
 * values are cut at 2047 characters. The reader reads the file again at each call rather than at
 * construction, so files created or rewritten later are seen. It also covers the integer fallbacks
 * of FontSize, CharSet and GetInteger, and how CodePageForCharSet maps CharSet values.
 */
#include "common/language_reader.h"
#include "common/ports/file_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace {

// The literal is split after the "\x1f" escape because a hex escape runs on through every hex
// digit and would otherwise swallow the following 'C'.
const char kLanguageFile[] =
    "[LanguageProperty]\r\n"
    "Name=English\r\n"
    "FontName=Tahoma\r\n"
    "FontSize=9\r\n"
    "CharSet=0\r\n"
    "[Object]\r\n"
    "Item1= Flash movie \r\n"
    "Item2=FLV Player\t\r\n"
    "Item3=\r\n"
    "Tooltip1=\"  Quoted  \"\r\n"
    "Tooltip2=\x01\x1f" "Controls\x7f\x01\r\n"
    "[Common]\r\n"
    "Message=Vantorelle\r\n";

class LanguageReaderTest : public ::testing::Test {
 protected:
  // Declared before path_, and members are built in declaration order, so the folder exists when
  // path_ writes English.ini into it.
  TempDir dir_;
  std::string path_ = dir_.WriteFile("English.ini", kLanguageFile);
};

TEST_F(LanguageReaderTest, GetTextTrimsSpacesAndControlCharacters) {
  LanguageReader language(SystemFileSystem(), path_);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Object", "Item1", "Flash movie"},
      {"Object", "Item2", "FLV Player"},
      // Windows drops the quotes first; what they protected is trimmed afterwards.
      {"Object", "Tooltip1", "Quoted"},
      // Codes up to 32 go, DEL (127) is not among them.
      {"Object", "Tooltip2", "Controls\x7f"},
      {"Common", "Message", "Vantorelle"},
  };
  for (const Case& c : cases) EXPECT_EQ(language.GetText(c.section, c.key), c.expected) << c.key;
}

TEST_F(LanguageReaderTest, AnythingMissingReadsAsEmpty) {
  struct Case {
    const char* what;
    std::string path;
    const char* section;
    const char* key;
  };
  const Case cases[] = {
      {"key present with an empty value", path_, "Object", "Item3"},
      {"key absent", path_, "Object", "Item4"},
      {"section absent", path_, "AboutForm", "Caption"},
      {"file absent", dir_.path() + "Klingon.ini", "Common", "Message"},
      {"a folder, not a file", dir_.path(), "Common", "Message"},
  };
  // A folder, a missing file, a missing section or key and an empty value all give the same empty
  // text, so GetText does not tell them apart.
  for (const Case& c : cases) EXPECT_EQ(LanguageReader(SystemFileSystem(), c.path).GetText(c.section, c.key), "") << c.what;
}

TEST_F(LanguageReaderTest, SectionAndKeyIgnoreCase) {
  LanguageReader language(SystemFileSystem(), path_);
  EXPECT_EQ(language.GetText("COMMON", "message"), "Vantorelle");
  EXPECT_EQ(language.GetText("languageproperty", "FONTNAME"), "Tahoma");
}

TEST_F(LanguageReaderTest, ValueKeepsAtMost2047Characters) {
  std::string long_value(2047, 'a');
  // The value is 2050 characters, 2047 'a' and then "bcd"; only the first 2047 come back.
  std::string path = dir_.WriteFile("Long.ini", "[Common]\r\nMessage=" + long_value + "bcd\r\n");
  EXPECT_EQ(LanguageReader(SystemFileSystem(), path).GetText("Common", "Message"), long_value);
}

TEST_F(LanguageReaderTest, ConstructionDoesNotTouchTheDisk) {
  std::string path = dir_.path() + "Later.ini";
  LanguageReader language(SystemFileSystem(), path);
  EXPECT_EQ(language.path(), path);
  EXPECT_EQ(language.GetText("Common", "Message"), "");
  dir_.WriteFile("Later.ini", "[Common]\r\nMessage=Created after\r\n");
  // The same reader now finds the text, so nothing it read before the file existed was kept.
  EXPECT_EQ(language.GetText("Common", "Message"), "Created after");
}

TEST_F(LanguageReaderTest, AFileEditedBetweenReadsIsSeen) {
  LanguageReader language(SystemFileSystem(), path_);
  EXPECT_EQ(language.GetText("Common", "Message"), "Vantorelle");
  dir_.WriteFile("English.ini", "[Common]\r\nMessage=Edited while running\r\n");
  EXPECT_EQ(language.GetText("Common", "Message"), "Edited while running");
}

TEST_F(LanguageReaderTest, IntegersFallBackWhenNotDecimal) {
  struct Case {
    const char* value;  // nullptr: the key is absent
    std::optional<int> number;
  };
  const Case cases[] = {
      {"9", 9},           {" 12 ", 12},       {"+10", 10},       {"-3", -3},
      {"0", 0},           {"134", 134},       {"2147483647", 2147483647},
      {"", {}},           {nullptr, {}},      {"big", {}},       {"9pt", {}},
      {"9.5", {}},        {"0x10", {}},       {"$10", {}},       {"1 0", {}},
      {"+", {}},          {"-", {}},          {"+-1", {}},       {"2147483648", {}},
      {"-2147483649", {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string text = "[LanguageProperty]\r\n";
    // FontSize and CharSet get the same value, and an absent case writes only the section header.
    if (c.value) text += std::string("FontSize=") + c.value + "\r\nCharSet=" + c.value + "\r\n";
    // Each case writes its own numbered file, Int1.ini onward, so no reader sees a file from an
    // earlier case.
    LanguageReader language(SystemFileSystem(), dir_.WriteFile("Int" + std::to_string(++n) + ".ini", text));
    const char* shown = c.value ? c.value : "(absent)";
    // The defaults are 8 for FontSize and 1 for CharSet, and GetInteger returns the default it is
    // given, here 77; "2147483648" is one past the largest int, so all three fall back.
    EXPECT_EQ(language.FontSize(), c.number.value_or(8)) << shown;
    EXPECT_EQ(language.CharSet(), c.number.value_or(1)) << shown;
    EXPECT_EQ(language.GetInteger("LanguageProperty", "FontSize", 77), c.number.value_or(77))
        << shown;
  }
}

TEST(LanguageReader, CharSetNamesTheCodePageOfTheTexts) {
  struct Case {
    int charset;
    unsigned expected;
  };
  // Only 134 and 136 map to code pages of their own; every other value, 0 and -1 included, yields
  // the fallback argument, which the last check shows is passed through even when it is 65001.
  const Case cases[] = {{134, 936}, {136, 950}, {0, 1252}, {1, 1252}, {128, 1252}, {-1, 1252}};
  for (const Case& c : cases) EXPECT_EQ(CodePageForCharSet(c.charset, 1252), c.expected) << c.charset;
  EXPECT_EQ(CodePageForCharSet(1, 65001), 65001u);
}

}  // namespace
