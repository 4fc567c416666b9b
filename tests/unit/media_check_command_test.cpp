/*
 * Tests the media-check command from start to finish against fakes of PowerPoint, the file system,
 * registry, locale, prompt, module loader and code-page converter. Each test builds a Click,
 * changes what it needs and calls RunMediaCheckCommand. The dialog library's export is
 * RecordingShowMediaCheck, which copies the path and object list it is given into the global Seen.
 * While the dialog is open it can also run a test's act lambda against the callbacks. Tests then
 * check the outcome, the prompt's messages, the fake Office's call journal and the presentations
 * it recorded. g_seen must point at the live Click's Seen before Run.
 */
#include "addin/media_check_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/language_choice.h"
#include "common/language_keys.h"
#include "common/language_reader.h"
#include "common/utf8.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_module_loader.h"
#include "fakes/fake_office.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_registry.h"
#include "support/temp_dir.h"

namespace {

// Takes the build-time languages path and drops its trailing kLanguagesFolderName. If that path is
// X followed by the folder name, the add-in folder is X. This only holds while
// VANTORELLE_LANGUAGES ends with that name.
std::string AddInFolder() {
  const std::string languages = VANTORELLE_LANGUAGES;
  return languages.substr(0, languages.size() - std::strlen(kLanguagesFolderName));
}

// What the dialog library's export was handed, copied while the call lasted.
struct SeenObject {
  int32_t place, slide;
  std::wstring place_name, shape_name, prog_id, unreadable_reason, movie, base, url;
  int32_t embed_movie;
};

// calls counts how often the export ran, so tests can show the dialog never opened (0) or opened
// once. With act empty, the dialog returns 0 at once.
struct Seen {
  int calls = 0;
  std::wstring path;
  std::vector<SeenObject> objects;
  // What the dialog does with the callbacks while it is open.
  std::function<int32_t(const MediaCheckCallbacks&)> act;
};
// A global, because the export is a bare function pointer that carries no user data. Each Click
// points it at its own Seen, so only one Click may be in use at a time.
Seen* g_seen = nullptr;

// Copies every field into owned strings before returning, since the tests read them after the call
// ends. It then hands the callbacks to act.
int32_t MEDIA_CHECK_STDCALL RecordingShowMediaCheck(const wchar_t* path,
                                                    const MediaCheckObject* objects,
                                                    int32_t count,
                                                    const MediaCheckCallbacks* callbacks) {
  ++g_seen->calls;
  g_seen->path = path;
  for (int32_t i = 0; i < count; ++i) {
    const MediaCheckObject& o = objects[i];
    g_seen->objects.push_back({o.place, o.slide, o.place_name, o.shape_name, o.prog_id,
                               o.unreadable_reason, o.movie, o.base, o.url, o.embed_movie});
  }
  // In these tests a return of 0 leads to kClosed, and an act that returns 1 leads to kCollected.
  return g_seen->act ? g_seen->act(*callbacks) : 0;
}

using Shape = RecordingOffice::RecordedShape;

// The properties are an ordered list of name/value pairs, which LastValues reads as a history in
// which a later entry overrides an earlier one. The ProgID goes in as the creation class name.
Shape Control(ObjectPlace place, const std::string& name, const std::string& prog_id,
              std::vector<std::pair<std::string, RecordingOffice::PropertyValue>> properties) {
  Shape shape;
  shape.place = std::move(place);
  shape.name = name;
  shape.creation.class_name = prog_id;
  shape.properties = std::move(properties);
  return shape;
}

// One click on "Check media", with PowerPoint, the dialog library and the machine faked.
struct Click {
  // Builds a saved presentation D:\Talks\talk.ppt for PowerPoint 14.0, with 2 slides and one
  // design holding the layout "Title Only". It has two controls: a Flash control on slide 2 with
  // Movie, Base and EmbedMovie, and a player on the layout with URL.
  Click() {
    g_seen = &seen;
    files.set_module_folder(AddInFolder());
    loader.set_module_folder(AddInFolder());
    // The shipped language files are read from the real disk and placed at the same paths in the
    // fake file system, so the command's texts match what LanguageReader finds there.
    for (const char* name : {"English.ini", "ChineseGB.ini", "ChineseBig5.ini"}) {
      const std::string path = LanguageFilePath(files, name);
      files.AddFile(path, ReadWholeFile(path));
    }
    office.set_version("14.0");
    office.set_presentation_path("D:\\Talks");
    RecordingOffice::PresentationState& p = office.presentation();
    p.file_name = "talk.ppt";
    p.slides = 2;
    p.designs = {{"Office Theme", {"Title Only"}}};
    p.shapes = {
        Control({ObjectPlaceKind::kSlide, 2, ""}, "intro", "ShockwaveFlash.ShockwaveFlash.10",
                {{"Movie", std::string("\xE9t\xE9.swf?file=a.flv")},
                 {"Base", std::string(".")},
                 {"EmbedMovie", true}}),
        Control({ObjectPlaceKind::kLayout, 0, "Title Only"}, "clip", "WMPlayer.OCX.7",
                {{"URL", std::string("C:\\Media\\clip.wmv")}}),
    };
  }

