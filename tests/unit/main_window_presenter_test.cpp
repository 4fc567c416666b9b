/*
 * Tests the main insert dialog's presenter through fake ports for files, registry, locale,
 * prompts, shell, fonts, templates, code-page conversion and clock, and checks both the window
 * data it exposes and the TInsertRequest record it fills. Each case builds a presenter, on the
 * fixture's fakes or on its own set, and calls Open and then Activate before sending any user
 * event, as the Opened and FreshWindow helpers do. Events such as PageChosen, TextChanged,
 * FilePicked and OkClicked change MainWindowData, which the tests read back through data(). A
 * successful OK copies files into the fake presentation folder and fills the request, while
 * prompts, shell openings and registry writes are read back from the fakes.
 */
#include "dialog/presenter/main_window_presenter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "common/language_choice.h"
#include "common/path.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_font_families.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_registry.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_template_store.h"
#include "support/preparation_fixture.h"
#include "support/lzma_movie.h"
#include "support/swf_movie.h"

namespace {

constexpr char kSep = kPathSeparator;

// Joins a folder and a name with exactly one separator. For example, InFolder("media", "a.jpg")
// gives media, kSep, a.jpg.
std::string InFolder(const std::string& folder, const std::string& name) {
  return folder + kSep + name;
}

// Ends with the separator, so names appended directly, like Languages, form paths inside the
// module folder.
const std::string kModuleFolder = std::string("addin") + kSep;
const std::string kLanguages = kModuleFolder + "Languages";
const std::string kWindowsFolder = "windows";
// Built as windows, System32, Macromed, Flash. A control file placed in this folder is what makes
// the presenter treat the player as installed, and a file system without it is treated as a
// machine without the player.
const std::string kFlashFolder =
    InFolder(InFolder(InFolder(kWindowsFolder, "System32"), "Macromed"), "Flash");
// Also ends with the separator. Player and copied-file paths are checked as kPresentation plus a
// bare file name, so this trailing separator must stay.
const std::string kPresentation = std::string("talks") + kSep;
const std::string kMedia = "media";

// A language whose every text says where it came from.
const char kTestLanguage[] =
    "[LanguageProperty]\r\nFontName=Test Sans\r\nFontSize=11\r\nCharSet=134\r\n"
    "[Object]\r\n"
    "Item1=Movie\r\nItem2=Video\r\nItem3=Sound\r\nItem4=Text\r\nItem5=Album\r\nItem6=Clock\r\n"
    "Item7=Media\r\nItem8=Web\r\nTooltip1=Heading 1\r\nTooltip8=Heading 8\r\n"
    "[Content]\r\nFlashFile=Movie file:\r\nUrl=Address:\r\nSeconds=(s)\r\n"
    "Trans0=T0\r\nTrans1=T1\r\nTrans2=T2\r\nTrans3=T3\r\nTrans4=T4\r\nTrans5=T5\r\n"
    "Trans6=T6\r\nTrans7=T7\r\n"
    "FlashFilter=Movies|*.swf\r\nFlvFilter=Videos|*.flv;*.f4v\r\nMp3Filter=Sounds|*.mp3\r\n"
    "ImageFilter=Pictures|*.jpg;*.jpeg\r\nMediaFilter=Media|*.wmv\r\n"
    "PreviewNone=Cannot show\r\n"
    "String001=Wrong type.\r\nString002=No such file.\r\nString009=Cannot spell.\r\n"
    "String010=No movie: [xxx].\r\nString011=Needs [xxx], has [yyy]. Insert?\r\n"
    "[Common]\r\nMessage=Test says\r\nAbout=Info\r\nLanguage=Tongue\r\nOk=Go\r\nCancel=Stop\r\n"
    "[AddIn]\r\nString002=Flash is missing.\r\nOfficeBlocksFlash=Office blocks Flash.\r\n";

// Another language, without the page list's section.
const char kLanguageWithoutObjects[] =
    "[LanguageProperty]\r\nFontName=Other Serif\r\nFontSize=x\r\nCharSet=\r\n"
    "[Content]\r\nTrans0=U0\r\nTrans3=U3\r\n";

// A machine with the Flash control, the language files, the media the user picks and
// the player templates; the presenter of one opening of the dialog on it.
class MainWindowTest : public ::testing::Test {
 protected:
  // Builds the default machine: both language files, the installed control, the presentation and
  // media folders, and six player templates, each holding "CWS " followed by its name. presenter_
  // is built before this body runs, but every test calls Open after it, so all of this is in place
  // when the presenter first reads it.
  MainWindowTest() {
    files_.set_module_folder(kModuleFolder);
    files_.set_windows_folder(kWindowsFolder);
    files_.AddDirectory(kLanguages);
    files_.AddFile(InFolder(kLanguages, "English.ini"), kTestLanguage);
    files_.AddFile(InFolder(kLanguages, "Other.ini"), kLanguageWithoutObjects);
    InstallFlash();
    // substr drops kPresentation's trailing separator, so the directory is registered under its
    // bare name.
    files_.AddDirectory(kPresentation.substr(0, kPresentation.size() - 1));
    files_.AddDirectory(kMedia);
    for (const char* name : {"SWFPlayer", "FLVPlayer", "Clock01", "Clock02", "Browser", "Album"})
      templates_.Add(name, std::string("CWS ") + name);
    // Fills every byte with one non-zero pattern, so any field that Open failed to reset would
    // differ from ResetRequest() in the opening test.
    std::memset(&request_, 0xAB, sizeof request_);  // the dialog reads none of it
  }

  // Installs the control for the fixture's file system. Tests that need a machine without the
  // control build their own FakeFileSystem instead of removing this file.
  void InstallFlash() {
    files_.AddDirectory(kFlashFolder);
    files_.AddFile(InFolder(kFlashFolder, "Flash10c.ocx"), "");
  }

  // Creates a media file holding UserFileBytes of its name and "media " plus the name, and returns
  // its path. The album test reads those contents back from the copied pictures to tell which
  // source ended up where.
  std::string Media(const std::string& name) {
    const std::string path = InFolder(kMedia, name);
    files_.AddFile(path, UserFileBytes(name, "media " + name));
    return path;
  }

  MainWindowPresenter& Presenter() { return presenter_; }

  // Opened and shown, as the user first sees it.
  MainWindowPresenter& Opened() {
    presenter_.Open();
    presenter_.Activate();
    return presenter_;
  }

  // Each call sees the presenter's state after all the events sent so far, so a test can check
  // between events.
  const MainWindowData& data() const { return presenter_.data(); }

  FakeFileSystem files_;
  FakeRegistry registry_;
  FakeLocale locale_;
  FakePrompt prompt_;
  FakeShell shell_;
  // Given out of order, with one name marked by a leading @, so that the opening test can see
  // filtering, sorting and the added Default entry.
  FakeFontFamilies fonts_{{"Verdana", "@SimSun", "arial", "SimSun", "Tahoma"}};
  FakeTemplateStore templates_;
  FakeCodePageConverter converter_;
  FakeClock clock_{LocalTime{2026, 12, 13}};
  // Overwritten in the constructor; the presenter writes it on Open and OK.
  TInsertRequest request_;
  // The second value is the code page used when the view reports code page 0, as the
  // scrolling-text test shows. The last value is the address offered when the player is missing.
  MainWindowSettings settings_{kPresentation, 1252, FolderRule::kTextIgnoringCase,
                               "https://example.org/flash"};
  // Declared after every fake, settings_ and request_, so all of them are constructed before the
  // presenter takes references to them. Moving this above them would hand the presenter objects
  // that are not yet built.
  MainWindowPresenter presenter_{Ports(), settings_, request_};

