/*
 * Drives RunInsertCommand through whole clicks, with the presentation program, the dialog library,
 * the registry, the locale, prompts and files all faked. Click wires the fakes together around the
 * real shipped language files, DialogLeaves sets what the dialog's ShowForm writes into the
 * request, and Run performs one click. The tests read the shared journal, the prompts, the
 * registry and the slide's shapes. They check the order of calls, the language of each message,
 * that the library is freed before insertion, and that a failure anywhere leaves no half-made
 * shape.
 */
#include "addin/insert_command.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addin/slide_insertion.h"
#include "common/language_choice.h"
#include "common/language_reader.h"
#include "common/path.h"
#include "fakes/fake_debugger.h"
#include "fakes/fake_error_text.h"
#include "fakes/fake_file_remover.h"
#include "fakes/fake_file_system.h"
#include "support/temp_dir.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_module_loader.h"
#include "fakes/fake_office.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_random.h"
#include "fakes/fake_registry.h"
#include "support/swf_movie.h"

namespace {

// The add-in's folder is the one that holds the shipped "Languages".
std::string AddInFolder() {
  // The macro names the shipped Languages folder. Cutting that name off its end keeps the
  // separator before it, so names such as the library's can be appended directly.
  const std::string languages = VANTORELLE_LANGUAGES;
  return languages.substr(0, languages.size() - std::strlen(kLanguagesFolderName));
}

// The presentation's folder with its trailing separator, as the dialog receives it, so file names
// can be appended directly.
const std::string kFolder = std::string("D:\\Talks") + kPathSeparator;

// Reads a text from the shipped file on disk rather than from the copies a Click puts into its
// fake file system, so expected messages come from outside the command's own reads.
std::string ShippedText(const std::string& file, const char* section, const char* key) {
  FakeFileSystem files;
  files.set_module_folder(AddInFolder());
  return LanguageReader(SystemFileSystem(), LanguageFilePath(files, file)).GetText(section, key);
}

// Checks every byte of the request, padding included, to show that the command clears the request
// before ShowForm sees it.
bool AllZero(const TInsertRequest& request) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&request);
  for (std::size_t i = 0; i < sizeof request; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

// Clearing first leaves every unused byte zero, so requests compare alike whatever their strings.
// Confirmed defaults to 1.
TInsertRequest Filled(int32_t kind, const std::string& media, const std::string& player,
                      uint8_t confirmed = 1) {
  TInsertRequest request;
  std::memset(&request, 0, sizeof request);
  request.Kind = kind;
  std::strcpy(request.MediaPath, media.c_str());
  std::strcpy(request.PlayerPath, player.c_str());
  request.Confirmed = confirmed;
  return request;
}

// One click on the add-in's command, with PowerPoint, the dialog library and the
// machine all faked. The Office calls, the library's load, look-up, call and free, and
// file deletions all fall into one journal.
struct Click {
  // Copies the three shipped language files to the paths the command reads and guards the Office
  // fake with the checker. It also adds two movies: FLVPlayer.swf, sized 320 by 240 as the first
  // test's AddOLEObject call shows, and Clock3.swf, which the remover also knows so that its
  // deletion can be seen.
  Click() {
    files.set_module_folder(AddInFolder());
    loader.set_module_folder(AddInFolder());
    // The shipped language files, where the command looks for them.
    for (const char* name : {"English.ini", "ChineseGB.ini", "ChineseBig5.ini"}) {
      const std::string path = LanguageFilePath(files, name);
      files.AddFile(path, ReadWholeFile(path));
    }
    office.set_presentation_path("D:\\Talks");
    office.GuardWith(&checker);
    files.AddFile(kFolder + "FLVPlayer.swf", PlainSwf(9, 320, 240));
    files.AddFile(kFolder + "Clock3.swf", PlainSwf(9, 200, 200));
    remover.AddFile(kFolder + "Clock3.swf");
  }

  std::string Library() const { return AddInFolder() + kDialogLibraryName; }

  // The dialog library, whose ShowForm leaves `filled` in the request.
  void DialogLeaves(const TInsertRequest& filled) {
    // The fake ShowForm records the folder it was given, whether the request arrived all zero, and
    // how many libraries were loaded during the call. It then overwrites the request and returns
    // 0.
    loader.AddLibrary(Library(), [this, filled](const char* folder, TInsertRequest* request) {
      shown_folder = folder;
      zeroed_before_dialog = AllZero(*request);
      loaded_during_dialog = loader.loaded();
      *request = filled;
      return 0;
    });
  }

  // A new context of references to the same fakes is built on each call, so one Click can run
  // twice and keep one journal.
  CommandOutcome Run() {
    InsertCommandContext context{files, remover, registry, locale, prompt, loader, random};
    return RunInsertCommand(office, context);
  }

  // rfind from position 0 can match only at the start, so this is a prefix test.
  bool Journaled(const std::string& prefix) const {
    for (const std::string& call : office.journal())
      if (call.rfind(prefix, 0) == 0) return true;
    return false;
  }

  FakeOffice office;
  FakeFileSystem files;
  // The remover and the loader write into the Office fake's journal, which gives one ordered
  // record of every call.
  FakeFileRemover remover{&office.journal()};
  FakeRegistry registry;
  FakeLocale locale;
  FakePrompt prompt;
  FakeModuleLoader loader{&office.journal()};
  FakeRandom random;
  FakeErrorText error_text;
  FakeDebugger debugger;
  // Members are built in declaration order, so the checker, which takes the prompt, the error text
  // and the debugger, stays declared after them.
  GuardedCallChecker checker{prompt, error_text, debugger};

  // Set by the fake ShowForm during Run.
  std::string shown_folder;
  bool zeroed_before_dialog = false;
  int loaded_during_dialog = 0;
};

// The expected journal shows the whole path: the presentation and its folder, the walk to the
// slide's shapes, then the library's load, look-up, dialog and free. Only after that come the
// control's creation and set-up, with the movie set relative to the folder through Base "." and
// the size set last.
TEST(InsertCommand, AConfirmedRequestIsInsertedAfterTheLibraryIsFreed) {
  Click click;
  click.DialogLeaves(Filled(FlvPlayer, kFolder + "talk.flv", kFolder + "FLVPlayer.swf"));
  EXPECT_EQ(click.Run(), CommandOutcome::kInserted);
  const std::vector<std::string> expected = {
      "Application.ActivePresentation",
      "Presentation.Path",
      "Application.ActiveWindow",
      "DocumentWindow.Selection",
      "Selection.SlideRange",
      "SlideRange.Shapes",
      "LoadLibrary " + click.Library(),
      "GetProcAddress ShowForm",
      "ShowForm " + kFolder,
      "FreeLibrary " + click.Library(),
      "Shapes.AddOLEObject 10, 10, 320, 240, \"ShockwaveFlash.ShockwaveFlash.1\", \"\", false, "
      "\"\", 0, \"\", false",
      "Shape.OLEFormat",
      "OLEFormat.Object",
      "Control.QueryInterface IShockwaveFlash",
      "Flash.Movie \"FLVPlayer.swf?file=talk.flv\"",
      "Flash.Base \".\"",
      "Shape.Width 192",
      "Shape.Height 144",
  };
  EXPECT_EQ(click.office.journal(), expected);
  // A loaded count of 1 inside the dialog and 0 afterwards shows that the library was held only
  // for ShowForm.
  EXPECT_TRUE(click.zeroed_before_dialog);
  EXPECT_EQ(click.loaded_during_dialog, 1);
  EXPECT_EQ(click.loader.loaded(), 0);
  EXPECT_TRUE(click.prompt.messages().empty());
}

TEST(InsertCommand, TheDialogGetsTheFolderWithOneTrailingSeparator) {
  const std::string sep(1, kPathSeparator);
  struct Case {
    std::string path;
    std::string folder;
  };
  // A backslash ends a folder in every build and is not doubled. Only a folder ending in something
  // else, such as the b of D:\ab, gets one separator of this build.
  const Case cases[] = {
      {"D:\\Talks", "D:\\Talks" + sep},
      {"D:\\Talks\\", "D:\\Talks\\"},
      {"D:" + sep + "Talks" + sep, "D:" + sep + "Talks" + sep},
      {"D:\\ab", "D:\\ab" + sep},
  };
  for (const Case& c : cases) {
    Click click;
    click.office.set_presentation_path(c.path);
    click.DialogLeaves(Filled(None, "", "", 0));
    EXPECT_EQ(click.Run(), CommandOutcome::kNothingInserted) << c.path;
    EXPECT_EQ(click.shown_folder, c.folder) << c.path;
  }
}

// In code pages 936 and 950 a character's second byte can be 0x5C: a folder that ends
// with one still needs its separator, or every file would land in the parent folder.
TEST(InsertCommand, AFolderEndingInADoubleByteCharacterGetsItsSeparator) {
  const std::string sep(1, kPathSeparator);
  const std::string xu = "\xB3\x5C";           // Big5: the last character of C:\報告\許
  const std::string report = "\xB3\xF8\xA7\x69";  // Big5: 報告
  const std::string gbk = "\x81\x5C";          // GBK, trail byte 0x5C
  struct Case {
    unsigned code_page;
    std::string path;
    std::string folder;
  };
  // In both code pages a 0x5C trail byte at the end still gets a separator, and a real separator
  // after it is not doubled. The plain path in code page 950 shows that ordinary folders are
  // unchanged.
  const Case cases[] = {
      {950, "C:\\" + report + "\\" + xu, "C:\\" + report + "\\" + xu + sep},
      {950, "C:\\" + report + "\\" + xu + "\\", "C:\\" + report + "\\" + xu + "\\"},
      {950, "D:\\Talks", "D:\\Talks" + sep},
      {936, "C:\\" + gbk, "C:\\" + gbk + sep},
      {936, "C:\\" + gbk + "\\", "C:\\" + gbk + "\\"},
  };
  for (const Case& c : cases) {
    Click click;
    click.locale.set_code_page(c.code_page);
    click.office.set_presentation_path(c.path);
    click.DialogLeaves(Filled(None, "", "", 0));
    EXPECT_EQ(click.Run(), CommandOutcome::kNothingInserted) << c.path;
    EXPECT_EQ(click.shown_folder, c.folder) << c.code_page << " " << c.path;
  }
}

TEST(InsertCommand, AnUnsavedOrRootPresentationIsRefusedInTheUsersLanguage) {
  struct Case {
    const char* path;
    uint16_t lang_id;
    const char* stored;  // "LanguageFile", nullptr when never chosen
    const char* file;
  };
  // With no stored choice the language follows lang_id: 1033 gives English, 2052 ChineseGB and
  // 1028 ChineseBig5. A stored choice wins over the locale. An empty path, a drive root and a bare
  // drive are all refused before the walk to the slide.
  const Case cases[] = {
      {"", 1033, nullptr, "English.ini"},
      {"D:\\", 1033, nullptr, "English.ini"},
      {"D:", 1033, nullptr, "English.ini"},
      {"", 2052, nullptr, "ChineseGB.ini"},
      {"D:\\", 1028, nullptr, "ChineseBig5.ini"},
      {"", 2052, "English.ini", "English.ini"},
      {"D:\\", 1033, "ChineseBig5.ini", "ChineseBig5.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.file);
    Click click;
    click.office.set_presentation_path(c.path);
    click.locale.set_lang_id(c.lang_id);
    if (c.stored)
      click.registry.SetString(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue,
                               c.stored);
    click.DialogLeaves(Filled(FlvPlayer, kFolder + "talk.flv", kFolder + "FLVPlayer.swf"));
    EXPECT_EQ(click.Run(), CommandOutcome::kPresentationUnsaved);
    ASSERT_EQ(click.prompt.messages().size(), 1u);
    const std::string text = ShippedText(c.file, "AddIn", "String001");
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(click.prompt.messages()[0].text, text);
    EXPECT_EQ(click.prompt.messages()[0].caption, ShippedText(c.file, "Common", "Message"));
    EXPECT_FALSE(click.Journaled("LoadLibrary"));
    EXPECT_FALSE(click.Journaled("Application.ActiveWindow"));
    // Either way, the settings afterwards name the file that was used.
    EXPECT_EQ(click.registry.Get(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue),
              std::optional<std::string>(c.file));
    // A stored choice is only read: a locale that changed since must not overwrite it.
    if (c.stored) {
      EXPECT_EQ(click.registry.writes(), 0);
    } else {
      EXPECT_GT(click.registry.writes(), 0);
    }
  }
}

// When the settings key cannot be written, the refusal is still shown once, but with an empty
// caption and text.
TEST(InsertCommand, WithoutASettingsKeyTheRefusalHasNoText) {
  Click click;
  click.office.set_presentation_path("");
  click.registry.DenyWrite(RegistryRoot::CurrentUser, kSettingsKeyPath);
  EXPECT_EQ(click.Run(), CommandOutcome::kPresentationUnsaved);
  ASSERT_EQ(click.prompt.messages().size(), 1u);
  EXPECT_EQ(click.prompt.messages()[0].caption, "");
  EXPECT_EQ(click.prompt.messages()[0].text, "");
}

// A path that cannot be read counts as an unsaved presentation and gets the same English text.
TEST(InsertCommand, AnUnreadablePathIsRefusedAsUnsaved) {
  Click click;
  click.office.FailMember("Presentation.Path");
  EXPECT_EQ(click.Run(), CommandOutcome::kPresentationUnsaved);
  ASSERT_EQ(click.prompt.messages().size(), 1u);
  EXPECT_EQ(click.prompt.messages()[0].text, ShippedText("English.ini", "AddIn", "String001"));
}

TEST(InsertCommand, NoOpenPresentationEndsSilently) {
  // A failing call and a call that gives no presentation both end the command after that single
  // call, with no message.
  for (bool fails : {true, false}) {
    Click click;
    if (fails)
      click.office.FailMember("Application.ActivePresentation");
    else
      click.office.GiveNothingFrom("Application.ActivePresentation");
    EXPECT_EQ(click.Run(), CommandOutcome::kNoPresentation);
    EXPECT_TRUE(click.prompt.messages().empty());
    EXPECT_EQ(click.office.journal(), std::vector<std::string>{"Application.ActivePresentation"});
  }
}

TEST(InsertCommand, AFailingWalkToTheSlideEndsSilently) {
  const char* members[] = {"Application.ActiveWindow", "DocumentWindow.Selection",
                           "Selection.SlideRange", "SlideRange.Shapes"};
  // Each member of the walk to the slide, whether it fails or gives nothing, ends the command
  // there. It is the journal's last entry, and the library is never loaded.
  for (const char* member : members) {
    for (bool fails : {true, false}) {
      SCOPED_TRACE(std::string(member) + (fails ? " fails" : " gives nothing"));
      Click click;
      click.DialogLeaves(Filled(FlvPlayer, kFolder + "talk.flv", kFolder + "FLVPlayer.swf"));
      if (fails)
        click.office.FailMember(member);
      else
        click.office.GiveNothingFrom(member);
      EXPECT_EQ(click.Run(), CommandOutcome::kNoSlide);
      EXPECT_TRUE(click.prompt.messages().empty());
      EXPECT_EQ(click.office.journal().back(), member);
      EXPECT_FALSE(click.Journaled("LoadLibrary"));
    }
  }
}

TEST(InsertCommand, AMissingLibraryOrEntryPointIsToldInFixedEnglish) {
  struct Case {
    const char* name;
    bool library;
    CommandOutcome outcome;
    const char* text;
  };
  const Case cases[] = {
      {"no library", false, CommandOutcome::kLibraryNotLoaded, "Can not loading Vantorelle.dll"},
      {"no ShowForm", true, CommandOutcome::kShowFormMissing,
       "Can not get function from Vantorelle.dll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click click;
    click.locale.set_lang_id(2052);  // the texts stay English whatever the language
    if (c.library) click.loader.AddLibrary(click.Library(), ShowFormEntry());
    EXPECT_EQ(click.Run(), c.outcome);
    ASSERT_EQ(click.prompt.messages().size(), 1u);
    EXPECT_EQ(click.prompt.messages()[0].caption, "Message");
    EXPECT_EQ(click.prompt.messages()[0].text, c.text);
    // FreeLibrary appears only when the load succeeded, and in both cases no library is left
    // loaded.
    EXPECT_EQ(click.Journaled("FreeLibrary"), c.library);
    EXPECT_EQ(click.loader.loaded(), 0);
    EXPECT_TRUE(click.office.all_shapes().empty());
  }
}

TEST(InsertCommand, NothingIsInsertedUnlessTheUserConfirmed) {
  struct Case {
    const char* name;
    TInsertRequest left;
  };
  // An insertion needs both a confirmed request and a known kind. Cancelling, a confirmation
  // without a kind, a kind without confirmation and kind 9 all end with the library's free as the
  // last call.
  const Case cases[] = {
      {"cancel", Filled(None, "", "", 0)},
      {"closed", Filled(None, "", "", 0)},
      {"cancel after a refused OK", Filled(None, "", "", 1)},
      {"kind without confirmation", Filled(FlvPlayer, kFolder + "a.flv", kFolder + "FLVPlayer.swf", 0)},
      {"unknown kind", Filled(9, kFolder + "a.flv", kFolder + "FLVPlayer.swf", 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click click;
    click.DialogLeaves(c.left);
    EXPECT_EQ(click.Run(), CommandOutcome::kNothingInserted);
    EXPECT_EQ(click.office.journal().back(), "FreeLibrary " + click.Library());
    EXPECT_TRUE(click.office.all_shapes().empty());
    EXPECT_TRUE(click.prompt.messages().empty());
  }
}

// Two clicks on one Click give exactly two loads and two frees.
TEST(InsertCommand, EachClickLoadsAndFreesTheLibraryOnce) {
  Click click;
  click.DialogLeaves(Filled(None, "", "", 0));
  click.Run();
  click.Run();
  int loads = 0;
  int frees = 0;
  for (const std::string& call : click.office.journal()) {
    loads += call.rfind("LoadLibrary", 0) == 0;
    frees += call.rfind("FreeLibrary", 0) == 0;
  }
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(frees, 2);
}

// A clock makes the command save the presentation once and delete the movie it was given.
TEST(InsertCommand, AClockIsSavedAndItsMovieDeleted) {
  Click click;
  click.DialogLeaves(Filled(Clock, "", kFolder + "Clock3.swf"));
  EXPECT_EQ(click.Run(), CommandOutcome::kInserted);
  EXPECT_EQ(click.office.saves(), 1u);
  EXPECT_FALSE(click.remover.Exists(kFolder + "Clock3.swf"));
}

TEST(InsertCommand, AbandoningAtAGuardedCallStopsTheCommandAndLeavesNoShape) {
  Click click;
  click.DialogLeaves(Filled(MediaPlayer, kFolder + "clip.wmv", ""));
  // The failing call goes to the checker, and the queued Yes answers its question. This abandons
  // the command with no shape on the slide and the library freed.
  click.office.FailMember("MediaPlayer.settings");
  click.prompt.QueueAnswer(PromptAnswer::kYes);
  EXPECT_EQ(click.Run(), CommandOutcome::kAbandoned);
  EXPECT_TRUE(click.office.shapes_on_slide().empty());
  EXPECT_TRUE(click.prompt.messages().empty());
  EXPECT_EQ(click.loader.loaded(), 0);
}

TEST(InsertCommand, ControlAndMovieFailuresAreToldInTheUsersLanguage) {
  Click click;
  click.DialogLeaves(Filled(FlvPlayer, kFolder + "a.flv", kFolder + "FLVPlayer.swf"));
  click.office.FailMember("Shapes.AddOLEObject");
  EXPECT_EQ(click.Run(), CommandOutcome::kControlFailed);
  ASSERT_EQ(click.prompt.messages().size(), 1u);
  EXPECT_EQ(click.prompt.messages()[0].caption, ShippedText("English.ini", "Common", "Message"));

  Click missing;
  missing.DialogLeaves(Filled(FlvPlayer, kFolder + "a.flv", kFolder + "Gone.swf"));
  EXPECT_EQ(missing.Run(), CommandOutcome::kUnreadableMovie);
  EXPECT_EQ(missing.prompt.messages().size(), 1u);
  EXPECT_TRUE(missing.office.all_shapes().empty());
}

// Every Office call of a whole click, failing in turn: the command never throws, the
// library is never left loaded, and the slide holds no shape or a complete one.
TEST(InsertCommand, AFailureAtAnyOfficeCallIsSurvived) {
  // One request of each kind, each with its own Office calls: an FLV player, a clock and a media
  // player.
  const TInsertRequest requests[] = {
      Filled(FlvPlayer, kFolder + "a.flv", kFolder + "FLVPlayer.swf"),
      Filled(Clock, "", kFolder + "Clock3.swf"),
      Filled(MediaPlayer, kFolder + "clip.wmv", ""),
  };
  for (const TInsertRequest& request : requests) {
    // A run without failures gives the full journal and the complete shape. Each journal entry is
    // then made to fail in turn in a new click, with No queued for any guarded-call question.
    Click reference;
    reference.DialogLeaves(request);
    reference.Run();
    const FakeOffice::SlideShape complete = reference.office.shapes_on_slide().at(0);
    for (std::size_t index = 0; index < reference.office.journal().size(); ++index) {
      SCOPED_TRACE(reference.office.journal()[index]);
      Click click;
      click.DialogLeaves(request);
      click.office.FailCallAt(index);
      click.prompt.QueueAnswer(PromptAnswer::kNo);
      CommandOutcome outcome = click.Run();
      EXPECT_NE(outcome, CommandOutcome::kFailed);
      EXPECT_EQ(click.loader.loaded(), 0);
      std::vector<FakeOffice::SlideShape> shapes = click.office.shapes_on_slide();
      // A run that still reports an insertion must have made exactly the reference shape.
      if (outcome == CommandOutcome::kInserted) {
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].properties, complete.properties);
      } else {
        EXPECT_TRUE(shapes.empty());
      }
    }
  }
}

}  // namespace
