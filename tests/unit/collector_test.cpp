/*
 * Runs Collect over planned collections and checks what reaches the disk, what the listener is
 * asked, and what the report says. CollectorOnFake plans four objects on the fixture's disk with
 * copies cut into 4-byte chunks. RecordingListener records every progress poll, deck save and
 * control update, and a snapshot taken before each run shows whether anything outside the
 * collection changed. The collection is filled under its "(incomplete)" name and renamed only once
 * it is complete; cancellation, failures, refusals and existing names are tested against that
 * order. CollectorOnDisk and the last two tests repeat key cases on the real file system in
 * temporary folders.
 */
#include "common/collector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/ports/code_page_converter.h"
#include "common/ports/locale.h"
#include "support/collection_fixture.h"
#include "support/temp_dir.h"

namespace {

// Saves the deck's copy as a file and records what it is asked; Cancel is pressed when
// `cancel` says so.
class RecordingListener : public CollectListener {
 public:
  // Keeps the file system by reference, so the listener must not outlive it. Saved copies and
  // control checks go to that same disk.
  explicit RecordingListener(FileSystem& disk) : disk_(disk) {}

  // Records every poll. It returns false, which stops the collection, only when cancel is set and
  // returns true for this poll.
  bool Continue(const CollectProgress& progress) override {
    seen.push_back(progress);
    return !cancel || !cancel(progress);
  }
  // Writes "deck copy" at the path, unless save_error is set, in which case it fails with that
  // message and writes nothing. It always reports a format other than the default.
  bool SaveCopy(const std::string& path, std::string* error, bool* default_format) override {
    saved.push_back(path);
    *default_format = false;
    if (!save_error.empty()) {
      *error = save_error;
      return false;
    }
    return disk_.WriteWholeFile(path, "deck copy", error);
  }
  // Records whether the deck already exists at the path, so tests can check that the controls are
  // set after the copy is saved. A non-empty controls_error makes the call fail with it.
  bool SetCopyControls(const std::string& path, const std::vector<PropertyRewrite>& rewrites,
                       std::string* error) override {
    controls_path = path;
    controls_saw_deck = disk_.FileExists(path);
    applied = rewrites;
    if (controls_error.empty()) return true;
    *error = controls_error;
    return false;
  }

  // When empty, the listener never cancels.
  std::function<bool(const CollectProgress&)> cancel;
  std::string save_error;
  std::string controls_error;
  std::vector<CollectProgress> seen;
  std::vector<std::string> saved;
  std::string controls_path;
  // Reads true only if the saved deck was on the disk when the controls were set.
  bool controls_saw_deck = false;
  std::vector<PropertyRewrite> applied;

 private:
  FileSystem& disk_;
};

// Plans four objects: the presentation's own movie, a movie from elsewhere that clashes with it,
// an album with music from C:\lib, and a player whose gone.wmv is missing and so left out.
class CollectorOnFake : public CollectionFixture {
 protected:
  CollectorOnFake() {
    // 4-byte chunks split every file into several copies, so there are polls between chunks:
    // "elsewhere movie" (15 bytes) takes four.
    disk_.set_copy_chunk(4);
    Flash("movie.swf");
    Flash("C:\\elsewhere\\movie.swf");
    Flash("Album.swf?folder=images001&music=song.mp3", "C:\\lib");
    Player("gone.wmv");
  }

  // The snapshot is taken after planning and just before Collect, so ChangesOutside sees only what
  // Collect itself did.
  CollectReport Run(const CollectOptions& options = {}) {
    plan_ = Plan();
    before_ = disk_.AllFiles();
    return Collect(plan_, disk_, listener_, options, kCodePage);
  }

  std::string Out(const std::string& name) const { return P("C:\\out\\" + name); }