  // Bundles references to the fixture's fakes. Tests that replace one fake build MainWindowPorts
  // by hand and take the others from the fixture's members.
  MainWindowPorts Ports() {
    return MainWindowPorts{files_, registry_,  locale_,    prompt_, shell_,
                           fonts_, templates_, converter_, clock_};
  }
  // A window of its own on `request`, opened and activated, for one case of a table.
  std::unique_ptr<MainWindowPresenter> FreshWindow(TInsertRequest& request) {
    // Uses the fixture's settings but the caller's request, so each table row checks its own
    // record and never touches presenter_.
    auto window = std::make_unique<MainWindowPresenter>(Ports(), settings_, request);
    window->Open();
    window->Activate();
    return window;
  }
};

// ---------------------------------------------------------------- opening

TEST_F(MainWindowTest, OpeningResetsThePagesAndTheRequest) {
  MainWindowPresenter& presenter = Opened();
  // Open has overwritten the constructor's fill pattern with the reset record.
  EXPECT_TRUE(SameRecord(request_, ResetRequest()));
  EXPECT_EQ(data().page, Page::kFlashMovie);
  // No movie file is typed yet, so the first page has nothing to insert and OK stays disabled.
  EXPECT_FALSE(data().ok_enabled);
  EXPECT_FALSE(data().closing);
  EXPECT_EQ(data().mp3.selected_style, 0);
  EXPECT_EQ(data().text.size, 12);
  EXPECT_EQ(data().text.leading, 8);
  EXPECT_EQ(data().text.color, 0x00FFFFFFu);
  EXPECT_EQ(data().album.interval, 5);
  EXPECT_EQ(data().album.transition, 0);
  EXPECT_TRUE(data().album_list.entries.empty());
  EXPECT_EQ(data().clock.selected_clock, 0);
  // The font list: no vertical variants, sorted without regard to case, entry 0 chosen.
  EXPECT_EQ(data().fonts,
            (std::vector<std::string>{"arial", "Default", "SimSun", "Tahoma", "Verdana"}));
  EXPECT_EQ(data().text.font, "arial");
  // The filter text comes straight from the language's FlvFilter key.
  EXPECT_EQ(presenter.PickerFilter(FilePicker::kFlvVideo), "Videos|*.flv;*.f4v");
  // The language was chosen by the user's locale and remembered.
  EXPECT_EQ(registry_.Get(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue),
            "English.ini");
}

// Closing without OK leaves Confirmed at 0, so the caller has nothing to insert.
TEST_F(MainWindowTest, TheCloseBoxRightAfterOpeningLeavesTheResetRequest) {
  Opened().CloseBoxClicked();
  EXPECT_TRUE(data().closing);
  EXPECT_EQ(request_.Kind, None);
  EXPECT_EQ(request_.Confirmed, 0);
  EXPECT_TRUE(SameRecord(request_, ResetRequest()));
}

TEST_F(MainWindowTest, AnErrorDuringStartUpIsShownAndNothingIsConfirmed) {
  // Open fails while listing fonts, and the fake's message reaches the error prompt unchanged.
  fonts_.FailWith("The font list cannot be read");
  std::memset(&request_, 0, sizeof request_);  // as the add-in hands it over
  MainWindowPresenter& presenter = Presenter();
  presenter.Open();
  EXPECT_EQ(prompt_.errors(), (std::vector<std::string>{"The font list cannot be read"}));
  EXPECT_TRUE(data().closing);
  // Whatever the view still delivers before the window is gone changes nothing.
  presenter.Activate();
  presenter.PageChosen(static_cast<int>(Page::kClocks));
  // OK after a failed start neither fills the request nor prompts, so the counts below stay at one
  // error and no question.
  presenter.OkClicked();
  EXPECT_EQ(request_.Confirmed, 0);
  EXPECT_EQ(request_.Kind, None);
  EXPECT_TRUE(prompt_.questions().empty());
  EXPECT_EQ(prompt_.errors().size(), 1u);
}

// ---------------------------------------------------------------- activation and language

TEST_F(MainWindowTest, ActivationAppliesTheLanguageToTheWindow) {
  EXPECT_EQ(data().texts.page_entries[0], "Flash movie");  // the design text until then
  Opened();
  // Font name, size and character set come from the LanguageProperty section.
  EXPECT_EQ(data().font.name, "Test Sans");
  EXPECT_EQ(data().font.size, 11);
  EXPECT_EQ(data().font.charset, 134);
  const std::array<std::string, kPageCount> entries{"Movie", "Video", "Sound", "Text",
                                                     "Album", "Clock", "Media", "Web"};
  EXPECT_EQ(data().texts.page_entries, entries);
  EXPECT_EQ(data().texts.headings[0], "Heading 1");
  EXPECT_EQ(data().texts.headings[7], "Heading 8");
  EXPECT_EQ(data().texts.headings[1], "");  // a missing key replaces the design text
  EXPECT_EQ(data().texts.flash_file, "Movie file:");
  EXPECT_EQ(data().texts.url, "Address:");  // key names are matched without regard to case
  EXPECT_EQ(data().texts.seconds, "(s)");
  EXPECT_EQ(data().texts.preview_none, "Cannot show");
  // The test language has no key for this text, so it becomes empty.
  EXPECT_EQ(data().texts.flash_embed, "");
  EXPECT_EQ(data().texts.transitions[7], "T7");
  EXPECT_EQ(data().texts.about, "Info");
  EXPECT_EQ(data().texts.language, "Tongue");
  EXPECT_EQ(data().texts.ok, "Go");
  EXPECT_EQ(data().texts.cancel, "Stop");
}

// Other.ini has no Object section and only two transition texts, so every other text falls back to
// empty.
TEST_F(MainWindowTest, ALanguageWithoutPageEntriesKeepsEightEmptyEntriesAndTheSelection) {
  MainWindowPresenter& presenter = Opened();
  // The clocks page is chosen first, to show that the language change keeps the selected page.
  presenter.PageChosen(static_cast<int>(Page::kClocks));
  presenter.ChangeLanguage(LanguageReader(files_, InFolder(kLanguages, "Other.ini")));
  for (const std::string& entry : data().texts.page_entries) EXPECT_EQ(entry, "");
  EXPECT_EQ(data().page, Page::kClocks);
  EXPECT_EQ(data().texts.transitions[0], "U0");
  EXPECT_EQ(data().texts.transitions[1], "");
  EXPECT_EQ(data().texts.preview_none, "");  // missing: the preview shows no text
  // Bad property values fall back to defaults: FontSize=x gives 8 and an empty CharSet gives 1.
  EXPECT_EQ(data().font.name, "Other Serif");
  EXPECT_EQ(data().font.size, 8);     // not a number
  EXPECT_EQ(data().font.charset, 1);  // empty
}

TEST_F(MainWindowTest, ALanguageChangeShowsTheFirstTransitionAgain) {
  // Each index gets its own window, so one row's choice cannot carry into the next row.
  for (int chosen : {0, 3, 7}) {
    SCOPED_TRACE(chosen);
    const auto window = FreshWindow(request_);
    MainWindowPresenter& presenter = *window;
    presenter.EntryChosen(ChoiceList::kTransition, chosen);
    EXPECT_EQ(presenter.data().album.transition, chosen);
    presenter.ChangeLanguage(LanguageReader(files_, InFolder(kLanguages, "Other.ini")));
    // Whatever transition was chosen, the list is refilled from the new language and its selection
    // goes back to 0.
    EXPECT_EQ(presenter.data().album.transition, 0);
    EXPECT_EQ(presenter.data().texts.transitions[3], "U3");
  }
}

TEST_F(MainWindowTest, TheActivationStepsRunOncePerOpening) {
  files_.AddFile(InFolder(kFlashFolder, "FlashInstall.log"), "");  // no longer found first
  MainWindowPresenter& presenter = Opened();
  presenter.EntryChosen(ChoiceList::kTransition, 4);
  presenter.TextChanged(TextBox::kFlashFile, "movie.swf");
  // The window becomes active again after the About or Language dialog closes.
  presenter.Activate();
  // The second Activate does not rerun the start-up steps. The chosen transition, the enabled OK
  // and the absence of any question are all untouched.
  EXPECT_EQ(data().album.transition, 4);
  EXPECT_TRUE(data().ok_enabled);
  EXPECT_FALSE(data().closing);
  EXPECT_TRUE(prompt_.questions().empty());
}

// ---------------------------------------------------------------- the Flash check

TEST_F(MainWindowTest, WithoutFlashTheUserIsAskedAndTheWindowClosesWhateverTheAnswer) {
  // Each row gives the answer to the question, the download address in the settings, and the
  // addresses the shell is expected to open.
  const struct {
    const char* what;
    bool answer_ok;
    std::string address;
    std::vector<std::string> opened;
  } cases[] = {
      {"OK opens the page", true, "https://example.org/flash", {"https://example.org/flash"}},
      {"Cancel opens nothing", false, "https://example.org/flash", {}},
      {"an address that is no web address is not opened", true, "file:///C:/setup.exe", {}},
      {"nor a program", true, "C:\\Windows\\notepad.exe", {}},
  };
  // Each row builds a file system with the language but no control folder, so the player counts as
  // missing.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    FakeFileSystem files;
    files.set_module_folder(kModuleFolder);
    files.set_windows_folder(kWindowsFolder);
    files.AddFile(InFolder(kLanguages, "English.ini"), kTestLanguage);
    FakePrompt prompt;
    // Yes is queued only for the OK rows; the Cancel row queues nothing and expects nothing to be
    // opened.
    if (test.answer_ok) prompt.QueueAnswer(PromptAnswer::kYes);
    FakeShell shell;
    TInsertRequest request;
    // Copied so that each row changes only the download address.
    MainWindowSettings settings = settings_;
    settings.flash_download_address = test.address;
    MainWindowPresenter presenter(
        MainWindowPorts{files, registry_, locale_, prompt, shell, fonts_, templates_, converter_,
                        clock_},
        settings, request);
    presenter.Open();
    presenter.Activate();
    EXPECT_EQ(prompt.questions(),
              (std::vector<FakePrompt::Message>{{"Test says", "Flash is missing."}}));
    // Only the web address is ever opened. A file URL or a program path is refused even when the
    // user answers OK.
    EXPECT_EQ(shell.opened(), test.opened);
    EXPECT_TRUE(presenter.data().closing);
    // Whatever the answer, the request stays as Open reset it.
    EXPECT_TRUE(SameRecord(request, ResetRequest()));
  }
}

