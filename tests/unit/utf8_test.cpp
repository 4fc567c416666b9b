/*
 * Checks the two conversions between UTF-8 bytes and wide text. Each valid case must come back
 * unchanged in both directions. Input that forms no valid character must turn into the replacement
 * mark U+FFFD instead of failing or being dropped.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, WideTextFromUtf8AndBack) {
  const struct {
    const char* what;
    std::string utf8;
    std::wstring wide;
  } cases[] = {
      {"ASCII", "D:\\Talks\\a b.ppt", L"D:\\Talks\\a b.ppt"},
      {"two bytes", "caf\xC3\xA9", L"caf\u00E9"},
      {"three bytes", "\xE4\xBD\xA0\xE5\xA5\xBD", L"\u4F60\u597D"},
      {"beyond the basic plane", "\xF0\x9F\x8E\xAC.swf", L"\U0001F3AC.swf"},
      {"empty", "", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WideFromUtf8(c.utf8), c.wide);
    EXPECT_EQ(Utf8FromWide(c.wide), c.utf8);
  }
}

TEST(Utf8, ABrokenSequenceBecomesTheReplacementMark) {
  EXPECT_EQ(WideFromUtf8("a\xE9z"), L"a\uFFFDz");
  // A cut-off sequence gives one replacement mark per leftover byte, here two, and not one mark
  // for the whole sequence.
  EXPECT_EQ(WideFromUtf8("\xE4\xBD"), L"\uFFFD\uFFFD");
  EXPECT_EQ(WideFromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD");  // an overlong "/"
}

TEST(Utf8, AnUnpairedSurrogateOfAWideTextBecomesTheReplacementMark) {
  // The letter after the lone surrogate is still converted, so one bad unit spoils only itself.
  EXPECT_EQ(Utf8FromWide(std::wstring(1, static_cast<wchar_t>(0xD800)) + L"a"),
            "\xEF\xBF\xBD" "a");
}

}  // namespace