  // The copy's controls as the add-in sets them from the report.
  void ApplyRewrites(const CollectReport& report) {
    // Only the properties a rewrite holds are overwritten; the rest keep the values they had
    // before the collection.
    for (const PropertyRewrite& rewrite : report.rewrites) {
      ControlProperties& properties = list_[rewrite.object].properties;
      if (rewrite.movie) properties.movie = *rewrite.movie;
      if (rewrite.base) properties.base = *rewrite.base;
      if (rewrite.url) properties.url = *rewrite.url;
    }
  }

  // The collection moved to C:\moved and checked there.
  void MoveAndCheck() {
    // The move takes the collection away from C:\out, so objects can only find their files if the
    // rewritten addresses are relative to the copy.
    disk_.AddDirectory(P("C:\\moved"));
    ASSERT_TRUE(disk_.RenameFolder(Out("Talk"), P("C:\\moved\\Talk"), nullptr));
    Check("C:\\moved\\Talk");
  }

  // Files that are not where they were or not as they were, and files that are new
  // outside `allowed`.
  std::vector<std::string> ChangesOutside(const std::string& allowed) const {
    // Any file from the snapshot that is gone or has other contents counts wherever it is. A new
    // file counts only if its path does not start with allowed plus a separator.
    std::vector<std::string> changes;
    const std::map<std::string, std::string> after = disk_.AllFiles();
    for (const auto& [path, contents] : before_) {
      auto it = after.find(path);
      if (it == after.end() || it->second != contents) changes.push_back(path);
    }
    for (const auto& [path, contents] : after)
      if (!before_.count(path) && path.rfind(allowed + kPathSeparator, 0) != 0)
        changes.push_back(path);
    return changes;
  }

