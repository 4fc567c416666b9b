/*
 * Runs the prepare command end to end through RunTool. It uses a real temporary folder tree, with
 * the tool's own folder redirected, and fakes for templates, registry, terminal locale, code page
 * conversion and random numbers. The tests cover the filled request for each kind, both as JSON
 * and as lines, and the exit codes: 0 for success, 1 for an error line, 2 for a refusal message
 * and 64 for a usage error. They also cover which language file and code page a message comes
 * from, and the --insert-plan dry run, which describes the control the add-in would place.
 * Templates are SWF movies of known sizes, so the plan's sizes can be checked.
 */
#include "cli/prepare_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/app.h"
#include "cli/tool_system.h"
#include "common/path.h"
#include "common/ports/file_system.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_random.h"
#include "fakes/fake_registry.h"
#include "fakes/fake_template_store.h"
#include "support/lzma_movie.h"
#include "support/swf_movie.h"
#include "support/tool_run.h"
#include "support/temp_dir.h"
#include "unit/named_pipe.h"

namespace {

using Json = nlohmann::ordered_json;
// Paths are built with the platform's separator, so expectations match folder_ on every system.
constexpr char kSep = kPathSeparator;

// English.ini holds only the keys the tests reach. [Common] Message is the caption. String002 is
// the refusal for a missing file, String010 fills "[xxx]" with a file that is not a movie, and
// [AddIn] String004 names a player that cannot be read.
constexpr char kEnglish[] =
    "[Common]\r\nMessage=Vantorelle says\r\n"
    "[Content]\r\nString002=No such file.\r\nString010=No movie: [xxx].\r\n"
    "[AddIn]\r\nString004=Cannot read [xxx].\r\n";
// The user's own language file has a different caption and only String002. The code page test
// expects its messages to reach the terminal through code page 936, where English ones use 1252.
constexpr char kOwnLanguage[] =
    "[LanguageProperty]\r\nCharSet=134\r\n"
    "[Common]\r\nMessage=Mine\r\n"
    "[Content]\r\nString002=Not there.\r\n";

// The real disk, but with the tool's own folder (where "Languages" is looked for)
// somewhere the test chose, and a file that cannot be opened for reading if asked.
class DiskWithModuleFolder : public FileSystem {
 public:
  // ModuleFolder returns module_, so the tool looks for its Languages folder under the fixture's
  // tool_ folder and not beside the test binary.
  explicit DiskWithModuleFolder(std::string module_folder) : module_(std::move(module_folder)) {}
  // Only one path can be unreadable at a time; a second call replaces the first.
  void MakeUnreadable(std::string path) { unreadable_ = std::move(path); }

  // The one path set by MakeUnreadable fails with an error text, as a denied open would. Every
  // other path reads from the real disk.
  std::unique_ptr<InputFile> OpenRead(const std::string& p, std::string* e) override {
    if (p == unreadable_) {
      if (e) *e = "Access is denied";
      return nullptr;
    }
    return disk_.OpenRead(p, e);
  }
  bool DirectoryExists(const std::string& p) override { return disk_.DirectoryExists(p); }
  bool FileExists(const std::string& p) override { return disk_.FileExists(p); }
  bool IsReadOnly(const std::string& p) override { return disk_.IsReadOnly(p); }
  bool ClearReadOnly(const std::string& p, std::string* e) override {
    return disk_.ClearReadOnly(p, e);
  }
  CopyError CopyReplacing(const std::string& s, const std::string& t, std::string* e) override {
    return disk_.CopyReplacing(s, t, e);
  }
  CopyError CopyInChunks(const std::string& s, const std::string& t, CopyProgress& progress,
                         std::string* e) override {
    return disk_.CopyInChunks(s, t, progress, e);
  }
  std::optional<std::uint64_t> FileSize(const std::string& p) override { return disk_.FileSize(p); }
  bool RenameFolder(const std::string& from, const std::string& to, std::string* e) override {
    return disk_.RenameFolder(from, to, e);
  }
  bool WriteWholeFile(const std::string& p, const std::string& c, std::string* e) override {
    return disk_.WriteWholeFile(p, c, e);
  }
  bool CreateFolder(const std::string& p, std::string* e) override {
    return disk_.CreateFolder(p, e);
  }
  bool IsSameFile(const std::string& a, const std::string& b) override {
    return disk_.IsSameFile(a, b);
  }
  std::optional<FileVersionNumber> FileVersion(const std::string& p) override {
    return disk_.FileVersion(p);
  }
  std::vector<DirectoryEntry> ListDirectory(const std::string& f, const std::string& p) override {
    return disk_.ListDirectory(f, p);
  }
  std::string WindowsFolder() override { return disk_.WindowsFolder(); }
  // This is the only member that does not forward to the real disk.
  std::string ModuleFolder() override { return module_; }
  std::string CurrentFolder() override { return disk_.CurrentFolder(); }