// Office's documented switches, planted as an administrator or Microsoft 365 leaves them:
// the warning comes once, when the window is first activated, and the window stays.
TEST_F(MainWindowTest, AnOfficeThatBlocksTheFlashControlIsWarnedOfOnce) {
  // The machine-wide compatibility key for the control's class identifier. Its Compatibility Flags
  // value is tested for the 0x400 bit.
  const std::string kill_bit_key =
      "Software\\Microsoft\\Office\\Common\\COM Compatibility\\"
      "{D27CDB6E-AE6D-11CF-96B8-444553540000}";
  const std::string click_to_run = "Software\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\";
  const std::string filter_key = click_to_run +
                                 "Software\\Microsoft\\Office\\16.0\\Common\\COM Compatibility\\"
                                 "{D27CDB6E-AE6D-11CF-96B8-444553540000}";
  // The same filter entry as filter_key, but under the 32-bit registry view.
  const std::string filter_key_32 = click_to_run +
                                    "Software\\Wow6432Node\\Microsoft\\Office\\16.0\\Common\\"
                                    "COM Compatibility\\{D27CDB6E-AE6D-11CF-96B8-444553540000}";
  const std::string powerpoint_security =
      click_to_run + "Software\\Microsoft\\Office\\16.0\\PowerPoint\\Security";
  // Worked bits: 0x10403 contains 0x400 among other bits, while 0x3FF has every lower bit set but
  // not 0x400. So of the first three DWORD rows, only 0x400 and 0x10403 warn.
  const RegistryRoot machine = RegistryRoot::LocalMachine;
  const struct {
    const char* what;
    std::function<void(FakeRegistry&)> plant;
    bool warned;
  } cases[] = {
      {"no Office settings", [](FakeRegistry&) {}, false},
      {"the kill bit",
       [&](FakeRegistry& r) { r.SetDword(machine, kill_bit_key, "Compatibility Flags", 0x400); },
       true},
      {"the kill bit among other flags",
       [&](FakeRegistry& r) { r.SetDword(machine, kill_bit_key, "Compatibility Flags", 0x10403); },
       true},
      {"compatibility flags without the kill bit",
       [&](FakeRegistry& r) { r.SetDword(machine, kill_bit_key, "Compatibility Flags", 0x3FF); },
       false},
      {"the kill bit written as text is no kill bit",
       [&](FakeRegistry& r) { r.SetString(machine, kill_bit_key, "Compatibility Flags", "1024"); },
       false},
      {"the kill bit for the user only: Office reads the machine's",
       [&](FakeRegistry& r) {
         // The same flag under the user's root is ignored; only the machine root counts.
         r.SetDword(RegistryRoot::CurrentUser, kill_bit_key, "Compatibility Flags", 0x400);
       },
       false},
      {"Microsoft 365's filter lists the control", [&](FakeRegistry& r) { r.AddKey(machine, filter_key); },
       true},
      {"listed for 32-bit Office on 64-bit Windows",
       [&](FakeRegistry& r) { r.AddKey(machine, filter_key_32); }, true},
      {"listed with an override of 0", [&](FakeRegistry& r) {
         // An override of 0 does not allow the control, so the listed filter still warns.
         r.SetDword(machine, filter_key, "ActivationFilterOverride", 0);
       }, true},
      {"listed, and allowed by the override",
       [&](FakeRegistry& r) { r.SetDword(machine, filter_key, "ActivationFilterOverride", 1); },
       false},
      {"listed, and the filter off for PowerPoint",
       [&](FakeRegistry& r) {
         r.AddKey(machine, filter_key);
         // The filter is turned off for this host, so the listed control raises no warning.
         r.SetDword(machine, powerpoint_security, "ActivationFilter", 0);
       },
       false},
      {"listed, and the filter on for PowerPoint",
       [&](FakeRegistry& r) {
         r.AddKey(machine, filter_key);
         // The filter is explicitly on, so the listing counts and the user is warned.
         r.SetDword(machine, powerpoint_security, "ActivationFilter", 1);
       },
       true},
      {"the filter off for PowerPoint but nothing listed",
       [&](FakeRegistry& r) { r.SetDword(machine, powerpoint_security, "ActivationFilter", 1); },
       false},
  };
  // Each row gets a fresh registry, prompt and request but shares the fixture's file system, so
  // the control is present and only the planted settings can raise a message.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    FakeRegistry registry;
    test.plant(registry);
    FakePrompt prompt;
    TInsertRequest request;
    MainWindowPresenter presenter(
        MainWindowPorts{files_, registry, locale_, prompt, shell_, fonts_, templates_, converter_,
                        clock_},
        settings_, request);
    presenter.Open();
    presenter.Activate();
    // Activated twice to show that the warning is given once per opening, not on every activation.
    presenter.Activate();
    const std::vector<FakePrompt::Message> expected =
        test.warned ? std::vector<FakePrompt::Message>{{"Test says", "Office blocks Flash."}}
                    : std::vector<FakePrompt::Message>{};
    // The warning is a plain message, not a question, and the window stays open afterwards.
    EXPECT_EQ(prompt.messages(), expected);
    EXPECT_TRUE(prompt.questions().empty());
    EXPECT_FALSE(presenter.data().closing);
    EXPECT_TRUE(SameRecord(request, ResetRequest()));
  }
}

