/*
 * Tests copying a user's media file into the presentation's folder in two steps, PlanMediaCopy and
 * then BringIntoFolder. MediaCopyOnDisk works on a real temporary disk and covers copying,
 * replacing and refusing. MediaCopyFaults works on a fake file system and covers locked,
 * read-only, failing and aliased files. Both fixtures run the second step only when the first
 * succeeds. The rule checked most closely is that a source which already is the target file,
 * however it is spelled, is marked in_place and is never written.
 */
#include "dialog/preparation/media_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>
#include <string>

#include "common/path.h"
#include "common/ports/file_system.h"
#include "fakes/fake_file_system.h"
#include "support/preparation_fixture.h"

namespace {

// Short name for the separator, used in the detour paths below.
constexpr char kSep = kPathSeparator;

// Paths of the fakes, written the Windows way and given the running system's separator.
std::string P(std::string path) {
  std::replace(path.begin(), path.end(), '\\', kSep);
  return path;
}

// Works on the real disk in the temporary folders of PreparationOnDisk. prep_ is built once for
// each test.
class MediaCopyOnDisk : public PreparationOnDisk {
 protected:
  std::string Write(const std::string& path, const std::string& contents) {
    // Uses EXPECT rather than ASSERT, so a failed write reports its path and the test goes on. The
    // path is returned so a file can be named and made in one step.
    EXPECT_TRUE(SystemFileSystem().WriteWholeFile(path, contents, nullptr)) << path;
    return path;
  }

  // BringIntoFolder runs only after a successful plan, and a refusal from planning is returned as
  // it is. The MediaCopyFaults fixture uses the same helper.
  OkResult Copy(const std::string& source, MediaCopy* plan) {
    OkResult result = PlanMediaCopy(prep_, source, plan);
    if (result.ok()) result = BringIntoFolder(prep_, *plan);
    return result;
  }

  // Counts every name in the folder with the pattern "*". Tests use it to show that no temporary
  // or extra file remains.
  std::size_t EntriesIn(const std::string& folder) {
    return SystemFileSystem().ListDirectory(folder, "*").size();
  }