 private:
  // A reference to the process-wide system file system; this class does not own it.
  FileSystem& disk_ = SystemFileSystem();
  std::string module_;
  std::string unreadable_;
};

// Tells, once asked, which code page a text reached the terminal from.
class TerminalLocale : public FakeLocale {
 public:
  void ShowCodePages() { show_ = true; }
  // After ShowCodePages, each text is prefixed with its code page in brackets, for example
  // "[1252]Vantorelle says: ...". Before that call, text passes through unchanged, so other tests
  // compare plain text.
  std::string ToTerminal(const std::string& text, unsigned code_page) override {
    return show_ ? "[" + std::to_string(code_page) + "]" + text : text;
  }

 private:
  bool show_ = false;
};

// A tool beside its Languages folder, a presentation folder, a folder of the user's
// media, and templates that are SWF movies of known sizes.
class PrepareCommand : public ::testing::Test {
 protected:
  // Creates the Tool, Talks and Media folders on disk and writes both language files. It then
  // registers every template a test reaches. The sizes given here are what the plan reports as
  // "created", for example SWFPlayer's 550 by 400.
  PrepareCommand() {
    CreateFolder(tool_ + "Languages");
    CreateFolder(folder_);
    CreateFolder(media_);
    Write(tool_ + "Languages" + kSep + "English.ini", kEnglish);
    Write(tool_ + "Languages" + kSep + "Mine.ini", kOwnLanguage);
    templates_.Add("SWFPlayer", PlainSwf(9, 550, 400));
    templates_.Add("FLVPlayer", PlainSwf(9, 320, 240));
    templates_.Add("MP3Player05", PlainSwf(9, 300, 60));
    templates_.Add("Clock01", PlainSwf(9, 100, 100));
    templates_.Add("Clock12", PlainSwf(9, 200, 200));
    templates_.Add("Scrolling", PlainSwf(9, 400, 300));
    templates_.Add("Album", PlainSwf(9, 800, 600));
    templates_.Add("Browser", PlainSwf(9, 150, 50));
  }

  // ASSERT inside a helper returns only from the helper. The test itself carries on after a failed
  // folder or write.
  static void CreateFolder(const std::string& path) {
    ASSERT_TRUE(SystemFileSystem().CreateFolder(path, nullptr)) << path;
  }
  static void Write(const std::string& path, const std::string& contents) {
    ASSERT_TRUE(SystemFileSystem().WriteWholeFile(path, contents, nullptr)) << path;
  }
  // Writes a file of the user's into media_ and returns its full path. The default contents are
  // enough for kinds that only copy the file.
  std::string Media(const std::string& name, const std::string& contents = "media") {
    Write(media_ + name, contents);
    return media_ + name;
  }

  // A ToolSystem is built from the fixture's members on each call. A change made to registry_,
  // templates_, locale_ or files_ before a call is therefore seen by that run, and files on disk
  // stay from one run to the next.
  CommandResult Run(std::vector<std::string> args) {
    ToolSystem system{files_, templates_, registry_, locale_, converter_, random_};
    return RunTool(std::move(args), system);
  }