  // Kept so that tests can compare the report with the plan it came from.
  CollectionPlan plan_;
  std::map<std::string, std::string> before_;
  RecordingListener listener_{disk_};
};

TEST_F(CollectorOnFake, FillsTheIncompleteFolderThenGivesItItsName) {
  const CollectReport report = Run();
  ASSERT_EQ(report.outcome, CollectOutcome::kComplete) << report.error;
  EXPECT_EQ(report.folder, Out("Talk"));
  EXPECT_FALSE(disk_.DirectoryExists(Out("Talk (incomplete)")));
  // The deck copy is saved into the incomplete folder, and that folder is renamed afterwards.
  EXPECT_EQ(listener_.saved, std::vector<std::string>{Out("Talk (incomplete)\\Talk.ppt")});
  EXPECT_EQ(listener_.controls_path, Out("Talk (incomplete)\\Talk.ppt"));
  EXPECT_TRUE(listener_.controls_saw_deck) << "the controls are set in the saved copy";
  EXPECT_EQ(listener_.applied.size(), plan_.rewrites.size());
  EXPECT_TRUE(report.controls_set);
  // Album.swf and the album's files come from C:\lib; nothing was in the way, so they keep their
  // names.
  for (const auto& [name, contents] :
       std::map<std::string, std::string>{{"Talk.ppt", "deck copy"},
                                          {"movie.swf", "own movie"},
                                          {"movie (2).swf", "elsewhere movie"},
                                          {"Album.swf", "lib album player"},
                                          {"images001\\images.xml", PictureList("Pic1.jpg")},
                                          {"images001\\Pic1.jpg", "lib picture"},
                                          {"images001\\song.mp3", "lib song"}})
    EXPECT_EQ(disk_.Contents(Out("Talk\\" + name)), contents) << name;
  EXPECT_EQ(report.copied.size(), plan_.copies.size());
  EXPECT_TRUE(report.failed.empty());
  ASSERT_EQ(report.left_out.size(), 1u);
  EXPECT_EQ(report.left_out[0].file.written, "gone.wmv");
  // An empty list means the sources and the rest of the disk are as they were, and the new files
  // are all under the final folder.
  EXPECT_EQ(ChangesOutside(Out("Talk")), std::vector<std::string>{});
}

// Bytes done never go down and end at the plan's total. More polls than files shows that the
// listener is also asked between chunks.
TEST_F(CollectorOnFake, TellsTheProgressOfEveryChunkUpToTheTotal) {
  Run();
  ASSERT_FALSE(listener_.seen.empty());
  std::uint64_t last = 0;
  for (const CollectProgress& progress : listener_.seen) {
    EXPECT_GE(progress.bytes_done, last);
    EXPECT_EQ(progress.total_bytes, plan_.total_bytes);
    EXPECT_EQ(progress.files, plan_.copies.size());
    last = progress.bytes_done;
  }
  EXPECT_EQ(last, plan_.total_bytes);
  EXPECT_GT(listener_.seen.size(), plan_.copies.size()) << "asked between chunks too";
}

// Adds more objects and erases index 3, the player of the missing gone.wmv, so every object left
// should find all of its files after the move.
TEST_F(CollectorOnFake, TheCopyMovedElsewhereFindsEveryFile) {
  Flash("FLVPlayer.swf?file=clip.flv", "C:\\talks\\media");
  Flash("C:\\elsewhere\\FLVPlayer.swf?file=clip.flv", "media");
  Player("file:///C:/videos/talk.wmv");
  Flash("Album.swf");
  list_.erase(list_.begin() + 3);  // the missing file stays missing anywhere
  const CollectReport report = Run();
  ASSERT_EQ(report.outcome, CollectOutcome::kComplete) << report.error;
  ApplyRewrites(report);
  MoveAndCheck();
  for (const MediaObject& object : list_) {
    ASSERT_FALSE(object.needs.files.empty()) << object.shape_name;
    for (const NeededFile& file : object.needs.files)
      EXPECT_EQ(file.state, NeedState::kFound)
          << object.shape_name << ": " << file.written << " " << NeedStateName(file.state);
  }
}

TEST_F(CollectorOnFake, CancelKeepsTheIncompleteFolderAndChangesNothingElse) {
  // Copies run in plan order, so movie.swf is already complete and Album.swf has not started when
  // the cancel comes.
  listener_.cancel = [](const CollectProgress& progress) {
    // "own movie" (9 bytes) before it, then two chunks of its 15.
    return progress.destination == "movie (2).swf" && progress.bytes_done >= 9 + 8;
  };
  const CollectReport report = Run();
  EXPECT_EQ(report.outcome, CollectOutcome::kCancelled);
  EXPECT_EQ(report.folder, Out("Talk (incomplete)"));
  EXPECT_TRUE(disk_.DirectoryExists(Out("Talk (incomplete)")));
  EXPECT_FALSE(disk_.DirectoryExists(Out("Talk")));
  EXPECT_EQ(disk_.Contents(Out("Talk (incomplete)\\movie.swf")), "own movie");
  EXPECT_FALSE(disk_.FileExists(Out("Talk (incomplete)\\movie (2).swf")))
      << "a copy stopped part way leaves no file";
  EXPECT_FALSE(disk_.FileExists(Out("Talk (incomplete)\\Album.swf")));
  EXPECT_TRUE(listener_.controls_path.empty());
  // Only the incomplete folder may hold new files, and the sources are untouched.
  EXPECT_EQ(ChangesOutside(Out("Talk (incomplete)")), std::vector<std::string>{});
}

// hold_destination stops the named copy after its first chunk and keeps polling until Cancel.
TEST_F(CollectorOnFake, AHeldCopyWaitsWithItsFileOpenUntilCancel) {
  int polls = 0;  // the first is before the file's copy starts
  std::set<std::uint64_t> held_at;
  listener_.cancel = [&](const CollectProgress& progress) {
    // The first poll for the held file comes before any of its bytes, so it is not counted as
    // held.
    if (progress.destination != "movie (2).swf" || ++polls == 1) return false;
    held_at.insert(progress.bytes_done);
    // Cancels on the 51st poll, after 50 polls made while the copy was held.
    return polls == 51;
  };
  CollectOptions options;
  options.hold_destination = "movie (2).swf";
  const CollectReport report = Run(options);
  EXPECT_EQ(report.outcome, CollectOutcome::kCancelled);
  EXPECT_EQ(polls, 51);
  // "own movie" before it, then one chunk of 4 bytes.
  EXPECT_EQ(held_at, std::set<std::uint64_t>{9 + 4}) << "nothing is copied while it is held";
  EXPECT_FALSE(disk_.FileExists(Out("Talk (incomplete)\\movie (2).swf")));
  EXPECT_TRUE(disk_.DirectoryExists(Out("Talk (incomplete)")));
}

TEST_F(CollectorOnFake, AFailedCopyIsReportedAndTheRestGoesOn) {
  // Makes writing that one destination fail on the disk; the reason string checked below is the
  // failure's message.
  disk_.FailWritesTo(Out("Talk (incomplete)\\movie (2).swf"));
  const CollectReport report = Run();
  EXPECT_EQ(report.outcome, CollectOutcome::kFailed);
  ASSERT_EQ(report.failed.size(), 1u);
  EXPECT_EQ(report.failed[0].destination, "movie (2).swf");
  EXPECT_EQ(report.failed[0].source, P("C:\\elsewhere\\movie.swf"));
  EXPECT_EQ(report.failed[0].reason, "There is not enough space on the disk");
  // Every copy but the failed one is made, and the album's files after it are still copied.
  EXPECT_EQ(report.copied.size(), plan_.copies.size() - 1);
  EXPECT_EQ(disk_.Contents(Out("Talk (incomplete)\\images001\\song.mp3")), "lib song");
  EXPECT_FALSE(disk_.DirectoryExists(Out("Talk"))) << "an incomplete collection keeps its name";
  EXPECT_EQ(report.folder, Out("Talk (incomplete)"));
}

// The deck is saved first, so a failed save leaves no copied file, no controls set and no final
// folder.
TEST_F(CollectorOnFake, ADeckThatCannotBeSavedStopsBeforeAnyFile) {
  listener_.save_error = "PowerPoint could not save the file";
  const CollectReport report = Run();
  EXPECT_EQ(report.outcome, CollectOutcome::kFailed);
  EXPECT_NE(report.error.find("PowerPoint could not save the file"), std::string::npos);
  EXPECT_TRUE(report.copied.empty());
  EXPECT_TRUE(listener_.controls_path.empty());
  EXPECT_FALSE(disk_.DirectoryExists(Out("Talk")));
}

// A failure to set the controls does not fail the collection; it shows only in controls_set and
// controls_error.
TEST_F(CollectorOnFake, ControlsThatCannotBeSetAreReported) {
  listener_.controls_error = "ActiveX controls are disabled";
  const CollectReport report = Run();
  EXPECT_EQ(report.outcome, CollectOutcome::kComplete);
  EXPECT_FALSE(report.controls_set);
  EXPECT_EQ(report.controls_error, "ActiveX controls are disabled");
}

// With the rename failing, the files stay under the incomplete name and the outcome is kFailed
// with an error.
TEST_F(CollectorOnFake, AFinalNameThatCannotBeGivenLeavesTheFolderIncomplete) {
  disk_.FailRenameOf(Out("Talk (incomplete)"));
  const CollectReport report = Run();
  EXPECT_EQ(report.outcome, CollectOutcome::kFailed);
  EXPECT_FALSE(report.error.empty());
  EXPECT_TRUE(disk_.DirectoryExists(Out("Talk (incomplete)")));
}

// By default a taken final name refuses the collection before the deck is even saved. kReplace
// overwrites the collection's own names and keeps the user's other files. When both names are
// taken, the collection is refused even with kReplace.
TEST_F(CollectorOnFake, NamesAlreadyThereAreTouchedOnlyWhenReplacingWasChosen) {
  disk_.AddDirectory(Out("Talk"));
  Add("C:\\out\\Talk\\movie.swf", "an older copy");
  Add("C:\\out\\Talk\\notes.txt", "the user's");
  const CollectReport refused = Run();
  EXPECT_EQ(refused.outcome, CollectOutcome::kRefused);
  EXPECT_TRUE(listener_.saved.empty());
  EXPECT_EQ(disk_.AllFiles(), before_);

  CollectOptions replace;
  replace.existing = ExistingNames::kReplace;
  const CollectReport replaced = Collect(plan_, disk_, listener_, replace, kCodePage);
  ASSERT_EQ(replaced.outcome, CollectOutcome::kComplete) << replaced.error;
  EXPECT_EQ(disk_.Contents(Out("Talk\\movie.swf")), "own movie");
  EXPECT_EQ(disk_.Contents(Out("Talk\\notes.txt")), "the user's") << "nothing is deleted";
  EXPECT_EQ(listener_.saved, std::vector<std::string>{Out("Talk (incomplete)\\Talk.ppt")})
      << "the folder is named incomplete while it is filled";

  disk_.AddDirectory(Out("Talk (incomplete)"));
  before_ = disk_.AllFiles();
  EXPECT_EQ(Collect(plan_, disk_, listener_, replace, kCodePage).outcome,
            CollectOutcome::kRefused) << "both names taken: which one to fill is not guessed";
  EXPECT_EQ(disk_.AllFiles(), before_);
}

// A plain file under either name refuses the collection even with kReplace. The disk is restored
// from its copy after each name.
TEST_F(CollectorOnFake, AFileUnderTheCollectionsNameIsNeverFilled) {
  for (const char* name : {"Talk", "Talk (incomplete)"}) {
    SCOPED_TRACE(name);
    FakeFileSystem clean = disk_;
    Add(std::string("C:\\out\\") + name, "the user's file");
    CollectOptions replace;
    replace.existing = ExistingNames::kReplace;
    EXPECT_EQ(Run(replace).outcome, CollectOutcome::kRefused);
    EXPECT_EQ(disk_.AllFiles(), before_);
    disk_ = clean;
  }
}

// A plan refused at planning time makes Collect report that refusal's name as its error and write
// nothing.
TEST_F(CollectorOnFake, ARefusedPlanTouchesNothing) {
  plan_ = Plan("C:\\talks\\media");
  before_ = disk_.AllFiles();
  const CollectReport report = Collect(plan_, disk_, listener_, {}, kCodePage);
  EXPECT_EQ(report.outcome, CollectOutcome::kRefused);
  EXPECT_EQ(report.error, "inside-own-folder");
  EXPECT_EQ(disk_.AllFiles(), before_);
  EXPECT_TRUE(listener_.saved.empty());
}

// A file that two objects name in two ways (an album's music, and the Media Player's
// URL written as a path) is copied once: both objects must then be given that one place.
TEST_F(CollectorOnFake, AFileTwoObjectsNameIsWhereEachObjectLooks) {
  // Runs both load orders on a restored disk, so whichever object first claims the shared file,
  // both objects are pointed at its one copy.
  for (bool album_first : {true, false}) {
    SCOPED_TRACE(album_first ? "album first" : "player first");
    FakeFileSystem clean = disk_;
    list_.clear();
    if (album_first) Flash("Album.swf?folder=images001&music=song.mp3", "C:\\lib");
    Player("C:\\lib\\images001\\song.mp3");
    if (!album_first) Flash("Album.swf?folder=images001&music=song.mp3", "C:\\lib");
    const CollectReport report = Run();
    ASSERT_EQ(report.outcome, CollectOutcome::kComplete) << report.error;
    ApplyRewrites(report);
    MoveAndCheck();
    for (const MediaObject& object : list_)
      for (const NeededFile& file : object.needs.files)
        EXPECT_EQ(file.state, NeedState::kFound)
            << object.shape_name << ": " << file.written << " " << NeedStateName(file.state);
    disk_ = clean;
  }
}

// A player from elsewhere that streams its video from the web through Base: the copy
// still streams it from there, never looks for it on the disk.
TEST_F(CollectorOnFake, AWebBaseStillLeadsToTheWebInTheCopy) {
  // The player moves beside the copy, but its Base is a web address. The needs are checked where
  // the copy was made, with no move.
  list_.clear();
  Flash("C:\\elsewhere\\FLVPlayer.swf?file=clip.flv", "http://host/media/");
  const CollectReport report = Run();
  ASSERT_EQ(report.outcome, CollectOutcome::kComplete) << report.error;
  ApplyRewrites(report);
  Check("C:\\out\\Talk");
  const std::vector<std::string>& web = list_[0].needs.web_addresses;
  // The video's address is Base joined with the file parameter, and it must still be among the web
  // addresses.
  EXPECT_NE(std::find(web.begin(), web.end(), "http://host/media/clip.flv"), web.end());
  for (const NeededFile& file : list_[0].needs.files)
    EXPECT_NE(file.state, NeedState::kMissing) << file.written;
}

// ---------------------------------------------------------------- on the disk

class CollectorOnDisk : public ::testing::Test {
 protected:
  // Builds a real temporary folder: the deck and its movie in talks, and a 40 MiB video (40u << 20
  // = 41943040 bytes) elsewhere, named by the player as an absolute path. The needs are checked
  // and the plan is built in code page 1252.
  CollectorOnDisk() {
    files_.CreateFolder(talks_, nullptr);
    files_.CreateFolder(elsewhere_, nullptr);
    files_.CreateFolder(out_, nullptr);
    dir_.WriteFile(Name("talks", "Talk.ppt"), "deck");
    dir_.WriteFile(Name("talks", "movie.swf"), "own movie");
    dir_.WriteFile(Name("elsewhere", "video.wmv"), std::string(40u << 20, 'v'));
    MediaObject flash;
    flash.control = MediaControl::kShockwaveFlash;
    flash.properties.movie = "movie.swf";
    MediaObject player;
    player.control = MediaControl::kMediaPlayer;
    player.properties.url = JoinPath(elsewhere_, "video.wmv", 1252);
    list_ = {flash, player};
    NeedsContext context{files_, SystemCodePageConverter(), talks_, 1252};
    CheckMediaList(list_, context);
    plan_ = PlanCollection(list_, {JoinPath(talks_, "Talk.ppt", 1252), out_, 1252}, files_,
                           SystemCodePageConverter());
  }