TEST_F(MainWindowTest, WithoutFlashTheMissingPlayerIsAskedAboutAndOfficeNotWarnedOf) {
  // Plants the compatibility flag that, on its own, would raise the warning.
  registry_.SetDword(RegistryRoot::LocalMachine,
                     "Software\\Microsoft\\Office\\Common\\COM Compatibility\\"
                     "{D27CDB6E-AE6D-11CF-96B8-444553540000}",
                     "Compatibility Flags", 0x400);
  // A file system without the control folder, so the missing-player question comes first and the
  // window closes without warning about the host.
  FakeFileSystem files;
  files.set_module_folder(kModuleFolder);
  files.set_windows_folder(kWindowsFolder);
  files.AddFile(InFolder(kLanguages, "English.ini"), kTestLanguage);
  TInsertRequest request;
  MainWindowPresenter presenter(
      MainWindowPorts{files, registry_, locale_, prompt_, shell_, fonts_, templates_, converter_,
                      clock_},
      settings_, request);
  presenter.Open();
  presenter.Activate();
  EXPECT_EQ(prompt_.questions().size(), 1u);
  EXPECT_TRUE(prompt_.messages().empty());
  EXPECT_TRUE(presenter.data().closing);
}

TEST_F(MainWindowTest, WithFlashNothingIsAsked) {
  Opened();
  EXPECT_TRUE(prompt_.questions().empty());
  EXPECT_TRUE(shell_.opened().empty());
  EXPECT_FALSE(data().closing);
}

// A 64-bit PowerPoint cannot load the 32-bit control the machine has: the dialog of the
// 64-bit build asks, as if there were none.
TEST_F(MainWindowTest, A64BitProcessIsAskedWhenOnlyThe32BitControlIsInstalled) {
  // Only the bitness changes. The fixture's file system still has the control in its System32
  // folder, and the 64-bit build treats it as absent.
  MainWindowSettings settings = settings_;
  settings.bitness = ProcessBitness::k64;
  TInsertRequest request;
  MainWindowPresenter presenter(Ports(), settings, request);
  presenter.Open();
  presenter.Activate();
  EXPECT_EQ(prompt_.questions(),
            (std::vector<FakePrompt::Message>{{"Test says", "Flash is missing."}}));
  EXPECT_TRUE(presenter.data().closing);
}

// ---------------------------------------------------------------- pages and the OK button

TEST_F(MainWindowTest, ArrowKeysSwitchPagesAndSetOkAsClickingDoes) {
  const struct {
    Page from;
    ListKey key;
    Page to;
    bool ok_enabled;
  } cases[] = {
      {Page::kFlashMovie, ListKey::kDown, Page::kFlvPlayer, true},
      {Page::kFlvPlayer, ListKey::kDown, Page::kMp3Player, false},
      {Page::kMp3Player, ListKey::kUp, Page::kFlvPlayer, true},
      {Page::kFlvPlayer, ListKey::kUp, Page::kFlashMovie, false},
      {Page::kFlashMovie, ListKey::kUp, Page::kFlashMovie, false},
      {Page::kWebPage, ListKey::kDown, Page::kWebPage, true},
      {Page::kAlbums, ListKey::kDown, Page::kClocks, true},
      {Page::kClocks, ListKey::kUp, Page::kAlbums, false},
      {Page::kMp3Player, ListKey::kHome, Page::kFlashMovie, false},
      {Page::kFlashMovie, ListKey::kEnd, Page::kWebPage, true},
  };
  // With a video file and an address typed, OK depends only on the page. It is enabled on the
  // video, clocks and web pages, and disabled on the movie, sound and albums pages, which have
  // nothing to insert yet.
  MainWindowPresenter& presenter = Opened();
  presenter.TextChanged(TextBox::kFlvFile, "clip.flv");
  presenter.TextChanged(TextBox::kUrl, "example.org");
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(test.from) << " key "
                                    << static_cast<int>(test.key));
    // Each row starts from its own page, so the rows do not depend on each other's order.
    presenter.PageChosen(static_cast<int>(test.from));
    // Up on the first page and Down on the last keep the page where it is. Home and End jump to
    // the first and last of the eight entries.
    presenter.PageListKeyPressed(test.key);
    EXPECT_EQ(data().page, test.to);
    EXPECT_EQ(data().ok_enabled, test.ok_enabled);
    // Clicking the same entry gives the same window.
    presenter.PageChosen(static_cast<int>(test.from));
    presenter.PageChosen(static_cast<int>(test.to));
    EXPECT_EQ(data().ok_enabled, test.ok_enabled);
  }
}

TEST_F(MainWindowTest, TheClocksPageEnablesOkAtOnceAndTheAlbumsPageOnlyWithAPicture) {
  MainWindowPresenter& presenter = Opened();
  presenter.PageChosen(static_cast<int>(Page::kClocks));
  EXPECT_TRUE(data().ok_enabled);
  presenter.PageChosen(static_cast<int>(Page::kAlbums));
  EXPECT_FALSE(data().ok_enabled);
  presenter.PicturesPicked({});  // the dialog was cancelled
  EXPECT_FALSE(data().ok_enabled);
  presenter.PicturesPicked({InFolder(kMedia, "a.png")});  // no JPEG among them
  EXPECT_FALSE(data().ok_enabled);
  presenter.PicturesPicked({InFolder(kMedia, "a.jpg")});
  EXPECT_TRUE(data().ok_enabled);
  // Selecting and deleting the only JPEG empties the list, so OK is disabled again.
  presenter.AlbumPictureSelected(0);
  presenter.DeletePictureClicked();
  EXPECT_FALSE(data().ok_enabled);
}