  // The presentation folder without its trailing separator, as a user types it.
  std::string Folder() const { return folder_.substr(0, folder_.size() - 1); }
  // Arguments for a kind with no inputs. For FlashMovie this leads to the "No such file" refusal,
  // which the language tests rely on.
  std::vector<std::string> Prepare(const std::string& kind) {
    return {"prepare", "--folder", Folder(), "--kind", kind, "--json"};
  }

  // The request as the window's reset leaves it, after an OK: the kind's fields go on
  // top.
  static Json Request(int kind) {
    // The record as the reset leaves it, with Confirmed set. Each case overwrites only its own
    // kind's keys. TextColor 16777215 is 0xFFFFFF.
    return Json{{"Kind", kind},          {"MediaPath", ""},     {"PlayerPath", ""},
                {"MusicPath", ""},       {"Embed", false},      {"FontName", ""},
                {"Bold", false},         {"Italic", false},     {"FontSize", 12},
                {"Leading", 8},          {"TextColor", 16777215}, {"Transition", 0},
                {"Interval", 5},         {"MusicLoop", false},  {"PhotoLoop", false},
                {"Confirmed", true}};
  }

  // Lists every entry with the pattern "*". Tests use it to show what a run wrote, or that it
  // wrote nothing.
  std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const DirectoryEntry& entry : SystemFileSystem().ListDirectory(folder, "*"))
      names.insert(entry.name);
    return names;
  }

  // root_ is declared first because members are initialized in declaration order: tool_, folder_
  // and media_ use its path, and files_ is then built from tool_.
  TempDir root_;
  std::string tool_ = root_.path() + "Tool" + kSep;
  std::string folder_ = root_.path() + "Talks" + kSep;
  std::string media_ = root_.path() + "Media" + kSep;
  DiskWithModuleFolder files_{tool_};
  FakeTemplateStore templates_;
  FakeRegistry registry_;
  TerminalLocale locale_;
  FakeCodePageConverter converter_;
  FakeRandom random_;
};

// ------------------------------------------------------------------ the filled request

