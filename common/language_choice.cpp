/*
 * Chooses, remembers and locates the user's language file. ChooseLanguageFile reads the stored
 * name from the per-user settings key, or picks one from the user's language id and stores it;
 * LanguageFilePath puts that name under the Languages folder beside the module, and
 * OpenChosenLanguage hands the path to a LanguageReader.
 */
#include "common/language_choice.h"

#include <memory>
#include <optional>

#include "common/path.h"

// Any id not listed, including 0, gives English.ini.
std::string DefaultLanguageFile(uint16_t lang_id) {
  switch (lang_id) {
    case 0x0404:  // Chinese (Taiwan)
    case 0x0C04:  // Chinese (Hong Kong)
      return "ChineseBig5.ini";
    case 0x0804:  // Chinese (PRC)
    case 0x1004:  // Chinese (Singapore)
      return "ChineseGB.ini";
    default:
      return "English.ini";
  }
}

std::string ChooseLanguageFile(Registry& registry, Locale& locale) {
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKeyPath, /*create=*/true);
  // An empty name here makes OpenChosenLanguage read the Languages folder itself, which has no
  // texts.
  if (!key) return std::string();
  std::string name = key->ReadString(kLanguageFileValue).value_or(std::string());
  // A missing value and an empty one both fall through to the default.
  if (!name.empty()) return name;
  name = DefaultLanguageFile(locale.UserDefaultLangId());
  // A value that cannot be stored is chosen again next time; the language still applies.
  key->WriteString(kLanguageFileValue, name);
  return name;
}

bool StoreLanguageFile(Registry& registry, const std::string& name) {
  std::unique_ptr<RegistryKey> key =
      registry.OpenKey(RegistryRoot::CurrentUser, kSettingsKeyPath, /*create=*/true);
  return key && key->WriteString(kLanguageFileValue, name);
}

std::string LanguagesFolder(FileSystem& file_system) {
  return file_system.ModuleFolder() + kLanguagesFolderName;
}

std::string LanguageFilePath(FileSystem& file_system, const std::string& name) {
  // For "English.ini" the path is the Languages folder, a separator, then "English.ini".
  return LanguagesFolder(file_system) + kPathSeparator + name;
}

LanguageReader OpenChosenLanguage(FileSystem& file_system, Registry& registry, Locale& locale) {
  return LanguageReader(file_system,
                        LanguageFilePath(file_system, ChooseLanguageFile(registry, locale)));
}
