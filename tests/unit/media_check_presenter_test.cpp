// The media check dialog's presenter: the rows and the line under them in the user's
// language, and the collection's questions and reports, on a fake disk.
#include "dialog/presenter/media_check_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/language_reader.h"
#include "common/ports/code_page_converter.h"
#include "support/collection_fixture.h"
#include "support/temp_dir.h"

namespace {

// Builds an entry for a ShockwaveFlash control at a given place. The shape name ends in the slide
// number, so rows from different objects can be told apart in the expected tables. Base is empty
// unless given.
MediaCheckEntry FlashEntry(ObjectPlaceKind place, int slide, std::string movie, std::string base = "") {
  MediaCheckEntry entry;
  entry.place = place;
  entry.slide = slide;
  entry.shape_name = "Shockwave Flash Object " + std::to_string(slide);
  entry.prog_id = "ShockwaveFlash.ShockwaveFlash.10";
  entry.movie = std::move(movie);
  entry.base = std::move(base);
  return entry;
}

// Builds an entry for a media player control. Its file goes in url, not movie. The place name is
// passed in because a master may be shown either with a name or without one.
MediaCheckEntry PlayerEntry(ObjectPlaceKind place, std::string place_name, std::string url) {
  MediaCheckEntry entry;
  entry.place = place;
  entry.place_name = std::move(place_name);
  entry.shape_name = "Windows Media Player";
  entry.prog_id = "WMPlayer.OCX.7";
  entry.url = std::move(url);
  return entry;
}

// Each test calls Open, which loads a language file, builds the presenter and runs Check on a list
// of entries. The fixture owns both the reader and the presenter, so the reference that Open
// returns stays valid for the rest of the test.
class MediaCheckPresenterTest : public CollectionFixture {
 protected:
  // The shipped language file, on the fake disk.
  void UseLanguage(const std::string& name) {
    // The language file is read from the real folder the build names, so the tests check the texts
    // that ship, not strings of their own. It is then copied to C:\lang on the fake disk, where
    // the reader is pointed.
    const std::string shipped = std::string(VANTORELLE_LANGUAGES) + kPathSeparator + name;
    disk_.AddDirectory(P("C:\\lang"));
    Add("C:\\lang\\" + name, ReadWholeFile(shipped));
    // The reader is built over the fake disk, so the copy made just above must already exist.
    language_ = std::make_unique<LanguageReader>(disk_, P("C:\\lang\\" + name));
  }

  // The order matters: language first, then the presenter built with it, then Check on the
  // presentation path. The default path C:\talks\Talk.ppt is why C:\talks counts as the
  // presentation's own folder and why the collection folder expected under C:\out is Talk.
  MediaCheckPresenter& Open(const std::vector<MediaCheckEntry>& entries,
                            CodePageConverter& converter, const std::string& language = "English.ini",
                            const std::string& presentation = "C:\\talks\\Talk.ppt") {
    UseLanguage(language);
    // The converter is a parameter so that one test can pass the real system converter in place of
    // the fixture's.
    presenter_ = std::make_unique<MediaCheckPresenter>(*language_, disk_, converter, kCodePage);
    presenter_->Check(P(presentation), entries);
    return *presenter_;
  }
  // The common case: English, the fixture's converter and the default presentation.
  MediaCheckPresenter& Open(const std::vector<MediaCheckEntry>& entries) {
    return Open(entries, converter_);
  }

  // Flattens each row into its five shown columns, in column order. A whole table then compares in
  // one EXPECT_EQ, and a failure prints every differing cell.
  static std::vector<std::vector<std::string>> Table(const MediaCheckData& data) {
    std::vector<std::vector<std::string>> table;
    for (const MediaCheckRow& row : data.rows)
      table.push_back({row.place, row.kind, row.shape, row.file, row.state});
    return table;
  }