TEST_F(PrepareCommand, EachKindPrintsItsRequestWithTheOtherFieldsAtTheirReset) {
  struct Case {
    const char* what;
    std::vector<std::string> inputs;
    Json fields;
  };
  const std::string movie = Media("movie.swf", PlainSwf(9, 550, 400));
  const std::string clip = Media("clip.flv");
  const std::string song = Media("song.mp3");
  const std::string video = Media("talk.wmv");
  const std::string text = Media("text.txt", "Hello\r\nWorld");
  // All cases run in the same folder, one after another, so files from earlier cases stay in
  // place.
  const Case cases[] = {
      {"Flash movie", {"--kind", "FlashMovie", "--file", movie, "--embed"},
       {{"Kind", 1}, {"MediaPath", folder_ + "movie.swf"},
        {"PlayerPath", folder_ + "SWFPlayer.swf"}, {"Embed", true}}},
      {"FLV, kind named in other capitals", {"--kind", "flvplayer", "--file", clip},
       {{"Kind", 2}, {"MediaPath", folder_ + "clip.flv"}, {"PlayerPath", folder_ + "FLVPlayer.swf"}}},
      {"MP3 style 5", {"--kind", "Mp3Player", "--file", song, "--style", "5"},
       {{"Kind", 3}, {"MediaPath", folder_ + "song.mp3"},
        {"PlayerPath", folder_ + "MP3Player05.swf"}}},
      {"scrolling text",
       {"--kind", "ScrollingText", "--text-file", text, "--font", "Times New Roman", "--bold",
        "--italic", "--size", "20", "--leading", "3", "--color", "FF8000"},
       {{"Kind", 4}, {"MediaPath", "Text001.txt"}, {"PlayerPath", folder_ + "Scrolling.swf"},
        {"FontName", "Times New Roman"}, {"Bold", true}, {"Italic", true}, {"FontSize", 20},
        {"Leading", 3}, {"TextColor", 0xFF8000}}},
      // The cases share one folder, so the next text takes the next number.
      {"scrolling text at the reset", {"--kind", "ScrollingText", "--text", "Hi", "--font", "Arial"},
       {{"Kind", 4}, {"MediaPath", "Text002.txt"}, {"PlayerPath", folder_ + "Scrolling.swf"},
        {"FontName", "Arial"}}},
      {"album",
       {"--kind", "Album", "--picture", Media("a.jpg"), "--picture", Media("b.jpeg"), "--music",
        song, "--transition", "7", "--interval", "20", "--music-loop", "--photo-loop"},
       {{"Kind", 5}, {"MediaPath", "Images001"}, {"PlayerPath", folder_ + "Album.swf"},
        {"MusicPath", folder_ + "Images001" + kSep + "song.mp3"}, {"Transition", 7},
        {"Interval", 20}, {"MusicLoop", true}, {"PhotoLoop", true}}},
      {"clock 12", {"--kind", "Clock", "--style", "12"},
       {{"Kind", 6}, {"PlayerPath", folder_ + "Clock12.swf"}}},
      {"media player", {"--kind", "MediaPlayer", "--file", video},
       {{"Kind", 7}, {"MediaPath", folder_ + "talk.wmv"}}},
      {"web page", {"--kind", "WebPage", "--url", "file://C:/talk.htm"},
       {{"Kind", 8}, {"MediaPath", "file://C:/talk.htm"}, {"PlayerPath", folder_ + "Browser.swf"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"prepare", "--folder", Folder(), "--json"};
    args.insert(args.end(), c.inputs.begin(), c.inputs.end());
    CommandResult result = Run(args);
    // An ASSERT in the test body ends the whole test, so a failing case also skips the cases after
    // it.
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Starts from the reset record. Kind 0 is then overwritten by each case's own Kind, along with
    // its other fields.
    Json expected = Request(0);
    for (const auto& [key, value] : c.fields.items()) expected[key] = value;
    EXPECT_EQ(result.json(), expected) << result.out;
  }
}

TEST_F(PrepareCommand, WithoutJsonEachFieldIsALine) {
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "Clock"});
  ASSERT_EQ(result.code, 0) << result.err;
  // Each field is printed as "Name: value" in the record's order, with booleans written as true or
  // false and empty strings left empty.
  EXPECT_EQ(result.out, "Kind: 6\nMediaPath: \nPlayerPath: " + folder_ +
                            "Clock01.swf\nMusicPath: \nEmbed: false\nFontName: \nBold: false\n"
                            "Italic: false\nFontSize: 12\nLeading: 8\nTextColor: 16777215\n"
                            "Transition: 0\nInterval: 5\nMusicLoop: false\nPhotoLoop: false\n"
                            "Confirmed: true\n");
}

TEST_F(PrepareCommand, AFolderAlreadyEndingWithASeparatorGetsNoSecondOne) {
  // folder_ already ends with kSep, and the expected PlayerPath shows that no second separator was
  // added.
  CommandResult result = Run({"prepare", "--folder", folder_, "--kind", "Clock", "--json"});
  ASSERT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.json()["PlayerPath"], folder_ + "Clock01.swf");
}

TEST_F(PrepareCommand, PicturesThatAreNotJpegAreLeftOutAndTheRestKeepTheirOrder) {
  std::vector<std::string> args = Prepare("Album");
  // The arguments mix JPEG and other pictures, with "c.JPEG" in capitals and listed before
  // "a.jpg".
  for (const char* name : {"c.JPEG", "b.png", "a.jpg", "d.gif"}) {
    args.push_back("--picture");
    args.push_back(Media(name, std::string("picture ") + name));
  }
  CommandResult result = Run(args);
  ASSERT_EQ(result.code, 0) << result.err;
  const std::string album = folder_ + "Images001" + kSep;
  // The png and gif are dropped. The two JPEGs become Pic1 and Pic2 in argument order, each
  // keeping its own extension, and images.xml sits beside them.
  EXPECT_EQ(NamesIn(album), (std::set<std::string>{"Pic1.JPEG", "Pic2.jpg", "images.xml"}));
  // The contents show which source file each Pic name came from.
  EXPECT_EQ(ReadWholeFile(album + "Pic1.JPEG"), "picture c.JPEG");
  EXPECT_EQ(ReadWholeFile(album + "Pic2.jpg"), "picture a.jpg");
}

