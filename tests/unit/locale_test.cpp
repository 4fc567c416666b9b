/*
 * Tests the locale port that carries text from a code page to the terminal. The first two tests
 * run on every system through SystemLocale().ToTerminal and compare results with each other rather
 * than with fixed bytes, because the terminal encoding differs between machines. The rest call
 * each platform's adapter directly: on Windows ConvertCodePage, elsewhere the mapping from locale
 * names to language ids, the order in which LC_ALL, LC_MESSAGES and LANG decide, codeset names and
 * ConvertToCodeset. ScopedLocaleEnvironment gives each POSIX case only the variables it names and
 * restores the old values afterwards.
 */
#include "common/ports/locale.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include "platform/win32/locale_win.h"
#else
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/posix/locale_posix.h"
#endif

namespace {

// "中文" in the code pages of the three language files.
const std::string kGbk = "\xd6\xd0\xce\xc4";
const std::string kBig5 = "\xa4\xa4\xa4\xe5";
// The expected result whenever kGbk from 936 or kBig5 from 950 is converted to UTF-8.
const std::string kUtf8 = "\xe4\xb8\xad\xe6\x96\x87";

// Whatever the terminal's encoding, one word must arrive as the same bytes from every
// code page it was written in.
TEST(Locale, TheSameWordReachesTheTerminalAlikeFromEachCodePage) {
  Locale& locale = SystemLocale();
  const std::string from_utf8 = locale.ToTerminal("Name: " + kUtf8, 65001);
  EXPECT_EQ(locale.ToTerminal("Name: " + kGbk, 936), from_utf8);
  EXPECT_EQ(locale.ToTerminal("Name: " + kBig5, 950), from_utf8);
  // The ASCII prefix must pass unchanged and something must follow it, so the word was not
  // dropped.
  EXPECT_EQ(from_utf8.substr(0, 6), "Name: ");
  EXPECT_GT(from_utf8.size(), 6u);
}

TEST(Locale, BytesThatDoNotConvertAreReplacedNotDropped) {
  const std::string out = SystemLocale().ToTerminal("a\xff" "b", 65001);
  // At least three bytes with 'a' and 'b' at the ends means the bad byte left something between
  // them.
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out.front(), 'a');
  EXPECT_EQ(out.back(), 'b');
}

// Each adapter's own pieces exist only on its system: Windows converts with its
// code-page tables (which Wine carries too); POSIX has locale names and iconv.
#ifdef _WIN32

