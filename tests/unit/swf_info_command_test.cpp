/*
 * Runs the tool in-process through RunTool and checks the exit code, standard output and standard
 * error of swf-info and the top-level flags. One sample movie from the test data folder backs the
 * success cases. Missing paths, a folder, the null device and, off Windows, a named pipe back the
 * failure cases. Usage errors and help requests are checked from a table of argument lists and
 * expected codes.
 */
#include "cli/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/tool_system.h"
#include "common/path.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "unit/named_pipe.h"

namespace {

// Every test goes through this wrapper, so the arguments are moved into RunTool together with the
// real system ports, and the result carries code, out and err.
CommandResult Vantorelle(std::vector<std::string> args) {
  return RunTool(std::move(args), RunningSystem());
}

// Built with kPathSeparator so the same path works on both platforms.
const std::string kMovie =
    std::string(VANTORELLE_TEST_DATA) + kPathSeparator + "swf" + kPathSeparator +
    "swfobject__swfobject_test.swf";

}  // namespace

// The JSON is compared byte for byte, so the field order, the integer formatting and the single
// trailing newline are all fixed.
TEST(SwfInfoCommand, JsonHasTheElevenFieldsAsIntegersInOrder) {
  CommandResult result = Vantorelle({"swf-info", "--json", kMovie});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.out,
            "{\"Format\":2,\"FileLength\":8890,\"Version\":6,\"XMin\":0,\"XMax\":300,"
            "\"YMin\":0,\"YMax\":120,\"Width\":300,\"Height\":120,\"FrameRate\":12,"
            "\"FrameCount\":1}\n");
  EXPECT_EQ(result.err, "");
}

// These are the same eleven values as the JSON test, printed as "Name: value" lines.
TEST(SwfInfoCommand, PlainOutputIsOneLinePerField) {
  CommandResult result = Vantorelle({"swf-info", kMovie});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.out,
            "Format: 2\nFileLength: 8890\nVersion: 6\nXMin: 0\nXMax: 300\nYMin: 0\n"
            "YMax: 120\nWidth: 300\nHeight: 120\nFrameRate: 12\nFrameCount: 1\n");
}

TEST(SwfInfoCommand, UnreadableFileExitsOneWithALineNamingIt) {
  // The space in the name checks that the path is reported whole.
  const std::string missing = std::string(VANTORELLE_TEST_DATA) + kPathSeparator + "no such.swf";
  CommandResult result = Vantorelle({"swf-info", "--json", missing});
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
  // If the first newline sits at the last index, err is exactly one line ending in a newline.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

// An empty argument list, a missing file argument, an unknown option and an unknown command each
// count as usage errors.
TEST(SwfInfoCommand, UsageErrorsExit64AndHelpExitsZero) {
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  const Case cases[] = {
      {{}, 64},
      {{"swf-info"}, 64},
      {{"swf-info", "--bogus", kMovie}, 64},
      {{"no-such-command"}, 64},
      {{"--help"}, 0},
      {{"swf-info", "--help"}, 0},
  };
  for (const Case& c : cases) {
    CommandResult result = Vantorelle(c.args);
    std::string joined;
    // The joined arguments are used only to label failure messages.
    for (const std::string& a : c.args) joined += a + " ";
    EXPECT_EQ(result.code, c.code) << joined << result.err;
    if (c.code == 0) {
      // Help output must mention the command it documents.
      EXPECT_NE(result.out.find("swf-info"), std::string::npos) << joined;
    }
  }
}

// A pipe, a device or a folder is refused at once, in the form of any file that cannot
// be opened; a named pipe never makes the tool wait for a writer.
TEST(SwfInfoCommand, WhatIsNotARegularFileIsRefusedAtOnce) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() + "folder.swf");
#ifdef _WIN32
  const std::string device = "NUL";
#else
  const std::string device = "/dev/null";
  // The pipe exists only off Windows, so every later use of it is behind the same guard.
  NamedPipe pipe(dir.path() + "pipe.swf");
  ASSERT_TRUE(pipe.created());
#endif
  std::vector<std::string> paths = {dir.path() + "folder.swf", device};
#ifndef _WIN32
  paths.push_back(pipe.path());
#endif
  for (const std::string& path : paths) {
    CommandResult result = Vantorelle({"swf-info", "--json", path});
    EXPECT_EQ(result.code, 1) << path;
    EXPECT_EQ(result.out, "") << path;
    // The message is checked exactly, including the quoted path, and is the same for each kind of
    // path.
    EXPECT_EQ(result.err, "vantorelle: Cannot open \"" + path + "\": not a regular file\n");
  }
#ifndef _WIN32
  // This confirms that opening the pipe never blocked waiting for a writer.
  EXPECT_FALSE(pipe.waited()) << "swf-info waited for a writer on the named pipe";
#endif
}

TEST(VantorelleCommand, VersionIsOneLineAndExitsZero) {
  CommandResult result = Vantorelle({"--version"});
  EXPECT_EQ(result.code, 0) << result.err;
  const std::string prefix = "vantorelle ";
  // ASSERT stops the test here so the substr below never runs on a short output.
  ASSERT_EQ(result.out.compare(0, prefix.size(), prefix), 0) << result.out;
  const std::string version = result.out.substr(prefix.size());
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  // Only the final newline may fall outside digits and dots, so "1.2.3\n" passes.
  EXPECT_EQ(version.find_first_not_of("0123456789."), version.size() - 1) << version;
  EXPECT_EQ(version.back(), '\n');
  EXPECT_EQ(result.err, "");
}