// ------------------------------------------------------------------ exit codes

TEST_F(PrepareCommand, AFileThatIsNoMovieExitsTwoAndWritesNothing) {
  // A file named .swf whose contents are not a movie.
  const std::string jpeg = Media("holiday.swf", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
  CommandResult result =
      Run({"prepare", "--folder", Folder(), "--kind", "FlashMovie", "--file", jpeg, "--json"});
  EXPECT_EQ(result.code, 2);
  EXPECT_EQ(result.out, "");
  // String010 with "[xxx]" filled by the path, after the caption and ": ". It goes to stderr, and
  // nothing is printed on stdout.
  EXPECT_EQ(result.err, "Vantorelle says: No movie: " + jpeg + ".\n");
  // The refusal comes before anything is copied into the presentation folder.
  EXPECT_TRUE(NamesIn(folder_).empty());
}

TEST_F(PrepareCommand, ARefusalPrintsTheMessageAsCaptionAndTextAndExitsTwo) {
  // The file does not exist, so String002 is used.
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "FlvPlayer", "--file",
                              media_ + "missing.flv", "--json"});
  EXPECT_EQ(result.code, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Vantorelle says: No such file.\n");
  EXPECT_TRUE(NamesIn(folder_).empty());
}

// The media file is copied, and a pipe, a device or a folder is no file to copy: the
// copy is refused at once, as one that fails, and nothing takes the file's name.
TEST_F(PrepareCommand, AFileThatIsNoRegularFileIsRefusedAtOnce) {
  // A folder named like a media file. It is run on its own below because its error text is checked
  // as well.
  CreateFolder(media_ + "folder.flv");
#ifdef _WIN32
  // On Windows the device NUL is used; elsewhere /dev/null and a named pipe in the media folder.
  std::vector<std::string> files = {"NUL"};
#else
  NamedPipe pipe(media_ + "pipe.flv");
  ASSERT_TRUE(pipe.created());
  std::vector<std::string> files = {"/dev/null", pipe.path()};
#endif
  for (const std::string& file : files) {
    CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "FlvPlayer", "--file",
                                file, "--json"});
    // For these only the exit code is checked, and that nothing was written in the presentation
    // folder; the message text is not compared.
    EXPECT_EQ(result.code, 2) << file;
    EXPECT_EQ(result.out, "") << file;
    EXPECT_TRUE(NamesIn(folder_).empty()) << file;
  }
  // A folder is not taken for a file at all.
  CommandResult folder = Run({"prepare", "--folder", Folder(), "--kind", "FlvPlayer", "--file",
                              media_ + "folder.flv", "--json"});
  EXPECT_EQ(folder.code, 2);
  EXPECT_EQ(folder.err, "Vantorelle says: No such file.\n");
#ifndef _WIN32
  // Reading from a named pipe blocks until a writer comes. This check shows prepare turned the
  // pipe down without opening it that way.
  EXPECT_FALSE(pipe.waited()) << "prepare waited for a writer on the named pipe";
#endif
}

TEST_F(PrepareCommand, TheLanguageFileIsTheOneTheUserChose) {
  // The registry value under the current user picks the language file by name from the Languages
  // folder.
  registry_.SetString(RegistryRoot::CurrentUser, "Software\\Quillmere\\Vantorelle",
                      "LanguageFile", "Mine.ini");
  CommandResult result = Run(Prepare("FlashMovie"));
  EXPECT_EQ(result.code, 2);
  // Both the caption and the text come from Mine.ini.
  EXPECT_EQ(result.err, "Mine: Not there.\n");
}

