/*
 * Exercises the system file system adapter against real files in a temporary folder: reading,
 * listing with Windows-style wildcards, existence and read-only checks, copying with and without
 * progress, renaming, whole-file writes, folder creation, same-file detection and the well-known
 * folders. Most tests create their files through TempDir, call SystemFileSystem() and check both
 * the result and the error text. Many then list the folder again to prove that a failed or
 * cancelled operation left no stray file and no damaged target. The NotRegularFiles fixture shares
 * a folder, a device and, off Windows, a named pipe across three readers, and FileSystemListing
 * shares one fixed set of names across the listing tests.
 */
#include "common/ports/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/path.h"
#include "common/language_reader.h"
#include "support/temp_dir.h"
#include "unit/named_pipe.h"

namespace {

// Calls Read with a buffer of `chunk` bytes and appends each count until Read returns 0. For the
// 20009-byte file read in chunks of 4093, that is four full reads, one of 3637 bytes, then the 0
// that ends the loop.
std::string ReadAll(InputFile& file, std::size_t chunk) {
  std::string data;
  std::vector<char> buffer(chunk);
  while (std::size_t n = file.Read(buffer.data(), buffer.size())) data.append(buffer.data(), n);
  return data;
}

// Drops the last character. It expects an argument ending in one separator, as dir.path() does, so
// the same folder can be passed in its bare spelling.
std::string WithoutSeparator(const std::string& folder) {
  return folder.substr(0, folder.size() - 1);
}

using Names = std::set<std::string>;

// Collects the names into a set, so comparisons ignore the order of the listing and any repeated
// name collapses to one.
Names NamesOf(const std::vector<DirectoryEntry>& entries) {
  Names names;
  for (const DirectoryEntry& entry : entries) names.insert(entry.name);
  return names;
}

TEST(FileSystem, OpenReadOfAMissingFileFailsWithTheReason) {
  TempDir dir;
  std::string error;
  EXPECT_EQ(SystemFileSystem().OpenRead(dir.path() + "missing.swf", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

// A folder path must be refused by OpenRead itself, not only on a later Read.
TEST(FileSystem, OpenReadOfAFolderFails) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() + "folder");
  std::string error;
  EXPECT_EQ(SystemFileSystem().OpenRead(dir.path() + "folder", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(FileSystem, OpenReadReadsBackEveryByte) {
  TempDir dir;
  // The explicit length keeps the NUL bytes in the string, and the CR LF, 0xFF and 0x1A bytes
  // would come back changed under any text-mode translation.
  std::string contents("CWS\0\r\n\xff\x1a", 9);
  // Because 7 is odd, i * 7 truncated to a char cycles through all 256 byte values, making the
  // file 20009 bytes long.
  for (int i = 0; i < 20000; ++i) contents += static_cast<char>(i * 7);
  const std::string path = dir.WriteFile("movie.swf", contents);

  // One buffer is larger than the whole file, and the other, 4093 bytes, does not divide 20009, so
  // the last Read returns a partial count.
  for (std::size_t chunk : {std::size_t{1} << 16, std::size_t{4093}}) {
    std::string error;
    std::unique_ptr<InputFile> file = SystemFileSystem().OpenRead(path, &error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(ReadAll(*file, chunk), contents) << "chunk " << chunk;
    // After the end, a further Read still returns 0 and error() stays empty, so end of file is not
    // reported as an error.
    char more;
    EXPECT_EQ(file->Read(&more, 1), 0u);
    EXPECT_EQ(file->error(), "");
  }
}

// What the readers of user-named files must refuse at once: a folder, a device and,
// where the file system has them, a named pipe, whose open would wait for a writer.
class NotRegularFiles : public ::testing::Test {
 protected:
  // The folder carries a .swf name, so only its kind, not its extension, can make the readers
  // refuse it.
  NotRegularFiles() { std::filesystem::create_directory(dir_.path() + "folder.swf"); }

  struct Case {
    const char* what;
    std::string path;
  };
  // On Windows the device is NUL and no pipe is offered. Elsewhere the pipe must have been made
  // when pipe_ was built; that is checked as a non-fatal expectation so the other cases still run.
  std::vector<Case> Cases() {
#ifdef _WIN32
    return {{"folder", dir_.path() + "folder.swf"}, {"device", "NUL"}};
#else
    EXPECT_TRUE(pipe_.created());
    return {{"folder", dir_.path() + "folder.swf"}, {"device", "/dev/null"},
            {"named pipe", pipe_.path()}};
#endif
  }

  // Runs after each test body and fails it if any reader blocked while opening the pipe, which a
  // blocking open does until a writer appears.
  void TearDown() override {
#ifndef _WIN32
    EXPECT_FALSE(pipe_.waited()) << "a reader waited for a writer on the named pipe";
#endif
  }

  // Declared before pipe_ because members are initialised in declaration order, and pipe_ is built
  // from this folder's path.
  TempDir dir_;
#ifndef _WIN32
  NamedPipe pipe_{dir_.path() + "pipe.swf"};
#endif
};

TEST_F(NotRegularFiles, OpenReadRefusesThemWithTheReason) {
  for (const Case& test : Cases()) {
    SCOPED_TRACE(test.what);
    std::string error;
    EXPECT_EQ(SystemFileSystem().OpenRead(test.path, &error), nullptr);
    // Every kind must give exactly this text, not the system's own message.
    EXPECT_EQ(error, "not a regular file");
  }
}

TEST_F(NotRegularFiles, CopyReplacingRefusesThemAsSourcesAndKeepsTheTarget) {
  const std::string kept = dir_.WriteFile("kept.swf", "old");
  for (const Case& test : Cases()) {
    SCOPED_TRACE(test.what);
    std::string error;
    // A refused source is reported as a reading failure before anything is written, so the target
    // keeps "old".
    EXPECT_EQ(SystemFileSystem().CopyReplacing(test.path, kept, &error), CopyError::kReading);
    EXPECT_EQ(error, "not a regular file");
    EXPECT_EQ(ReadWholeFile(kept), "old");
  }
}

TEST_F(NotRegularFiles, ALanguageReaderReadsThemAsEmpty) {
  for (const Case& test : Cases()) {
    SCOPED_TRACE(test.what);
    // A language file that is not a regular file reads as empty text instead of failing or
    // blocking.
    EXPECT_EQ(LanguageReader(SystemFileSystem(), test.path).GetText("Common", "Message"), "");
  }
}

// Six files and one folder, Flash10, with mixed case, no extension (README), brackets ([1].ini)
// and two dots (install.ocx.log) in their names, for the wildcard cases below.
class FileSystemListing : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"Flash10c.ocx", "Flash9.OCX", "FlashUtil.exe", "README", "[1].ini", "install.ocx.log"})
      dir_.WriteFile(name, "x");
    std::filesystem::create_directory(dir_.path() + "Flash10");
  }

  std::vector<DirectoryEntry> List(const std::string& pattern) {
    return SystemFileSystem().ListDirectory(dir_.path(), pattern);
  }

  TempDir dir_;
};

// As with Windows wildcards, "*.*" also matches README and the folder, which have no dot. A
// pattern must reach the end of the name, so "*.ocx" skips install.ocx.log. "?" stands for exactly
// one character, so "flash?.ocx" skips Flash10c.ocx, and brackets are taken literally.
TEST_F(FileSystemListing, MatchesTheWindowsWildcardsWithoutRegardToCase) {
  const struct {
    const char* pattern;
    Names expected;
  } cases[] = {
      {"*.*",
       {"Flash10c.ocx", "Flash9.OCX", "FlashUtil.exe", "README", "[1].ini", "install.ocx.log",
        "Flash10"}},
      {"*",
       {"Flash10c.ocx", "Flash9.OCX", "FlashUtil.exe", "README", "[1].ini", "install.ocx.log",
        "Flash10"}},
      {"*.ocx", {"Flash10c.ocx", "Flash9.OCX"}},
      {"*.OCX", {"Flash10c.ocx", "Flash9.OCX"}},
      {"flash?.ocx", {"Flash9.OCX"}},
      {"Flash*", {"Flash10c.ocx", "Flash9.OCX", "FlashUtil.exe", "Flash10"}},
      {"[1].ini", {"[1].ini"}},
      {"*.ini", {"[1].ini"}},
      {"*.swf", {}},
  };
  for (const auto& test : cases)
    EXPECT_EQ(NamesOf(List(test.pattern)), test.expected) << test.pattern;
}

TEST_F(FileSystemListing, TellsDirectoriesFromFiles) {
  for (const DirectoryEntry& entry : List("*.*"))
    EXPECT_EQ(entry.is_directory, entry.name == "Flash10") << entry.name;
}

TEST_F(FileSystemListing, TakesTheFolderWithOrWithoutItsSeparator) {
  // The bare folder spelling must list the same entries as the one ending in a separator.
  const std::vector<DirectoryEntry> entries =
      SystemFileSystem().ListDirectory(WithoutSeparator(dir_.path()), "*.ocx");
  EXPECT_EQ(NamesOf(entries), (Names{"Flash10c.ocx", "Flash9.OCX"}));
}

TEST(FileSystem, ListDirectoryOfAMissingFolderIsEmpty) {
  TempDir dir;
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(SystemFileSystem().ListDirectory(dir.path() + "missing", "*.*").empty());
}

TEST(FileSystem, DirectoryExistsOnlyForFolders) {
  TempDir dir;
  const std::string file = dir.WriteFile("file.txt", "x");
  FileSystem& file_system = SystemFileSystem();
  // A folder is found in both spellings, with and without its trailing separator.
  EXPECT_TRUE(file_system.DirectoryExists(dir.path()));
  EXPECT_TRUE(file_system.DirectoryExists(WithoutSeparator(dir.path())));
  EXPECT_FALSE(file_system.DirectoryExists(file));
  EXPECT_FALSE(file_system.DirectoryExists(dir.path() + "missing"));
}

TEST(FileSystem, FileExistsOnlyForFiles) {
  TempDir dir;
  FileSystem& file_system = SystemFileSystem();
  EXPECT_TRUE(file_system.FileExists(dir.WriteFile("file.txt", "")));
  // A folder is never a file, whichever spelling is used.
  EXPECT_FALSE(file_system.FileExists(dir.path()));
  EXPECT_FALSE(file_system.FileExists(WithoutSeparator(dir.path())));
  EXPECT_FALSE(file_system.FileExists(dir.path() + "missing.txt"));
}

// Removes every write permission bit through std::filesystem, which is how these tests mark a file
// read-only for the adapter.
void MakeReadOnly(const std::string& path) {
  namespace fs = std::filesystem;
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

TEST(FileSystem, ReadOnlyIsToldAndCleared) {
  TempDir dir;
  FileSystem& file_system = SystemFileSystem();
  const std::string path = dir.WriteFile("locked.swf", "x");
  EXPECT_FALSE(file_system.IsReadOnly(path));
  MakeReadOnly(path);
  EXPECT_TRUE(file_system.IsReadOnly(path));
  std::string error;
  EXPECT_TRUE(file_system.ClearReadOnly(path, &error)) << error;
  EXPECT_FALSE(file_system.IsReadOnly(path));
  // A missing file is not read-only, and clearing its mark fails with a reason.
  EXPECT_FALSE(file_system.IsReadOnly(dir.path() + "missing.swf"));
  EXPECT_FALSE(file_system.ClearReadOnly(dir.path() + "missing.swf", &error));
  EXPECT_FALSE(error.empty());
}

// More than the copy's buffer, and not a multiple of it.
std::string LargeContents() {
  // 3 MiB plus 17 bytes. The i >> 11 term changes the pattern every 2048 bytes, so a chunk written
  // at the wrong offset would differ. For example, byte 2048 is (268288 ^ 1) truncated to a char,
  // which is 1.
  std::string contents((std::size_t{3} << 20) + 17, '\0');
  for (std::size_t i = 0; i < contents.size(); ++i)
    contents[i] = static_cast<char>((i * 131) ^ (i >> 11));
  return contents;
}

TEST(FileSystem, CopyReplacingCopiesEveryByteAndLeavesNothingElse) {
  TempDir dir;
  FileSystem& file_system = SystemFileSystem();
  const std::string contents = LargeContents();
  const std::string source = dir.WriteFile("source.flv", contents);
  // The first pass creates the target. The second pass first writes a shorter file there, so a
  // copy that failed to truncate the target would leave a stale tail.
  for (const char* before : {static_cast<const char*>(nullptr), "an older, shorter file"}) {
    SCOPED_TRACE(before ? "replacing" : "new");
    const std::string target = dir.path() + "target.flv";
    if (before) dir.WriteFile("target.flv", before);
    std::string error;
    EXPECT_EQ(file_system.CopyReplacing(source, target, &error), CopyError::kNone) << error;
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both multi-megabyte
    // strings.
    EXPECT_TRUE(ReadWholeFile(target) == contents);
    EXPECT_TRUE(ReadWholeFile(source) == contents);
    // Exactly the two names remain, so any intermediate file the copy used is gone.
    EXPECT_EQ(NamesOf(file_system.ListDirectory(dir.path(), "*")),
              (Names{"source.flv", "target.flv"}));
  }
}

// The error kind tells the stage. Source problems are kReading. A target that cannot be created in
// a missing folder is kWriting. An existing target that cannot be replaced, being read-only or a
// folder, is kReplacing.
TEST(FileSystem, CopyReplacingTellsWhereItFailedAndKeepsTheTarget) {
  TempDir dir;
  FileSystem& file_system = SystemFileSystem();
  const std::string source = dir.WriteFile("source.mp3", "new");
  const std::string kept = dir.WriteFile("kept.mp3", "old");
  const std::string locked = dir.WriteFile("locked.mp3", "old");
  MakeReadOnly(locked);
  std::filesystem::create_directory(dir.path() + "folder.mp3");
  const struct {
    const char* what;
    std::string source;
    std::string target;
    CopyError expected;
  } cases[] = {
      {"missing source", dir.path() + "missing.mp3", kept, CopyError::kReading},
      {"folder as source", WithoutSeparator(dir.path()), kept, CopyError::kReading},
      {"missing target folder", source, dir.path() + "missing" + kPathSeparator + "x.mp3",
       CopyError::kWriting},
      {"read-only target", source, locked, CopyError::kReplacing},
      {"folder as target", source, dir.path() + "folder.mp3", CopyError::kReplacing},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    std::string error;
    EXPECT_EQ(file_system.CopyReplacing(test.source, test.target, &error), test.expected);
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(ReadWholeFile(kept), "old");
  EXPECT_EQ(ReadWholeFile(locked), "old");
  EXPECT_EQ(NamesOf(file_system.ListDirectory(dir.path(), "*")),
            (Names{"source.mp3", "kept.mp3", "locked.mp3", "folder.mp3"}));
  // Restores write permission on locked before the test ends; a null error pointer is accepted.
  file_system.ClearReadOnly(locked, nullptr);
}

TEST(FileSystem, CopyReplacingAFileWithItselfKeepsItsData) {
  TempDir dir;
  FileSystem& file_system = SystemFileSystem();
  std::filesystem::create_directory(dir.path() + "sub");
  const std::string path = dir.WriteFile("movie.swf", "the only copy");
  const std::string detour =
      dir.path() + "sub" + kPathSeparator + ".." + kPathSeparator + "movie.swf";
  // Copying a file onto itself, named directly or through sub/.., must succeed without truncating
  // the only copy.
  for (const std::string& source : {path, detour}) {
    EXPECT_EQ(file_system.CopyReplacing(source, path, nullptr), CopyError::kNone) << source;
    EXPECT_EQ(ReadWholeFile(path), "the only copy");
  }
}

// Records every chunk's count, and stops once `stop_after` bytes are written.
class RecordedProgress : public CopyProgress {
 public:
  // With the default of UINT64_MAX, Continue returns true for every count below that maximum, so
  // the copy is never stopped.
  explicit RecordedProgress(std::uint64_t stop_after = UINT64_MAX) : stop_after_(stop_after) {}
  // Records the running total, then asks to stop once it reaches stop_after_. With 1, the first
  // call with any bytes written returns false.
  bool Continue(std::uint64_t bytes_written) override {
    seen.push_back(bytes_written);
    return bytes_written < stop_after_;
  }
  std::vector<std::uint64_t> seen;

 private:
  std::uint64_t stop_after_;
};

// Several chunks of any of the adapters' copies.
std::string SeveralChunks() {
  // 40 MiB, with every 4096th byte set to its page index truncated to a char and the rest zero.
  // For example, byte 8192 is 2, and page 256 wraps back to 0.
  std::string data(40u << 20, '\0');
  for (std::size_t i = 0; i < data.size(); i += 4096) data[i] = static_cast<char>(i >> 12);
  return data;
}

TEST(FileSystem, CopyInChunksTellsItsProgressUpToTheWholeFile) {
  TempDir dir;
  const std::string data = SeveralChunks();
  const std::string source = dir.WriteFile("video.flv", data);
  RecordedProgress progress;
  std::string error;
  ASSERT_EQ(SystemFileSystem().CopyInChunks(source, dir.path() + "copy.flv", progress, &error),
            CopyError::kNone) << error;
  EXPECT_EQ(ReadWholeFile(dir.path() + "copy.flv"), data);
  ASSERT_GE(progress.seen.size(), 2u) << "a large copy is told in more than one chunk";
  // The reported totals never decrease, and the last one equals the full 41943040 bytes.
  EXPECT_TRUE(std::is_sorted(progress.seen.begin(), progress.seen.end()));
  EXPECT_EQ(progress.seen.back(), data.size());
}

TEST(FileSystem, CopyInChunksStoppedPartWayLeavesNoFileAndKeepsTheTarget) {
  TempDir dir;
  const std::string source = dir.WriteFile("video.flv", SeveralChunks());
  for (bool target_there : {false, true}) {
    SCOPED_TRACE(target_there ? "replacing a file" : "new file");
    const std::string target = dir.path() + "copy.flv";
    if (target_there) dir.WriteFile("copy.flv", "old");
    // Stops after the first reported chunk.
    RecordedProgress progress(1);
    EXPECT_EQ(SystemFileSystem().CopyInChunks(source, target, progress, nullptr),
              CopyError::kCancelled);
    // The copy must not call Continue again after it returned false.
    EXPECT_EQ(progress.seen.size(), 1u) << "nothing more is copied once it is stopped";
    // A cancelled copy leaves the target as it was: absent if it was absent, otherwise still
    // holding "old".
    EXPECT_EQ(SystemFileSystem().FileExists(target), target_there);
    if (target_there) {
      EXPECT_EQ(ReadWholeFile(target), "old");
    }
    const Names expected = target_there ? Names{"video.flv", "copy.flv"} : Names{"video.flv"};
    EXPECT_EQ(NamesOf(SystemFileSystem().ListDirectory(dir.path(), "*")), expected);
  }
}

TEST(FileSystem, FileSizeOfFilesOnly) {
  TempDir dir;
  const std::string file = dir.WriteFile("clip.flv", std::string(5000, 'x'));
  // An empty file gives 0, which stays distinct from the nullopt given for a missing path or a
  // folder.
  EXPECT_EQ(SystemFileSystem().FileSize(file), std::optional<std::uint64_t>(5000));
  EXPECT_EQ(SystemFileSystem().FileSize(dir.WriteFile("empty.txt", "")),
            std::optional<std::uint64_t>(0));
  EXPECT_EQ(SystemFileSystem().FileSize(dir.path() + "missing.flv"), std::nullopt);
  EXPECT_EQ(SystemFileSystem().FileSize(WithoutSeparator(dir.path())), std::nullopt);
}

TEST(FileSystem, RenameFolderMovesItsContentsAndNeverReplaces) {
  TempDir dir;
  FileSystem& files = SystemFileSystem();
  const std::string from = dir.path() + "Talk (incomplete)";
  ASSERT_TRUE(files.CreateFolder(from + kPathSeparator + "media", nullptr));
  dir.WriteFile("Talk (incomplete)" + std::string(1, kPathSeparator) + "Talk.ppt", "deck");
  ASSERT_TRUE(files.CreateFolder(dir.path() + "empty", nullptr));
  dir.WriteFile("file", "kept");
  // Renaming onto an existing empty folder or file is refused, and the source keeps its contents.
  for (const char* taken : {"empty", "file"}) {
    SCOPED_TRACE(taken);
    std::string error;
    EXPECT_FALSE(files.RenameFolder(from, dir.path() + taken, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(files.FileExists(from + kPathSeparator + "Talk.ppt"));
  }
  // The names that were already taken are left untouched.
  EXPECT_EQ(ReadWholeFile(dir.path() + "file"), "kept");
  EXPECT_TRUE(files.ListDirectory(dir.path() + "empty", "*").empty());
  std::string error;
  ASSERT_TRUE(files.RenameFolder(from, dir.path() + "Talk", &error)) << error;
  EXPECT_FALSE(files.DirectoryExists(from));
  EXPECT_EQ(ReadWholeFile(dir.path() + "Talk" + kPathSeparator + "Talk.ppt"), "deck");
  EXPECT_TRUE(files.DirectoryExists(dir.path() + "Talk" + kPathSeparator + "media"));
  // A missing source folder cannot be renamed.
  EXPECT_FALSE(files.RenameFolder(dir.path() + "missing", dir.path() + "other", nullptr));
}

TEST(FileSystem, WriteWholeFileWritesOrLeavesTheOldFileWhole) {
  TempDir dir;
  FileSystem& file_system = SystemFileSystem();
  const std::string path = dir.path() + "Text001.txt";
  // A byte order mark, CR LF and a NUL, 11 bytes in all, must be written unchanged.
  const std::string contents("\xEF\xBB\xBFHello\r\n\0", 11);
  std::string error;
  EXPECT_TRUE(file_system.WriteWholeFile(path, contents, &error)) << error;
  EXPECT_EQ(ReadWholeFile(path), contents);
  // A shorter second write proves the file is truncated, not overwritten in place.
  EXPECT_TRUE(file_system.WriteWholeFile(path, "shorter", &error)) << error;
  EXPECT_EQ(ReadWholeFile(path), "shorter");
  MakeReadOnly(path);
  // A read-only target refuses the write, and the old contents stay whole.
  EXPECT_FALSE(file_system.WriteWholeFile(path, "refused", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadWholeFile(path), "shorter");
  file_system.ClearReadOnly(path, nullptr);
  // A missing parent folder makes the write fail; the listing that follows proves no partial file
  // was left anywhere.
  EXPECT_FALSE(file_system.WriteWholeFile(dir.path() + "missing" + kPathSeparator + "x.txt", "",
                                          &error));
  EXPECT_EQ(NamesOf(file_system.ListDirectory(dir.path(), "*")), (Names{"Text001.txt"}));
}

TEST(FileSystem, CreateFolderMakesTheMissingParents) {
  TempDir dir, current;
  FileSystem& file_system = SystemFileSystem();
  const std::string nested = dir.path() + "a" + kPathSeparator + "b" + kPathSeparator + "Images001";
  // The drive's "C:" is no parent to make: made relative, it would land in the current
  // folder, which may be the presentation's.
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(current.path());
  std::string error;
  const bool created = file_system.CreateFolder(nested, &error);
  std::filesystem::current_path(was);
  EXPECT_TRUE(created) << error;
  EXPECT_TRUE(file_system.ListDirectory(current.path(), "*").empty());
  EXPECT_TRUE(file_system.DirectoryExists(nested));
  // A path ending in a separator for a folder that already exists still succeeds.
  EXPECT_TRUE(file_system.CreateFolder(nested + kPathSeparator, &error)) << "already there";
  const std::string file = dir.WriteFile("Images002", "");
  // A file already at the path makes creating a folder there fail.
  EXPECT_FALSE(file_system.CreateFolder(file, &error));
  EXPECT_FALSE(error.empty());
}

TEST(FileSystem, IsSameFileSeesThroughSpellingsButNotEqualContents) {
  TempDir dir;
  FileSystem& file_system = SystemFileSystem();
  std::filesystem::create_directory(dir.path() + "sub");
  const std::string path = dir.WriteFile("song.mp3", "same bytes");
  const std::string twin = dir.WriteFile("twin.mp3", "same bytes");
  const char sep = kPathSeparator;
  // Different spellings of one file must match, including ".." detours and a folder with or
  // without its trailing separator.
  std::vector<std::pair<std::string, std::string>> same = {
      {path, path},
      {path, dir.path() + "sub" + sep + ".." + sep + "song.mp3"},
      {dir.path(), WithoutSeparator(dir.path())},
  };
#ifdef _WIN32
  std::string capitals = path;
  for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string slashes = path;
  std::replace(slashes.begin(), slashes.end(), '\\', '/');
  same.push_back({path, capitals});
  same.push_back({path, slashes});
#else
  std::filesystem::create_hard_link(path, dir.path() + "hard.mp3");
  std::filesystem::create_symlink(path, dir.path() + "soft.mp3");
  same.push_back({path, dir.path() + "hard.mp3"});
  same.push_back({path, dir.path() + "soft.mp3"});
#endif
  for (const auto& [a, b] : same) EXPECT_TRUE(file_system.IsSameFile(a, b)) << a << " / " << b;

  // Equal contents, a missing path, two identical missing paths, and a file against its folder
  // must all count as different.
  const std::pair<std::string, std::string> different[] = {
      {path, twin},
      {path, dir.path() + "missing.mp3"},
      {dir.path() + "missing.mp3", dir.path() + "missing.mp3"},
      {path, dir.path()},
  };
  for (const auto& [a, b] : different)
    EXPECT_FALSE(file_system.IsSameFile(a, b)) << a << " / " << b;
}

TEST(FileSystem, ModuleFolderIsAnExistingFolderEndingWithTheSeparator) {
  FileSystem& file_system = SystemFileSystem();
  const std::string folder = file_system.ModuleFolder();
  ASSERT_FALSE(folder.empty());
  // The module folder ends with the separator and exists.
  EXPECT_EQ(folder.back(), kPathSeparator);
  EXPECT_TRUE(file_system.DirectoryExists(folder)) << folder;
}

TEST(FileSystem, CurrentFolderIsTheFolderThatDotNames) {
  FileSystem& file_system = SystemFileSystem();
  const std::string folder = file_system.CurrentFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), kPathSeparator);
  // The current folder ends with the separator and names the same folder as ".".
  EXPECT_TRUE(file_system.IsSameFile(folder, ".")) << folder;
}

TEST(FileSystem, WindowsFolderIsAnExistingFolderWithoutTrailingSeparator) {
  FileSystem& file_system = SystemFileSystem();
  const std::string folder = file_system.WindowsFolder();
#ifdef _WIN32
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), kPathSeparator);
  EXPECT_TRUE(file_system.DirectoryExists(folder)) << folder;
  EXPECT_TRUE(file_system.DirectoryExists(folder + "\\System32")) << folder;
#else
  EXPECT_EQ(folder, "");
#endif
}

}  // namespace
