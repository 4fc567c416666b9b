// The Language dialog, driven through the main window's presenter as the view drives it:
// the list of languages, the choice and what it changes in all three windows.
#include "dialog/presenter/language_dialog_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialog_machine.h"

namespace {

// Lists the entries' names in the order the dialog shows them, leaving out their code pages.
std::vector<std::string> Names(const LanguageDialogData& dialog) {
  std::vector<std::string> names;
  for (const LanguageEntry& entry : dialog.languages) names.push_back(entry.name);
  return names;
}

// A language file holding only its display name, for cases where the name alone matters.
std::string Language(const char* name) {
  return std::string("[LanguageProperty]\r\nName=") + name + "\r\n";
}

class LanguageDialog : public DialogMachine {};

// Besides the case-insensitive sort, the cases show preselection. A stored name in other letters,
// chinesegb.INI, still preselects ChineseGB.ini's entry. A stored file missing from the folder
// leaves -1, unless a nameless entry exists, in which case that entry at index 0 is taken.
TEST_F(LanguageDialog, ListsTheLanguagesByNameWhateverTheirOrderOnDiskAndPreselectsTheCurrent) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // in the folder's order
    std::string stored_choice;
    std::vector<std::string> listed;
    int preselected;
  } cases[] = {
      {"English first on disk, English in use",
       {{"English.ini", kEnglishLanguage}, {"ChineseGB.ini", kChineseLanguage}},
       "English.ini", {"English", kChineseName}, 0},
      {"Chinese first on disk, English in use",
       {{"ChineseGB.ini", kChineseLanguage}, {"English.ini", kEnglishLanguage}},
       "English.ini", {"English", kChineseName}, 0},
      {"Chinese first on disk, Chinese in use",
       {{"ChineseGB.ini", kChineseLanguage}, {"English.ini", kEnglishLanguage}},
       "ChineseGB.ini", {"English", kChineseName}, 1},
      {"the stored file name in other letters",
       {{"ChineseGB.ini", kChineseLanguage}, {"English.ini", kEnglishLanguage}},
       "chinesegb.INI", {"English", kChineseName}, 1},
      {"names sorted without regard to case",
       {{"b.ini", Language("beta")}, {"c.ini", Language("GAMMA")}, {"a.ini", Language("Alpha")}},
       "c.ini", {"Alpha", "beta", "GAMMA"}, 2},
      {"the current file is not in the folder: nothing preselected",
       {{"English.ini", kEnglishLanguage}, {"ChineseGB.ini", kChineseLanguage}},
       "Klingon.ini", {"English", kChineseName}, -1},
      {"a file without a name is listed first, empty",
       {{"English.ini", kEnglishLanguage}, {"Draft.ini", "[Object]\r\nItem1=x\r\n"}},
       "English.ini", {"", "English"}, 1},
      {"the current file gone: the nameless entry counts as current",
       {{"English.ini", kEnglishLanguage}, {"Draft.ini", ""}},
       "Klingon.ini", {"", "English"}, 0},
      {"two files of one name: the last of that name is preselected",
       {{"English.ini", kEnglishLanguage}, {"Copy.ini", kEnglishLanguage}},
       "Copy.ini", {"English", "English"}, 1},
  };
  // The counter starts at 0 and is bumped before use, so the folders run from addin1 to addin9,
  // one per case; the fixture's files and registry are shared by every pass.
  int machine = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // A library folder of its own for each case.
    files_.set_module_folder("addin" + std::to_string(++machine) + kPathSeparator);
    files_.AddDirectory(Languages());
    for (const auto& [name, contents] : test.files) AddLanguage(name, contents);
    // Neither a folder named like a language file nor another kind of file is listed.
    files_.AddDirectory(LanguageFile("Old.ini"));
    // readme.txt holds a valid Name, so it is left out for its extension and not for lack of a
    // name.
    files_.AddFile(LanguageFile("readme.txt"), Language("Readme"));
    // Each case overwrites the single stored choice, since the registry is kept across passes.
    StoreChoice(test.stored_choice);
    auto window = Open();
    window->LanguageClicked();
    const LanguageDialogData& dialog = window->language_dialog().data();
    EXPECT_EQ(Names(dialog), test.listed);
    EXPECT_EQ(dialog.selected, test.preselected);
    // The link's file is English.ini in every case, even where another language is stored.
    EXPECT_EQ(dialog.translate_file, LanguageFile("English.ini"));
  }
}

