/*
 * Checks what pressing OK on each page of the preparation dialog does. PressOk takes the active
 * page, a Preparation and a TInsertRequest, copies the user's media and the chosen player template
 * into the presentation folder, and fills the request. OkHandlerOnDisk cases run on the real disk
 * through SystemFileSystem, using the fixture's folder, media and templates. The OkHandler cases
 * use FakeFileSystem to make a source missing, a target read-only or a write fail. Each case
 * starts from ResetRequest with its own FakePrompt and Preparation, then checks the outcome, the
 * messages shown, the record through SameRecord and the names left in the folder.
 */
#include "dialog/preparation/ok_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "common/path.h"
#include "common/ports/file_system.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"
#include "support/lzma_movie.h"
#include "support/swf_movie.h"
#include "support/temp_dir.h"

namespace {

// The running platform's separator, used to build the deep folders below so that they can really
// be created on this disk.
constexpr char kSep = kPathSeparator;

// In the fake-file-system cases, both the inputs and the expected paths and messages go through
// this conversion, so the two sides agree on whichever platform runs them.
std::string P(const std::string& path) { return WithSystemSeparators(path); }

using Names = std::set<std::string>;

// Every template the kinds of a single player may ask for, and the user's media.
class OkHandlerOnDisk : public PreparationOnDisk {
 protected:
  // The store names have capitals unlike the written files (CLOCK12 against Clock12.swf), so the
  // cases pass only if a template is found regardless of case while the copy takes the handler's
  // own spelling. Each template's bytes are a four-byte prefix, with its NUL kept by the explicit
  // length, followed by its name, so no two templates have the same contents.
  OkHandlerOnDisk() {
    for (const char* name :
         {"SWFPLAYER", "FLVPlayer", "MP3Player01", "MP3PLAYER05", "MP3Player10", "Clock01",
          "CLOCK12", "Clock24"})
      templates_.Add(name, std::string("CWS\0", 4) + name);
  }