  std::unique_ptr<LanguageReader> language_;
  std::unique_ptr<MediaCheckPresenter> presenter_;
};

// One object for each place kind and for each state a row can show, checked as a whole table.
TEST_F(MediaCheckPresenterTest, ListsEveryObjectsFilesWithTheirStatesAndPlaces) {
  // A layout is named rather than numbered, so its slide number of 0 is never shown.
  MediaCheckEntry in_layout = FlashEntry(ObjectPlaceKind::kLayout, 0, "gone.swf");
  in_layout.place_name = "Title Only";
  // Because this object carries a reason, it shows that reason and an empty file column even
  // though its movie is set.
  MediaCheckEntry unreadable = FlashEntry(ObjectPlaceKind::kSlide, 6, "movie.swf");
  unreadable.unreadable_reason = "Class not registered";
  const std::vector<MediaCheckEntry> entries = {
      FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf"),
      FlashEntry(ObjectPlaceKind::kSlide, 2, "FLVPlayer.swf?file=clip.flv", "C:\\elsewhere"),
      PlayerEntry(ObjectPlaceKind::kMaster, "Ocean", "C:\\videos\\gone.wmv"),
      PlayerEntry(ObjectPlaceKind::kMaster, "", "C:\\videos\\talk.wmv"),
      in_layout,
      FlashEntry(ObjectPlaceKind::kTitleMaster, 0, "..\\up.swf"),
      unreadable,
      FlashEntry(ObjectPlaceKind::kSlide, 7, "http://example.com/a.swf"),
  };
  // data() is read after the Check that Open has run.
  const MediaCheckData& data = Open(entries).data();

  // A file is shown where it is looked for: the FLV player's files below its Base.
  const auto at = [](const char* folder, const char* name) {
    // Rows outside the presentation's folder show full paths, which use the running system's
    // separator, so the expected text is built the same way.
    std::string path = std::string(folder) + "\\" + name;
    std::replace(path.begin(), path.end(), '\\', kPathSeparator);
    return path;
  };
  // Names inside the folder are shown as written, relative to it. Files outside show their full
  // path. The refused name keeps its backslash exactly as written.
  const std::vector<std::vector<std::string>> expected = {
      {"Slide 1", "Flash movie", "Shockwave Flash Object 1", "movie.swf", "Found"},
      {"Slide 2", "FLV Player", "Shockwave Flash Object 2", at("C:\\elsewhere", "FLVPlayer.swf"),
       "Found, outside the presentation's folder"},
      {"Slide 2", "FLV Player", "Shockwave Flash Object 2", at("C:\\elsewhere", "clip.flv"),
       "Found, outside the presentation's folder"},
      {"Master: Ocean", "Media Player", "Windows Media Player", at("C:\\videos", "gone.wmv"),
       "Missing, outside the presentation's folder"},
      {"Master", "Media Player", "Windows Media Player", at("C:\\videos", "talk.wmv"),
       "Found, outside the presentation's folder"},
      {"Layout: Title Only", "Flash movie", "Shockwave Flash Object 0", "gone.swf", "Missing"},
      {"Title master", "Flash movie", "Shockwave Flash Object 0", "..\\up.swf",
       "Not looked up: the name leads out of its folder with \"..\""},
      {"Slide 6", "Flash movie", "Shockwave Flash Object 6", "",
       "The control could not be read: Class not registered"},
      {"Slide 7", "Flash movie", "Shockwave Flash Object 7", "http://example.com/a.swf",
       "Web address, not checked"},
  };
  // Nine rows for seven files. The FLV player object gives two rows. The unreadable object and the
  // web address each get a row of their own, and neither counts as a file.
  EXPECT_EQ(Table(data), expected);
  // Three missing or refused files and the object that was not read.
  EXPECT_EQ(data.summary, "8 media objects, 7 files. 4 of them are missing or cannot be used.");
  // Collection stays enabled even though files are missing.
  EXPECT_TRUE(data.collect_enabled);
  // The fourth column heading matches row.file, the fourth field that Table takes.
  EXPECT_EQ(data.columns[3], "File");
  EXPECT_EQ(data.collect, "Collect into folder...");
}

// The summary keeps the plural wording even when both counts are one.
TEST_F(MediaCheckPresenterTest, SaysSoWhenEveryFileIsFound) {
  const MediaCheckData& data = Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf")}).data();
  EXPECT_EQ(data.summary, "1 media objects, 1 files. Every file is found.");
}

// A name the system code page cannot spell would name another file once mangled: the
// object is reported, never looked up under a look-alike.
TEST_F(MediaCheckPresenterTest, APropertyTheCodePageCannotSpellIsReportedNotLookedUp) {
  // If the name were converted and looked up anyway, this file would turn the row's state into
  // Found. The state checked below shows the lookup never happened.
  Add("C:\\talks\\movie?.swf", "a file the mangled name would find");
  // Per the test's name, the movie's name holds characters that the fixture's code page cannot
  // write.
  MediaCheckEntry entry = FlashEntry(ObjectPlaceKind::kLayout, 0, "movie\xE4\xB8\xAD.swf");
  entry.place_name = "\xE6\xA0\x87\xE9\xA2\x98";  // shown as given, whatever the code page
  const MediaCheckData& data = Open({entry}).data();
  ASSERT_EQ(data.rows.size(), 1u);
  EXPECT_EQ(data.rows[0].place, "Layout: \xE6\xA0\x87\xE9\xA2\x98");
  // The file column is empty because the name was never turned into a path.
  EXPECT_EQ(data.rows[0].file, "");
  EXPECT_EQ(data.rows[0].state,
            "The control could not be read: the name holds characters that this computer's "
            "language for non-Unicode programs cannot write");
  // The object itself is marked unreadable, so it counts among the objects that were not read, not
  // among the missing files.
  EXPECT_FALSE(presenter_->list()[0].readable);
}

// The presentation's own path cannot be written in the code page, so every lookup relative to it
// is skipped.
TEST_F(MediaCheckPresenterTest, APresentationPathTheCodePageCannotSpellIsNeitherCheckedNorCollected) {
  const MediaCheckData& data =
      Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf")}, converter_, "English.ini",
           "C:\\talks\\\xE4\xB8\xAD.ppt")
          .data();
  // Collection is disabled because there is no folder to collect from or beside.
  EXPECT_FALSE(data.collect_enabled);
  // Only part of the summary is searched for, so the rest of its wording may change.
  EXPECT_NE(data.summary.find("cannot be checked or collected"), std::string::npos) << data.summary;
  ASSERT_EQ(data.rows.size(), 1u);
  EXPECT_EQ(data.rows[0].state, "") << "not checked, so neither found nor missing";
}