TEST_F(LanguageDialog, EachNameIsKeptWithTheCodePageOfItsOwnFile) {
  AddLanguage("English.ini", kEnglishLanguage);
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  // This file's CharSet=136 comes back as code page 950, while Padded.ini, which names no CharSet,
  // gets 1252 like English.
  AddLanguage("ChineseBig5.ini", "[LanguageProperty]\r\nName=\xC1\x63\xC5\xE9\r\nCharSet=136\r\n");
  // The quotes keep a leading space and a trailing tab, so this name sorts first, the space being
  // below every letter.
  AddLanguage("Padded.ini", "[LanguageProperty]\r\nName=\" Padded\t\"\r\n");
  StoreChoice("English.ini");
  auto window = Open();
  window->LanguageClicked();
  const std::vector<LanguageEntry>& listed = window->language_dialog().data().languages;
  ASSERT_EQ(listed.size(), 4u);
  // The name is read without the reader's trimming: what the quotes kept stays.
  EXPECT_EQ(listed[0].name, " Padded\t");
  EXPECT_EQ(listed[0].code_page, 1252u);
  EXPECT_EQ(listed[1].name, "English");
  EXPECT_EQ(listed[1].code_page, 1252u);
  // "\xBC" sorts before "\xC1".
  EXPECT_EQ(listed[2].name, kChineseName);
  EXPECT_EQ(listed[2].code_page, 936u);
  EXPECT_EQ(listed[3].name, "\xC1\x63\xC5\xE9");
  EXPECT_EQ(listed[3].code_page, 950u);
}

TEST_F(LanguageDialog, TheListIsBuiltAnewForEachShowing) {
  AddLanguage("English.ini", kEnglishLanguage);
  StoreChoice("English.ini");
  auto window = Open();
  window->LanguageClicked();
  EXPECT_EQ(Names(window->language_dialog().data()), std::vector<std::string>{"English"});
  // Choosing -1 and closing without OK dismisses the dialog unchanged; the second showing then
  // sees ChineseGB.ini, added in between, and still preselects English at 0.
  window->language_dialog().EntryChosen(-1);
  window->LanguageDialogClosed(false);
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  window->LanguageClicked();
  EXPECT_EQ(Names(window->language_dialog().data()),
            (std::vector<std::string>{"English", kChineseName}));
  EXPECT_EQ(window->language_dialog().data().selected, 0);
}

// What the user sees of the language in all three windows, one "what: text" line each.
using Shown = std::vector<std::string>;

// The order of lines matters: the fifth, index 4, is the chosen transition, which a test below
// replaces in a copy of kEnglishShown. A font shows as its name, size and charset, and the
// translator line reads (hidden) unless the About dialog shows it.
Shown WhatIsShown(MainWindowPresenter& window) {
  const MainWindowData& main = window.data();
  const LanguageDialogData& language = window.language_dialog().data();
  const AboutDialogData& about = window.about_dialog().data();
  auto font = [](const WindowFont& font) {
    return font.name + " " + std::to_string(font.size) + " " + std::to_string(font.charset);
  };
  return {"page entry: " + main.texts.page_entries[0],
          "heading: " + main.texts.headings[0],
          "label: " + main.texts.flash_file,
          "transition: " + main.texts.transitions[0],
          "chosen transition: " + std::to_string(main.album.transition),
          "About button: " + main.texts.about,
          "OK button: " + main.texts.ok,
          "font: " + font(main.font),
          "Language caption: " + language.texts.caption,
          "Language label: " + language.texts.language,
          "Language link: " + language.texts.translate,
          "Language OK: " + language.texts.ok,
          "Language Cancel: " + language.texts.cancel,
          "Language font: " + font(language.font),
          "About caption: " + about.texts.caption,
          "About version: " + about.texts.version,
          "About edition: " + about.texts.edition,
          "About home page: " + about.texts.home_page,
          "About translator: " + (about.texts.translator_shown ? about.texts.translator_label +
                                                                     " " + about.texts.translator
                                                               : std::string("(hidden)")),
          "About copyright: " + about.texts.copyright,
          "About OK: " + about.texts.ok,
          "About font: " + font(about.font)};
}