TEST_F(MainWindowTest, RequiredTextsCountOnceBlanksAreTrimmed) {
  const struct {
    Page page;
    TextBox box;
    const char* text;
    bool ok_enabled;
  } cases[] = {
      {Page::kFlashMovie, TextBox::kFlashFile, "movie.swf", true},
      {Page::kFlashMovie, TextBox::kFlashFile, " \t\r\n", false},
      {Page::kFlvPlayer, TextBox::kFlvFile, " clip.flv ", true},
      {Page::kMp3Player, TextBox::kMp3File, "", false},
      {Page::kMp3Player, TextBox::kMp3File, "song.mp3", true},
      {Page::kScrollingText, TextBox::kScrollingText, "\r\n\r\n", false},
      {Page::kScrollingText, TextBox::kScrollingText, "\r\nHello\r\n", true},
      {Page::kMediaPlayer, TextBox::kMediaFile, "film.wmv", true},
      {Page::kWebPage, TextBox::kUrl, "   ", false},
      {Page::kWebPage, TextBox::kUrl, "example.org", true},
      // The album's music is not required: its box leaves the button as it is.
      {Page::kAlbums, TextBox::kAlbumMusic, "song.mp3", false},
  };
  // A fresh window per row, so text typed in one row does not count in the next.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const auto window = FreshWindow(request_);
    MainWindowPresenter& presenter = *window;
    presenter.PageChosen(static_cast<int>(test.page));
    // Text made only of blanks, tabs or line breaks counts as empty. Surrounding blanks are
    // trimmed before the check, so " clip.flv " still enables OK.
    presenter.TextChanged(test.box, test.text);
    EXPECT_EQ(presenter.data().ok_enabled, test.ok_enabled);
    // Typing on another page leaves the button to the active page.
    presenter.TextChanged(test.box == TextBox::kUrl ? TextBox::kFlashFile : TextBox::kUrl, "x");
    EXPECT_EQ(presenter.data().ok_enabled, test.ok_enabled);
  }
}

// ---------------------------------------------------------------- file pickers

// The box a single-file picker fills.
TextBox BoxOf(FilePicker picker) {
  switch (picker) {
    case FilePicker::kFlashMovie: return TextBox::kFlashFile;
    case FilePicker::kFlvVideo: return TextBox::kFlvFile;
    case FilePicker::kMp3Sound: return TextBox::kMp3File;
    case FilePicker::kAlbumMusic: return TextBox::kAlbumMusic;
    // Every other picker, the media picker among them, fills the media file box.
    default: return TextBox::kMediaFile;
  }
}

// Reads back the field that BoxOf's box writes, so a picker test can compare the text before and
// after a pick.
std::string TextIn(const MainWindowData& data, FilePicker picker) {
  switch (picker) {
    case FilePicker::kFlashMovie: return data.flash.file;
    case FilePicker::kFlvVideo: return data.flv.file;
    case FilePicker::kMp3Sound: return data.mp3.file;
    case FilePicker::kAlbumMusic: return data.album.music;
    default: return data.media.file;
  }
}

TEST_F(MainWindowTest, FilePickersTestTheTypeWithoutRegardToCase) {
  const struct {
    FilePicker picker;
    const char* name;
    bool accepted;
  } cases[] = {
      {FilePicker::kFlashMovie, "Movie.SWF", true},
      {FilePicker::kFlashMovie, "movie.swf", true},
      {FilePicker::kFlashMovie, "movie.swf.txt", false},
      {FilePicker::kFlashMovie, "swf", false},
      {FilePicker::kFlvVideo, "clip.f4v", true},
      {FilePicker::kFlvVideo, "clip.FLV", true},
      {FilePicker::kFlvVideo, "clip.mp4", false},
      {FilePicker::kMp3Sound, "song.Mp3", true},
      {FilePicker::kMp3Sound, "song.wav", false},
      {FilePicker::kAlbumMusic, "song.mp3", true},
      {FilePicker::kAlbumMusic, "song.wma", false},
      {FilePicker::kMediaFile, "anything.xyz", true},
      {FilePicker::kMediaFile, "no extension", true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    FakePrompt prompt;
    // A prompt of its own per row, so the message check sees only this row's pick.
    MainWindowPresenter presenter(
        MainWindowPorts{files_, registry_, locale_, prompt, shell_, fonts_, templates_, converter_,
                        clock_},
        settings_, request_);
    presenter.Open();
    presenter.Activate();
    // Text is typed first, so a refused pick can be seen to keep it.
    presenter.TextChanged(BoxOf(test.picker), "typed before");
    // A dot in the folder's name does not make an extension.
    const std::string path = InFolder(InFolder(kMedia, "dotted.swf"), test.name);
    // The type is judged from the extension of the last name, ignoring case. Movie.SWF passes,
    // while movie.swf.txt and a bare swf do not; the media picker takes any name, even one without
    // an extension.
    presenter.FilePicked(test.picker, path);
    EXPECT_EQ(TextIn(presenter.data(), test.picker), test.accepted ? path : "typed before");
    if (test.accepted) {
      EXPECT_TRUE(prompt.messages().empty());
    } else {
      EXPECT_EQ(prompt.messages(), (std::vector<FakePrompt::Message>{{"Test says", "Wrong type."}}));
    }
  }
}

TEST_F(MainWindowTest, OnlyTheJpegFilesOfAPickAreAddedWithTheirNamesAndIcons) {
  MainWindowPresenter& presenter = Opened();
  presenter.PageChosen(static_cast<int>(Page::kAlbums));
  const std::string a = InFolder(kMedia, "a.jpg");
  const std::string c = InFolder(kMedia, "c.JPEG");
  // b.png is dropped without a message, unlike a refused single-file pick, which shows Wrong type.
  presenter.PicturesPicked({a, InFolder(kMedia, "b.png"), c});
  const AlbumList& list = data().album_list;
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].caption, "a.jpg");
  EXPECT_EQ(list.entries[0].path, a);
  EXPECT_EQ(list.entries[1].caption, "c.JPEG");
  EXPECT_EQ(list.entries[1].path, c);
  // The icon list holds the extensions as written, .jpg then .JPEG, and each entry points at its
  // own icon by index.
  EXPECT_EQ(list.icons, (std::vector<std::string>{".jpg", ".JPEG"}));
  EXPECT_EQ(list.entries[1].image_index, 1);
  EXPECT_TRUE(prompt_.messages().empty());
  EXPECT_TRUE(data().ok_enabled);
}

// ---------------------------------------------------------------- the pages' settings

TEST_F(MainWindowTest, TheIntervalStaysWithinTwoAndTwenty) {
  MainWindowPresenter& presenter = Opened();
  EXPECT_EQ(data().album.interval, 5);
  // Starting from 5, thirty steps down stop at 2, and thirty steps up then stop at 20.
  for (int step = 0; step < 30; ++step) presenter.IntervalStepped(-1);
  EXPECT_EQ(data().album.interval, 2);
  for (int step = 0; step < 30; ++step) presenter.IntervalStepped(+1);
  EXPECT_EQ(data().album.interval, 20);
  presenter.IntervalTyped("7");
  EXPECT_EQ(data().album.interval, 7);
  // Text that is not a number leaves the interval at 7. The number 1, below the range, is raised
  // to 2.
  presenter.IntervalTyped("seven");
  EXPECT_EQ(data().album.interval, 7);
  presenter.IntervalTyped("1");
  EXPECT_EQ(data().album.interval, 2);
}