TEST(Locale, ConvertsBetweenCodePagesThroughUnicode) {
  struct Case {
    std::string text;
    unsigned from;
    unsigned to;
    std::string expected;
  };
  // kGbk has four bytes making two characters, so 1252 gives two marks, while the unknown code
  // page 12345 gives four marks for the four bytes.
  const Case cases[] = {
      {kGbk, 936, 65001, kUtf8},   {kBig5, 950, 65001, kUtf8},
      {kUtf8, 65001, 936, kGbk},   {kUtf8, 65001, 950, kBig5},
      {kGbk, 936, 950, kBig5},     {"plain", 1252, 65001, "plain"},
      {"\xe9", 1252, 65001, "\xc3\xa9"},
      // One "?" for each character the target lacks, not one for each byte.
      {kGbk, 936, 1252, "??"},
      // A code page Windows does not know: ASCII passes, the rest is marked.
      {"a" + kGbk, 12345, 65001, "a????"},
      {"", 936, 65001, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertCodePage(c.text, c.from, c.to), c.expected) << c.from << "->" << c.to;
}

#else

TEST(Locale, LangIdFollowsTheLocaleName) {
  struct Case {
    const char* name;
    uint16_t lang_id;
  };
  const Case cases[] = {
      {"zh_TW.UTF-8", 1028}, {"zh_TW.Big5", 1028},  {"zh_HK.UTF-8", 3076},
      {"zh_HK.big5hkscs", 3076}, {"zh_CN.GBK", 2052}, {"zh_CN.UTF-8", 2052},
      {"zh_SG", 4100},       {"zh_MO.UTF-8", 5124}, {"zh", 2052},
      {"en_US.UTF-8", 1033}, {"en_GB.UTF-8", 2057}, {"en_ZA.UTF-8", 1033},
      {"de_DE.UTF-8", 1031}, {"de_AT@euro", 3079},  {"fr_CA.UTF-8", 3084},
      {"ja_JP.eucJP", 1041}, {"pt_BR.UTF-8", 1046}, {"ru_RU.KOI8-R", 1049},
      {"C", 1033},           {"C.UTF-8", 1033},     {"POSIX", 1033},
      {"", 1033},            {"xx_YY.UTF-8", 1033}, {"ZH_tw.utf8", 1028},
  };
  // Matching ignores letter case and any codeset or @modifier suffix; bare zh gives the id of
  // zh_CN, and C, POSIX, empty and unknown names give the id of en_US.
  for (const Case& c : cases) EXPECT_EQ(LangIdForLocaleName(c.name), c.lang_id) << c.name;
}

// Sets the locale variables for the life of the object (nullptr: unset) and puts the
// old values back. LC_CTYPE is always unset, so that only the variables named decide.
class ScopedLocaleEnvironment {
 public:
  ScopedLocaleEnvironment(const char* lc_all, const char* lc_messages, const char* lang) {
    Set("LC_ALL", lc_all);
    Set("LC_MESSAGES", lc_messages);
    Set("LANG", lang);
    Set("LC_CTYPE", nullptr);
  }
  ~ScopedLocaleEnvironment() {
    for (const Saved& saved : saved_) {
      if (saved.value) setenv(saved.name, saved.value->c_str(), 1);
      else unsetenv(saved.name);
    }
  }
  // Not copyable, so the saved values are restored once, by a single destructor.
  ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
  ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

 private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  void Set(const char* name, const char* value) {
    // The old value is copied into a std::string at once, because a later setenv or unsetenv may
    // invalidate the pointer getenv returned.
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  std::vector<Saved> saved_;
};

TEST(Locale, UserLanguageComesFromLcAllThenLcMessagesThenLang) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    uint16_t lang_id;
  };
  // An empty variable counts as unset: in the third case LANG decides although LC_ALL and
  // LC_MESSAGES are set to empty text, and with all three unset the id is that of en_US.
  const Case cases[] = {
      {"zh_TW.UTF-8", "zh_CN.UTF-8", "de_DE.UTF-8", 1028},
      {nullptr, "zh_CN.UTF-8", "de_DE.UTF-8", 2052},
      {"", "", "zh_HK.UTF-8", 3076},
      {nullptr, nullptr, "zh_SG.UTF-8", 4100},
      {nullptr, nullptr, nullptr, 1033},
  };
  for (const Case& c : cases) {
    ScopedLocaleEnvironment environment(c.lc_all, c.lc_messages, c.lang);
    EXPECT_EQ(SystemLocale().UserDefaultLangId(), c.lang_id)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(Locale, CodesetsNameTheirWindowsCodePages) {
  struct Case {
    const char* codeset;
    unsigned code_page;
  };
  // "utf8" is taken as UTF-8; unknown names, CP99999999 included, give 20127, the same as
  // ANSI_X3.4-1968.
  const Case cases[] = {
      {"UTF-8", 65001},  {"utf8", 65001},         {"ANSI_X3.4-1968", 20127},
      {"GBK", 936},      {"GB2312", 936},         {"BIG5", 950},
      {"BIG5-HKSCS", 950}, {"ISO-8859-1", 28591}, {"ISO-8859-15", 28605},
      {"CP1252", 1252},  {"KOI8-R", 20866},       {"no-such-codeset", 20127},
      {"CP99999999", 20127},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePageForCodeset(c.codeset), c.code_page) << c.codeset;
}

TEST(Locale, TerminalCodesetIsThatOfTheUserLocale) {
  struct Case {
    const char* lc_all;
    const char* lang;
    const char* codeset;
  };
  // A set LC_ALL decides even when it is C or names an uninstalled locale with no codeset; neither
  // case falls through to the UTF-8 in LANG.
  const Case cases[] = {
      {"C.UTF-8", nullptr, "UTF-8"},
      {"C", "C.UTF-8", "ANSI_X3.4-1968"},
      {nullptr, "C.UTF-8", "UTF-8"},
      {nullptr, nullptr, "ANSI_X3.4-1968"},
      // Not installed here: the name still tells the codeset.
      {"zh_TW.Big5", nullptr, "Big5"},
      {nullptr, "zh_CN.GBK@modifier", "GBK"},
      {"xx_YY", "C.UTF-8", "ANSI_X3.4-1968"},
  };
  for (const Case& c : cases) {
    ScopedLocaleEnvironment environment(c.lc_all, nullptr, c.lang);
    EXPECT_EQ(UserCodeset(), c.codeset) << (c.lc_all ? c.lc_all : "-") << " "
                                        << (c.lang ? c.lang : "-");
  }
}

TEST(Locale, ConvertsChineseTextForAUtf8Terminal) {
  ScopedLocaleEnvironment environment("C.UTF-8", nullptr, nullptr);
  // The target codeset is read from the environment just set, so this is the UTF-8 case of
  // UserCodeset.
  const std::string terminal = UserCodeset();
  EXPECT_EQ(ConvertToCodeset(kGbk, 936, terminal), kUtf8);
  EXPECT_EQ(ConvertToCodeset(kBig5, 950, terminal), kUtf8);
  EXPECT_EQ(ConvertToCodeset(kUtf8, 65001, terminal), kUtf8);
  // Each 1252 byte above 0x7F becomes two UTF-8 bytes: three bytes in, five out.
  EXPECT_EQ(ConvertToCodeset("\xe9t\xe9", 1252, terminal), "\xc3\xa9t\xc3\xa9");
}

TEST(Locale, WhatDoesNotConvertBecomesOneQuestionMark) {
  struct Case {
    const char* what;
    std::string text;
    unsigned code_page;
    const char* codeset;
    std::string expected;
  };
  // The cut-off lead byte gives one mark, while an unknown code page or codeset gives one mark for
  // each of kGbk's four bytes.
  const Case cases[] = {
      {"characters an ASCII terminal lacks", "a" + kGbk + "b", 936, "ANSI_X3.4-1968", "a??b"},
      {"a byte that is not UTF-8", "a\xff" "b", 65001, "UTF-8", "a?b"},
      {"a lead byte cut off at the end", "a\xd6", 936, "UTF-8", "a?"},
      {"an unknown code page", "a" + kGbk, 12345, "UTF-8", "a????"},
      {"an unknown terminal codeset", "a" + kGbk, 936, "NO-SUCH-CODESET", "a????"},
      {"nothing", "", 936, "UTF-8", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertToCodeset(c.text, c.code_page, c.codeset), c.expected) << c.what;
}

TEST(Locale, LongTextConvertsWhole) {
  std::string gbk;
  std::string utf8;
  // 5000 copies make 20000 GBK bytes that must become exactly 30000 UTF-8 bytes, with no character
  // lost or split.
  for (int i = 0; i < 5000; ++i) {
    gbk += kGbk;
    utf8 += kUtf8;
  }
  EXPECT_EQ(ConvertToCodeset(gbk, 936, "UTF-8"), utf8);
}

#endif

}  // namespace