  std::string Library() const { return AddInFolder() + kDialogLibraryName; }
  // Without this call the loader knows no library, which gives kLibraryNotLoaded. Registering the
  // library with no function, as one case does, gives kExportMissing instead.
  void WithExport() { loader.AddLibrary(Library(), ShowFormEntry(), &RecordingShowMediaCheck); }

  MediaCheckOutcome Run() {
    // The context only refers to the Click's fakes, so what the command does is left in them for
    // the test to read.
    MediaCheckCommandContext context{files, registry, locale, prompt, loader, converter};
    return RunMediaCheckCommand(office, context);
  }

  // Gives the index of the first entry equal to call, or the journal's size when it is absent. So
  // "< size()" tests that a call is present, and EXPECT_LT tests order. Example: for the journal
  // {"A","B"}, "B" gives 1 and "C" gives 2.
  std::size_t JournalAt(const std::string& call) const {
    const auto& journal = office.journal();
    return std::find(journal.begin(), journal.end(), call) - journal.begin();
  }

  Seen seen;
  FakeOffice office;
  FakeFileSystem files;
  FakeRegistry registry;
  FakeLocale locale;
  FakePrompt prompt;
  // The loader writes LoadLibrary, GetProcAddress and FreeLibrary into the Office journal, so
  // library and Office calls share one order. It is declared after office because members are
  // built in the order they are declared.
  FakeModuleLoader loader{&office.journal()};
  FakeCodePageConverter converter;
};

TEST(MediaCheckCommand, TheDialogGetsThePresentationsFullPathAndItsWalkedListAsWideTexts) {
  Click click;
  click.WithExport();
  // Marked unsaved so the last check shows the command leaves that flag as it found it.
  click.office.presentation().saved = false;
  EXPECT_EQ(click.Run(), MediaCheckOutcome::kClosed);
  ASSERT_EQ(click.seen.calls, 1);
  // The full path is the presentation folder and the file name, joined by a backslash.
  EXPECT_EQ(click.seen.path, L"D:\\Talks\\talk.ppt");
  ASSERT_EQ(click.seen.objects.size(), 2u);
  const SeenObject& flash = click.seen.objects[0];
  EXPECT_EQ(flash.place, kMediaCheckSlide);
  EXPECT_EQ(flash.slide, 2);
  EXPECT_EQ(flash.shape_name, L"intro");
  EXPECT_EQ(flash.prog_id, L"ShockwaveFlash.ShockwaveFlash.10");
  // The Movie bytes the fake model holds in the code page must arrive as exactly these wide
  // characters.
  EXPECT_EQ(flash.movie, L"\u00E9t\u00E9.swf?file=a.flv");
  EXPECT_EQ(flash.base, L".");
  EXPECT_EQ(flash.embed_movie, 1);
  EXPECT_EQ(flash.unreadable_reason, L"");
  const SeenObject& player = click.seen.objects[1];
  EXPECT_EQ(player.place, kMediaCheckLayout);
  EXPECT_EQ(player.place_name, L"Title Only");
  EXPECT_EQ(player.url, L"C:\\Media\\clip.wmv");
  EXPECT_EQ(player.movie, L"");
  // The library is found before the presentation is walked, and freed after the dialog.
  EXPECT_LT(click.JournalAt("GetProcAddress ShowMediaCheck"), click.JournalAt("Shape.Type"));
  // FreeLibrary is the very last journal entry, so no Office call follows the freeing of the
  // library.
  EXPECT_EQ(click.office.journal().back(), "FreeLibrary " + click.Library());
  EXPECT_FALSE(click.office.presentation().saved);
}

TEST(MediaCheckCommand, AnUnreadableControlReachesTheDialogWithItsReason) {
  Click click;
  click.WithExport();
  // Only the first control fails to load. It must still be listed with a reason and no property
  // values, and the second control must stay unaffected.
  click.office.presentation().shapes[0].loads = false;
  click.Run();
  ASSERT_EQ(click.seen.objects.size(), 2u);
  EXPECT_NE(click.seen.objects[0].unreadable_reason, L"");
  EXPECT_EQ(click.seen.objects[0].movie, L"");
  EXPECT_EQ(click.seen.objects[1].unreadable_reason, L"");
}

TEST(MediaCheckCommand, IsRefusedOrStoppedBeforeThePresentationIsWalked) {
  struct Case {
    const char* name;
    const char* folder;
    bool library;
    bool with_export;
    MediaCheckOutcome outcome;
    // An empty message means the expected text is looked up by key in the real English.ini on
    // disk. kCheckMediaUnsavedText covers the two unsaved cases.
    std::string message;  // else the language file's text of `key`
    LanguageKey key = kCheckMediaUnsavedText;
    bool unspellable_name = false;  // FullName holds what the code page cannot spell
  };
  const Case cases[] = {
      {"never saved", "", true, true, MediaCheckOutcome::kPresentationUnsaved, ""},
      {"in a drive's root", "D:\\", true, true, MediaCheckOutcome::kPresentationUnsaved, ""},
      {"a name the code page cannot spell", "D:\\Talks", true, true,
       MediaCheckOutcome::kPresentationUnspellable, "", kUnspellablePresentationText, true},
      {"no library", "D:\\Talks", false, false, MediaCheckOutcome::kLibraryNotLoaded,
       kLibraryNotLoadedText},
      {"no export", "D:\\Talks", true, false, MediaCheckOutcome::kExportMissing,
       kShowFormMissingText},
  };
  // A fresh Click per case, because g_seen, the journal and the prompt all collect across calls.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click click;
    click.office.set_presentation_path(c.folder);
    if (c.unspellable_name)
      click.office.FailMember("Presentation.FullName", office::kUnspellableText);
    if (c.with_export) click.WithExport();
    else if (c.library) click.loader.AddLibrary(click.Library(), ShowFormEntry());
    EXPECT_EQ(click.Run(), c.outcome);
    ASSERT_EQ(click.prompt.messages().size(), 1u);
    const std::string expected =
        c.message.empty()
            ? LanguageReader(SystemFileSystem(), LanguageFilePath(click.files, "English.ini"))
                  .GetText(c.key)
            : c.message;
    EXPECT_EQ(click.prompt.messages()[0].text, expected);
    EXPECT_EQ(click.seen.calls, 0);
    // No Shape.Type in the journal means the walk of the presentation never began.
    EXPECT_EQ(click.JournalAt("Shape.Type"), click.office.journal().size());
    // A failed attempt still counts here: the "no library" case expects its LoadLibrary entry. The
    // two refusals about the presentation come before any load.
    const bool loaded = click.JournalAt("LoadLibrary " + click.Library()) <
                        click.office.journal().size();
    EXPECT_EQ(loaded, c.outcome != MediaCheckOutcome::kPresentationUnsaved &&
                          c.outcome != MediaCheckOutcome::kPresentationUnspellable);
  }
}