  Preparation prep_ = Prep();
};

TEST_F(MediaCopyOnDisk, CopiesAFileFromElsewhereUnderItsName) {
  // Seven bytes, including a NUL, a CR LF and a 0x1A byte that a text-mode copy could alter or
  // stop at. Because of the NUL, the length is given explicitly.
  const std::string source = Write(media_ + "movie.swf", std::string("CWS\0\r\n\x1a", 7));
  MediaCopy plan;
  ASSERT_TRUE(Copy(source, &plan).ok());
  EXPECT_FALSE(plan.in_place);
  EXPECT_EQ(plan.media_path, folder_ + "movie.swf");
  EXPECT_EQ(ReadWholeFile(folder_ + "movie.swf"), std::string("CWS\0\r\n\x1a", 7));
  // The source is still there afterwards, so the file was copied, not moved.
  EXPECT_EQ(ReadWholeFile(source), std::string("CWS\0\r\n\x1a", 7));
  EXPECT_EQ(EntriesIn(folder_), 1u) << "a temporary file was left behind";
  EXPECT_TRUE(prompt_.messages().empty());
}

// The same replacement is run once on a writable target and once on a read-only target.
TEST_F(MediaCopyOnDisk, ReplacesAFileOfTheSameNameEvenWhenReadOnly) {
  for (bool read_only : {false, true}) {
    SCOPED_TRACE(read_only ? "read-only" : "writable");
    const std::string source = Write(media_ + "clip.flv", "the new clip");
    const std::string target = Write(folder_ + "clip.flv", "an older clip of the same name");
    if (read_only) {
      // Removes every permission and then adds back only reading for the owner, which leaves the
      // target read-only.
      std::filesystem::permissions(target, std::filesystem::perms::all,
                                   std::filesystem::perm_options::remove);
      std::filesystem::permissions(target, std::filesystem::perms::owner_read,
                                   std::filesystem::perm_options::add);
      // Asserted so that the read-only case really tests a read-only file.
      ASSERT_TRUE(SystemFileSystem().IsReadOnly(target));
    }
    MediaCopy plan;
    ASSERT_TRUE(Copy(source, &plan).ok());
    EXPECT_EQ(ReadWholeFile(target), "the new clip");
    EXPECT_EQ(plan.media_path, target);
    EXPECT_EQ(EntriesIn(folder_), 1u);
    EXPECT_TRUE(prompt_.messages().empty());
  }
}

// The source is the file the copy would replace, spelled in ways that the folder
// comparison may or may not see through. It must never be deleted or truncated, and
// nothing is copied.
TEST_F(MediaCopyOnDisk, LeavesTheSourceInPlaceWhateverItsSpelling) {
  // The user's only copy of the file, already in the presentation's folder.
  const std::string contents = "the user's only copy";
  const std::string target = Write(folder_ + "song.mp3", contents);
  // Says which path the plan should report. kAsTyped keeps the source as it was given. kByTarget
  // expects the target's own path.
  enum Named { kAsTyped, kByTarget };
  struct Spelling {
    const char* how;
    std::string source;
    Named named;
  };
  std::vector<Spelling> spellings = {
      {"exactly as the folder", target, kAsTyped},
  };
  // Leaves the Talks folder through .. and comes back in, so it ends at the same file.
  const std::string detour =
      root_.path() + "Talks" + kSep + ".." + kSep + "Talks" + kSep + "song.mp3";
#ifdef _WIN32
  // On Windows a path in other capitals names the same file.
  std::string capitals = target;
  for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  spellings.push_back({"other capitals", capitals, kAsTyped});
  spellings.push_back({"through ..", detour, kByTarget});
#else
  // Elsewhere, a linked folder and a hard link reach the same file by a different path. The hard
  // link sits in the media folder.
  std::filesystem::create_directory_symlink(folder_, root_.path() + "Link");
  std::filesystem::create_hard_link(target, media_ + "song.mp3");
  spellings.push_back({"through ..", detour, kAsTyped});
  spellings.push_back({"through a linked folder", root_.path() + "Link/song.mp3", kAsTyped});
  spellings.push_back({"a hard link elsewhere", media_ + "song.mp3", kByTarget});
#endif
  for (const Spelling& spelling : spellings) {
    SCOPED_TRACE(spelling.how);
    MediaCopy plan;
    ASSERT_TRUE(Copy(spelling.source, &plan).ok());
    EXPECT_TRUE(plan.in_place);
    // Whichever way it is named, the file keeps its contents and the folder keeps one entry, so
    // nothing was copied over it.
    EXPECT_EQ(plan.media_path, spelling.named == kAsTyped ? spelling.source : target);
    EXPECT_EQ(ReadWholeFile(target), contents);
    EXPECT_EQ(EntriesIn(folder_), 1u);
  }
  EXPECT_TRUE(prompt_.messages().empty());
}

#ifdef _WIN32
// The forward slash is no separator: a source typed with slashes is not cut into a
// folder and a name, so it cannot be copied; the user is told, and the file stays.
TEST_F(MediaCopyOnDisk, ASourceTypedWithForwardSlashesIsRefusedAndKept) {
  const std::string contents = "the user's only copy";
  const std::string source = Write(media_ + "song.mp3", contents);
  std::string slashes = source;
  // Every backslash becomes a forward slash.
  for (char& c : slashes) if (c == '\\') c = '/';
  MediaCopy plan;
  // Refused with one message, the source untouched and nothing added to the folder.
  EXPECT_EQ(Copy(slashes, &plan).outcome, OkOutcome::kRefused);
  EXPECT_EQ(prompt_.messages().size(), 1u);
  EXPECT_EQ(ReadWholeFile(source), contents);
  EXPECT_EQ(EntriesIn(folder_), 0u);
}
#endif

// A missing file, two folders and an empty name are each refused with the same message.
TEST_F(MediaCopyOnDisk, RefusesASourceThatIsNoFile) {
  const std::string cases[] = {media_ + "missing.swf", media_, "", folder_};
  for (const std::string& source : cases) {
    SCOPED_TRACE(source);
    FakePrompt prompt;
    // A new prompt and a new preparation for each case, so each case's single message is counted
    // on its own.
    Preparation prep = PreparationForTests(SystemFileSystem(), templates_, prompt, language_.language(), folder_);
    MediaCopy plan;
    EXPECT_EQ(PlanMediaCopy(prep, source, &plan).outcome, OkOutcome::kRefused);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, "No such file.");
  }
  EXPECT_EQ(EntriesIn(folder_), 0u);
}

// Runs the planning and the copy on the fake file system of PreparationFaults, which can lock
// files, fail writes and alias names.
class MediaCopyFaults : public PreparationFaults {
 protected:
  OkResult Copy(const std::string& source, MediaCopy* plan) {
    OkResult result = PlanMediaCopy(prep_, source, plan);
    if (result.ok()) result = BringIntoFolder(prep_, *plan);
    return result;
  }
};

