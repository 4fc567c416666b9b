/*
 * Checks that the system file remover deletes a file it is given, and that for a missing file it
 * returns false and fills the error string with the system's reason.
 */
#include "common/ports/file_remover.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

// Treats a path as present when it can be opened for reading, so the check does not go through the
// code under test.
bool Exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(FileRemover, RemovesAFile) {
  TempDir folder;
  const std::string path = folder.WriteFile("Clock3.swf", "FWS");
  std::string error;
  EXPECT_TRUE(SystemFileRemover().RemoveFile(path, &error)) << error;
  EXPECT_FALSE(Exists(path));
}

TEST(FileRemover, AMissingFileIsReportedWithTheSystemsReason) {
  TempDir folder;
  std::string error;
  EXPECT_FALSE(SystemFileRemover().RemoveFile(folder.path() + "Clock3.swf", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
