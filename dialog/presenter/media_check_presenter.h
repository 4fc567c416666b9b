#pragma once

// The media check dialog apart from any window system: the list of the presentation's
// media objects and their files with their states in the user's language, the line
// under it, and the collection's questions and reports. Every text it gives is UTF-8:
// the language's texts (in the language file's code page) and the disk's names (in the
// system's) meet in the same lines.

#include <array>
#include <string>
#include <vector>

#include "common/collection_plan.h"
#include "common/collector.h"
#include "common/language_keys.h"
#include "common/media_list.h"
#include "dialog/presenter/main_window_texts.h"
#include "dialog/presenter/media_check_entries.h"

class CodePageConverter;
class FileSystem;
class LanguageReader;

struct MediaCheckRow {
  std::string place;
  std::string kind;
  std::string shape;
  std::string file;
  std::string state;
};

constexpr int kMediaCheckColumns = 5;

struct MediaCheckData {
  std::string caption;
  std::array<std::string, kMediaCheckColumns> columns;  // place, kind, shape, file, state
  std::string collect;
  std::string close;
  WindowFont font;
  std::vector<MediaCheckRow> rows;  // one per file, web address, or object without either
  std::string summary;
  bool collect_enabled = false;
};

// Where choosing a folder leaves the collection.
struct CollectStep {
  enum Kind {
    kStop,   // `message` says why; nothing is collected
    kAsk,    // `message` asks about the names already there: Yes replace, No a new folder
    kReady,  // plan() and options() are what the collector takes
  };
  Kind kind = kStop;
  std::string message;
};

class MediaCheckPresenter {
 public:
  MediaCheckPresenter(const LanguageReader& language, FileSystem& files,
                      CodePageConverter& converter, unsigned system_code_page);

  // Checks the objects of the presentation at `presentation` (UTF-8) and makes the rows.
  void Check(const std::string& presentation, const std::vector<MediaCheckEntry>& entries);
  const MediaCheckData& data() const { return data_; }
  const MediaList& list() const { return list_; }

  // The user chose `folder` (UTF-8) to collect into.
  CollectStep ChooseFolder(const std::string& folder);
  // The answer to kAsk: Yes fills the folder that is there, No moves to a free one.
  CollectStep ReplaceNames();
  CollectStep MoveToNewFolder();
  const CollectionPlan& plan() const { return plan_; }
  const CollectOptions& options() const { return options_; }

  std::string ChooseFolderText() const { return Text(kChooseFolderText); }
  std::string ProgressCaption() const { return Text(kProgressCaption); }
  std::string ProgressText(const CollectProgress& progress) const;
  std::string ReportText(const CollectReport& report) const;

  // A language text in UTF-8.
  std::string Text(const LanguageKey& key) const;
  // A text of the disk or the controls (in the system code page) in UTF-8.
  std::string SystemText(const std::string& text) const;
  // Where a file is looked for, in UTF-8; a refused name, never resolved, as written.
  std::string ShownFile(const NeededFile& file) const;

 private:
  void ReadTexts();
  void MakeRows(const std::vector<MediaCheckEntry>& entries);
  std::string PlaceText(const MediaCheckEntry& entry) const;
  std::string KindText(const MediaObject& object) const;
  std::string FileState(const NeededFile& file) const;
  std::string ReasonText(const NeededFile& file) const;
  std::string SummaryText() const;
  std::string CollectionFolder() const;
  std::string LeftOutLines(const CollectReport& report) const;

  const LanguageReader& language_;
  FileSystem& files_;
  CodePageConverter& converter_;
  unsigned system_code_page_;
  unsigned language_code_page_;
  std::string presentation_;  // in the system code page; empty when it cannot be spelled
  MediaList list_;
  std::vector<bool> unspellable_;
  MediaCheckData data_;
  CollectionRequest request_{};
  CollectionPlan plan_;
  CollectOptions options_;
};