TEST_F(PrepareCommand, AMessageReachesTheTerminalFromItsLanguageFilesCodePage) {
  locale_.ShowCodePages();
  CommandResult english = Run(Prepare("FlashMovie"));
  // English.ini has no CharSet, and its message arrives through code page 1252.
  EXPECT_EQ(english.err, "[1252]Vantorelle says: No such file.\n");
  registry_.SetString(RegistryRoot::CurrentUser, "Software\\Quillmere\\Vantorelle",
                      "LanguageFile", "Mine.ini");
  CommandResult gb2312 = Run(Prepare("FlashMovie"));
  // Mine.ini's CharSet=134 leads to code page 936 for the same kind of message.
  EXPECT_EQ(gb2312.err, "[936]Mine: Not there.\n");
}

TEST_F(PrepareCommand, TextsOfTheRequestBecomeUtf8FromTheSystemCodePage) {
  // "Caf\xE9" is passed as a single byte for the accented letter, as the system code page writes
  // it.
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "ScrollingText",
                              "--text", "x", "--font", "Caf\xE9", "--json"});
  ASSERT_EQ(result.code, 0) << result.err;
  // In the JSON it becomes the two-byte UTF-8 form.
  EXPECT_EQ(result.json()["FontName"], "Caf\xC3\xA9");
  // Every conversion the fake recorded was made from code page 1252.
  for (unsigned code_page : converter_.code_pages()) EXPECT_EQ(code_page, 1252u);
}

TEST_F(PrepareCommand, ATemplateMissingFromTheBuildIsAnErrorLineAndExitsOne) {
  FakeTemplateStore none;
  // With no templates at all, the clock's player cannot be written. That is an error, not a
  // refusal for the user.
  templates_ = none;
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "Clock", "--json"});
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, "");
  ASSERT_FALSE(result.err.empty());
  // The error is one line starting with "vantorelle: ", with its newline only at the end.
  EXPECT_EQ(result.err.find("vantorelle: "), 0u) << result.err;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

TEST_F(PrepareCommand, ATextFileThatCannotBeReadExitsOneNamingIt) {
  const std::string missing = media_ + "missing.txt";
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "ScrollingText",
                              "--text-file", missing});
  EXPECT_EQ(result.code, 1);
  // A text file that cannot be read gives exit 1 and names the path, not a language-file message.
  EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
  EXPECT_TRUE(NamesIn(folder_).empty());
}

