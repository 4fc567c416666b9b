/*
 * Tests album preparation. The name and list helpers are checked alone, then OK is pressed on an
 * AlbumPage against a real temporary folder and against a fake file system made to fail. On disk,
 * pictures are copied in order into a numbered ImagesNNN folder as PicN with their own extensions.
 * An images.xml list with a UTF-8 BOM is written beside them and the player template goes into the
 * presentation folder. Faults give a refused or failed outcome, at most one message and a stopped
 * request.
 */
#include "dialog/preparation/album.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/path.h"
#include "common/ports/file_system.h"
#include "dialog/preparation/ok_handler.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

constexpr char kSep = kPathSeparator;
// The UTF-8 byte order mark that images.xml must begin with.
const std::string kBom = "\xEF\xBB\xBF";

// Turns backslash-written paths into the platform's separators, so the cases hold on either
// platform.
std::string P(const std::string& path) { return WithSystemSeparators(path); }

using Names = std::set<std::string>;

// The name is "Pic", then the number, then the extension from the file name's last dot, case kept.
// A dot in a folder name does not count, and no dot means no extension.
TEST(Album, APictureTakesItsPlaceInTheListAndItsOwnExtension) {
  const struct {
    std::string path;
    int number;
    const char* name;
  } cases[] = {
      {P("C:\\Photos\\a.jpg"), 1, "Pic1.jpg"},
      {P("C:\\Photos\\b.JPEG"), 2, "Pic2.JPEG"},
      {P("C:\\Photos\\c.jpg"), 10, "Pic10.jpg"},
      {P("C:\\Photos\\holiday.2024.Jpg"), 3, "Pic3.Jpg"},
      {P("C:\\Photos.old\\noextension"), 4, "Pic4"},
      // The second byte of the first character is a backslash in code page 932.
      {P("C:\\\x95\x5C.jpg"), 5, "Pic5.jpg"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(AlbumPictureName(test.path, test.number, 932), test.name) << test.path;
}

TEST(Album, ThePictureListHasALinePerPictureBetweenItsRootTags) {
  // Lines end in CRLF with a two-space indent; an empty list still has both root tags.
  EXPECT_EQ(PictureListText({"Pic1.jpg", "Pic2.JPEG"}),
            "<images>\r\n"
            "  <image name=\"Pic1.jpg\"></image>\r\n"
            "  <image name=\"Pic2.JPEG\"></image>\r\n"
            "</images>\r\n");
  EXPECT_EQ(PictureListText({}), "<images>\r\n</images>\r\n");
}

class AlbumOnDisk : public PreparationOnDisk {
 protected:
  // The player template whose contents later appear as Album.swf.
  AlbumOnDisk() { templates_.Add("ALBUM", "album player"); }

  // Each copy holds "picture " plus its source name, so a copy can be traced to its source.
  std::string Photo(const std::string& name) { return UserFile(name, "picture " + name); }
};

TEST_F(AlbumOnDisk, CopiesThePicturesInListOrderAndListsThem) {
  AlbumPage page;
  page.pictures = {Photo("a.jpg"), Photo("b.JPEG")};
  page.transition = 7;
  page.interval = 20;
  page.music_loop = true;
  TInsertRequest request;
  ASSERT_TRUE(Press(page, &request).ok());

  // The first album in an empty presentation folder goes to Images001.
  const std::string album = folder_ + "Images001" + kSep;
  EXPECT_EQ(NamesIn(folder_), (Names{"Images001", "Album.swf"}));
  EXPECT_EQ(NamesIn(album), (Names{"Pic1.jpg", "Pic2.JPEG", "images.xml"}));
  EXPECT_EQ(ReadWholeFile(album + "Pic1.jpg"), "picture a.jpg");
  EXPECT_EQ(ReadWholeFile(album + "Pic2.JPEG"), "picture b.JPEG");
  EXPECT_EQ(ReadWholeFile(album + "images.xml"),
            kBom +
                "<images>\r\n"
                "  <image name=\"Pic1.jpg\"></image>\r\n"
                "  <image name=\"Pic2.JPEG\"></image>\r\n"
                "</images>\r\n");
  EXPECT_EQ(ReadWholeFile(folder_ + "Album.swf"), "album player");

  // Fields not set here must stay as ResetRequest left them. MediaPath is the bare folder name,
  // while PlayerPath is the full path.
  TInsertRequest expected = ResetRequest();
  expected.Confirmed = 1;
  expected.Kind = Album;
  std::strcpy(expected.MediaPath, "Images001");
  std::strcpy(expected.PlayerPath, (folder_ + "Album.swf").c_str());
  expected.Transition = 7;
  expected.Interval = 20;
  expected.MusicLoop = 1;
  EXPECT_TRUE(SameRecord(request, expected)) << request.MediaPath << " " << request.PlayerPath;
  EXPECT_TRUE(prompt_.messages().empty());
}

TEST_F(AlbumOnDisk, TenPicturesNumberWithoutLeadingZerosAndARepeatIsCopiedAgain) {
  AlbumPage page;
  // The tenth picture repeats the first and is still copied, as Pic10. That gives 10 pictures plus
  // the list, 11 names in all.
  for (int i = 1; i <= 9; ++i) page.pictures.push_back(Photo("p" + std::to_string(i) + ".jpg"));
  page.pictures.push_back(page.pictures[0]);
  page.photo_loop = true;
  TInsertRequest request;
  ASSERT_TRUE(Press(page, &request).ok());
  const std::string album = folder_ + "Images001" + kSep;
  EXPECT_EQ(ReadWholeFile(album + "Pic10.jpg"), "picture p1.jpg");
  EXPECT_EQ(ReadWholeFile(album + "Pic1.jpg"), "picture p1.jpg");
  EXPECT_EQ(ReadWholeFile(album + "Pic9.jpg"), "picture p9.jpg");
  EXPECT_EQ(NamesIn(album).size(), 11u);
  const std::string list = ReadWholeFile(album + "images.xml");
  // Pic10 is the last entry, just before the closing tag.
  EXPECT_NE(list.find("  <image name=\"Pic10.jpg\"></image>\r\n</images>\r\n"), std::string::npos)
      << list;
  EXPECT_EQ(request.PhotoLoop, 1);
}

TEST_F(AlbumOnDisk, EachAlbumGetsAFolderOfItsOwn) {
  // An existing Images001 is skipped. Each press then takes the next free number, and 001 stays
  // empty.
  ASSERT_TRUE(SystemFileSystem().CreateFolder(folder_ + "Images001", nullptr));
  AlbumPage page;
  page.pictures = {Photo("a.jpg")};
  for (const char* expected : {"Images002", "Images003"}) {
    TInsertRequest request;
    ASSERT_TRUE(Press(page, &request).ok());
    EXPECT_STREQ(request.MediaPath, expected);
  }
  EXPECT_TRUE(NamesIn(folder_ + "Images001").empty());
}

// Music is copied into the album folder only when its path names an existing file, and MusicPath
// then holds the copy's full path. Empty, missing or folder paths leave MusicPath empty and raise
// no message.
TEST_F(AlbumOnDisk, MusicThatNamesAFileIsCopiedIntoTheAlbumAndAnyOtherIsNone) {
  const std::string song = Photo("song.mp3");
  const struct {
    const char* what;
    std::string music;
    bool copied;
  } cases[] = {
      {"a file", song, true},
      {"empty", "", false},
      {"no such file", media_ + "missing.mp3", false},
      {"a folder", media_, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case gets its own presentation folder, so every album here is Images001.
    TempDir presentation;
    FakePrompt prompt;
    Preparation prep = PreparationForTests(SystemFileSystem(), templates_, prompt, language_.language(),
                     presentation.path());
    AlbumPage page;
    page.pictures = {Photo("a.jpg")};
    page.music = test.music;
    TInsertRequest request = ResetRequest();
    ASSERT_TRUE(PressOk(page, prep, request).ok());
    EXPECT_TRUE(prompt.messages().empty());
    const std::string album = presentation.path() + "Images001" + kSep;
    if (test.copied) {
      EXPECT_EQ(std::string(request.MusicPath), album + "song.mp3");
      EXPECT_EQ(ReadWholeFile(album + "song.mp3"), "picture song.mp3");
      EXPECT_EQ(NamesIn(album), (Names{"Pic1.jpg", "images.xml", "song.mp3"}));
    } else {
      EXPECT_EQ(std::string(request.MusicPath), "");
      EXPECT_EQ(NamesIn(album), (Names{"Pic1.jpg", "images.xml"}));
    }
  }
}

// The presentation folder is C:\Talks\.
class AlbumFaults : public PreparationFaults {
 protected:
  // Three source files exist before any press, which the file count checks rely on.
  AlbumFaults() {
    templates_.Add("Album", "player");
    files_.AddFile(P("D:\\Photos\\a.jpg"), "a");
    files_.AddFile(P("D:\\Photos\\b.jpg"), "b");
    files_.AddFile(P("D:\\Music\\song.mp3"), "song");
  }

  static AlbumPage TwoPicturesAndMusic() {
    AlbumPage page;
    page.pictures = {P("D:\\Photos\\a.jpg"), P("D:\\Photos\\b.jpg")};
    page.music = P("D:\\Music\\song.mp3");
    return page;
  }
};

// Folder creation fails, so the message names the folder and the presentation folder. The count
// stays at 3, showing nothing was copied.
TEST_F(AlbumFaults, AFolderThatCannotBeMadeIsNamedWholeWithThePresentationFolder) {
  files_.FailFolderCreation(P("C:\\Talks\\Images001"));
  EXPECT_EQ(Press(TwoPicturesAndMusic()).outcome, OkOutcome::kRefused);
  EXPECT_EQ(prompt_.messages()[0].caption, "Vantorelle says");
  EXPECT_EQ(OnlyMessage(),
            "Cannot copy <" + P("C:\\Talks\\Images001") + "> into <" + P("C:\\Talks\\") +
                "> ([xxx] [yyy]).");
  EXPECT_TRUE(SameRecord(request_, StoppedRequest()));
  EXPECT_EQ(files_.file_count(), 3u);
}

TEST_F(AlbumFaults, APictureThatCannotBeCopiedStopsTheAlbumAfterTheOnesBefore) {
  // The second copy fails. The message names the source's name, b.jpg, not Pic2.jpg. The first
  // copy stays, and neither the list nor the music is written.
  files_.FailWritesTo(P("C:\\Talks\\Images001\\Pic2.jpg"));
  EXPECT_EQ(Press(TwoPicturesAndMusic()).outcome, OkOutcome::kRefused);
  EXPECT_EQ(OnlyMessage(), "Into <" + P("C:\\Talks\\Images001") + "> went not <b.jpg> ([yyy]).");
  EXPECT_EQ(files_.Contents(P("C:\\Talks\\Images001\\Pic1.jpg")), "a");
  EXPECT_FALSE(files_.FileExists(P("C:\\Talks\\Images001\\images.xml")));
  EXPECT_FALSE(files_.FileExists(P("C:\\Talks\\Images001\\song.mp3")));
  EXPECT_TRUE(SameRecord(request_, StoppedRequest()));
}

// A missing source gets the same message as a failed copy.
TEST_F(AlbumFaults, APictureThatIsGoneIsTold) {
  AlbumPage page;
  page.pictures = {P("D:\\Photos\\gone.jpg")};
  EXPECT_EQ(Press(page).outcome, OkOutcome::kRefused);
  EXPECT_EQ(OnlyMessage(),
            "Into <" + P("C:\\Talks\\Images001") + "> went not <gone.jpg> ([yyy]).");
}

TEST_F(AlbumFaults, MusicThatCannotBeCopiedNamesThePresentationFolder) {
  files_.FailWritesTo(P("C:\\Talks\\Images001\\song.mp3"));
  EXPECT_EQ(Press(TwoPicturesAndMusic()).outcome, OkOutcome::kRefused);
  EXPECT_EQ(OnlyMessage(), "Into <" + P("C:\\Talks\\") + "> went not <song.mp3> ([yyy]).");
  // The pictures and their list stay; the next press makes a new album.
  EXPECT_TRUE(files_.FileExists(P("C:\\Talks\\Images001\\images.xml")));
  // The player is not copied, because the music's failure comes first.
  EXPECT_FALSE(files_.FileExists(P("C:\\Talks\\Album.swf")));
  EXPECT_TRUE(SameRecord(request_, StoppedRequest()));
}

TEST_F(AlbumFaults, AnOldMusicFileThatStaysReadOnlyIsTold) {
  // A file left under the album's name by a folder that is not listed (as a stale
  // network share may show it).
  files_.AddReadOnlyFile(P("C:\\Talks\\Images001\\song.mp3"), "old");
  files_.LockFile(P("C:\\Talks\\Images001\\song.mp3"));
  // A read-only, locked file of the same name is not replaced; the message names its full path and
  // its contents stay.
  EXPECT_EQ(Press(TwoPicturesAndMusic()).outcome, OkOutcome::kRefused);
  EXPECT_EQ(OnlyMessage(),
            "Cannot replace <" + P("C:\\Talks\\Images001\\song.mp3") + "> ([xxx]).");
  EXPECT_EQ(files_.Contents(P("C:\\Talks\\Images001\\song.mp3")), "old");
}

TEST_F(AlbumFaults, WithoutItsTemplateNoFolderIsMade) {
  FakeTemplateStore none;
  Preparation prep = PreparationForTests(files_, none, prompt_, language_.language(), P("C:\\Talks\\"));
  TInsertRequest request = ResetRequest();
  // A missing template gives kFailed, not kRefused, and is detected before any folder is made.
  EXPECT_EQ(PressOk(TwoPicturesAndMusic(), prep, request).outcome, OkOutcome::kFailed);
  EXPECT_FALSE(files_.DirectoryExists(P("C:\\Talks\\Images001")));
  EXPECT_TRUE(SameRecord(request, StoppedRequest()));
}

}  // namespace