  // Joins with the platform's separator only, with no code-page handling, which is enough for the
  // ASCII names used here.
  static std::string Name(const std::string& folder, const std::string& name) {
    return folder + kPathSeparator + name;
  }
  // Lists the whole folder through the file system, so the tests see every name that was left
  // behind, including unexpected ones.
  std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const DirectoryEntry& entry : files_.ListDirectory(folder, "*")) names.insert(entry.name);
    return names;
  }

  // Declared before the paths built from it, because members are initialized in declaration order;
  // listener_ likewise comes after files_.
  TempDir dir_;
  FileSystem& files_ = SystemFileSystem();
  const std::string talks_ = dir_.path() + "talks";
  const std::string elsewhere_ = dir_.path() + "elsewhere";
  const std::string out_ = dir_.path() + "out";
  MediaList list_;
  CollectionPlan plan_;
  RecordingListener listener_{files_};
};

// The final folder holds only the deck and the two media files. Only the player is rewritten,
// since its absolute path becomes "video.wmv".
TEST_F(CollectorOnDisk, CollectsIntoTheFinalFolder) {
  ASSERT_EQ(plan_.refusal, PlanRefusal::kNone);
  const CollectReport report = Collect(plan_, files_, listener_, {}, 1252);
  ASSERT_EQ(report.outcome, CollectOutcome::kComplete) << report.error;
  const std::string talk = Name(out_, "Talk");
  EXPECT_EQ(Names(out_), std::set<std::string>{"Talk"});
  EXPECT_EQ(Names(talk), (std::set<std::string>{"Talk.ppt", "movie.swf", "video.wmv"}));
  EXPECT_EQ(ReadWholeFile(Name(talk, "movie.swf")), "own movie");
  EXPECT_EQ(files_.FileSize(Name(talk, "video.wmv")), std::optional<std::uint64_t>(40u << 20));
  ASSERT_EQ(report.rewrites.size(), 1u);
  EXPECT_EQ(report.rewrites[0].url, std::optional<std::string>("video.wmv"));
}