// Each case breaks a rule about the inputs or gives a value the tool rejects; several sit next to
// values other tests accept, such as MP3 style 5 and interval 20. Every one exits 64 before any
// file is written.
TEST_F(PrepareCommand, InputsThatNoPageCanHoldAreUsageErrors) {
  const std::string song = Media("song.mp3");
  const struct {
    const char* what;
    std::vector<std::string> args;
  } cases[] = {
      {"no folder", {"prepare", "--kind", "Clock"}},
      {"no kind", {"prepare", "--folder", Folder()}},
      {"unknown kind", {"prepare", "--folder", Folder(), "--kind", "Movie"}},
      {"kind None", {"prepare", "--folder", Folder(), "--kind", "None"}},
      {"missing folder", {"prepare", "--folder", folder_ + "gone", "--kind", "Clock"}},
      {"MP3 style 6", {"prepare", "--folder", Folder(), "--kind", "Mp3Player", "--file", song,
                       "--style", "6"}},
      {"clock 0", {"prepare", "--folder", Folder(), "--kind", "Clock", "--style", "0"}},
      {"clock 25", {"prepare", "--folder", Folder(), "--kind", "Clock", "--style", "25"}},
      {"size 31", {"prepare", "--folder", Folder(), "--kind", "ScrollingText", "--size", "31"}},
      {"leading 0", {"prepare", "--folder", Folder(), "--kind", "ScrollingText", "--leading", "0"}},
      {"colour by name", {"prepare", "--folder", Folder(), "--kind", "ScrollingText", "--text",
                          "x", "--color", "white"}},
      {"colour of 5 digits", {"prepare", "--folder", Folder(), "--kind", "ScrollingText",
                              "--text", "x", "--color", "FFFFF"}},
      {"transition 8", {"prepare", "--folder", Folder(), "--kind", "Album", "--transition", "8"}},
      {"interval 1", {"prepare", "--folder", Folder(), "--kind", "Album", "--interval", "1"}},
      {"interval 21", {"prepare", "--folder", Folder(), "--kind", "Album", "--interval", "21"}},
      {"text and text file", {"prepare", "--folder", Folder(), "--kind", "ScrollingText",
                              "--text", "x", "--text-file", song}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CommandResult result = Run(c.args);
    EXPECT_EQ(result.code, 64) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(result.err.empty());
  }
  // None of the cases left anything in the presentation folder.
  EXPECT_TRUE(NamesIn(folder_).empty());
}

// ------------------------------------------------------------------ --insert-plan

TEST_F(PrepareCommand, InsertPlanShowsTheControlTheAddInWouldPlace) {
  struct Case {
    const char* what;
    std::vector<std::string> inputs;
    Json insertion;
  };
  // The movie's own 800 by 600 goes into the player's query as w and h. The created size stays the
  // SWFPlayer template's 550 by 400.
  const std::string movie = Media("movie.swf", PlainSwf(9, 800, 600));
  const std::string old_movie = Media("old.swf", PlainSwf(7, 333, 100));
  // The LZMA-compressed movie must still yield its 640 by 360 for the query.
  const std::string lzma_movie = Media("lzma.swf", RecompressWithLzma(PlainSwf(9, 640, 360), 17));
  // The "&" in the file name is sent as "%26" in the Movie query so it is not read as a separator.
  const std::string clip = Media("Tom & Jerry.flv");
  const std::string flash = "ShockwaveFlash.ShockwaveFlash.1";
  // The shown size is 0.6 of the created size. For example 550 by 400 becomes 330 by 240, and 333
  // by 100 becomes 199 by 60, so a fraction is dropped. The media player keeps its 480 by 360.
  const Case cases[] = {
      {"Flash movie through the player", {"--kind", "FlashMovie", "--file", movie},
       {{"class", flash}, {"left", 15}, {"top", 60}, {"created", {550, 400}},
        {"properties", {{"Movie", "SWFPlayer.swf?file=movie.swf&w=800&h=600"}, {"Base", "."}}},
        {"size", {330, 240}}, {"saved", false}, {"deleted", Json::array()}}},
      {"LZMA movie", {"--kind", "FlashMovie", "--file", lzma_movie},
       {{"class", flash}, {"left", 15}, {"top", 60}, {"created", {550, 400}},
        {"properties", {{"Movie", "SWFPlayer.swf?file=lzma.swf&w=640&h=360"}, {"Base", "."}}},
        {"size", {330, 240}}, {"saved", false}, {"deleted", Json::array()}}},
      {"Flash movie played directly", {"--kind", "FlashMovie", "--file", old_movie, "--embed"},
       {{"class", flash}, {"left", 15}, {"top", 60}, {"created", {333, 100}},
        {"properties", {{"Movie", "old.swf"}, {"EmbedMovie", true}, {"Base", "."}}},
        {"size", {199, 60}}, {"saved", false}, {"deleted", Json::array()}}},
      {"FLV", {"--kind", "FlvPlayer", "--file", clip},
       {{"class", flash}, {"left", 15}, {"top", 60}, {"created", {320, 240}},
        {"properties", {{"Movie", "FLVPlayer.swf?file=Tom %26 Jerry.flv"}, {"Base", "."}}},
        {"size", {192, 144}}, {"saved", false}, {"deleted", Json::array()}}},
      {"clock", {"--kind", "Clock", "--style", "12"},
       {{"class", flash}, {"left", 15}, {"top", 60}, {"created", {200, 200}},
        {"properties", {{"Movie", "Clock12.swf"}, {"Base", "."}, {"EmbedMovie", true}}},
        {"size", {120, 120}}, {"saved", true}, {"deleted", Json::array({folder_ + "Clock12.swf"})}}},
      {"media player", {"--kind", "MediaPlayer", "--file", Media("talk.WMV")},
       {{"class", "WMPlayer.OCX.7"}, {"left", 15}, {"top", 60}, {"created", {480, 360}},
        {"properties", {{"URL", "talk.WMV"}, {"autoStart", false}}}, {"size", {480, 360}},
        {"saved", false}, {"deleted", Json::array()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The plan draws one random value for each coordinate, so two are queued before every run.
    random_.Queue(205);  // Left 15
    random_.Queue(50);   // Top 60
    std::vector<std::string> args = {"prepare", "--folder", Folder(), "--json", "--insert-plan"};
    args.insert(args.end(), c.inputs.begin(), c.inputs.end());
    CommandResult result = Run(args);
    ASSERT_EQ(result.code, 0) << result.err;
    Json json = result.json();
    EXPECT_EQ(json["Confirmed"], true);
    EXPECT_EQ(json["insertion"], c.insertion) << result.out;
    // What the control is given names files that are all there.
    std::vector<std::string> needs = {"needs", "--class", c.insertion["class"], "--folder", Folder()};
    for (const auto& [name, value] : json["insertion"]["properties"].items())
      needs.insert(needs.end(), {"--property", name + "=" + (value.is_boolean()
                                                             ? (value.get<bool>() ? "true" : "false")
                                                             : value.get<std::string>())});
    const CommandResult needed = Run(needs);
    EXPECT_EQ(needed.code, 0) << needed.out << needed.err;
  }
}

TEST_F(PrepareCommand, AClockDryRunLeavesItsMovieOnDisk) {
  // The plan lists Clock12.swf under "deleted", but a dry run removes nothing.
  CommandResult result =
      Run({"prepare", "--folder", Folder(), "--kind", "Clock", "--style", "12", "--insert-plan"});
  ASSERT_EQ(result.code, 0) << result.err;
  EXPECT_TRUE(SystemFileSystem().FileExists(folder_ + "Clock12.swf"));
  // The clock's movie is the only file written.
  EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"Clock12.swf"});
}

TEST_F(PrepareCommand, InsertPlanIsNullForAMediaFileThePlayerDoesNotKnow) {
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "MediaPlayer", "--file",
                              Media("talk.avi"), "--json", "--insert-plan"});
  ASSERT_EQ(result.code, 0) << result.err;
  Json json = result.json();
  EXPECT_EQ(json["Kind"], 7);
  // The key is present with null, unlike a run without --insert-plan where it is missing.
  ASSERT_TRUE(json.contains("insertion"));
  EXPECT_TRUE(json["insertion"].is_null());
}

