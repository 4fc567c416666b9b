/*
 * Tests how the add-in picks its language file and turns that choice into texts.
 * ChooseLanguageFile reads the name stored under the current user's settings key. When that name
 * is absent or empty, it takes a default from the locale's language id and stores it.
 * LanguagesFolder and LanguageFilePath place the name in the Languages folder beside the module.
 * OpenChosenLanguage runs the whole chain over a fake file system, registry and locale.
 */
#include "common/language_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/language_reader.h"
#include "common/path.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_locale.h"
#include "fakes/fake_registry.h"
#include "support/temp_dir.h"

namespace {

// Reads back what ChooseLanguageFile wrote, or nullopt when nothing was stored.
std::optional<std::string> StoredName(const FakeRegistry& registry) {
  return registry.Get(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue);
}

TEST(LanguageChoice, FirstRunTakesTheDefaultOfTheUserLanguageAndStoresIt) {
  struct Case {
    uint16_t lang_id;
    const char* expected;
  };
  // The choice rests on the full id and not on its low byte: 5124 is 0x1404 and shares the low
  // byte 0x04 with 1028, 3076, 2052 and 4100, yet it gets English.ini.
  const Case cases[] = {
      {1028, "ChineseBig5.ini"}, {3076, "ChineseBig5.ini"}, {2052, "ChineseGB.ini"},
      {4100, "ChineseGB.ini"},   {1033, "English.ini"},     {5124, "English.ini"},
      {1041, "English.ini"},     {1031, "English.ini"},
  };
  for (const Case& c : cases) {
    FakeRegistry registry;
    FakeLocale locale(c.lang_id);
    EXPECT_EQ(ChooseLanguageFile(registry, locale), c.expected) << c.lang_id;
    EXPECT_EQ(StoredName(registry), std::optional<std::string>(c.expected)) << c.lang_id;
  }
}

TEST(LanguageChoice, ALaterChangeOfLocaleKeepsTheStoredChoice) {
  FakeRegistry registry;
  FakeLocale locale(1028);
  EXPECT_EQ(ChooseLanguageFile(registry, locale), "ChineseBig5.ini");
  locale.set_lang_id(2052);
  EXPECT_EQ(ChooseLanguageFile(registry, locale), "ChineseBig5.ini");
  EXPECT_EQ(StoredName(registry), std::optional<std::string>("ChineseBig5.ini"));
}

TEST(LanguageChoice, AStoredNameWinsOverTheLocale) {
  FakeRegistry registry;
  registry.SetString(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue,
                     "German.ini");
  FakeLocale locale(2052);
  EXPECT_EQ(ChooseLanguageFile(registry, locale), "German.ini");
  EXPECT_EQ(StoredName(registry), std::optional<std::string>("German.ini"));
}

TEST(LanguageChoice, AnEmptyStoredNameIsReplacedByTheDefault) {
  FakeRegistry registry;
  registry.SetString(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue, "");
  FakeLocale locale(4100);
  EXPECT_EQ(ChooseLanguageFile(registry, locale), "ChineseGB.ini");
  EXPECT_EQ(StoredName(registry), std::optional<std::string>("ChineseGB.ini"));
}

TEST(LanguageChoice, AKeyThatCannotBeOpenedLeavesTheNameEmpty) {
  FakeRegistry registry;
  registry.DenyWrite(RegistryRoot::CurrentUser, kSettingsKeyPath);
  FakeLocale locale(1028);
  // With writes to the key denied, the default cannot be stored, and the result is empty rather
  // than the locale's default.
  EXPECT_EQ(ChooseLanguageFile(registry, locale), "");
  EXPECT_EQ(StoredName(registry), std::nullopt);
}

TEST(LanguageChoice, PathIsTheLanguagesFolderBesideTheModule) {
  FakeFileSystem file_system;
  const std::string module = std::string("app") + kPathSeparator;
  file_system.set_module_folder(module);
  EXPECT_EQ(LanguagesFolder(file_system), module + "Languages");
  EXPECT_EQ(LanguageFilePath(file_system, "English.ini"),
            module + "Languages" + kPathSeparator + "English.ini");
  // An empty name still gets the separator, so the result names the folder itself.
  EXPECT_EQ(LanguageFilePath(file_system, ""), module + "Languages" + kPathSeparator);
}

// The whole road, onto real files: registry to name, name to path, path to texts.
class ChosenLanguage : public ::testing::Test {
 protected:
  // Only English.ini exists, and locale 1033 picks it when nothing is stored, so the tests below
  // steer the chain through the registry alone.
  void SetUp() override {
    const std::string module = std::string("app") + kPathSeparator;
    file_system_.set_module_folder(module);
    file_system_.AddFile(module + "Languages" + kPathSeparator + "English.ini",
                         "[Common]\r\nMessage=Vantorelle\r\n");
  }

  std::string MessageText() {
    return OpenChosenLanguage(file_system_, registry_, locale_).GetText("Common", "Message");
  }

  FakeFileSystem file_system_;
  FakeRegistry registry_;
  FakeLocale locale_{1033};
};

TEST_F(ChosenLanguage, TheChosenFileGivesItsTexts) {
  EXPECT_EQ(MessageText(), "Vantorelle");
}

TEST_F(ChosenLanguage, AStoredNameThatDoesNotExistGivesEmptyTexts) {
  registry_.SetString(RegistryRoot::CurrentUser, kSettingsKeyPath, kLanguageFileValue,
                      "Klingon.ini");
  // A stored name wins even when its file is missing: there is no fallback to English.ini, and a
  // missing file gives empty texts.
  EXPECT_EQ(MessageText(), "");
}

TEST_F(ChosenLanguage, AKeyThatCannotBeOpenedGivesEmptyTexts) {
  registry_.DenyWrite(RegistryRoot::CurrentUser, kSettingsKeyPath);
  // Denied writes leave the name empty, so the path is the folder itself and no texts are read.
  EXPECT_EQ(MessageText(), "");
}

}  // namespace
