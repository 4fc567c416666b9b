#include "common/ports/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/path.h"
#include "support/temp_dir.h"

namespace {

std::string ReadAll(InputFile& file, std::size_t chunk) {
  std::string data;
  std::vector<char> buffer(chunk);
  while (std::size_t n = file.Read(buffer.data(), buffer.size())) data.append(buffer.data(), n);
  return data;
}

std::string WithoutSeparator(const std::string& folder) {
  return folder.substr(0, folder.size() - 1);
}

using Names = std::set<std::string>;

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

TEST(FileSystem, OpenReadOfAFolderFails) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() + "folder");
  std::string error;
  EXPECT_EQ(SystemFileSystem().OpenRead(dir.path() + "folder", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(FileSystem, OpenReadReadsBackEveryByte) {
  TempDir dir;
  std::string contents("CWS\0\r\n\xff\x1a", 9);
  for (int i = 0; i < 20000; ++i) contents += static_cast<char>(i * 7);
  const std::string path = dir.WriteFile("movie.swf", contents);

  for (std::size_t chunk : {std::size_t{1} << 16, std::size_t{4093}}) {
    std::string error;
    std::unique_ptr<InputFile> file = SystemFileSystem().OpenRead(path, &error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(ReadAll(*file, chunk), contents) << "chunk " << chunk;
    char more;
    EXPECT_EQ(file->Read(&more, 1), 0u);
    EXPECT_EQ(file->error(), "");
  }
}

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
  const std::vector<DirectoryEntry> entries =
      SystemFileSystem().ListDirectory(WithoutSeparator(dir_.path()), "*.ocx");
  EXPECT_EQ(NamesOf(entries), (Names{"Flash10c.ocx", "Flash9.OCX"}));
}

TEST(FileSystem, ListDirectoryOfAMissingFolderIsEmpty) {
  TempDir dir;
  EXPECT_TRUE(SystemFileSystem().ListDirectory(dir.path() + "missing", "*.*").empty());
}

TEST(FileSystem, DirectoryExistsOnlyForFolders) {
  TempDir dir;
  const std::string file = dir.WriteFile("file.txt", "x");
  FileSystem& file_system = SystemFileSystem();
  EXPECT_TRUE(file_system.DirectoryExists(dir.path()));
  EXPECT_TRUE(file_system.DirectoryExists(WithoutSeparator(dir.path())));
  EXPECT_FALSE(file_system.DirectoryExists(file));
  EXPECT_FALSE(file_system.DirectoryExists(dir.path() + "missing"));
}

TEST(FileSystem, ModuleFolderIsAnExistingFolderEndingWithTheSeparator) {
  FileSystem& file_system = SystemFileSystem();
  const std::string folder = file_system.ModuleFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), kPathSeparator);
  EXPECT_TRUE(file_system.DirectoryExists(folder)) << folder;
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