// OK has done its work, so the request stands; the add-in would then tell the user why it
// inserts nothing.
TEST_F(PrepareCommand, InsertPlanOfAPlayerThatCannotBeReadIsNullAndTheMessageExitsTwo) {
  // OK copies FLVPlayer.swf and then cannot read it back, so the plan cannot be made.
  files_.MakeUnreadable(folder_ + "FLVPlayer.swf");
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "FlvPlayer", "--file",
                              Media("clip.flv"), "--json", "--insert-plan"});
  // Exit 2 with String004 naming the player. The request is still printed because OK had already
  // finished its work.
  EXPECT_EQ(result.code, 2);
  EXPECT_EQ(result.err, "Vantorelle says: Cannot read " + folder_ + "FLVPlayer.swf.\n");
  Json json = result.json();
  EXPECT_EQ(json["Kind"], 2);
  EXPECT_TRUE(json["insertion"].is_null());
}

TEST_F(PrepareCommand, WithoutInsertPlanThereIsNoInsertionKey) {
  CommandResult result = Run({"prepare", "--folder", Folder(), "--kind", "Clock", "--json"});
  ASSERT_EQ(result.code, 0) << result.err;
  // Without the flag, the printed record has no insertion key at all.
  EXPECT_FALSE(result.json().contains("insertion"));
}

}  // namespace
