#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialog/presenter/language_list.h"
#include "dialog/presenter/main_window_texts.h"

class FileSystem;
class LanguageReader;
class Shell;

// The Language dialog's texts, each its design text until the language is applied.
struct LanguageDialogTexts {
  std::string caption = "Language";
  std::string language = "Language:";
  std::string translate = "Translate this software";  // the link
  std::string ok = "OK";
  std::string cancel = "Cancel";
};

struct LanguageDialogData {
  LanguageDialogTexts texts;
  WindowFont font;  // the main window's; the link keeps a font of its own
  std::vector<LanguageEntry> languages;  // the list, as built for this showing
  int selected = -1;                     // -1 for none
  std::string translate_file;            // what the link opens: the English language file
};

// The Language dialog apart from any window system: the list of languages, the user's
// choice and the link. What a confirmed choice changes is the main window's to do (its
// presenter stores the choice and applies the language to all three windows).
class LanguageDialogPresenter {
 public:
  LanguageDialogPresenter(FileSystem& files, Shell& shell, unsigned system_code_page);

  // The language's texts and font, as the main window applies them.
  void ApplyLanguage(const LanguageReader& language);

  // Before each showing: the list built anew from the language files, the language of
  // `current_file` (a bare file name) selected.
  void Prepare(const std::string& current_file);

  void EntryChosen(int index);  // -1: the list lost its selection
  void TranslateClicked();

  // Once the dialog closed with OK: the language file chosen when it is another than
  // the one in use (the first file of the chosen name, the files read anew); nullopt
  // when there is nothing to change.
  std::optional<std::string> ChosenFile() const;

  const LanguageDialogData& data() const { return data_; }

 private:
  FileSystem& files_;
  Shell& shell_;
  unsigned system_code_page_;
  int current_ = -1;  // the entry of the language in use, as listed
  LanguageDialogData data_;
};