TEST_F(MainWindowTest, ChoicesOutsideTheirListsAreIgnored) {
  MainWindowPresenter& presenter = Opened();
  const struct {
    ChoiceList list;
    int index;
  } ignored[] = {
      {ChoiceList::kPlayerStyle, 5}, {ChoiceList::kPlayerStyle, -1}, {ChoiceList::kFont, 5},
      {ChoiceList::kFontSize, 30},   {ChoiceList::kLeading, -1},     {ChoiceList::kTransition, 8},
      {ChoiceList::kClock, 24},
  };
  // The font list has five entries and the player styles take indices 0 to 4, so index 5 is past
  // either end. Size index 30, leading -1, transition 8 and clock 24 are also outside their lists,
  // so nothing changes.
  for (const auto& choice : ignored) presenter.EntryChosen(choice.list, choice.index);
  EXPECT_EQ(data().mp3.selected_style, 0);
  EXPECT_EQ(data().text.font, "arial");
  EXPECT_EQ(data().text.size, 12);
  EXPECT_EQ(data().text.leading, 8);
  EXPECT_EQ(data().album.transition, 0);
  EXPECT_EQ(data().clock.selected_clock, 0);

  // Valid choices: font index 4 is Verdana, size and leading store the index plus one (29 gives
  // 30, 0 gives 1), and clock -1 is kept as given.
  presenter.EntryChosen(ChoiceList::kPlayerStyle, 4);
  presenter.EntryChosen(ChoiceList::kFont, 4);
  presenter.EntryChosen(ChoiceList::kFontSize, 29);
  presenter.EntryChosen(ChoiceList::kLeading, 0);
  presenter.EntryChosen(ChoiceList::kClock, -1);
  EXPECT_EQ(data().mp3.selected_style, 4);
  EXPECT_EQ(data().text.font, "Verdana");
  EXPECT_EQ(data().text.size, 30);
  EXPECT_EQ(data().text.leading, 1);
  EXPECT_EQ(data().clock.selected_clock, -1);
}

// ---------------------------------------------------------------- OK, Cancel, keys

// Every page's settings changed away from the reset, then the page of `kind` chosen.
void ChangeEverySetting(MainWindowPresenter& presenter) {
  // Moves every scrolling-text and album setting away from its reset value, and checks the embed
  // box. It chooses font index 3, size index 19, leading index 2, transition 6, a colour and a
  // longer interval, types text and music, and picks clock index 1, which selects Clock02.
  presenter.CheckChanged(CheckBox::kFlashEmbed, true);
  presenter.CheckChanged(CheckBox::kBold, true);
  presenter.CheckChanged(CheckBox::kItalic, true);
  presenter.CheckChanged(CheckBox::kMusicLoop, true);
  presenter.CheckChanged(CheckBox::kPhotoLoop, true);
  presenter.EntryChosen(ChoiceList::kFont, 3);
  presenter.EntryChosen(ChoiceList::kFontSize, 19);
  presenter.EntryChosen(ChoiceList::kLeading, 2);
  presenter.EntryChosen(ChoiceList::kTransition, 6);
  presenter.ColorChosen(0x000000FF);
  presenter.IntervalStepped(+4);
  presenter.TextChanged(TextBox::kScrollingText, "Hello");
  presenter.TextChanged(TextBox::kAlbumMusic, "song.mp3");
  presenter.EntryChosen(ChoiceList::kClock, 1);
}

TEST_F(MainWindowTest, FieldsOfOtherKindsKeepTheResetValuesAfterOk) {
  const std::string movie = Media("movie.swf");
  const std::string clip = Media("clip.flv");
  const struct {
    Page page;
    int32_t kind;
    const char* player;
    uint8_t embed;
  } cases[] = {
      {Page::kFlashMovie, FlashMovie, "SWFPlayer.swf", 1},
      {Page::kFlvPlayer, FlvPlayer, "FLVPlayer.swf", 0},
      {Page::kClocks, Clock, "Clock02.swf", 0},
      {Page::kWebPage, WebPage, "Browser.swf", 0},
  };
  // Although every text and album setting was changed, OK on an unrelated page writes only that
  // page's fields; the rest keep ResetRequest's values.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.kind);
    // A new request per row, so each row's OK starts from a freshly reset record.
    TInsertRequest request;
    const auto window = FreshWindow(request);
    MainWindowPresenter& presenter = *window;
    ChangeEverySetting(presenter);
    presenter.TextChanged(TextBox::kFlashFile, movie);
    presenter.TextChanged(TextBox::kFlvFile, clip);
    presenter.TextChanged(TextBox::kUrl, "https://example.org/");
    presenter.PageChosen(static_cast<int>(test.page));
    presenter.OkClicked();
    ASSERT_TRUE(presenter.data().closing);
    EXPECT_EQ(request.Kind, test.kind);
    EXPECT_EQ(request.Confirmed, 1);
    // PlayerPath is the presentation folder plus the template's name and .swf. Clock index 1 from
    // ChangeEverySetting gives Clock02.swf.
    EXPECT_EQ(std::string(request.PlayerPath), kPresentation + test.player);
    // Embed is 1 only on the movie page, the one page the checked embed box belongs to.
    EXPECT_EQ(request.Embed, test.embed);
    // The scrolling text's and album's fields as the reset left them.
    const TInsertRequest reset = ResetRequest();
    // FontName stays empty even though a font was chosen, because the text page was not the one
    // confirmed.
    EXPECT_EQ(std::string(request.FontName), "");
    EXPECT_EQ(request.Bold, 0);
    EXPECT_EQ(request.Italic, 0);
    EXPECT_EQ(request.FontSize, 12);
    EXPECT_EQ(request.Leading, 8);
    EXPECT_EQ(request.TextColor, reset.TextColor);
    EXPECT_EQ(request.Transition, 0);
    EXPECT_EQ(request.Interval, 5);
    EXPECT_EQ(request.MusicLoop, 0);
    EXPECT_EQ(request.PhotoLoop, 0);
    EXPECT_EQ(std::string(request.MusicPath), "");
  }
}

TEST_F(MainWindowTest, TheAlbumPassesItsPicturesInListOrder) {
  const std::string a = Media("a.jpg");
  const std::string b = Media("b.jpg");
  const std::string c = Media("c.jpeg");
  MainWindowPresenter& presenter = Opened();
  presenter.PageChosen(static_cast<int>(Page::kAlbums));
  presenter.PicturesPicked({a, b, c});
  // Selecting c at index 2 and moving it up twice gives c, a, b. Index 2 is then b, which is
  // deleted, leaving c and a.
  presenter.AlbumPictureSelected(2);
  presenter.MovePictureUpClicked();
  presenter.MovePictureUpClicked();
  presenter.AlbumPictureSelected(2);
  presenter.DeletePictureClicked();  // b
  presenter.EntryChosen(ChoiceList::kTransition, 2);
  presenter.OkClicked();
  ASSERT_TRUE(data().closing);
  EXPECT_EQ(request_.Kind, Album);
  EXPECT_EQ(request_.Transition, 2);
  // MediaPath is relative to the presentation folder. The copies are numbered from 1 in list order
  // and keep each source's own extension.
  const std::string album = kPresentation + request_.MediaPath;
  EXPECT_EQ(files_.Contents(InFolder(album, "Pic1.jpeg")), "media c.jpeg");
  EXPECT_EQ(files_.Contents(InFolder(album, "Pic2.jpg")), "media a.jpg");
  // Only two pictures remain, so no third copy exists.
  EXPECT_FALSE(files_.Contents(InFolder(album, "Pic3.jpg")).has_value());
}