// The dialog's collection: a copy saved, then its controls given new addresses.
std::wstring Call(const MediaCheckCallbacks& callbacks, const std::wstring& path,
                  const std::vector<MediaCheckRewrite>& rewrites, int32_t* result) {
  // The buffer starts as "untouched", so a failing callback that writes no text shows up.
  // save_copy must succeed before set_copy_controls runs. The result is empty on success and the
  // error text otherwise.
  wchar_t error[512] = L"untouched";
  *result = callbacks.save_copy(callbacks.context, path.c_str(), error, 512);
  if (!*result) return error;
  *result = callbacks.set_copy_controls(callbacks.context, path.c_str(), rewrites.data(),
                                        static_cast<int32_t>(rewrites.size()), error, 512);
  return *result ? L"" : error;
}

// Keeps the last value of each property name, ordered by when each name was last set, in
// JournalText form (strings in quotes, bools as true/false). Example: [Movie=a, Base=b, Movie=c]
// gives [(Base,"b"), (Movie,"c")], because Movie is erased and appended again.
std::vector<std::pair<std::string, std::string>> LastValues(const Shape& shape) {
  std::vector<std::pair<std::string, std::string>> values;
  for (const auto& [name, value] : shape.properties) {
    auto same = std::find_if(values.begin(), values.end(),
                             [&](const auto& v) { return v.first == name; });
    if (same != values.end()) values.erase(same);
    values.emplace_back(name, JournalText(value));
  }
  return values;
}