  // Writes a user file of this name holding Bytes(name) and returns its path. The checks later
  // compare a copy against Bytes again.
  std::string Media(const std::string& name) { return UserFile(name, Bytes(name)); }
  static std::string Bytes(const std::string& name) { return UserFileBytes(name, "media " + name); }
};

TEST_F(OkHandlerOnDisk, EachKindWritesItsFilesAndFillsTheRequest) {
  // Page indices are zero-based and become two-digit template numbers: MP3 style 4 picks
  // MP3Player05.swf and clock 23 picks Clock24.swf. Embed is expected as 1 only when the Flash
  // movie page asks for it.
  const struct {
    const char* what;
    ActivePage page;
    int32_t kind;
    const char* media;     // the copied file's name, nullptr for none
    const char* player;    // the template's file name
    uint8_t embed;
  } cases[] = {
      {"Flash movie", FlashMoviePage{Media("movie.swf"), true}, FlashMovie, "movie.swf",
       "SWFPlayer.swf", 1},
      {"Flash movie, no embed", FlashMoviePage{Media("movie.swf"), false}, FlashMovie,
       "movie.swf", "SWFPlayer.swf", 0},
      {"FLV", FlvPlayerPage{Media("clip.flv")}, FlvPlayer, "clip.flv", "FLVPlayer.swf", 0},
      {"MP3 style 1", Mp3PlayerPage{Media("song.mp3"), 0}, Mp3Player, "song.mp3",
       "MP3Player01.swf", 0},
      {"MP3 style 5", Mp3PlayerPage{Media("song.mp3"), 4}, Mp3Player, "song.mp3",
       "MP3Player05.swf", 0},
      {"MP3 style 10", Mp3PlayerPage{Media("song.mp3"), 9}, Mp3Player, "song.mp3",
       "MP3Player10.swf", 0},
      {"clock 1", ClockPage{0}, Clock, nullptr, "Clock01.swf", 0},
      {"clock 12", ClockPage{11}, Clock, nullptr, "Clock12.swf", 0},
      {"clock 24", ClockPage{23}, Clock, nullptr, "Clock24.swf", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // A fresh folder for each case, so NamesIn sees only the files that this press wrote.
    TempDir presentation;
    FakePrompt prompt;
    Preparation prep = PreparationForTests(SystemFileSystem(), templates_, prompt, language_.language(),
                     presentation.path());
    TInsertRequest request = ResetRequest();
    ASSERT_TRUE(PressOk(test.page, prep, request).ok());
    EXPECT_TRUE(prompt.messages().empty());

    TInsertRequest expected = ResetRequest();
    expected.Confirmed = 1;
    expected.Kind = test.kind;
    expected.Embed = test.embed;
    // The folder path is joined without a separator, so it must already end with one. The clock
    // cases copy no media, so MediaPath stays as reset.
    if (test.media) std::strcpy(expected.MediaPath, (presentation.path() + test.media).c_str());
    std::strcpy(expected.PlayerPath, (presentation.path() + test.player).c_str());
    EXPECT_TRUE(SameRecord(request, expected))
        << "Kind " << request.Kind << ", MediaPath " << request.MediaPath << ", PlayerPath "
        << request.PlayerPath << ", Embed " << int(request.Embed);

    Names expected_files = {test.player};
    if (test.media) expected_files.insert(test.media);
    EXPECT_EQ(NamesIn(presentation.path()), expected_files);
    // Drops the four characters of ".swf" to get the template's store name, so "MP3Player05.swf"
    // gives "MP3Player05".
    const std::string stem = std::string(test.player).substr(0, std::strlen(test.player) - 4);
    EXPECT_EQ(ReadWholeFile(presentation.path() + test.player), *templates_.Read(stem));
    if (test.media) {
      EXPECT_EQ(ReadWholeFile(presentation.path() + test.media), Bytes(test.media));
    }
  }
}

// The movie's header is read before anything is written: a file with no movie in it,
// or one whose body ends inside the frame rectangle, would become an object of no size.
TEST_F(OkHandlerOnDisk, AFileThatIsNoMovieIsRefusedBeforeAnythingIsWritten) {
  // One plain movie and its LZMA form; every movie case below uses these bytes whole or cut short.
  const std::string fws = PlainSwf(9, 320, 240);
  const std::string zws = RecompressWithLzma(fws);
  // The cut lengths count a header of 8 bytes for the plain form and 17 for the LZMA form, plus
  // part of the frame rectangle. 8 + 13 keeps the whole rectangle and is still accepted, while 8 +
  // 4 and 17 + 3 stop inside it and are refused.
  const struct {
    const char* what;
    std::string bytes;
    bool movie;
  } cases[] = {
      {"plain movie", fws, true},
      {"LZMA movie", zws, true},
      {"plain movie cut after its rectangle", fws.substr(0, 8 + 13), true},
      {"JPEG named .swf", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11), false},
      {"empty file", "", false},
      {"plain movie cut inside its rectangle", fws.substr(0, 8 + 4), false},
      {"LZMA movie cut inside its rectangle", zws.substr(0, 17 + 3), false},
      {"zlib signature, no body", std::string("CWS\x09\x40\x00\x00\x00", 8), false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // Every case writes the same name, replacing the previous case's bytes.
    const std::string movie = UserFile("holiday.swf", test.bytes);
    FakePrompt prompt;
    Preparation prep = Prep(prompt);
    TInsertRequest request = ResetRequest();
    const OkResult result = PressOk(FlashMoviePage{movie, false}, prep, request);
    if (test.movie) {
      EXPECT_TRUE(result.ok()) << result.error;
      EXPECT_TRUE(prompt.messages().empty());
      EXPECT_EQ(NamesIn(folder_), (Names{"holiday.swf", "SWFPlayer.swf"}));
    } else {
      EXPECT_EQ(result.outcome, OkOutcome::kRefused);
      EXPECT_TRUE(result.about_the_file);
      EXPECT_EQ(OnlyMessage(prompt), "No movie: <" + movie + "> ([xxx]).");
      EXPECT_TRUE(SameRecord(request, StoppedRequest()));
      EXPECT_EQ(NamesIn(folder_), Names{});
    }
    // Clears what an accepted case copied, because each refused case expects an empty folder.
    for (const std::string& name : NamesIn(folder_))
      std::remove((folder_ + name).c_str());
  }
}

// Only the Flash movie's page wants a movie; the other players take their media as it is.
TEST_F(OkHandlerOnDisk, OnlyTheFlashMoviePageReadsItsFileAsAMovie) {
  // The request is not reset here; the test only checks that neither press is refused and that no
  // message appears.
  TInsertRequest request;
  EXPECT_TRUE(Press(FlvPlayerPage{Media("clip.flv")}, &request).ok());
  EXPECT_TRUE(Press(Mp3PlayerPage{Media("song.mp3"), 0}, &request).ok());
  EXPECT_TRUE(prompt_.messages().empty());
}

TEST_F(OkHandlerOnDisk, AMovieAlreadyInTheFolderKeepsItsPathAsPickedAndTheOldTemplate) {
  const std::string movie = folder_ + "movie.swf";
  const std::string users_movie = PlainSwf(8, 100, 100);
  ASSERT_TRUE(SystemFileSystem().WriteWholeFile(movie, users_movie, nullptr));
  // A movie and a player already sit in the folder. Pressing OK must point MediaPath at the picked
  // file and leave both files as they were, so the template's bytes never replace "kept".
  ASSERT_TRUE(SystemFileSystem().WriteWholeFile(folder_ + "SWFPlayer.swf", "kept", nullptr));
  FakePrompt prompt;
  Preparation prep = Prep(prompt);
  TInsertRequest request = ResetRequest();
  ASSERT_TRUE(PressOk(FlashMoviePage{movie, false}, prep, request).ok());
  EXPECT_EQ(std::string(request.MediaPath), movie);
  EXPECT_EQ(ReadWholeFile(movie), users_movie);
  EXPECT_EQ(ReadWholeFile(folder_ + "SWFPlayer.swf"), "kept");
  EXPECT_EQ(NamesIn(folder_), (Names{"movie.swf", "SWFPlayer.swf"}));
}

// A press that stops leaves the record as the reset left it but for Confirmed, shows
// at most one message, and writes nothing when the stop is known before the first
// write.
TEST_F(OkHandlerOnDisk, AStoppedPressLeavesConfirmedAndNothingElse) {
  // The longest folder that CreateDirectory takes on Windows (MAX_PATH - 12 with its
  // separator), so that a template's full path no longer fits the request.
  constexpr std::size_t kDeepest = 246;
  // Builds a folder exactly kDeepest characters long: it adds 51-character steps while more than
  // 52 remain, then one last padded step. With a 40-character folder_, the steps reach 91, 142,
  // 193 and 244, leaving 2, so one 'e' and a separator make 246.
  std::string deep = folder_;
  while (kDeepest - deep.size() > 52) deep += std::string(50, 'd') + kSep;
  deep += std::string(kDeepest - deep.size() - 1, 'e') + kSep;
  ASSERT_TRUE(SystemFileSystem().CreateFolder(deep, nullptr)) << deep;
  // The MP3 file is already in the deep folder and needs no copy, so only the template's path is
  // too long: 246 + 15 characters for MP3Player05.swf.
  const std::string in_place = deep + "a.mp3";
  // A folder need not exist for its paths to be too long.
  const std::string deeper = deep + std::string(20, 'e') + kSep;
  ASSERT_TRUE(SystemFileSystem().WriteWholeFile(in_place, "song", nullptr));

  // Style -1 and clock -1 mean nothing is chosen. Style 5 asks for MP3Player06, which the fixture
  // never added. All three fail without a message.
  const struct {
    const char* what;
    std::string folder;
    ActivePage page;
    OkOutcome outcome;
    std::string message;
  } cases[] = {
      {"missing file", folder_, FlashMoviePage{media_ + "missing.swf", true}, OkOutcome::kRefused,
       "No such file."},
      {"typed folder", folder_, FlvPlayerPage{media_}, OkOutcome::kRefused, "No such file."},
      {"no MP3 style", folder_, Mp3PlayerPage{Media("song.mp3"), -1}, OkOutcome::kFailed, ""},
      {"MP3 style without a template", folder_, Mp3PlayerPage{Media("song.mp3"), 5},
       OkOutcome::kFailed, ""},
      {"no clock", folder_, ClockPage{-1}, OkOutcome::kFailed, ""},
      {"player path too long", deep, Mp3PlayerPage{in_place, 4}, OkOutcome::kRefused,
       "Too long: <" + deep + "MP3Player05.swf> ([xxx])."},
      {"clock path too long", deeper, ClockPage{11}, OkOutcome::kRefused,
       "Too long: <" + deeper + "Clock12.swf> ([xxx])."},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // Snapshot of the folder, compared at the end to show that a stopped press wrote nothing.
    const Names before = NamesIn(test.folder);
    FakePrompt prompt;
    Preparation prep = PreparationForTests(SystemFileSystem(), templates_, prompt, language_.language(), test.folder);
    TInsertRequest request = ResetRequest();
    const OkResult result = PressOk(test.page, prep, request);
    EXPECT_EQ(result.outcome, test.outcome) << result.error;

    TInsertRequest expected = ResetRequest();
    expected.Confirmed = 1;
    // Confirmed is set even when the press stops; every other field stays as reset.
    EXPECT_TRUE(SameRecord(request, expected)) << "Kind " << request.Kind;
    // An empty expected message marks a failure: the error goes into the result, not to the user.
    if (test.message.empty()) {
      EXPECT_TRUE(prompt.messages().empty());
      EXPECT_FALSE(result.error.empty());
    } else {
      ASSERT_EQ(prompt.messages().size(), 1u);
      EXPECT_EQ(prompt.messages()[0].caption, "Vantorelle says");
      EXPECT_EQ(prompt.messages()[0].text, test.message);
    }
    EXPECT_EQ(NamesIn(test.folder), before);
  }
}

// The media player's file is copied by the shared rule, and no template goes with it.
TEST_F(OkHandlerOnDisk, TheMediaPlayerBringsItsFileAndNothingElse) {
  const std::string in_folder = folder_ + "talk.wmv";
  ASSERT_TRUE(SystemFileSystem().WriteWholeFile(in_folder, "the user's talk", nullptr));
  // On Windows the path is respelled with "tALKS" in place of the last "Talks", which folder_ must
  // contain. The expected MediaPath keeps that spelling rather than the folder's.
  std::string other_capitals = in_folder;
#ifdef _WIN32
  const std::size_t talks = other_capitals.rfind("Talks");
  other_capitals.replace(talks, 5, "tALKS");
#endif
  // A file already in the folder, whatever its capitals, is used where it is. Only the file from
  // elsewhere is copied, and PlayerPath stays empty because no template goes with this kind.
  const struct {
    const char* what;
    std::string file;
    std::string media_path;
  } cases[] = {
      {"from elsewhere", Media("clip.wmv"), folder_ + "clip.wmv"},
      {"already in the folder", in_folder, in_folder},
      {"in the folder spelled with other capitals", other_capitals, other_capitals},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    FakePrompt prompt;
    Preparation prep = Prep(prompt);
    TInsertRequest request = ResetRequest();
    ASSERT_TRUE(PressOk(MediaPlayerPage{test.file}, prep, request).ok());
    TInsertRequest expected = ResetRequest();
    expected.Confirmed = 1;
    expected.Kind = MediaPlayer;
    std::strcpy(expected.MediaPath, test.media_path.c_str());
    EXPECT_TRUE(SameRecord(request, expected)) << request.MediaPath << " " << request.PlayerPath;
    EXPECT_TRUE(prompt.messages().empty());
  }
  // After all cases the user's own file is untouched, and the one copy is the only file added.
  EXPECT_EQ(ReadWholeFile(in_folder), "the user's talk");
  EXPECT_EQ(ReadWholeFile(folder_ + "clip.wmv"), "media clip.wmv");
  EXPECT_EQ(NamesIn(folder_), (Names{"talk.wmv", "clip.wmv"}));
}

TEST(OkHandler, TheMediaPlayerTellsEachCopyingFault) {
  const struct {
    const char* what;
    const char* file;
    const char* locked;   // a read-only file of the same name that stays so
    const char* failing;  // a target whose write fails
    std::string message;
  } cases[] = {
      {"missing file", "D:\\Media\\gone.wmv", nullptr, nullptr, "No such file."},
      {"old copy stays read-only", "D:\\Media\\talk.wmv", "C:\\Talks\\talk.wmv", nullptr,
       "Cannot replace <" + P("C:\\Talks\\talk.wmv") + "> ([xxx])."},
      {"copy fails", "D:\\Media\\talk.wmv", nullptr, "C:\\Talks\\talk.wmv",
       "Cannot copy <talk.wmv> into <" + P("C:\\Talks\\") + "> ([xxx] [yyy])."},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    FakeFileSystem files;
    // Only talk.wmv exists on the fake disk, so gone.wmv is the missing case.
    files.AddFile(P("D:\\Media\\talk.wmv"), "talk");
    if (test.locked) {
      files.AddReadOnlyFile(P(test.locked), "old");
      files.LockFile(P(test.locked));
    }
    if (test.failing) files.FailWritesTo(P(test.failing));
    FakeTemplateStore templates;
    FakePrompt prompt;
    LanguageFileForTests language;
    // Code page 1252 and a folder rule that compares text ignoring case; the fake disk decides
    // which fault happens.
    Preparation prep = PreparationForTests(files, templates, prompt, language.language(), P("C:\\Talks\\"), 1252,
                     FolderRule::kTextIgnoringCase);
    TInsertRequest request = ResetRequest();
    EXPECT_EQ(PressOk(MediaPlayerPage{P(test.file)}, prep, request).outcome, OkOutcome::kRefused);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].caption, "Vantorelle says");
    EXPECT_EQ(prompt.messages()[0].text, test.message);
    // Every fault here is refused with one message and leaves the record as StoppedRequest.
    EXPECT_TRUE(SameRecord(request, StoppedRequest())) << "Kind " << request.Kind;
  }
}

