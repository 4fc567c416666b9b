#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "common/insert_request.h"
#include "common/language_reader.h"
#include "common/path.h"
#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"
#include "dialog/preparation/page_values.h"
#include "dialog/preparation/preparation.h"
#include "fakes/fake_prompt.h"
#include "fakes/fake_template_store.h"
#include "support/temp_dir.h"

// A language file whose message texts show where each placeholder went: each text
// holds its placeholders twice, and String005 names "[yyy]" before "[xxx]".
inline const char kMessageTexts[] =
    "[Common]\r\n"
    "Message=Vantorelle says\r\n"
    "[Content]\r\n"
    "String002=No such file.\r\n"
    "String003=Cannot replace <[xxx]> ([xxx]).\r\n"
    "String004=Cannot copy <[xxx]> into <[yyy]> ([xxx] [yyy]).\r\n"
    "String005=Into <[yyy]> went not <[xxx]> ([yyy]).\r\n"
    "String006=From <[xxx]> on, <[yyy]> is full ([xxx]).\r\n"
    "String007=Too long: <[xxx]> ([xxx]).\r\n"
    "String008=Font too long: <[xxx]> ([xxx]).\r\n";

// A language file in a folder of its own, so that it is never among the files that a
// preparation writes or counts.
class LanguageFileForTests {
 public:
  LanguageFileForTests() : path_(dir_.WriteFile("Test.ini", kMessageTexts)), language_(SystemFileSystem(), path_) {}
  const LanguageReader& language() const { return language_; }

 private:
  TempDir dir_;
  std::string path_;
  LanguageReader language_;
};

// A press's surroundings as the tests mostly want them: a single-byte code page, the
// system's folder rule and its code-page converter.
inline Preparation PreparationForTests(FileSystem& files, TemplateStore& templates, Prompt& prompt,
                                       const LanguageReader& language, std::string folder,
                                       unsigned code_page = 1252,
                                       FolderRule folder_rule = kSystemFolderRule,
                                       CodePageConverter& converter = SystemCodePageConverter()) {
  return Preparation{files,     templates,   prompt,   language, std::move(folder),
                     code_page, folder_rule, converter};
}

// The reset record after a press that stopped: only Confirmed has changed.
inline TInsertRequest StoppedRequest() {
  TInsertRequest request = ResetRequest();
  request.Confirmed = 1;
  return request;
}

inline bool SameRecord(const TInsertRequest& a, const TInsertRequest& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Paths of the fakes, written the Windows way and given the running system's separator.
inline std::string WithSystemSeparators(std::string path) {
  std::replace(path.begin(), path.end(), '\\', kPathSeparator);
  return path;
}

// The names in a folder on disk.
inline std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const DirectoryEntry& entry : SystemFileSystem().ListDirectory(folder, "*"))
    names.insert(entry.name);
  return names;
}

// The text of the one message shown; a test fails when there was not exactly one.
inline std::string OnlyMessage(const FakePrompt& prompt) {
  EXPECT_EQ(prompt.messages().size(), 1u);
  return prompt.messages().empty() ? "" : prompt.messages()[0].text;
}
