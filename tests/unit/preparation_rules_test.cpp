// The rules that every kind's OK keeps, kind by kind: a value too long for its field of
// the record is refused, with the message that names it, before anything is written;
// a file that cannot be written is an error for the error box, with no message before
// it. Either way the record keeps nothing but Confirmed.

#include <gtest/gtest.h>

#include <string>

#include "common/insert_request.h"
#include "dialog/preparation/ok_handler.h"
#include "support/preparation_fixture.h"
#include "support/swf_movie.h"

namespace {

std::string P(const std::string& path) { return WithSystemSeparators(path); }

const std::string kFolder = P("C:\\Talks\\");  // PreparationFaults' presentation folder
constexpr std::size_t kLongestField = kPathFieldSize - 1;

std::string FontName(const TInsertRequest& r) { return FieldText(r.FontName); }
std::string MediaPath(const TInsertRequest& r) { return FieldText(r.MediaPath); }
std::string MusicPath(const TInsertRequest& r) { return FieldText(r.MusicPath); }

// A file name that makes the presentation folder's path `length` characters long.
std::string NameForPathOf(std::size_t length, const std::string& extension) {
  return std::string(length - kFolder.size() - extension.size(), 'n') + extension;
}

// The user's files, in folders of their own on drive D, and every template the cases use.
class PreparationRules : public PreparationFaults {
 protected:
  PreparationRules() {
    for (const char* name : {"SWFPlayer", "FLVPlayer", "MP3Player01", "Scrolling", "Album",
                             "Clock01", "Browser"})
      templates_.Add(name, "player");
    files_.AddFile(P("D:\\Photos\\a.jpg"), "a");
    files_.AddFile(P("D:\\Photos\\b.jpg"), "b");
  }

  // A file of the user's in D:\Media; its path.
  std::string UserFile(const std::string& name) {
    const std::string path = P("D:\\Media\\") + name;
    files_.AddFile(path, UserFileBytes(name, "media"));
    return path;
  }

