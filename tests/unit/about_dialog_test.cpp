// The About dialog, driven through the main window's presenter as the view drives it.
#include "dialog/presenter/about_dialog_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/presenter/product.h"
#include "support/dialog_machine.h"

namespace {

// The classes-root key whose default value is read for the edition: ".12" shows as 2007 and ".14"
// as 2010 below.
constexpr char kCurVer[] = "PowerPoint.Application\\CurVer";

class AboutDialog : public DialogMachine {
 protected:
  // An opening in a language of these "AboutForm" and "LanguageProperty" lines.
  std::unique_ptr<MainWindowPresenter> OpenIn(const std::string& about_form,
                                              const std::string& properties = "") {
    // `properties` lines go before the AboutForm header, so they land in LanguageProperty.
    AddLanguage("Test.ini", "[LanguageProperty]\r\nName=Test\r\n" + properties +
                                "[AboutForm]\r\n" + about_form);
    // The stored choice makes Open apply this language when the window opens.
    StoreChoice("Test.ini");
    return Open();
  }

  const AboutDialogData& About(MainWindowPresenter& window) {
    return window.about_dialog().data();
  }
};

// The cases show that only lowercase "[xxx]" is replaced, only its first occurrence, and that the
// year is zero-padded to four digits (999 gives "0999").
TEST_F(AboutDialog, TheCopyrightTakesTheYearInPlaceOfItsFirstPlaceholderOnly) {
  const struct {
    const char* copyright;
    LocalTime now;
    const char* shown;
  } cases[] = {
      {"(C) [xxx]-[xxx] Quillmere", {2026, 12, 13}, "(C) 2026-[xxx] Quillmere"},
      {"[xxx]", {2031, 1, 1}, "2031"},
      {"(C) [XXX] Quillmere", {2026, 12, 13}, "(C) [XXX] Quillmere"},
      {"(C) Quillmere", {2026, 12, 13}, "(C) Quillmere"},
      {"(C) [xxx] [yyy]", {999, 1, 1}, "(C) 0999 [yyy]"},
      {"", {2026, 12, 13}, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.copyright);
    // The clock is set before opening, because the year is read when the language is applied.
    clock_.set_now(test.now);
    auto window = OpenIn(std::string("Copyright=") + test.copyright + "\r\n");
    EXPECT_EQ(About(*window).texts.copyright, test.shown);
  }
}

TEST_F(AboutDialog, TheYearIsFilledInWhenTheLanguageIsAppliedNotAtEachShowing) {
  auto window = OpenIn("Copyright=(C) [xxx]\r\n");
  clock_.set_now({2027, 1, 1});
  window->AboutClicked();
  // The year stays the one read at opening, not the one set before the click.
  EXPECT_EQ(About(*window).texts.copyright, "(C) 2026");
}

// The name comes from LanguageProperty's Translator line, while AboutForm's Translator line is the
// label. The name is trimmed of spaces and tabs. Empty, blank, quoted-tab and missing names hide
// the row and leave the label at "Translator:".
TEST_F(AboutDialog, TheTranslatorRowIsHiddenWhenTheLanguageNamesNoTranslator) {
  const struct {
    const char* translator_line;
    bool shown;
    const char* label;
    const char* name;
  } cases[] = {
      {"Translator=Jane Doe\r\n", true, "Translated by", "Jane Doe"},
      {"Translator=  Jane Doe \t\r\n", true, "Translated by", "Jane Doe"},
      {"Translator=\r\n", false, "Translator:", ""},
      {"Translator=   \r\n", false, "Translator:", ""},
      {"Translator=\"\t\"\r\n", false, "Translator:", ""},
      {"", false, "Translator:", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.translator_line);
    auto window = OpenIn("Translator=Translated by\r\n", test.translator_line);
    const AboutDialogTexts& texts = About(*window).texts;
    EXPECT_EQ(texts.translator_shown, test.shown);
    EXPECT_EQ(texts.translator_label, test.label);
    EXPECT_EQ(texts.translator, test.name);
  }
}

TEST_F(AboutDialog, ALanguageWithoutATranslatorHidesTheRowThatAnotherShowed) {
  AddLanguage("ChineseGB.ini", kChineseLanguage);
  AddLanguage("English.ini", kEnglishLanguage);
  StoreChoice("ChineseGB.ini");
  auto window = Open();
  EXPECT_TRUE(About(*window).texts.translator_shown);
  // Index 0 is a language without a translator and index 1 the GB one, as the expectations below
  // show.
  ChooseLanguage(*window, 0);
  EXPECT_FALSE(About(*window).texts.translator_shown);
  ChooseLanguage(*window, 1);
  EXPECT_TRUE(About(*window).texts.translator_shown);
  EXPECT_EQ(About(*window).texts.translator, "GB team");
}

TEST_F(AboutDialog, EachShowingLooksForTheEditionAnew) {
  auto window = OpenIn("");
  window->AboutClicked();
  // With no CurVer value, the edition reads "Unknown"; each click reads the registry again.
  EXPECT_EQ(About(*window).edition, "Unknown");
  registry_.SetString(RegistryRoot::ClassesRoot, kCurVer, "", "PowerPoint.Application.12");
  window->AboutClicked();
  EXPECT_EQ(About(*window).edition, "2007");
  registry_.SetString(RegistryRoot::ClassesRoot, kCurVer, "", "PowerPoint.Application.14");
  window->AboutClicked();
  EXPECT_EQ(About(*window).edition, "2010");
}

// A user who may not write under the classes root, as most users may not.
TEST_F(AboutDialog, TheEditionIsFoundForAUserWhoMayNotWriteTheClassKey) {
  registry_.SetString(RegistryRoot::ClassesRoot, kCurVer, "", "PowerPoint.Application.12");
  registry_.DenyWrite(RegistryRoot::ClassesRoot, kCurVer);
  // A current-user key for a later version exists, yet the edition still follows the classes root.
  registry_.AddKey(RegistryRoot::CurrentUser, "Software\\Microsoft\\Office\\14.0\\Common");
  auto window = OpenIn("");
  // Writes are counted after opening, so only the click is measured.
  const int writes = registry_.writes();
  window->AboutClicked();
  EXPECT_EQ(About(*window).edition, "2007");
  EXPECT_EQ(registry_.writes(), writes);
}

TEST_F(AboutDialog, ShowsTheProductTheVersionAndWhereTheLinkGoes) {
  auto window = OpenIn("Caption=About it\r\n");
  const AboutDialogData& about = About(*window);
  EXPECT_EQ(about.texts.caption, "About it");
  EXPECT_EQ(about.title, "Vantorelle for PowerPoint");
  EXPECT_EQ(about.version, ProductVersion());
  EXPECT_FALSE(about.version.empty());
  EXPECT_EQ(about.home_page_caption, "example.org/vantorelle");
}

// Only http and https addresses open; file URLs, plain paths and the empty string open nothing.
TEST_F(AboutDialog, TheLinkOpensOnlyAWebAddress) {
  const struct {
    const char* address;
    std::vector<std::string> opened;
  } cases[] = {
      {"https://example.org/vantorelle", {"https://example.org/vantorelle"}},
      {"http://example.org/", {"http://example.org/"}},
      {"file:///C:/Windows/notepad.exe", {}},
      {"C:\\Windows\\notepad.exe", {}},
      {"", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.address);
    // A fresh shell per case, so opened() holds only this case's call.
    FakeShell shell;
    AboutDialogPresenter about(registry_, shell, clock_, test.address);
    about.HomePageClicked();
    EXPECT_EQ(shell.opened(), test.opened);
  }
}

}  // namespace