// The language file is read through the real system converter, not the fake one, and the expected
// texts are compared byte for byte.
TEST_F(MediaCheckPresenterTest, ShowsTheChineseLanguageInItsOwnCodePage) {
  const MediaCheckData& data =
      Open({FlashEntry(ObjectPlaceKind::kSlide, 3, "FLVPlayer.swf?file=gone.flv", "C:\\elsewhere")},
           SystemCodePageConverter(), "ChineseGB.ini")
          .data();
  // Two rows: one for the player movie and one for the file its query names.
  ASSERT_EQ(data.rows.size(), 2u);
  // rows[1] is the row for the file named in the query. rows[0] is the player.
  EXPECT_EQ(data.rows[1].place, "\xE5\xB9\xBB\xE7\x81\xAF\xE7\x89\x87 3");  // 幻灯片 3
  EXPECT_EQ(data.rows[1].kind, "FLV \xE6\x92\xAD\xE6\x94\xBE\xE5\x99\xA8");  // FLV 播放器
  // Only the first six bytes of the state are compared, which leaves the rest of the message free.
  EXPECT_EQ(data.rows[1].state.substr(0, 6), "\xE7\xBC\xBA\xE5\xA4\xB1");   // 缺失
  EXPECT_EQ(data.caption, "\xE6\xA3\x80\xE6\x9F\xA5\xE5\xAA\x92\xE4\xBD\x93");  // 检查媒体
}

// The same presenter is used for every folder choice, so each ChooseFolder call has to stand on
// its own.
TEST_F(MediaCheckPresenterTest, ChoosingAFolderRefusesTheOwnFolderAndWhatIsNotThere) {
  // The presentation's own folder is C:\talks, so both that folder and C:\talks\media below it are
  // refused.
  MediaCheckPresenter& presenter = Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf")});
  const struct {
    const char* folder;
    CollectStep::Kind kind;
    const char* message;
  } cases[] = {
      {"C:\\talks", CollectStep::kStop, "The collection cannot go into the presentation's own folder"},
      {"C:\\talks\\media", CollectStep::kStop, "The collection cannot go into the presentation's own folder"},
      {"C:\\nowhere", CollectStep::kStop, "The folder \"C:"},
      {"C:\\out\\\xE4\xB8\xAD", CollectStep::kStop, "The folder's path holds characters"},
      {"", CollectStep::kStop, "The folder's path holds characters"},
      {"C:\\out", CollectStep::kReady, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.folder);
    const CollectStep step = presenter.ChooseFolder(P(test.folder));
    EXPECT_EQ(step.kind, test.kind);
    // rfind with position 0 returns 0 only when the message starts with the expected prefix. For
    // the ready case the prefix is empty, and every message starts with the empty string.
    EXPECT_EQ(step.message.rfind(test.message, 0), 0u) << step.message;
  }
}