// A path that the system's code page cannot spell, even in a short form, is never passed
// on with question marks: OK on its page refuses as an input check does.
TEST_F(MainWindowTest, OkRefusesAPathTheCodePageCannotSpellUntilTheBoxChanges) {
  const struct {
    Page page;
    TextBox box;
    const char* name;
    int32_t kind;
  } cases[] = {
      {Page::kFlashMovie, TextBox::kFlashFile, "movie.swf", FlashMovie},
      {Page::kFlvPlayer, TextBox::kFlvFile, "clip.flv", FlvPlayer},
      {Page::kMp3Player, TextBox::kMp3File, "song.mp3", Mp3Player},
      {Page::kAlbums, TextBox::kAlbumMusic, "music.mp3", Album},
      {Page::kMediaPlayer, TextBox::kMediaFile, "talk.wmv", MediaPlayer},
  };
  // Adds the templates these pages need; their content is not checked here.
  for (const char* name : {"SWFPlayer", "FLVPlayer", "MP3Player01", "Album"})
    templates_.Add(name, "player");
  // A picture for the album row, so the album's OK is enabled by its list and only the music path
  // is at issue.
  const std::string picture = Media("a.jpg");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::string media = Media(test.name);
    TInsertRequest request;
    const auto window = FreshWindow(request);
    MainWindowPresenter& presenter = *window;
    presenter.PageChosen(static_cast<int>(test.page));
    if (test.page == Page::kAlbums) presenter.PicturesPicked({picture});
    // Counted before OK, to show that the refused OK writes no file and shows exactly one message.
    const std::size_t files_before = files_.file_count();
    const std::size_t messages_before = prompt_.messages().size();
    // Marks the box's text as one the code page cannot spell. OK becomes enabled just as if that
    // text had been typed.
    presenter.UnspellablePathTyped(test.box, InFolder(kMedia, "??.x"));
    EXPECT_TRUE(presenter.data().ok_enabled);
    // OK sets Confirmed before refusing, so the request shows 1 with no kind, and nothing is
    // copied.
    presenter.OkClicked();
    ASSERT_EQ(prompt_.messages().size(), messages_before + 1);
    EXPECT_EQ(prompt_.messages().back(), (FakePrompt::Message{"Test says", "Cannot spell."}));
    EXPECT_FALSE(presenter.data().closing);
    EXPECT_EQ(request.Confirmed, 1);
    EXPECT_EQ(request.Kind, None);
    EXPECT_EQ(files_.file_count(), files_before);

    // Typing a spellable path into the same box clears the mark, and OK then inserts the page's
    // kind.
    presenter.TextChanged(test.box, media);
    presenter.OkClicked();
    EXPECT_TRUE(presenter.data().closing);
    EXPECT_EQ(request.Kind, test.kind);
  }
}

TEST_F(MainWindowTest, AnUnspellablePathStopsOnlyTheOkOfItsOwnPage) {
  MainWindowPresenter& presenter = Opened();
  presenter.UnspellablePathTyped(TextBox::kFlashFile, "?.swf");
  presenter.UnspellablePathTyped(TextBox::kAlbumMusic, "?.mp3");
  // Both marks are on other pages, and the clocks page needs no path, so OK succeeds without any
  // message.
  presenter.PageChosen(static_cast<int>(Page::kClocks));
  presenter.OkClicked();
  EXPECT_TRUE(data().closing);
  EXPECT_EQ(request_.Kind, Clock);
  EXPECT_TRUE(prompt_.messages().empty());
}

// A picked file with such a path: told at once, and the page keeps what it had. A
// language file written before the message came tells it in English.
TEST_F(MainWindowTest, AnUnspellablePickedPathIsToldAndChangesNothing) {
  MainWindowPresenter& presenter = Opened();
  presenter.TextChanged(TextBox::kFlashFile, "kept.swf");
  // Reported at once with the language's String009 text, and the movie box keeps its earlier text.
  presenter.UnspellablePathPicked();
  EXPECT_EQ(prompt_.messages(), (std::vector<FakePrompt::Message>{{"Test says", "Cannot spell."}}));
  EXPECT_EQ(data().flash.file, "kept.swf");
  EXPECT_FALSE(data().closing);

  // Other.ini has no String009, so the built-in English text is shown instead.
  presenter.ChangeLanguage(LanguageReader(files_, InFolder(kLanguages, "Other.ini")));
  presenter.UnspellablePathPicked();
  ASSERT_EQ(prompt_.messages().size(), 2u);
  EXPECT_EQ(prompt_.messages()[1].text.rfind("The file's path holds characters that", 0), 0u)
      << prompt_.messages()[1].text;
}

// The view says in which code page it hands the scrolling text; OK converts from it.
TEST_F(MainWindowTest, TheScrollingTextIsConvertedFromTheViewsCodePage) {
  const struct {
    unsigned view_code_page;
    unsigned converted_from;
  } cases[] = {{0, 1252}, {65001, 65001}};
  templates_.Add("Scrolling", "player");
  // Code page 0 means the view's text is in the settings' code page, 1252 here; any other value is
  // used as given.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.view_code_page);
    // A converter of its own per row, so its record holds only this row's conversion.
    FakeCodePageConverter converter;
    MainWindowSettings settings = settings_;
    settings.scrolling_text_code_page = test.view_code_page;
    TInsertRequest request;
    MainWindowPresenter presenter(
        MainWindowPorts{files_, registry_, locale_, prompt_, shell_, fonts_, templates_, converter,
                        clock_},
        settings, request);
    presenter.Open();
    presenter.Activate();
    presenter.PageChosen(static_cast<int>(Page::kScrollingText));
    presenter.TextChanged(TextBox::kScrollingText, "Hello");
    presenter.OkClicked();
    ASSERT_TRUE(presenter.data().closing);
    // Exactly one conversion was recorded, from the expected code page.
    EXPECT_EQ(converter.code_pages(), std::vector<unsigned>{test.converted_from});
  }
}

TEST_F(MainWindowTest, CancelAfterAFailedOkLeavesNothingToInsert) {
  MainWindowPresenter& presenter = Opened();
  presenter.TextChanged(TextBox::kFlashFile, InFolder(kMedia, "missing.swf"));
  // The file does not exist, so OK reports String002 and stays open, yet Confirmed is already 1.
  presenter.OkClicked();
  EXPECT_EQ(prompt_.messages(), (std::vector<FakePrompt::Message>{{"Test says", "No such file."}}));
  EXPECT_FALSE(data().closing);
  EXPECT_EQ(request_.Confirmed, 1);
  EXPECT_EQ(request_.Kind, None);
  // Cancel closes without changing Confirmed or Kind, so the caller sees no kind to insert.
  presenter.CancelClicked();
  EXPECT_TRUE(data().closing);
  EXPECT_EQ(request_.Confirmed, 1);
  EXPECT_EQ(request_.Kind, None);
}

