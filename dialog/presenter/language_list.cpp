/*
 * Builds the Language dialog's list from a folder's language files, and finds a language's file by
 * its name. Each "*.ini" that is not a folder is read for its display name and the code page it is
 * written in. The list is sorted on a case-folded key, and the current entry is found again by
 * name after sorting. FileOfLanguage reads the folder anew and returns the first file whose name
 * matches.
 */
#include "dialog/presenter/language_list.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/language_keys.h"
#include "common/language_reader.h"
#include "common/path.h"
#include "common/ports/file_system.h"

namespace {

struct LanguageFile {
  std::string file_name;
  LanguageEntry language;
};

LanguageEntry ReadLanguage(FileSystem& files, const std::string& path, unsigned system_code_page) {
  const LanguageReader reader(files, path);
  // The name is kept untrimmed; the file's CharSet picks the code page, and the system's code page
  // serves when it names none.
  return {reader.GetUntrimmedText(kLanguageName),
          CodePageForCharSet(reader.CharSet(), system_code_page)};
}

// In the folder's order. A folder named like a language file holds no language.
std::vector<LanguageFile> ReadLanguageFiles(FileSystem& files, const std::string& folder,
                                            unsigned system_code_page) {
  std::vector<LanguageFile> languages;
  for (const DirectoryEntry& entry : files.ListDirectory(folder, "*.ini")) {
    if (entry.is_directory) continue;
    const std::string path = JoinPath(folder, entry.name, system_code_page);
    languages.push_back({entry.name, ReadLanguage(files, path, system_code_page)});
  }
  return languages;
}

// The name with the ASCII letters of its single-byte characters in lower case: a
// double-byte character's second byte may look like a letter and is left alone.
std::string SortingKey(const LanguageEntry& entry) {
  std::string key = entry.name;
  for (std::size_t at = 0; at < key.size();) {
    const std::size_t length = CharacterLength(key, at, entry.code_page);
    if (length == 1) key[at] = AsciiLower(key[at]);
    at += length;
  }
  return key;
}

bool SameName(const std::string& a, const LanguageEntry& b) {
  return EqualIgnoringCase(a, b.name, b.code_page);
}

}  // namespace

LanguageList ListLanguages(FileSystem& files, const std::string& folder,
                           const std::string& current_file, unsigned system_code_page) {
  std::string current_name;
  LanguageList list;
  for (LanguageFile& file : ReadLanguageFiles(files, folder, system_code_page)) {
    // The current language is remembered by name, not by position, because the sort that follows
    // moves the entries.
    if (EqualIgnoringCase(file.file_name, current_file, system_code_page))
      current_name = file.language.name;
    list.entries.push_back(std::move(file.language));
  }
  // std::string compares its bytes as unsigned characters.
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const LanguageEntry& a, const LanguageEntry& b) {
                     return SortingKey(a) < SortingKey(b);
                   });
  // There is no break, so with duplicate names the last match wins; an unmatched current name
  // stays empty and then matches an entry whose file gave no name.
  for (std::size_t index = 0; index < list.entries.size(); ++index)
    if (SameName(current_name, list.entries[index])) list.current = static_cast<int>(index);
  return list;
}

std::optional<std::string> FileOfLanguage(FileSystem& files, const std::string& folder,
                                          const std::string& name, unsigned system_code_page) {
  for (const LanguageFile& file : ReadLanguageFiles(files, folder, system_code_page))
    if (SameName(name, file.language)) return file.file_name;
  return std::nullopt;
}