TEST_F(CollectorOnDisk, CancelDuringAHeldCopyLeavesOnlyTheIncompleteFolder) {
  int polls = 0;
  listener_.cancel = [&polls](const CollectProgress& progress) {
    // Cancels on the third poll for video.wmv after some of its bytes have been copied, while the
    // copy is held.
    return progress.destination == "video.wmv" && progress.bytes_done > 0 && ++polls == 3;
  };
  CollectOptions options;
  options.hold_destination = "video.wmv";
  const CollectReport report = Collect(plan_, files_, listener_, options, 1252);
  EXPECT_EQ(report.outcome, CollectOutcome::kCancelled);
  EXPECT_EQ(Names(out_), std::set<std::string>{"Talk (incomplete)"});
  EXPECT_EQ(Names(Name(out_, "Talk (incomplete)")),
            (std::set<std::string>{"Talk.ppt", "movie.swf"}))
      << "the held copy's file is gone with Cancel";
  // The presentation's folder and deck are unchanged by the cancelled run.
  EXPECT_EQ(Names(talks_), (std::set<std::string>{"Talk.ppt", "movie.swf"}));
  EXPECT_EQ(ReadWholeFile(Name(talks_, "Talk.ppt")), "deck");
}

// Two movies from different folders whose names differ only in the case of "é": on
// Windows they would be one file in the collection, and one object would show the
// other's movie. Each reaches the collection under a name of its own.
TEST(CollectorOfNamesInOtherCase, BothFilesReachTheCollection) {
#ifdef _WIN32
  // On Windows the disk's names are in the system code page. Elsewhere names are plain bytes, so
  // 1252 is used to spell them.
  const unsigned code_page = SystemLocale().SystemCodePage();  // what the disk's names are in
#else
  const unsigned code_page = 1252;  // names are bytes here
#endif
  // A code page without e acute cannot spell the names; the ASSERT then ends the test rather than
  // testing other names.
  const std::optional<std::string> lower = SystemCodePageConverter().FromUtf8("caf\xC3\xA9", code_page);
  const std::optional<std::string> upper = SystemCodePageConverter().FromUtf8("CAF\xC3\x89", code_page);
  ASSERT_TRUE(lower && upper) << "code page " << code_page << " spells no \"\xC3\xA9\"";
  TempDir dir;
  FileSystem& files = SystemFileSystem();
  const std::string talks = dir.path() + "talks", out = dir.path() + "out";
  for (const char* folder : {"talks", "one", "two", "out"}) files.CreateFolder(dir.path() + folder, nullptr);
  dir.WriteFile(std::string("talks") + kPathSeparator + "Talk.ppt", "deck");
  dir.WriteFile(std::string("one") + kPathSeparator + *lower + ".swf", "first movie");
  dir.WriteFile(std::string("two") + kPathSeparator + *upper + ".swf", "second movie");
  // Two Flash objects name the movies by absolute paths in different folders.
  MediaList list(2);
  list[0].properties.movie = dir.path() + "one" + kPathSeparator + *lower + ".swf";
  list[1].properties.movie = dir.path() + "two" + kPathSeparator + *upper + ".swf";
  for (MediaObject& object : list) object.control = MediaControl::kShockwaveFlash;
  NeedsContext context{files, SystemCodePageConverter(), talks, code_page};
  CheckMediaList(list, context);
  const CollectionPlan plan = PlanCollection(list, {JoinPath(talks, "Talk.ppt", code_page), out, code_page},
                                             files, SystemCodePageConverter());
  RecordingListener listener(files);
  const CollectReport report = Collect(plan, files, listener, {}, code_page);
  ASSERT_EQ(report.outcome, CollectOutcome::kComplete) << report.error;
  const std::string talk = JoinPath(out, "Talk", code_page);
  EXPECT_EQ(ReadWholeFile(JoinPath(talk, *lower + ".swf", code_page)), "first movie");
  // The second name equals the first once upper-cased, so it is numbered before its extension.
  EXPECT_EQ(ReadWholeFile(JoinPath(talk, *upper + " (2).swf", code_page)), "second movie");
  ASSERT_EQ(report.rewrites.size(), 2u);
  // Both movies move beside the copy, so both objects are rewritten; the second is object 1, with
  // the numbered name.
  EXPECT_EQ(report.rewrites[1].object, 1u);
  EXPECT_EQ(report.rewrites[1].movie, std::optional<std::string>(*upper + " (2).swf"));
}

