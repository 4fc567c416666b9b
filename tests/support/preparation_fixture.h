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
#include "dialog/preparation/ok_handler.h"
#include "dialog/preparation/page_values.h"
#include "dialog/preparation/preparation.h"
#include "fakes/fake_file_system.h"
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
    "String008=Font too long: <[xxx]> ([xxx]).\r\n"
    "String010=No movie: <[xxx]> ([xxx]).\r\n";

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

// A presentation folder "Talks" on disk, a folder "Media" beside it for the user's own
// files, and a press's other surroundings; each kind's tests add the templates they use.
class PreparationOnDisk : public ::testing::Test {
 protected:
  PreparationOnDisk() {
    EXPECT_TRUE(SystemFileSystem().CreateFolder(folder_, nullptr));
    EXPECT_TRUE(SystemFileSystem().CreateFolder(media_, nullptr));
  }

  // A file of the user's in the media folder; its path.
  std::string UserFile(const std::string& name, const std::string& contents) {
    const std::string path = media_ + name;
    EXPECT_TRUE(SystemFileSystem().WriteWholeFile(path, contents, nullptr)) << path;
    return path;
  }

  Preparation Prep(FakePrompt& prompt) {
    return PreparationForTests(SystemFileSystem(), templates_, prompt, language_.language(), folder_);
  }
  Preparation Prep() { return Prep(prompt_); }

  // OK on `page`, with the record as the window's reset leaves it.
  OkResult Press(const ActivePage& page, TInsertRequest* request) {
    Preparation prep = Prep();
    *request = ResetRequest();
    return PressOk(page, prep, *request);
  }

  TempDir root_;
  std::string folder_ = root_.path() + "Talks" + kPathSeparator;
  std::string media_ = root_.path() + "Media" + kPathSeparator;
  LanguageFileForTests language_;
  FakeTemplateStore templates_;
  FakePrompt prompt_;
};

// Faults that a real disk does not show on demand: the fake file system, with the
// presentation folder C:\Talks\ (in the system's separators) compared without regard
// to case, as Windows compares it.
class PreparationFaults : public ::testing::Test {
 protected:
  // OK on `page`, with the record as the window's reset leaves it, into request_.
  OkResult Press(const ActivePage& page) {
    request_ = ResetRequest();
    return PressOk(page, prep_, request_);
  }
  std::string OnlyMessage() { return ::OnlyMessage(prompt_); }

  FakeFileSystem files_;
  LanguageFileForTests language_;
  FakeTemplateStore templates_;
  FakePrompt prompt_;
  Preparation prep_ = PreparationForTests(files_, templates_, prompt_, language_.language(),
                                          WithSystemSeparators("C:\\Talks\\"), 1252,
                                          FolderRule::kTextIgnoringCase);
  TInsertRequest request_;
};
