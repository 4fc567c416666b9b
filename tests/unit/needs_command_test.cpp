/*
 * Drives the needs command end to end through RunTool, over fake files, templates, registry,
 * locale, converter and random sources, for Shockwave Flash and Windows Media Player controls.
 * Each test builds an argument list, often with the Flash helper, runs it, and compares the exit
 * code with the tab-separated lines or the JSON object the command prints. The fixture's fake
 * files outlive single runs within a test, so changing the current folder between runs changes how
 * later runs resolve a missing or relative folder.
 */
#include "cli/needs_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/tool_system.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_random.h"
#include "fakes/fake_registry.h"
#include "fakes/fake_template_store.h"
#include "support/preparation_fixture.h"
#include "support/tool_run.h"

namespace {

using Json = nlohmann::ordered_json;

std::string P(const std::string& path) { return WithSystemSeparators(path); }

// A presentation folder C:\Talks\ with an FLV player and its video, and a movie in
// D:\Media\ outside it.
class NeedsCommand : public ::testing::Test {
 protected:
  NeedsCommand() {
    files_.AddDirectory(P("C:\\Talks"));
    files_.AddDirectory(P("D:\\Media"));
    files_.AddFile(P("C:\\Talks\\FLVPlayer.swf"), "player");
    files_.AddFile(P("C:\\Talks\\clip.flv"), "clip");
    // The name is stored as single bytes, while the JSON test expects the two-byte UTF-8 spelling
    // of the same name, so the command converts names before printing them.
    files_.AddFile(P("C:\\Talks\\\xE9t\xE9.flv"), "summer");
    files_.AddFile(P("D:\\Media\\talk.wmv"), "talk");
  }

  CommandResult Run(std::vector<std::string> args) {
    // A new ToolSystem is built for every run, and it wraps the fixture's fakes, so changes made
    // to files_ between runs are seen by the next run.
    ToolSystem system{files_, templates_, registry_, locale_, converter_, random_};
    return RunTool(std::move(args), system);
  }

  // Base=. makes the base folder the presentation folder itself, which is why the JSON test
  // reports base_folder equal to folder.
  std::vector<std::string> Flash(const std::string& movie) {
    return {"needs", "--class", "ShockwaveFlash.ShockwaveFlash.1", "--property", "Movie=" + movie,
            "--property", "Base=.", "--folder", P("C:\\Talks")};
  }