TEST_F(MediaCopyFaults, AFileThatStaysReadOnlyIsNotReplaced) {
  files_.AddFile(P("D:\\Media\\movie.swf"), "new");
  files_.AddReadOnlyFile(P("C:\\Talks\\movie.swf"), "old");
  // The lock stops the read-only target from being replaced. Its old contents are checked
  // afterwards.
  files_.LockFile(P("C:\\Talks\\movie.swf"));
  MediaCopy plan;
  EXPECT_EQ(Copy(P("D:\\Media\\movie.swf"), &plan).outcome, OkOutcome::kRefused);
  // The part in brackets is the fault text the fixture's fake file system supplies.
  EXPECT_EQ(OnlyMessage(), "Cannot replace <" + P("C:\\Talks\\movie.swf") + "> ([xxx]).");
  EXPECT_EQ(files_.Contents(P("C:\\Talks\\movie.swf")), "old");
}

TEST_F(MediaCopyFaults, AFolderOfTheSameNameIsNotReplaced) {
  files_.AddFile(P("D:\\Media\\movie.swf"), "new");
  // A folder has the target's name, so the copy would have to replace a folder.
  files_.AddDirectory(P("C:\\Talks\\movie.swf"));
  MediaCopy plan;
  EXPECT_EQ(Copy(P("D:\\Media\\movie.swf"), &plan).outcome, OkOutcome::kRefused);
  EXPECT_EQ(OnlyMessage(), "Cannot replace <" + P("C:\\Talks\\movie.swf") + "> ([xxx]).");
}

TEST_F(MediaCopyFaults, AFailedCopyNamesTheFileAndTheFolder) {
  files_.AddFile(P("D:\\Media\\movie.swf"), "new");
  files_.AddFile(P("C:\\Talks\\movie.swf"), "old");
  // Writes to the target fail. The old contents survive, so a failed copy leaves no partial
  // replacement.
  files_.FailWritesTo(P("C:\\Talks\\movie.swf"));
  MediaCopy plan;
  EXPECT_EQ(Copy(P("D:\\Media\\movie.swf"), &plan).outcome, OkOutcome::kRefused);
  EXPECT_EQ(OnlyMessage(),
            "Cannot copy <movie.swf> into <" + P("C:\\Talks\\") + "> ([xxx] [yyy]).");
  EXPECT_EQ(files_.Contents(P("C:\\Talks\\movie.swf")), "old");
}

// Two short-name aliases lead to the same long-named file in the presentation folder.
TEST_F(MediaCopyFaults, ASourceKnownByAShortNameIsLeftAlone) {
  files_.AddFile(P("C:\\Talks\\Presentation movie.swf"), "the user's only copy");
  files_.AddAlias(P("C:\\TALKS~1\\PRESEN~1.SWF"), P("C:\\Talks\\Presentation movie.swf"));
  files_.AddAlias(P("C:\\Talks\\PRESEN~1.SWF"), P("C:\\Talks\\Presentation movie.swf"));
  files_.FailWritesTo(P("C:\\Talks\\PRESEN~1.SWF"));  // any copy would fail loudly
  MediaCopy plan;
  ASSERT_TRUE(Copy(P("C:\\TALKS~1\\PRESEN~1.SWF"), &plan).ok());
  EXPECT_TRUE(plan.in_place);
  // The reported path is the folder's short spelling plus the short file name. It is not the long
  // name.
  EXPECT_EQ(plan.media_path, P("C:\\Talks\\PRESEN~1.SWF"));
  EXPECT_EQ(files_.Contents(P("C:\\Talks\\Presentation movie.swf")), "the user's only copy");
  // Still one file, so no copy was made.
  EXPECT_EQ(files_.file_count(), 1u);
}

// The messages above show the presentation folder as C:\Talks, and here the source is spelled
// C:\talks. Comparing text while ignoring case calls the source in place. The same-directory rule,
// asked of the fake disk, does not.
TEST_F(MediaCopyFaults, TheFolderRuleDecidesWhatIsInPlace) {
  files_.AddFile(P("C:\\talks\\movie.swf"), "x");
  const struct {
    FolderRule rule;
    bool in_place;
  } cases[] = {{FolderRule::kTextIgnoringCase, true}, {FolderRule::kSameDirectory, false}};
  for (const auto& test : cases) {
    // The rule is changed on the shared prep_ before each planning.
    prep_.folder_rule = test.rule;
    MediaCopy plan;
    ASSERT_TRUE(PlanMediaCopy(prep_, P("C:\\talks\\movie.swf"), &plan).ok());
    EXPECT_EQ(plan.in_place, test.in_place);
  }
}

}  // namespace
