#include "dialog/preparation/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PathText, SplitsAfterTheLastSeparator) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
#ifdef _WIN32
      {"C:\\Talks\\movie.swf", "C:\\Talks\\", "movie.swf"},
      {"C:movie.swf", "C:", "movie.swf"},
      {"C:/Talks/movie.swf", "C:/Talks/", "movie.swf"},
      {"\\\\server\\share\\clip.flv", "\\\\server\\share\\", "clip.flv"},
#else
      {"/home/ann/Talks/movie.swf", "/home/ann/Talks/", "movie.swf"},
      {"/home/ann/Talks/back\\slash.swf", "/home/ann/Talks/", "back\\slash.swf"},
#endif
      {"movie.swf", "", "movie.swf"},
      {"", "", ""},
  };
  for (const auto& test : cases) {
    const FolderAndName parts = SplitFolderAndName(test.path, 1252);
    EXPECT_EQ(parts.folder, test.folder) << test.path;
    EXPECT_EQ(parts.name, test.name) << test.path;
  }
}

#ifdef _WIN32
TEST(PathText, ABackslashInsideADoubleByteCharacterIsNoSeparator) {
  // Big5 and GBK characters whose second byte is 0x5C, the backslash.
  const std::string big5_name = "\xB3\x5C.swf";  // Big5 "xu"
  const struct {
    unsigned code_page;
    std::string path;
    std::string name;
  } cases[] = {
      {950, "C:\\Talks\\" + big5_name, big5_name},
      {936, "C:\\Talks\\\x81\x5C.mp3", "\x81\x5C.mp3"},
      {932, "C:\\Talks\\\x95\x5C.flv", "\x95\x5C.flv"},  // Shift-JIS "hyo"
      // In a single-byte code page the same bytes are two characters.
      {1252, "C:\\Talks\\" + big5_name, ".swf"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(SplitFolderAndName(test.path, test.code_page).name, test.name) << test.code_page;
  }
}
#endif

TEST(PathText, ComparesIgnoringCaseOnlyWhereACharacterIsALetter) {
  const struct {
    const char* a;
    const char* b;
    unsigned code_page;
    bool equal;
  } cases[] = {
      {"C:\\Talks\\", "c:\\TALKS\\", 1252, true},
      {"C:\\Talks\\", "C:\\Talk\\", 1252, false},
      {"C:\\Talks\\", "C:\\Talks", 1252, false},
      // GBK characters 0x81 0x41 and 0x81 0x61 differ only in what looks like a letter's
      // case; they are two different characters.
      {"C:\\\x81\x41\\", "C:\\\x81\x61\\", 936, false},
      {"C:\\\x81\x41\\", "C:\\\x81\x41\\", 936, true},
      {"C:\\\x81\x41\\", "c:\\\x81\x41\\", 936, true},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(EqualIgnoringCase(test.a, test.b, test.code_page), test.equal)
        << test.a << " / " << test.b << " in " << test.code_page;
  }
}

}  // namespace