  // The album page with two pictures and `music`, a file of the user's.
  AlbumPage AlbumWithMusic(const std::string& music) {
    AlbumPage page;
    page.pictures = {P("D:\\Photos\\a.jpg"), P("D:\\Photos\\b.jpg")};
    page.music = UserFile(music);
    return page;
  }
};

ScrollingTextPage TextInFont(const std::string& font) {
  ScrollingTextPage page;
  page.text = "Hello";
  page.font = font;
  return page;
}

// The longest value each field takes, and one more character.
TEST_F(PreparationRules, AValueLongerThanItsFieldIsRefusedBeforeAnythingIsWritten) {
  const std::string font_fits(kFontNameFieldSize - 1, 'f');
  const std::string font_too_long(kFontNameFieldSize, 'f');
  const std::string address_fits = "file:///" + std::string(kLongestField - 8, 'u');
  const std::string address_too_long = address_fits + "u";
  const std::string album = kFolder + P("Images001\\");
  const std::string music_fits(kLongestField - album.size() - 4, 'm');
  const std::string music_too_long = music_fits + "m";
  const std::string movie_fits = NameForPathOf(kLongestField, ".swf");
  const std::string movie_too_long = NameForPathOf(kLongestField + 1, ".swf");
  const std::string clip_too_long = NameForPathOf(kLongestField + 1, ".flv");
  const std::string song_too_long = NameForPathOf(kLongestField + 1, ".mp3");
  const std::string talk_too_long = NameForPathOf(kLongestField + 1, ".wmv");

  const struct {
    const char* what;
    ActivePage page;
    std::string value;                            // as its field would hold it
    std::string (*field)(const TInsertRequest&);  // the field
    const char* refusal;  // the message's words before the value; nullptr when it fits
  } cases[] = {
      {"Flash movie, copy that fits", FlashMoviePage{UserFile(movie_fits), false},
       kFolder + movie_fits, MediaPath, nullptr},
      {"Flash movie, copy one too long", FlashMoviePage{UserFile(movie_too_long), false},
       kFolder + movie_too_long, MediaPath, "Too long"},
      {"FLV player, copy one too long", FlvPlayerPage{UserFile(clip_too_long)},
       kFolder + clip_too_long, MediaPath, "Too long"},
      {"MP3 player, copy one too long", Mp3PlayerPage{UserFile(song_too_long), 0},
       kFolder + song_too_long, MediaPath, "Too long"},
      {"scrolling text, font that fits", TextInFont(font_fits), font_fits, FontName, nullptr},
      {"scrolling text, font one too long", TextInFont(font_too_long), font_too_long, FontName,
       "Font too long"},
      // Refused first: the album that fits takes Images001.
      {"album, music one too long", AlbumWithMusic(music_too_long + ".mp3"),
       album + music_too_long + ".mp3", MusicPath, "Too long"},
      {"album, music that fits", AlbumWithMusic(music_fits + ".mp3"), album + music_fits + ".mp3",
       MusicPath, nullptr},
      {"media player, copy one too long", MediaPlayerPage{UserFile(talk_too_long)},
       kFolder + talk_too_long, MediaPath, "Too long"},
      {"web page, file address that fits", WebPagePage{address_fits}, address_fits, MediaPath,
       nullptr},
      {"web page, file address one too long", WebPagePage{address_too_long}, address_too_long,
       MediaPath, "Too long"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    prompt_ = FakePrompt();
    const std::size_t files_before = files_.file_count();
    const std::size_t folders_before = files_.directory_count();
    const OkResult result = Press(test.page);
    if (!test.refusal) {
      ASSERT_TRUE(result.ok()) << result.error;
      EXPECT_EQ(test.field(request_), test.value);
      continue;
    }
    EXPECT_EQ(result.outcome, OkOutcome::kRefused);
    EXPECT_EQ(OnlyMessage(), std::string(test.refusal) + ": <" + test.value + "> ([xxx]).");
    EXPECT_TRUE(SameRecord(request_, StoppedRequest())) << "Kind " << request_.Kind;
    EXPECT_EQ(files_.file_count(), files_before);
    EXPECT_EQ(files_.directory_count(), folders_before);
  }
}

// The media player writes nothing but the user's copy, and a copy that fails is the
// user's to hear of (ok_handler_test).
TEST_F(PreparationRules, AFileThatCannotBeWrittenIsAnErrorAndNoMessage) {
  const struct {
    const char* what;
    ActivePage page;
    const char* failing;
  } cases[] = {
      {"Flash movie's template", FlashMoviePage{UserFile("movie.swf"), false},
       "C:\\Talks\\SWFPlayer.swf"},
      {"FLV player's template", FlvPlayerPage{UserFile("clip.flv")}, "C:\\Talks\\FLVPlayer.swf"},
      {"MP3 player's template", Mp3PlayerPage{UserFile("song.mp3"), 0},
       "C:\\Talks\\MP3Player01.swf"},
      {"scrolling text's file", TextInFont(""), "C:\\Talks\\Text001.txt"},
      {"scrolling text's template", TextInFont(""), "C:\\Talks\\Scrolling.swf"},
      {"album's list", AlbumWithMusic("song.mp3"), "C:\\Talks\\Images001\\images.xml"},
      {"album's template", AlbumWithMusic("song.mp3"), "C:\\Talks\\Album.swf"},
      {"clock's template", ClockPage{0}, "C:\\Talks\\Clock01.swf"},
      {"web page's page", WebPagePage{"www.example.com"}, "C:\\Talks\\Browser001.htm"},
      {"web page's template", WebPagePage{"www.example.com"}, "C:\\Talks\\Browser.swf"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const std::string failing = P(test.failing);
    files_ = FakeFileSystem();
    files_.AddFile(P("D:\\Photos\\a.jpg"), "a");
    files_.AddFile(P("D:\\Photos\\b.jpg"), "b");
    files_.AddFile(P("D:\\Media\\movie.swf"), UserFileBytes("movie.swf", "media"));
    files_.AddFile(P("D:\\Media\\clip.flv"), "media");
    files_.AddFile(P("D:\\Media\\song.mp3"), "media");
    files_.FailWritesTo(failing);
    prompt_ = FakePrompt();
    const OkResult result = Press(test.page);
    EXPECT_EQ(result.outcome, OkOutcome::kFailed);
    EXPECT_NE(result.error.find(failing), std::string::npos) << result.error;
    EXPECT_TRUE(prompt_.messages().empty());
    EXPECT_TRUE(SameRecord(request_, StoppedRequest())) << "Kind " << request_.Kind;
  }
}

}  // namespace