  FakeFileSystem files_;
  FakeTemplateStore templates_;
  FakeRegistry registry_;
  FakeLocale locale_;
  FakeCodePageConverter converter_;
  FakeRandom random_;
};

TEST_F(NeedsCommand, PrintsALineAFileAndSucceedsWhenAllAreFound) {
  const CommandResult all = Run(Flash("FLVPlayer.swf?file=clip.flv"));
  EXPECT_EQ(all.code, kExitOk);
  // One line per file: state, role and the name as written, joined by tabs. The movie comes first,
  // then the media named by its query.
  EXPECT_EQ(all.out, "found\tmovie\tFLVPlayer.swf\nfound\tmedia\tclip.flv\n");
  EXPECT_EQ(all.err, "");

  // A path that climbs out through ".." is refused with the reason parent-folder, which alone
  // makes the exit code kExitNotAllFound, and the unknown variable x adds no line.
  const CommandResult missing = Run(Flash("FLVPlayer.swf?file=../clip.flv&x=1"));
  EXPECT_EQ(missing.code, kExitNotAllFound);
  EXPECT_EQ(missing.out, "found\tmovie\tFLVPlayer.swf\nrefused\tmedia\t../clip.flv\tparent-folder\n");

  // With no --folder, the current folder stands in as the presentation folder.
  files_.set_current_folder(P("C:\\Talks\\"));
  const CommandResult here = Run({"needs", "--class", "ShockwaveFlash.ShockwaveFlash.1",
                                  "--property", "Movie=FLVPlayer.swf?file=clip.flv"});
  EXPECT_EQ(here.code, kExitOk);
  EXPECT_EQ(here.out, all.out);
  files_.set_current_folder(P("C:\\"));
  // The relative folder "Talks" is resolved against the current folder C:\, and the absolute movie
  // path inside it is then printed relative to it as clip.flv.
  const CommandResult below = Run({"needs", "--class", "ShockwaveFlash.ShockwaveFlash.1",
                                   "--property", "Movie=C:\\Talks\\clip.flv", "--folder", "Talks"});
  EXPECT_EQ(below.code, kExitOk);
  EXPECT_EQ(below.out, "found\tmovie\tclip.flv\n");

  std::vector<std::string> embedded = Flash("FLVPlayer.swf?file=gone.flv");
  // With embedmovie=true no movie line is printed, only the media. The name is lowercase here and
  // EmbedMovie elsewhere, so property names are matched whatever their case.
  embedded.insert(embedded.end(), {"--property", "embedmovie=true"});
  const CommandResult gone = Run(embedded);
  EXPECT_EQ(gone.code, kExitNotAllFound);
  EXPECT_EQ(gone.out, "missing\tmedia\tgone.flv\n");
}

TEST_F(NeedsCommand, PrintsOneJsonObjectInUtf8) {
  std::vector<std::string> args = Flash("FLVPlayer.swf?file=%E9t%E9.flv");
  args.push_back("--json");
  const CommandResult result = Run(args);
  EXPECT_EQ(result.code, kExitOk);
  // The folder was passed without a trailing separator but is reported with one. The escaped query
  // value is reported decoded in "written", "path" and "from_base".
  const Json expected = {
      {"control", "shockwave-flash"},
      {"folder", P("C:\\Talks\\")},
      {"player", "FLVPlayer.swf"},
      {"base_folder", P("C:\\Talks\\")},
      {"base_outside", false},
      {"all_found", true},
      {"files",
       {{{"role", "movie"}, {"state", "found"}, {"reason", ""}, {"detail", ""},
         {"written", "FLVPlayer.swf"}, {"place", "movie-address"}, {"variable", ""},
         {"path", "FLVPlayer.swf"}, {"full_path", P("C:\\Talks\\FLVPlayer.swf")},
         {"under_base", true}, {"from_base", "FLVPlayer.swf"}},
        {{"role", "media"}, {"state", "found"}, {"reason", ""}, {"detail", ""},
         {"written", "\xC3\xA9t\xC3\xA9.flv"}, {"place", "movie-query"}, {"variable", "file"},
         {"path", "\xC3\xA9t\xC3\xA9.flv"}, {"full_path", P("C:\\Talks\\\xC3\xA9t\xC3\xA9.flv")},
         {"under_base", true}, {"from_base", "\xC3\xA9t\xC3\xA9.flv"}}}},
      {"web_addresses", Json::array()},
  };
  EXPECT_EQ(result.json(), expected);
}

TEST_F(NeedsCommand, TheMediaPlayerFileOutsideTheFolder) {
  const CommandResult result =
      Run({"needs", "--class", "WMPlayer.OCX.7", "--property", "URL=D:\\Media\\talk.wmv",
           "--folder", P("C:\\Talks\\"), "--json"});
  EXPECT_EQ(result.code, kExitOk);
  const Json json = result.json();
  EXPECT_EQ(json["control"], "media-player");
  ASSERT_EQ(json["files"].size(), 1u);
  // A file found outside the presentation folder is reported as outside-found and still counts as
  // found, so the run succeeds.
  EXPECT_EQ(json["files"][0]["state"], "outside-found");
  EXPECT_EQ(json["files"][0]["place"], "url");
  EXPECT_EQ(json["files"][0]["path"], P("D:\\Media\\talk.wmv"));
}

// Every property a control has is taken; only those that tell where files are count.
TEST_F(NeedsCommand, PropertiesThatNameNoFileAreTakenAndLeaveTheFilesAsTheyAre) {
  std::vector<std::string> flash = Flash("FLVPlayer.swf?file=clip.flv");
  for (const char* setting : {"Quality=High", "loop=false", "Play=true", "WMode=Transparent",
                              "Menu=0", "AllowScriptAccess=always", "Scale=ShowAll"})
    flash.insert(flash.end(), {"--property", setting});
  flash.push_back("--json");
  const CommandResult flash_result = Run(flash);
  EXPECT_EQ(flash_result.code, kExitOk) << flash_result.err;
  // Two files, the movie and clip.flv: none of the added settings adds a file.
  EXPECT_EQ(flash_result.json()["files"].size(), 2u);

  const CommandResult player = Run({"needs", "--class", "WMPlayer.OCX.7", "--property",
                                    "URL=" + P("D:\\Media\\talk.wmv"), "--property", "autoStart=false",
                                    "--property", "uiMode=none", "--property", "volume=40",
                                    "--folder", P("C:\\Talks"), "--json"});
  EXPECT_EQ(player.code, kExitOk) << player.err;
  EXPECT_EQ(player.json()["files"].size(), 1u);
}

// The players read FlashVars only when the movie's address has no query.
TEST_F(NeedsCommand, FlashVarsNameFilesWhenTheAddressHasNoQuery) {
  const struct {
    const char* what;
    std::string movie, flash_vars;
    int code;
    std::vector<std::string> places;  // of the files listed after the movie
  } cases[] = {
      {"a file found", "FLVPlayer.swf", "file=clip.flv", kExitOk, {"flash-vars"}},
      {"a file escaped", "FLVPlayer.swf", "a=1&file=%C3%A9t%C3%A9.flv", kExitOk, {"flash-vars"}},
      {"a file missing", "FLVPlayer.swf", "file=gone.flv", kExitNotAllFound, {"flash-vars"}},
      {"the query wins", "FLVPlayer.swf?file=clip.flv", "file=gone.flv", kExitOk, {"movie-query"}},
      {"an empty query wins too", "FLVPlayer.swf?", "file=gone.flv", kExitOk, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = Flash(c.movie);
    args.insert(args.end(), {"--property", "FlashVars=" + c.flash_vars, "--json"});
    const CommandResult result = Run(args);
    EXPECT_EQ(result.code, c.code) << result.err;
    const Json files = result.json()["files"];
    // Element 0 is always the movie, so the media entries start at index 1. With "FLVPlayer.swf?"
    // the empty query still counts as a query, so FlashVars is ignored and gone.flv is never
    // looked for.
    ASSERT_EQ(files.size(), c.places.size() + 1) << result.out;
    for (std::size_t at = 0; at < c.places.size(); ++at) {
      EXPECT_EQ(files[at + 1]["place"], c.places[at]);
      EXPECT_EQ(files[at + 1]["variable"], "file");
    }
  }
}

TEST_F(NeedsCommand, RefusesWhatNoControlHoldsAsAUsageError) {
  const struct {
    std::vector<std::string> args;
    // Matched as a substring of standard error, so the command may add text around it.
    const char* message;
  } cases[] = {
      {{"needs", "--class", "Forms.TextBox.1", "--folder", P("C:\\Talks")},
       "not a Shockwave Flash or Windows Media Player control: Forms.TextBox.1"},
      {{"needs", "--class", "WMPlayer.OCX", "--property", "Movie=a.swf", "--folder", P("C:\\Talks")},
       "Movie is not a property of media-player"},
      {{"needs", "--class", "WMPlayer.OCX", "--property", "URL", "--folder", P("C:\\Talks")},
       "NAME=VALUE expected, not URL"},
      {{"needs", "--class", "WMPlayer.OCX", "--property", "Colour=3", "--folder", P("C:\\Talks")},
       "no property Colour"},
      {{"needs", "--class", "ShockwaveFlash.ShockwaveFlash", "--property", "autoStart=true",
        "--folder", P("C:\\Talks")},
       "autoStart is not a property of shockwave-flash"},
      {{"needs", "--class", "ShockwaveFlash.ShockwaveFlash", "--property", "EmbedMovie=maybe",
        "--folder", P("C:\\Talks")},
       "EmbedMovie takes true or false, not maybe"},
      {{"needs", "--class", "WMPlayer.OCX", "--folder", P("C:\\Gone")}, "no such folder"},
      {{"needs", "--property", "URL=a.wmv"}, "--class is required"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.message);
    const CommandResult result = Run(test.args);
    EXPECT_EQ(result.code, kExitUsage);
    EXPECT_NE(result.err.find(test.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
