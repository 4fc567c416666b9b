#pragma once

#include <cstdint>
#include <string>

#include "common/language_reader.h"
#include "common/ports/file_system.h"
#include "common/ports/locale.h"
#include "common/ports/registry.h"

// The per-user setting that remembers the chosen language file, by bare file name.
constexpr char kSettingsKeyPath[] = "Software\\Quillmere\\Vantorelle";
constexpr char kLanguageFileValue[] = "LanguageFile";
constexpr char kLanguagesFolderName[] = "Languages";

// The language file for a user who has not chosen one, from the user's language id:
// Chinese (Taiwan, Hong Kong) "ChineseBig5.ini", Chinese (PRC, Singapore)
// "ChineseGB.ini", any other "English.ini".
std::string DefaultLanguageFile(uint16_t lang_id);

// The name of the language file to use: the stored "LanguageFile"; when there is none
// (or it is empty), the default for the user's language, which is then stored so that
// a later change of locale does not change the language. Empty when the settings key
// cannot be opened or created.
std::string ChooseLanguageFile(Registry& registry, Locale& locale);

// Remembers `name` as the user's language file, creating the settings key when it is
// missing. False when the key cannot be opened or the value not written.
bool StoreLanguageFile(Registry& registry, const std::string& name);

// The "Languages" folder beside the running module, without a trailing separator.
std::string LanguagesFolder(FileSystem& file_system);

// The full path of the language file `name`. An empty name gives the Languages folder
// itself (with a trailing separator), which reads as a file without texts.
std::string LanguageFilePath(FileSystem& file_system, const std::string& name);

// The reader of the language file chosen for the user (ChooseLanguageFile).
LanguageReader OpenChosenLanguage(FileSystem& file_system, Registry& registry, Locale& locale);