// English.ini's texts as shown: Tahoma 8 with charset 1 in every window, and no translator line.
const Shown kEnglishShown{"page entry: Flash movie",
                          "heading: Insert a movie",
                          "label: Flash file:",
                          "transition: Randomize",
                          "chosen transition: 0",
                          "About button: About",
                          "OK button: OK",
                          "font: Tahoma 8 1",
                          "Language caption: Language",
                          "Language label: Language:",
                          "Language link: Translate this",
                          "Language OK: OK",
                          "Language Cancel: Cancel",
                          "Language font: Tahoma 8 1",
                          "About caption: About Vantorelle",
                          "About version: Version:",
                          "About edition: Office edition:",
                          "About home page: Home page:",
                          "About translator: (hidden)",
                          "About copyright: Copyright (C) 2026 Quillmere",
                          "About OK: OK",
                          "About font: Tahoma 8 1"};
// kChineseLanguage's texts as shown: SimSun 9 with charset 134 throughout, a translator line that
// is shown, and the transition back at 0.
const Shown kChineseShown{"page entry: GB movie",
                          "heading: GB heading",
                          "label: GB file:",
                          "transition: GB random",
                          "chosen transition: 0",
                          "About button: GB about",
                          "OK button: GB ok",
                          "font: SimSun 9 134",
                          "Language caption: GB language caption",
                          "Language label: GB list",
                          "Language link: GB translate",
                          "Language OK: GB ok",
                          "Language Cancel: GB cancel",
                          "Language font: SimSun 9 134",
                          "About caption: GB about caption",
                          "About version: GB version",
                          "About edition: GB edition",
                          "About home page: GB home",
                          "About translator: GB translator GB team",
                          "About copyright: GB (C) 2026",
                          "About OK: GB ok",
                          "About font: SimSun 9 134"};

TEST_F(LanguageDialog, AnotherLanguageIsStoredAndAppliedToAllThreeWindowsAtOnce) {
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  AddLanguage("English.ini", kEnglishLanguage);
  StoreChoice("English.ini");
  auto window = Open();
  // Transition 3 and the clocks page are set first, so the switch shows what it resets:
  // kChineseShown has the transition at 0, while the page stays on clocks and the main window does
  // not close.
  window->EntryChosen(ChoiceList::kTransition, 3);
  window->PageChosen(static_cast<int>(Page::kClocks));
  Shown before = kEnglishShown;
  before[4] = "chosen transition: 3";
  EXPECT_EQ(WhatIsShown(*window), before);

  // ChineseGB.ini was added first but is listed after English, so index 1 picks it.
  ChooseLanguage(*window, 1);
  EXPECT_EQ(WhatIsShown(*window), kChineseShown);
  EXPECT_EQ(window->data().page, Page::kClocks);
  EXPECT_EQ(StoredChoice(), "ChineseGB.ini");
  EXPECT_FALSE(window->data().closing);
  // The next showing preselects it, and the next opening starts in it.
  window->LanguageClicked();
  EXPECT_EQ(window->language_dialog().data().selected, 1);
  // A new window opened on the same registry starts in the stored language.
  EXPECT_EQ(WhatIsShown(*Open()), kChineseShown);

  // And back.
  ChooseLanguage(*window, 0);
  EXPECT_EQ(WhatIsShown(*window), kEnglishShown);
  EXPECT_EQ(StoredChoice(), "English.ini");
}

TEST_F(LanguageDialog, TheLanguageInUseChosenAgainStoresAndChangesNothing) {
  AddLanguage("English.ini", kEnglishLanguage);
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  StoreChoice("English.ini");
  auto window = Open();
  window->EntryChosen(ChoiceList::kTransition, 3);
  // This count is taken before any choice, so any registry write made by the choices below would
  // show.
  const int writes = registry_.writes();
  // Were the language applied again, this edit would show, and the transition go back.
  std::string edited = kEnglishLanguage;
  // 11 is the length of "Flash movie", so the whole entry text is replaced by Edited.
  edited.replace(edited.find("Flash movie"), 11, "Edited");
  ASSERT_TRUE(files_.WriteWholeFile(LanguageFile("English.ini"), edited, nullptr));
  // 0 is English's own entry, listed first, and -1 is no entry at all; neither may rewrite the
  // stored name or read the file again.
  for (const int chosen : {0, -1}) {
    SCOPED_TRACE(chosen);
    ChooseLanguage(*window, chosen);
    EXPECT_EQ(registry_.writes(), writes);
    EXPECT_EQ(StoredChoice(), "English.ini");
    EXPECT_EQ(window->data().texts.page_entries[0], "Flash movie");
    EXPECT_EQ(window->data().album.transition, 3);
  }
  // Cancel after choosing another language changes nothing either.
  ChooseLanguage(*window, 1, /*ok=*/false);
  EXPECT_EQ(registry_.writes(), writes);
  EXPECT_EQ(window->data().texts.page_entries[0], "Flash movie");
}