// The collection's folder is named after the presentation, in the chosen folder: when
// that is the folder the presentation is in (or one holding it), the collection goes into
// a free numbered folder, and even "Replace" leaves the original folder and presentation
// alone.
TEST(CollectorBesideTheOwnFolder, ReplacingNeverTakesThePresentationsOwnFolder) {
  // In each case the presentation's folder lies where the collection would go. The chosen target
  // is dir.path(), and the collection must end up in "Talk (2)".
  const struct {
    const char* what;
    const char* own;  // the presentation's folder, below the chosen one
  } cases[] = {
      {"the collection's final name is the presentation's folder", "Talk"},
      {"the collection's incomplete name is the presentation's folder", "Talk (incomplete)"},
      {"the presentation's folder is inside the collection's", "Talk/decks"},
  };
  FileSystem& files = SystemFileSystem();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    TempDir dir;
    std::string own = dir.path() + test.own;
    // The cases are written with '/' and converted to the platform's separator before the folder
    // is created.
    std::replace(own.begin(), own.end(), '/', kPathSeparator);
    ASSERT_TRUE(files.CreateFolder(own, nullptr));
    const std::string deck = JoinPath(own, "Talk.ppt", 1252);
    ASSERT_TRUE(files.WriteWholeFile(deck, "deck", nullptr));
    ASSERT_TRUE(files.WriteWholeFile(JoinPath(own, "movie.swf", 1252), "own movie", nullptr));
    MediaObject flash;
    flash.control = MediaControl::kShockwaveFlash;
    flash.properties.movie = "movie.swf";
    MediaList list = {flash};
    NeedsContext context{files, SystemCodePageConverter(), own, 1252};
    CheckMediaList(list, context);
    const CollectionPlan plan =
        PlanCollection(list, {deck, dir.path(), 1252}, files, SystemCodePageConverter());
    RecordingListener listener(files);
    CollectOptions replace;
    replace.existing = ExistingNames::kReplace;
    const CollectReport report = Collect(plan, files, listener, replace, 1252);
    // The folder, deck and movie are checked before the outcome, so a collection that took the
    // presentation's own folder is reported first.
    EXPECT_TRUE(files.DirectoryExists(own)) << "the presentation's folder was renamed";
    EXPECT_EQ(ReadWholeFile(deck), "deck") << CollectOutcomeName(report.outcome);
    EXPECT_EQ(ReadWholeFile(JoinPath(own, "movie.swf", 1252)), "own movie");
    EXPECT_EQ(report.outcome, CollectOutcome::kComplete) << report.error;
    EXPECT_EQ(report.folder, dir.path() + "Talk (2)");
    EXPECT_EQ(ReadWholeFile(JoinPath(report.folder, "movie.swf", 1252)), "own movie");
  }
}

}  // namespace