TEST_F(MainWindowTest, AnOkThatFailsShowsTheErrorAndTheWindowStaysOpen) {
  // An empty store lacks every template. The clocks page needs Clock01, since clock 0 is selected
  // after opening.
  FakeTemplateStore no_templates;
  MainWindowPresenter presenter(
      MainWindowPorts{files_, registry_, locale_, prompt_, shell_, fonts_, no_templates, converter_,
                      clock_},
      settings_, request_);
  presenter.Open();
  presenter.Activate();
  presenter.PageChosen(static_cast<int>(Page::kClocks));
  presenter.OkClicked();
  ASSERT_EQ(prompt_.errors().size(), 1u);
  // The error names the template that could not be found.
  EXPECT_NE(prompt_.errors()[0].find("Clock01"), std::string::npos) << prompt_.errors()[0];
  EXPECT_FALSE(presenter.data().closing);
  EXPECT_EQ(request_.Kind, None);
  // The window goes on working.
  presenter.CloseBoxClicked();
  EXPECT_TRUE(presenter.data().closing);
}

// A template store whose reads fail with an error, as a broken resource section would.
class ThrowingTemplateStore : public TemplateStore {
 public:
  // Every read throws, so OK's handling of thrown errors is exercised rather than its handling of
  // a missing template.
  std::optional<std::string> Read(const std::string&) override {
    throw std::runtime_error("The resources cannot be read");
  }
};

TEST_F(MainWindowTest, AnErrorEscapingOkIsShownAndTheWindowStaysOpen) {
  ThrowingTemplateStore templates;
  MainWindowPresenter presenter(
      MainWindowPorts{files_, registry_, locale_, prompt_, shell_, fonts_, templates, converter_,
                      clock_},
      settings_, request_);
  presenter.Open();
  presenter.Activate();
  presenter.PageChosen(static_cast<int>(Page::kClocks));
  // The exception's message is shown as an error, the window stays open, and the request keeps no
  // kind.
  presenter.OkClicked();
  EXPECT_EQ(prompt_.errors(), (std::vector<std::string>{"The resources cannot be read"}));
  EXPECT_FALSE(presenter.data().closing);
  EXPECT_EQ(request_.Kind, None);
  // Cancel still closes after the failed OK, so the window was left in a working state.
  presenter.CancelClicked();
  EXPECT_TRUE(presenter.data().closing);
}

TEST_F(MainWindowTest, EnterPressesAnEnabledOkOutsideTheTextAndEscapeCancels) {
  const struct {
    const char* what;
    Page page;
    DialogKey key;
    bool in_text;
    bool handled;
    bool closing;
    int32_t kind;
  } cases[] = {
      {"Enter with OK enabled", Page::kClocks, DialogKey::kEnter, false, true, true, Clock},
      {"Enter with OK disabled", Page::kAlbums, DialogKey::kEnter, false, true, false, None},
      {"Enter in the scrolling text's box", Page::kClocks, DialogKey::kEnter, true, false, false,
       None},
      {"Escape", Page::kClocks, DialogKey::kEscape, false, true, true, None},
      {"Escape in the scrolling text's box", Page::kClocks, DialogKey::kEscape, true, true, true,
       None},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    TInsertRequest request;
    const auto window = FreshWindow(request);
    MainWindowPresenter& presenter = *window;
    presenter.PageChosen(static_cast<int>(test.page));
    // KeyPressed returns whether the dialog handled the key. Enter inside the scrolling text is
    // left unhandled, while Escape cancels even there; Enter with OK disabled is consumed but does
    // nothing.
    EXPECT_EQ(presenter.KeyPressed(test.key, test.in_text), test.handled);
    EXPECT_EQ(presenter.data().closing, test.closing);
    EXPECT_EQ(request.Kind, test.kind);
  }
}

// A movie that needs a newer Flash Player than the installed control is asked about
// before anything is written; No leaves the window open, Yes goes on. No question where
// the control is new enough or for a file that OK refuses anyway.
TEST_F(MainWindowTest, OkAsksBeforeAMovieNewerThanTheInstalledFlashPlayer) {
  const struct {
    const char* what;
    std::string movie;
    const char* control;  // in the Flash folder
    std::optional<PromptAnswer> answer;  // nothing: no question
    bool inserted;
  } cases[] = {
      {"SWF 10, Flash Player 9, No", PlainSwf(10, 320, 240), "Flash9e.ocx", PromptAnswer::kNo, false},
      {"SWF 10, Flash Player 9, Yes", PlainSwf(10, 320, 240), "Flash9e.ocx", PromptAnswer::kYes, true},
      {"SWF 10, Flash Player 10", PlainSwf(10, 320, 240), "Flash10a.ocx", std::nullopt, true},
      {"SWF 13 LZMA, Flash Player 11.0", RecompressWithLzma(PlainSwf(9, 320, 240), 13),
       "Flash32_11_0_1_152.ocx", std::nullopt, true},
      {"SWF 14, Flash Player 11.0, No", PlainSwf(14, 320, 240), "Flash32_11_0_1_152.ocx",
       PromptAnswer::kNo, false},
      {"no movie", "\xFF\xD8\xFF\xE0", "Flash9e.ocx", std::nullopt, false},
  };
  // Each row installs one control file in the control folder and its movie bytes under media.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    FakeFileSystem files;
    files.set_module_folder(kModuleFolder);
    files.set_windows_folder(kWindowsFolder);
    files.AddDirectory(kLanguages);
    files.AddFile(InFolder(kLanguages, "English.ini"), kTestLanguage);
    files.AddDirectory(kFlashFolder);
    files.AddFile(InFolder(kFlashFolder, test.control), "");
    files.AddDirectory(kPresentation.substr(0, kPresentation.size() - 1));
    files.AddDirectory(kMedia);
    files.AddFile(InFolder(kMedia, "movie.swf"), test.movie);
    FakePrompt prompt;
    // An answer is queued only where a question is expected; rows without one must not ask.
    if (test.answer) prompt.QueueAnswer(*test.answer);
    TInsertRequest request;
    MainWindowPresenter presenter(MainWindowPorts{files, registry_, locale_, prompt, shell_,
                                                  fonts_, templates_, converter_, clock_},
                                  settings_, request);
    presenter.Open();
    presenter.Activate();
    presenter.TextChanged(TextBox::kFlashFile, InFolder(kMedia, "movie.swf"));
    presenter.OkClicked();
    // Counts only the version question, recognised by the opening word of String011, so other
    // prompts are not counted.
    const auto asked = std::count_if(prompt.questions().begin(), prompt.questions().end(),
                                     [](const FakePrompt::Message& question) {
                                       return question.text.rfind("Needs ", 0) == 0;
                                     });
    EXPECT_EQ(asked, test.answer ? 1 : 0);
    // Inserted rows close the window and copy the movie into the presentation folder. Refused rows
    // leave both unchanged, while Confirmed is 1 in every row.
    EXPECT_EQ(presenter.data().closing, test.inserted);
    EXPECT_EQ(files.FileExists(kPresentation + "movie.swf"), test.inserted);
    EXPECT_EQ(request.Confirmed, 1);
  }
}

}  // namespace

