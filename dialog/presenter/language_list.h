#pragma once

#include <optional>
#include <string>
#include <vector>

class FileSystem;

// One language of the Language dialog's list.
struct LanguageEntry {
  std::string name;    // its display name: "LanguageProperty" "Name" of its file, untrimmed
  unsigned code_page;  // what the name is written in: its file's "CharSet"
};

struct LanguageList {
  std::vector<LanguageEntry> entries;  // in order of their names, without regard to case
  int current = -1;                    // the entry of the language in use; -1 for none
};

// The languages of the language files in `folder` (every "*.ini" in it that is no
// folder), in order of their names without regard to case; names that are equal so keep
// the folder's order. The current entry is the last whose name equals that of
// `current_file` (a bare name, matched without regard to case); a file without "Name"
// is listed with an empty name, which is current when the current file is not there.
// `system_code_page` is that of the file names and of a file whose "CharSet" names no
// code page of its own.
LanguageList ListLanguages(FileSystem& files, const std::string& folder,
                           const std::string& current_file, unsigned system_code_page);

// The first file of `folder`, in the folder's order, whose language is named `name`
// (without regard to case), read anew; nullopt when none is.
std::optional<std::string> FileOfLanguage(FileSystem& files, const std::string& folder,
                                          const std::string& name, unsigned system_code_page);