TEST(MediaCheckCommand, TheCopyIsSavedAndItsControlsSetWhileThePresentationStaysAsItWas) {
  Click click;
  click.WithExport();
  // Two shapes of one name on one slide: the second is the one rewritten.
  auto& shapes = click.office.presentation().shapes;
  // After this insert, the walked list is intro (first.swf), intro and clip. Rewrites 1 and 2 must
  // therefore land on the second shape named intro and on the player, matched by position in the
  // list rather than by name.
  shapes.insert(shapes.begin(),
                Control({ObjectPlaceKind::kSlide, 2, ""}, "intro", "ShockwaveFlash.ShockwaveFlash",
                        {{"Movie", std::string("first.swf")}}));
  const std::vector<Shape> before = shapes;
  int32_t result = -1;
  std::wstring error;
  click.seen.act = [&](const MediaCheckCallbacks& callbacks) {
    error = Call(callbacks, L"E:\\Out\\talk.ppt",
                 {{1, L"Movie", L"m\u00E9dia/\u00E9t\u00E9.swf?file=m%C3%A9dia/a.flv"},
                  {1, L"Base", L"."},
                  {2, L"URL", L"m\u00E9dia\\clip.wmv"}},
                 &result);
    return 1;
  };
  EXPECT_EQ(click.Run(), MediaCheckOutcome::kCollected);
  EXPECT_EQ(result, 1) << std::string(error.begin(), error.end());
  // The copy is saved before it is opened, so the rewrites go to the file on disk and not to the
  // open presentation.
  EXPECT_LT(click.JournalAt("Presentation.SaveCopyAs \"E:\\Out\\talk.ppt\", 1"),
            click.JournalAt("Presentations.Open \"E:\\Out\\talk.ppt\", false, false, false"));

  ASSERT_EQ(click.office.opened().size(), 1u);
  const RecordingOffice::PresentationState& copy = *click.office.opened()[0];
  // The copy is saved once, after the rewrites, and then closed.
  EXPECT_EQ(copy.saves, 1u);
  EXPECT_TRUE(copy.closed);
  ASSERT_EQ(copy.shapes.size(), 3u);
  EXPECT_EQ(LastValues(copy.shapes[0]), LastValues(before[0]));
  // EmbedMovie was never set again, so it stays first. Movie and Base were set again and so move
  // after it, in the order of the rewrites.
  EXPECT_EQ(LastValues(copy.shapes[1]),
            (std::vector<std::pair<std::string, std::string>>{
                {"EmbedMovie", "true"},
                {"Movie", "\"m\xE9" "dia/\xE9t\xE9.swf?file=m%C3%A9dia/a.flv\""},
                {"Base", "\".\""}}));
  EXPECT_EQ(LastValues(copy.shapes[2]),
            (std::vector<std::pair<std::string, std::string>>{{"URL", "\"m\xE9" "dia\\clip.wmv\""}}));

  // The presentation: the same shapes with the same properties, never saved.
  const RecordingOffice::PresentationState& original = click.office.presentation();
  ASSERT_EQ(original.shapes.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(original.shapes[i].properties, before[i].properties);
  EXPECT_EQ(original.saves, 0u);
  EXPECT_TRUE(original.saved);
  EXPECT_FALSE(original.closed);
}

// The copy is given the format its name asks for in this PowerPoint; PowerPoint's own
// default would give a ".ppt" copy an Open XML body from PowerPoint 2007 on. The stand-in
// refuses a body its name does not tell, as that file would not open.
TEST(MediaCheckCommand, TheCopyIsSavedInTheFormatItsNameAsksFor) {
  // Each case pairs a PowerPoint version and a file name with the format SaveCopyAs must get and
  // the callback's answer. Extensions match without regard to case, and only the last extension
  // counts, so "talk.pptx.bak" falls to the default.
  struct Case {
    const char* version;
    const char* name;
    int32_t format;  // what SaveCopyAs is given
    int32_t result;  // what the callback answers
  };
  const Case cases[] = {
      {"11.0", "talk.ppt", 1, kMediaCheckCopyInItsFormat},
      {"14.0", "talk.ppt", 1, kMediaCheckCopyInItsFormat},
      {"14.0", "Talk.PPT", 1, kMediaCheckCopyInItsFormat},
      {"9.0", "talk.pps", 7, kMediaCheckCopyInItsFormat},
      {"11.0", "talk.pot", 5, kMediaCheckCopyInItsFormat},
      {"14.0", "talk.pptx", 24, kMediaCheckCopyInItsFormat},
      {"12.0", "talk.pptm", 25, kMediaCheckCopyInItsFormat},
      {"14.0", "talk.potx", 26, kMediaCheckCopyInItsFormat},
      {"14.0", "talk.potm", 27, kMediaCheckCopyInItsFormat},
      {"14.0", "talk.PPSX", 28, kMediaCheckCopyInItsFormat},
      {"14.0", "talk.ppsm", 29, kMediaCheckCopyInItsFormat},
      // A name that asks for no format this PowerPoint knows gets the default one.
      {"14.0", "talk.odp", 11, kMediaCheckCopyInDefaultFormat},
      {"14.0", "talk", 11, kMediaCheckCopyInDefaultFormat},
      {"14.0", "talk.pptx.bak", 11, kMediaCheckCopyInDefaultFormat},
      // PowerPoint 2003 has no Open XML format: its default would write a ".ppt" body.
      {"11.0", "talk.pptx", 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.name);
    Click click;
    click.WithExport();
    click.office.set_version(c.version);
    click.office.presentation().file_name = c.name;
    // The copy keeps the case's name, so its extension alone decides the format.
    const std::string copy = std::string("E:\\Out\\") + c.name;
    int32_t result = -1;
    click.seen.act = [&](const MediaCheckCallbacks& callbacks) {
      wchar_t error[512] = L"";
      // The copy path is built as narrow UTF-8 and widened here, because the callback takes wide
      // text.
      result = callbacks.save_copy(callbacks.context, WideFromUtf8(copy).c_str(), error, 512);
      return 0;
    };
    click.Run();
    EXPECT_EQ(result, c.result);
    // SaveCopyAs is journaled with the format it was given even when the save is refused, as in
    // the 11.0 ".pptx" case.
    EXPECT_LT(click.JournalAt("Presentation.SaveCopyAs \"" + copy + "\", " +
                              std::to_string(c.format)),
              click.office.journal().size());
  }
}

// The stand-in's own check of a copy's body against its name.
TEST(MediaCheckCommand, TheStandInRefusesABodyTheCopysNameDoesNotTell) {
  struct Case {
    const char* version;
    const char* name;
    int32_t format;
    bool saved;
  };
  // Each case names a version, a file name and a format, and says whether the fake Office accepts
  // that format for that name and version.
  const Case cases[] = {
      {"14.0", "talk.ppt", 11, false},  {"14.0", "talk.pptx", 11, true},
      {"11.0", "talk.ppt", 11, true},   {"11.0", "talk.pptx", 24, false},
      {"14.0", "talk.ppt", 24, false},  {"14.0", "talk.pps", 1, false},
      {"14.0", "talk.odp", 24, true},   {"14.0", "talk.ppt", 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.name + " " + std::to_string(c.format));
    Click click;
    click.office.set_version(c.version);
    std::unique_ptr<office::Presentation> presentation;
    // Called on the fake Office directly, with no command run, so only its own check of name
    // against format is exercised.
    ASSERT_EQ(click.office.ActivePresentation(&presentation), office::kOk);
    const std::string path = std::string("E:\\Out\\") + c.name;
    EXPECT_EQ(presentation->SaveCopyAs(path, c.format),
              c.saved ? office::kOk : office::kInvalidArgument);
    std::unique_ptr<office::Presentation> copy;
    // The copy opens exactly when its save was accepted. When it opens, it must carry the format
    // it was saved with.
    EXPECT_EQ(office::Gave(click.office.OpenPresentation(path, {}, &copy), copy), c.saved);
    if (copy) EXPECT_EQ(click.office.opened().back()->format, c.format);
  }
}

TEST(MediaCheckCommand, WhatTheCallbacksCouldNotDoComesBackAsTheirErrorText) {
  struct Case {
    const char* name;
    std::function<void(Click&)> arrange;
    std::wstring path;
    std::vector<MediaCheckRewrite> rewrites;
    std::wstring error_holds;
  };
  // Each case makes one step fail and names a phrase the error text must hold. Object 7 is past
  // the end of the two-item list. The Chinese character in the path is one the code page cannot
  // spell.
  const Case cases[] = {
      {"SaveCopyAs fails", [](Click& c) { c.office.FailMember("Presentation.SaveCopyAs"); },
       L"E:\\Out\\talk.ppt", {{0, L"Base", L"."}}, L"could not be saved"},
      {"the copy will not open", [](Click& c) { c.office.FailMember("Presentations.Open"); },
       L"E:\\Out\\talk.ppt", {{0, L"Base", L"."}}, L"could not be opened"},
      {"ActiveX disabled", [](Click& c) { c.office.FailMember("OLEFormat.Object"); },
       L"E:\\Out\\talk.ppt", {{0, L"Base", L"."}}, L"would not load in the copy"},
      {"a property the control lacks", [](Click&) {}, L"E:\\Out\\talk.ppt",
       {{0, L"URL", L"a.wmv"}}, L"URL was not set"},
      {"an object not in the list", [](Click&) {}, L"E:\\Out\\talk.ppt",
       {{7, L"Base", L"."}}, L"no object 7"},
      {"a path the code page cannot spell", [](Click&) {}, L"E:\\\u4E2D\\talk.ppt",
       {{0, L"Base", L"."}}, L"cannot be spelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click click;
    click.WithExport();
    c.arrange(click);
    int32_t result = -1;
    std::wstring error;
    click.seen.act = [&](const MediaCheckCallbacks& callbacks) {
      error = Call(callbacks, c.path, c.rewrites, &result);
      return 0;
    };
    click.Run();
    EXPECT_EQ(result, 0);
    EXPECT_NE(error.find(c.error_holds), std::wstring::npos)
        << std::string(error.begin(), error.end());
    // Every copy that was opened must be closed, even after a failure.
    for (const RecordingOffice::PresentationState* copy : click.office.opened())
      EXPECT_TRUE(copy->closed);
    // No presentation is saved at all, neither the copy nor the original.
    EXPECT_EQ(click.office.saves(), 0u);
  }
}

// The model's texts are in the system code page: a shape's or a layout's name in an
// error text comes back as the character it spells there, not as a broken UTF-8 byte.
TEST(MediaCheckCommand, AnErrorTextSpellsTheShapesAndPlacesNamesOfTheCodePage) {
  Click click;
  click.WithExport();
  auto& shapes = click.office.presentation().shapes;
  shapes[0].name = "\xE9" "cran";                          // "écran" in the code page
  shapes[1].place.name = "Titre seul \xE0 droite";          // the layout's name
  // The design's layout gets the new name too, so the layout the player sits on exists under that
  // name.
  click.office.presentation().designs = {{"Office Theme", {"Titre seul \xE0 droite"}}};
  int32_t result = -1;
  std::wstring error;
  click.seen.act = [&](const MediaCheckCallbacks& callbacks) {
    // Neither control has the property asked for, so both are named in the error.
    error = Call(callbacks, L"E:\\Out\\talk.ppt", {{0, L"URL", L"a.wmv"}, {1, L"Base", L"."}},
                 &result);
    return 0;
  };
  click.Run();
  ASSERT_EQ(result, 0);
  // The slide number and the shape's name, converted from the code page, must appear in the error
  // together.
  EXPECT_NE(error.find(L"\"\u00E9cran\" (slide 2)"), std::wstring::npos) << Utf8FromWide(error);
  EXPECT_NE(error.find(L"layout Titre seul \u00E0 droite"), std::wstring::npos)
      << Utf8FromWide(error);
  // No U+FFFD replacement character anywhere, so no byte was decoded as broken UTF-8.
  EXPECT_EQ(error.find(L'\uFFFD'), std::wstring::npos) << Utf8FromWide(error);
}

TEST(MediaCheckCommand, AnErrorTextIsCutToTheRoomGiven) {
  Click click;
  click.WithExport();
  click.office.FailMember("Presentation.SaveCopyAs");
  wchar_t error[6] = L"?????";
  int32_t result = -1;
  click.seen.act = [&](const MediaCheckCallbacks& callbacks) {
    result = callbacks.save_copy(callbacks.context, L"E:\\Out\\talk.ppt", error, 6);
    return 0;
  };
  click.Run();
  EXPECT_EQ(result, 0);
  // The error text is cut to its first 5 characters and still ends with a terminator.
  EXPECT_EQ(std::wstring(error), L"the c");
}

}  // namespace
