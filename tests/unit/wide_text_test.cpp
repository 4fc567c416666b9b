/*
 * Tests conversions between wide text and code-page bytes. BytesFromWide is told what a character
 * the code page cannot spell becomes, a look-alike or "?", and can report whether a default
 * character was used. WideFromBytes converts back. A code page the system does not know gives
 * empty text in both directions.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// "Ā" has a look-alike in code page 1252 ("A"); "你" has none there; UTF-8 spells both.
TEST(WideText, ACharacterTheCodePageLacksBecomesWhatTheCallerAskedFor) {
  using U = Unspellable;
  struct Case {
    const char* what;
    std::wstring text;
    unsigned code_page;
    U as;
    std::string bytes;
    bool defaulted;
  };
  const Case cases[] = {
      {"a character of the code page", L"caf\u00E9", 1252, U::kQuestionMark, "caf\xE9", false},
      {"a character of the code page", L"caf\u00E9", 1252, U::kLookAlike, "caf\xE9", false},
      {"a look-alike", L"\u0100x", 1252, U::kLookAlike, "Ax", false},
      {"a look-alike", L"\u0100x", 1252, U::kLookAlikeOrQuestionMark, "Ax", false},
      {"a look-alike refused", L"\u0100x", 1252, U::kQuestionMark, "?x", true},
      {"no look-alike", L"\u4F60x", 1252, U::kLookAlike, "?x", true},
      {"no look-alike", L"\u4F60x", 1252, U::kLookAlikeOrQuestionMark, "?x", true},
      {"no look-alike", L"\u4F60x", 1252, U::kQuestionMark, "?x", true},
      // UTF-8 refuses the flag and the default character: it is asked again without.
      {"UTF-8", L"\u4F60", CP_UTF8, U::kLookAlike, "\xE4\xBD\xA0", false},
      {"UTF-8", L"\u4F60", CP_UTF8, U::kLookAlikeOrQuestionMark, "\xE4\xBD\xA0", false},
      {"UTF-8", L"\u4F60", CP_UTF8, U::kQuestionMark, "\xE4\xBD\xA0", false},
      {"a code page Windows does not know", L"abc", 12345, U::kLookAlike, "", false},
      {"a code page Windows does not know", L"abc", 12345, U::kQuestionMark, "", false},
      {"nothing", L"", 1252, U::kQuestionMark, "", false},
  };
  for (const Case& c : cases) {
    // The flag starts at the opposite of the expected value, so each case proves that the function
    // wrote it.
    bool defaulted = !c.defaulted;
    EXPECT_EQ(BytesFromWide(c.text, c.code_page, c.as, &defaulted), c.bytes) << c.what;
    EXPECT_EQ(defaulted, c.defaulted) << c.what;
    // Without the flag pointer, the bytes must be the same.
    EXPECT_EQ(BytesFromWide(c.text, c.code_page, c.as), c.bytes) << c.what << ", not told";
  }
}

// Without `unspellable` a look-alike is taken; with it, "?" and the telling.
TEST(WideText, TheUnspellableFormTakesNoLookAlike) {
  bool unspellable = false;
  EXPECT_EQ(BytesFromWide(L"\u0100x", 1252), "Ax");
  // This form refuses look-alikes: the letter that became "A" above becomes "?", and the flag is
  // set.
  EXPECT_EQ(BytesFromWide(L"\u0100x", 1252, &unspellable), "?x");
  EXPECT_TRUE(unspellable);
  // The flag is written on every call, so UTF-8, which can spell every character, clears it again.
  EXPECT_EQ(BytesFromWide(L"\u4F60", CP_UTF8, &unspellable), "\xE4\xBD\xA0");
  EXPECT_FALSE(unspellable);
}

TEST(WideText, BytesComeBackAsTheyWent) {
  struct Case {
    std::string bytes;
    unsigned code_page;
  };
  const Case cases[] = {{"caf\xE9", 1252}, {"\xd6\xd0\xce\xc4", 936}, {"\xa4\xa4\xa4\xe5", 950},
                        {"\xe4\xb8\xad\xe6\x96\x87", CP_UTF8}, {"", 1252}};
  // Bytes go to wide text and back in the same code page and must come back unchanged, the empty
  // case included.
  for (const Case& c : cases)
    EXPECT_EQ(BytesFromWide(WideFromBytes(c.bytes, c.code_page), c.code_page), c.bytes)
        << c.code_page;
  EXPECT_EQ(WideFromBytes("abc", 12345), L"") << "a code page Windows does not know";
}

}  // namespace