// The folder for Talk.ppt under C:\out is C:\out\Talk. It is made to exist with a clashing
// movie.swf already inside.
TEST_F(MediaCheckPresenterTest, NamesAlreadyThereAreAskedAboutOnceThenReplacedOrMovedAside) {
  disk_.AddDirectory(P("C:\\out\\Talk"));
  Add("C:\\out\\Talk\\movie.swf", "an older collection");
  MediaCheckPresenter& presenter = Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf")});

  CollectStep step = presenter.ChooseFolder(P("C:\\out"));
  ASSERT_EQ(step.kind, CollectStep::kAsk);
  // The question names the clashing folder in quotes.
  EXPECT_NE(step.message.find("\"" + P("C:\\out\\Talk") + "\""), std::string::npos) << step.message;

  // Choosing to replace makes the plan ready, keeps the folder and switches the option to
  // replacing names.
  EXPECT_EQ(presenter.ReplaceNames().kind, CollectStep::kReady);
  EXPECT_EQ(presenter.options().existing, ExistingNames::kReplace);
  EXPECT_EQ(presenter.plan().folder, P("C:\\out\\Talk"));

  // A second choice of the same folder drops the earlier answer and asks again.
  ASSERT_EQ(presenter.ChooseFolder(P("C:\\out")).kind, CollectStep::kAsk);
  EXPECT_EQ(presenter.options().existing, ExistingNames::kRefuse) << "a new choice asks anew";
  // Moving aside leaves the old folder alone. The new folder's number starts at 2, and names there
  // are still refused because it is new.
  EXPECT_EQ(presenter.MoveToNewFolder().kind, CollectStep::kReady);
  EXPECT_EQ(presenter.plan().folder, P("C:\\out\\Talk (2)"));
  EXPECT_EQ(presenter.options().existing, ExistingNames::kRefuse);
}

// Saves the copy on the fake disk; the copy's controls fail as they do where ActiveX is off.
class ControlsOffListener : public CollectListener {
 public:
  // Keeps a reference to the disk, so the disk must outlive the listener.
  explicit ControlsOffListener(FileSystem& disk) : disk_(disk) {}
  // Returning false stops the collection. Setting cancel before Collect is called makes it stop.
  bool Continue(const CollectProgress&) override { return !cancel; }
  // Writes a fixed text as the copy and reports the default-format flag as set by the test.
  bool SaveCopy(const std::string& path, std::string* error, bool* default_format) override {
    *default_format = in_default_format;
    return disk_.WriteWholeFile(path, "deck copy", error);
  }
  // Always fails with the same error. The report is expected to quote that error in parentheses.
  bool SetCopyControls(const std::string&, const std::vector<PropertyRewrite>&,
                       std::string* error) override {
    *error = "ActiveX controls are disabled";
    return false;
  }
  // Set by a test before Collect runs.
  bool cancel = false;
  bool in_default_format = false;

 private:
  FileSystem& disk_;
};