#ifndef _WIN32
// Windows cannot hold a source this long; elsewhere the copy's own path is what does
// not fit.
TEST_F(OkHandlerOnDisk, ACopyWhosePathWouldNotFitIsRefusedBeforeAnythingIsWritten) {
  // A 254-character name: joined to the folder, the copy's path cannot fit the request, so the
  // press stops before copying.
  const std::string name = std::string(250, 'n') + ".swf";
  const std::string source = Media(name);
  FakePrompt prompt;
  Preparation prep = Prep(prompt);
  TInsertRequest request = ResetRequest();
  EXPECT_EQ(PressOk(FlashMoviePage{source, false}, prep, request).outcome, OkOutcome::kRefused);
  ASSERT_EQ(prompt.messages().size(), 1u);
  EXPECT_EQ(prompt.messages()[0].text, "Too long: <" + folder_ + name + "> ([xxx]).");
  // Kind stays None and the folder stays empty, since the length is checked before any write.
  EXPECT_EQ(request.Kind, None);
  EXPECT_TRUE(NamesIn(folder_).empty());
}
#endif

// Stops after the first write: the user's file is in the folder, the request is not.
TEST(OkHandler, AStopAfterTheCopyLeavesTheCopyButNotTheRequest) {
  // A failing template write fails quietly, while a failing copy is refused with a message. In
  // both cases the record keeps only Confirmed.
  const struct {
    const char* what;
    const char* failing;  // the path whose write fails
    OkOutcome outcome;
    size_t messages;
  } cases[] = {
      {"template not written", "C:\\Talks\\FLVPlayer.swf", OkOutcome::kFailed, 0},
      {"copy not written", "C:\\Talks\\clip.flv", OkOutcome::kRefused, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    FakeFileSystem files;
    files.AddFile(P("D:\\Media\\clip.flv"), "clip");
    files.FailWritesTo(P(test.failing));
    FakeTemplateStore templates;
    templates.Add("FLVPlayer", "player");
    FakePrompt prompt;
    LanguageFileForTests language;
    Preparation prep = PreparationForTests(files, templates, prompt, language.language(), P("C:\\Talks\\"), 1252,
                     FolderRule::kTextIgnoringCase);
    TInsertRequest request = ResetRequest();
    EXPECT_EQ(PressOk(FlvPlayerPage{P("D:\\Media\\clip.flv")}, prep, request).outcome,
              test.outcome);
    EXPECT_EQ(prompt.messages().size(), test.messages);
    TInsertRequest expected = ResetRequest();
    expected.Confirmed = 1;
    EXPECT_TRUE(SameRecord(request, expected)) << "Kind " << request.Kind;
  }
}

TEST(OkHandler, AFailedPressKeepsTheKindAnEarlierStateHeld) {
  FakeFileSystem files;
  FakeTemplateStore templates;
  FakePrompt prompt;
  LanguageFileForTests language;
  // The fake disk and the template store are both empty, so the picked movie does not exist.
  Preparation prep = PreparationForTests(files, templates, prompt, language.language(), P("C:\\Talks\\"));
  TInsertRequest request = ResetRequest();
  // A Kind left from an earlier state is kept when the press fails, while Confirmed is still set.
  request.Kind = Clock;
  EXPECT_FALSE(PressOk(FlashMoviePage{P("D:\\nothing.swf"), false}, prep, request).ok());
  EXPECT_EQ(request.Kind, Clock);
  EXPECT_EQ(request.Confirmed, 1);
}

}  // namespace