TEST_F(LanguageDialog, WithoutLanguageFilesTheListIsEmptyAndOkChangesNothing) {
  StoreChoice("English.ini");
  auto window = Open();
  const Shown before = WhatIsShown(*window);
  const int writes = registry_.writes();
  window->LanguageClicked();
  EXPECT_TRUE(window->language_dialog().data().languages.empty());
  EXPECT_EQ(window->language_dialog().data().selected, -1);
  // Index 0 is out of range on an empty list and is ignored rather than clamped.
  window->language_dialog().EntryChosen(0);  // nothing there to choose
  EXPECT_EQ(window->language_dialog().data().selected, -1);
  // OK with nothing selected writes nothing and leaves every text as it was.
  window->LanguageDialogClosed(true);
  EXPECT_EQ(registry_.writes(), writes);
  EXPECT_EQ(WhatIsShown(*window), before);
}

TEST_F(LanguageDialog, AFileWithoutANameIsListedEmptyAndCanBeChosen) {
  AddLanguage("English.ini", kEnglishLanguage);
  // Draft.ini has no LanguageProperty section, so its empty name sorts first and index 0 picks it.
  AddLanguage("Draft.ini", "[Object]\r\nItem1=Draft movie\r\n");
  StoreChoice("English.ini");
  auto window = Open();
  ChooseLanguage(*window, 0);
  EXPECT_EQ(StoredChoice(), "Draft.ini");
  EXPECT_EQ(window->data().texts.page_entries[0], "Draft movie");
  // Texts the new file lacks come out empty instead of keeping the previous language's texts.
  EXPECT_EQ(window->about_dialog().data().texts.caption, "");
}

TEST_F(LanguageDialog, OfTwoFilesOfOneNameTheFirstOnDiskIsTaken) {
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  AddLanguage("English.ini", kEnglishLanguage);
  // British.ini shares the name English but carries its own page entry, Film, so the texts show
  // which file was taken.
  AddLanguage("British.ini", Language("English") + "[Object]\r\nItem1=Film\r\n");
  StoreChoice("ChineseGB.ini");
  auto window = Open();
  window->LanguageClicked();
  ASSERT_EQ(Names(window->language_dialog().data()),
            (std::vector<std::string>{"English", "English", kChineseName}));
  // Index 1 is one of the two English entries; the stored name becomes English.ini, which was
  // added before British.ini, and its texts are shown.
  ChooseLanguage(*window, 1);
  EXPECT_EQ(StoredChoice(), "English.ini");
  EXPECT_EQ(window->data().texts.page_entries[0], "Flash movie");
}

TEST_F(LanguageDialog, AChoiceThatCannotBeStoredStillHoldsForThisOpening) {
  AddLanguage("English.ini", kEnglishLanguage);
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  StoreChoice("English.ini");
  auto window = Open();
  // Writes are denied only after opening, so the stored English.ini stays while the window
  // switches to Chinese.
  registry_.DenyWrite(RegistryRoot::CurrentUser, kSettingsKeyPath);
  ChooseLanguage(*window, 1);
  EXPECT_EQ(StoredChoice(), "English.ini");
  EXPECT_EQ(WhatIsShown(*window), kChineseShown);
}

TEST_F(LanguageDialog, TheLinkOpensTheEnglishFileWhateverTheLanguage) {
  AddLanguage("English.ini", kEnglishLanguage);
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  StoreChoice("ChineseGB.ini");
  auto window = Open();
  window->LanguageClicked();
  window->language_dialog().TranslateClicked();
  // shell_ records what was opened: exactly one path, the English file, though ChineseGB.ini is
  // stored.
  EXPECT_EQ(shell_.opened(), std::vector<std::string>{LanguageFile("English.ini")});
}

TEST_F(LanguageDialog, ShowsTheDesignTextsUntilTheLanguageIsApplied) {
  // Built straight from the files and the shell with code page 1252, with no language applied;
  // "Translate this software" is the design text, which the English file's "Translate this"
  // replaces.
  LanguageDialogPresenter dialog(files_, shell_, 1252);
  EXPECT_EQ(dialog.data().texts.caption, "Language");
  EXPECT_EQ(dialog.data().texts.translate, "Translate this software");
  EXPECT_EQ(dialog.data().font.name, "Tahoma");
  EXPECT_EQ(dialog.data().font.size, 8);
}

}  // namespace