// movie.swf is looked for below C:\elsewhere, and gone.swf is missing. One file is copied and one
// is left out.
TEST_F(MediaCheckPresenterTest, TheReportTellsWhatWasCopiedLeftOutAndWhetherTheControlsWereSet) {
  MediaCheckPresenter& presenter =
      Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf", "C:\\elsewhere"),
            FlashEntry(ObjectPlaceKind::kSlide, 2, "gone.swf")});
  ASSERT_EQ(presenter.ChooseFolder(P("C:\\out")).kind, CollectStep::kReady);
  ControlsOffListener listener(disk_);
  // Collect is called directly with the presenter's plan and options. The presenter only turns the
  // report into text.
  const CollectReport report =
      Collect(presenter.plan(), disk_, listener, presenter.options(), kCodePage);
  ASSERT_EQ(report.outcome, CollectOutcome::kComplete);
  const std::string text = presenter.ReportText(report);
  // Report lines are separated by CR LF. The sentence about the controls ends with the error text
  // from SetCopyControls.
  EXPECT_EQ(text,
            "The presentation and its files are collected in \"" + P("C:\\out\\Talk") + "\".\r\n"
            "Files copied: 1.\r\n"
            "Not collected: \"gone.swf\" (Missing)\r\n"
            "The copy's controls could not be changed (ActiveX controls are disabled). ActiveX "
            "may be disabled or not installed: the files are collected, but the copy may not "
            "find the ones moved beside it.");
}

// A copy whose name asks for no format PowerPoint knows got the default one, which its
// name may not tell: the report says so, naming the copy.
TEST_F(MediaCheckPresenterTest, TheReportTellsACopySavedInTheDefaultFormat) {
  // The collection runs with the listener saying that the copy went to the default format.
  MediaCheckPresenter& presenter = Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf")});
  ASSERT_EQ(presenter.ChooseFolder(P("C:\\out")).kind, CollectStep::kReady);
  ControlsOffListener listener(disk_);
  listener.in_default_format = true;
  const CollectReport report =
      Collect(presenter.plan(), disk_, listener, presenter.options(), kCodePage);
  // The sentence starts after a CR LF, so it appears as a line of its own after the earlier lines
  // of the report.
  EXPECT_NE(presenter.ReportText(report).find(
                "\r\nPowerPoint has no format of its own for the name \"Talk.ppt\", so the copy "
                "was saved in PowerPoint's default format"),
            std::string::npos)
      << presenter.ReportText(report);
}

// A picture list is UTF-8: a picture name the system code page cannot spell is shown in
// the list and the report as the list writes it, not read a second time as that code page.
TEST_F(MediaCheckPresenterTest, APictureNameTheCodePageCannotSpellIsShownAsWritten) {
  // album2 gets a picture list whose only picture has a name the code page cannot write.
  disk_.AddDirectory(P("C:\\talks\\album2"));
  Add("C:\\talks\\album2\\images.xml", PictureList("\xE4\xB8\xAD.jpg"));  // a Chinese name
  MediaCheckPresenter& presenter =
      Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "Album.swf?folder=album2")});
  // Four rows: the movie, the album folder, the picture list and the one picture.
  ASSERT_EQ(presenter.data().rows.size(), 4u);
  // The picture's name is shown as the list wrote it, with no round trip through the code page.
  EXPECT_EQ(presenter.data().rows[3].file, "\xE4\xB8\xAD.jpg");
  ASSERT_EQ(presenter.ChooseFolder(P("C:\\out")).kind, CollectStep::kReady);
  ControlsOffListener listener(disk_);
  const CollectReport report =
      Collect(presenter.plan(), disk_, listener, presenter.options(), kCodePage);
  EXPECT_NE(presenter.ReportText(report).find("\"\xE4\xB8\xAD.jpg\""), std::string::npos)
      << presenter.ReportText(report);
}

// Setting cancel makes Continue refuse, so Collect ends as cancelled and the report starts by
// naming the incomplete folder.
TEST_F(MediaCheckPresenterTest, TheReportOfCancelNamesTheIncompleteFolder) {
  MediaCheckPresenter& presenter = Open({FlashEntry(ObjectPlaceKind::kSlide, 1, "movie.swf")});
  ASSERT_EQ(presenter.ChooseFolder(P("C:\\out")).kind, CollectStep::kReady);
  ControlsOffListener listener(disk_);
  listener.cancel = true;
  const CollectReport report =
      Collect(presenter.plan(), disk_, listener, presenter.options(), kCodePage);
  ASSERT_EQ(report.outcome, CollectOutcome::kCancelled);
  EXPECT_EQ(presenter.ReportText(report).rfind("The collection was cancelled. The folder \"" +
                                                   P("C:\\out\\Talk (incomplete)") + "\"",
                                               0),
            0u)
      << presenter.ReportText(report);
}

}  // namespace
