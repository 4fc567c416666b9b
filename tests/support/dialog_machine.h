#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/insert_request.h"
#include "common/language_choice.h"
#include "common/path.h"
#include "dialog/presenter/main_window_presenter.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_font_families.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_registry.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_template_store.h"

// Two languages whose every text says which language it is. The first has no
// translator; the second is named in code page 936 (GB2312) and has one.
inline const char kEnglishLanguage[] =
    "[LanguageProperty]\r\nName=English\r\nFontName=Tahoma\r\nFontSize=8\r\nCharSet=1\r\n"
    "Translator=\r\n"
    "[Object]\r\nItem1=Flash movie\r\nItem8=Internet Explorer\r\nTooltip1=Insert a movie\r\n"
    "[Content]\r\nFlashFile=Flash file:\r\nTrans0=Randomize\r\nTrans3=Iris\r\n"
    "[Common]\r\nAbout=About\r\nLanguage=Language\r\nOk=OK\r\nCancel=Cancel\r\n"
    "[AboutForm]\r\nCaption=About Vantorelle\r\nVersion=Version:\r\nEdition=Office edition:\r\n"
    "Homepage=Home page:\r\nTranslator=Translator:\r\nCopyright=Copyright (C) [xxx] Quillmere\r\n"
    "[LanguageForm]\r\nCaption=Language\r\nLanguage=Language:\r\nTranslate=Translate this\r\n";

inline const char kChineseName[] = "\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4";  // "Simplified Chinese"
inline const char kChineseLanguage[] =
    "[LanguageProperty]\r\nName=\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4\r\nFontName=SimSun\r\n"
    "FontSize=9\r\nCharSet=134\r\nTranslator= GB team \r\n"
    "[Object]\r\nItem1=GB movie\r\nItem8=GB web\r\nTooltip1=GB heading\r\n"
    "[Content]\r\nFlashFile=GB file:\r\nTrans0=GB random\r\nTrans3=GB iris\r\n"
    "[Common]\r\nAbout=GB about\r\nLanguage=GB language\r\nOk=GB ok\r\nCancel=GB cancel\r\n"
    "[AboutForm]\r\nCaption=GB about caption\r\nVersion=GB version\r\nEdition=GB edition\r\n"
    "Homepage=GB home\r\nTranslator=GB translator\r\nCopyright=GB (C) [xxx]\r\n"
    "[LanguageForm]\r\nCaption=GB language caption\r\nLanguage=GB list\r\n"
    "Translate=GB translate\r\n";

// A machine with the Flash control and a Languages folder beside the dialog library,
// and the main window's presenter of one opening on it. The Language and About
// dialogs are driven through it, as the view drives them.
class DialogMachine : public ::testing::Test {
 protected:
  DialogMachine() {
    files_.set_module_folder(std::string("addin") + kPathSeparator);
    files_.set_windows_folder("windows");
    files_.AddDirectory(Languages());
    std::string flash = "windows";
    for (const char* folder : {"System32", "Macromed", "Flash"}) flash = JoinPath(flash, folder, 1252);
    files_.AddDirectory(flash);
    files_.AddFile(JoinPath(flash, "Flash10c.ocx", 1252), "");
  }

  std::string Languages() { return LanguagesFolder(files_); }
  std::string LanguageFile(const std::string& name) { return LanguageFilePath(files_, name); }
  void AddLanguage(const std::string& name, const std::string& contents) {
    files_.AddFile(LanguageFile(name), contents);
  }
  // The user's stored choice, as an earlier opening left it.
  void StoreChoice(const std::string& name) {
    registry_.SetString(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue, name);
  }
  std::optional<std::string> StoredChoice() const {
    return registry_.Get(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue);
  }

  // A new opening of the dialog library, shown and activated.
  std::unique_ptr<MainWindowPresenter> Open() {
    auto window = std::make_unique<MainWindowPresenter>(
        MainWindowPorts{files_, registry_, locale_, prompt_, shell_, fonts_, templates_,
                        converter_, clock_},
        settings_, request_);
    window->Open();
    window->Activate();
    return window;
  }

  // The Language dialog opened, `index` chosen and OK (or Cancel) pressed.
  static void ChooseLanguage(MainWindowPresenter& window, int index, bool ok = true) {
    window.LanguageClicked();
    window.language_dialog().EntryChosen(index);
    window.LanguageDialogClosed(ok);
  }

  FakeFileSystem files_;
  FakeRegistry registry_;
  FakeLocale locale_;
  FakePrompt prompt_;
  FakeShell shell_;
  FakeFontFamilies fonts_{{"Tahoma"}};
  FakeTemplateStore templates_;
  FakeCodePageConverter converter_;
  FakeClock clock_{LocalTime{2026, 12, 13}};
  MainWindowSettings settings_{std::string("talks") + kPathSeparator, 1252,
                               FolderRule::kTextIgnoringCase, "https://example.org/flash",
                               "https://example.org/vantorelle"};
  TInsertRequest request_{};
};
