#include "common/path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Big5 (950) and GBK (936) characters whose second byte is 0x5C, the backslash.
const std::string kBig5Xu = "\xB3\x5C";    // 許
const std::string kBig5Report = "\xB3\xF8\xA7\x69";  // 報告
const std::string kGbkChar = "\x81\x5C";

TEST(Path, SplitsAfterTheLastSeparatorOrColon) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"C:\\Talks\\movie.swf", "C:\\Talks\\", "movie.swf"},
      {"C:movie.swf", "C:", "movie.swf"},
      {"\\\\server\\share\\clip.flv", "\\\\server\\share\\", "clip.flv"},
#ifdef _WIN32
      {"C:/Talks/movie.swf", "C:", "/Talks/movie.swf"},  // the slash is no separator here
#else
      {"/home/ann/Talks/movie.swf", "/home/ann/Talks/", "movie.swf"},
#endif
      {"movie.swf", "", "movie.swf"},
      {"C:\\Talks\\", "C:\\Talks\\", ""},
      {"", "", ""},
  };
  for (const auto& test : cases) {
    const FolderAndName parts = SplitFolderAndName(test.path, 1252);
    EXPECT_EQ(parts.folder, test.folder) << test.path;
    EXPECT_EQ(parts.name, test.name) << test.path;
  }
}

// A trail byte 0x5C is part of its character: it neither cuts a name off its folder nor
// ends a folder. In a single-byte code page the same bytes are two characters.
TEST(Path, ABackslashInsideADoubleByteCharacterIsNoSeparator) {
  const std::string big5_folder = "C:\\" + kBig5Report + "\\" + kBig5Xu;
  const struct {
    unsigned code_page;
    std::string path;
    std::string name;           // SplitFolderAndName(path).name
    bool ends_with_separator;
  } cases[] = {
      {950, "C:\\Talks\\" + kBig5Xu + ".flv", kBig5Xu + ".flv", false},
      {950, big5_folder, kBig5Xu, false},
      {950, big5_folder + "\\", "", true},
      {950, "C:\\Talks\\clip.flv", "clip.flv", false},
      {950, "C:\\" + kBig5Xu + "\\a\\", "", true},
      {936, "C:\\Talks\\" + kGbkChar + ".mp3", kGbkChar + ".mp3", false},
      {936, "C:\\" + kGbkChar, kGbkChar, false},
      {936, "C:\\" + kGbkChar + "\\", "", true},
      {932, "C:\\Talks\\\x95\x5C.flv", "\x95\x5C.flv", false},  // Shift-JIS
      {1252, "C:\\Talks\\" + kBig5Xu + ".swf", ".swf", false},
      {1252, big5_folder, "", true},
      // A lead byte at the very end has no trail byte: it is a character of its own.
      {950, "C:\\a\xB3", "a\xB3", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.code_page << " " << test.path);
    EXPECT_EQ(SplitFolderAndName(test.path, test.code_page).name, test.name);
    EXPECT_EQ(EndsWithSeparator(test.path, test.code_page), test.ends_with_separator);
  }
}

TEST(Path, JoinsWithExactlyOneSeparator) {
  const std::string sep(1, kPathSeparator);
  const struct {
    unsigned code_page;
    std::string folder;
    std::string joined;  // JoinPath(folder, "Text001.txt")
  } cases[] = {
      {1252, "C:\\Talks", "C:\\Talks" + sep + "Text001.txt"},
      {1252, "C:\\Talks\\", "C:\\Talks\\Text001.txt"},
      {1252, "", "Text001.txt"},
      {950, "C:\\" + kBig5Xu, "C:\\" + kBig5Xu + sep + "Text001.txt"},
      {950, "C:\\" + kBig5Xu + "\\", "C:\\" + kBig5Xu + "\\Text001.txt"},
      {936, "C:\\" + kGbkChar, "C:\\" + kGbkChar + sep + "Text001.txt"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(JoinPath(test.folder, "Text001.txt", test.code_page), test.joined)
        << test.code_page << " " << test.folder;
    EXPECT_EQ(WithTrailingSeparator(test.folder, test.code_page) + "Text001.txt", test.joined);
  }
}

TEST(Path, ComparesIgnoringCaseOnlyWhereACharacterIsALetter) {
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

namespace {

// What a name from a control depends on: a fully qualified path is itself; "C:name"
// and "\name" hang on the current drive or folder; anything else is relative.
TEST(Path, TellsFullyQualifiedPathsFromThoseOnACurrentDriveOrFolder) {
  const struct {
    const char* path;
    bool fully_qualified;
    bool drive_or_root_relative;
  } cases[] = {
      {"C:\\Talks\\a.swf", true, false},
      {"c:/Talks/a.swf", true, false},
      {"\\\\server\\share\\a.swf", true, false},
      {"//server/share/a.swf", true, false},
      {"C:a.swf", false, true},
      {"C:", false, true},
      {"\\a.swf", false, true},
      {"a.swf", false, false},
      {"Images001/Pic1.jpg", false, false},
      {"", false, false},
#ifndef _WIN32
      {"/home/ann/a.swf", true, false},
#endif
  };
  for (const auto& test : cases) {
    EXPECT_EQ(IsFullyQualified(test.path), test.fully_qualified) << test.path;
    EXPECT_EQ(IsDriveOrRootRelative(test.path), test.drive_or_root_relative) << test.path;
  }
}

TEST(Path, CutsARelativeNameIntoItsPartsByWholeCharacters) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(NameSegments("Images001/sub\\\\Pic1.jpg", 1252), (Parts{"Images001", "sub", "Pic1.jpg"}));
  EXPECT_EQ(NameSegments("./a/../b/", 1252), (Parts{"a", "..", "b"}));
  EXPECT_EQ(NameSegments(kGbkChar + "\\" + kGbkChar + ".jpg", 936),
            (Parts{kGbkChar, kGbkChar + ".jpg"}));
  EXPECT_EQ(NameSegments(kGbkChar, 1252), (Parts{"\x81"}));
  EXPECT_TRUE(IsWholeCharacters(kGbkChar + "a", 936));
  EXPECT_FALSE(IsWholeCharacters("a\x81", 936));
  EXPECT_TRUE(IsWholeCharacters("a\x81", 1252));
}

TEST(Path, FindsThePartBelowAFolderWhateverItsCase) {
  const std::string sep(1, kPathSeparator);
  const std::string folder = "C:" + sep + "Talks" + sep;
  EXPECT_EQ(PathBelow(folder + "a.swf", folder, 1252), "a.swf");
  EXPECT_EQ(PathBelow("c:" + sep + "TALKS" + sep + "a.swf", "C:" + sep + "Talks", 1252), "a.swf");
  EXPECT_EQ(PathBelow(folder, folder, 1252), "");
  EXPECT_EQ(PathBelow("C:" + sep + "Talks2" + sep + "a.swf", folder, 1252), std::nullopt);
  EXPECT_EQ(PathBelow("C:" + sep + "Tal", folder, 1252), std::nullopt);
  // A trail byte 0x5C in the folder's name is no separator: the folder is the whole name.
  EXPECT_EQ(PathBelow("C:" + sep + kGbkChar + sep + "a", "C:" + sep + kGbkChar, 936), "a");
  EXPECT_EQ(PathBelow("C:" + sep + kGbkChar + "x" + sep + "a", "C:" + sep + kGbkChar, 936),
            std::nullopt);
}

}  // namespace
