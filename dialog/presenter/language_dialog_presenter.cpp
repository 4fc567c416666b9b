/*
 * Keeps the Language dialog's state. ApplyLanguage fills its texts and font, and Prepare rebuilds
 * the list and selects the language in use before each showing. EntryChosen tracks the selection,
 * and ChosenFile turns a new selection into a file name. The translate link hands the English
 * file's path to the shell.
 */
#include "dialog/presenter/language_dialog_presenter.h"

#include "common/language_choice.h"
#include "common/language_keys.h"
#include "common/language_reader.h"
#include "common/ports/shell.h"

namespace {

// The file a translator starts from, whatever the language in use.
constexpr char kTranslationSource[] = "English.ini";

}  // namespace

LanguageDialogPresenter::LanguageDialogPresenter(FileSystem& files, Shell& shell,
                                                 unsigned system_code_page)
    : files_(files), shell_(shell), system_code_page_(system_code_page) {}

void LanguageDialogPresenter::ApplyLanguage(const LanguageReader& language) {
  data_.font = ReadWindowFont(language);
  data_.texts.caption = language.GetText(kLanguageCaption);
  data_.texts.language = language.GetText(kLanguageListLabel);
  data_.texts.translate = language.GetText(kTranslateLink);
  data_.texts.ok = language.GetText(kOkButton);
  data_.texts.cancel = language.GetText(kCancelButton);
}

void LanguageDialogPresenter::Prepare(const std::string& current_file) {
  LanguageList list =
      ListLanguages(files_, LanguagesFolder(files_), current_file, system_code_page_);
  data_.languages = std::move(list.entries);
  // current_ stays fixed while the dialog shows, so ChosenFile can tell an unchanged choice from a
  // new one.
  current_ = list.current;
  data_.selected = list.current;
  data_.translate_file = LanguageFilePath(files_, kTranslationSource);
}

void LanguageDialogPresenter::EntryChosen(int index) {
  const bool listed = index >= 0 && index < static_cast<int>(data_.languages.size());
  data_.selected = listed ? index : -1;
}

void LanguageDialogPresenter::TranslateClicked() {
  shell_.OpenLanguageFile(data_.translate_file);
}

std::optional<std::string> LanguageDialogPresenter::ChosenFile() const {
  if (data_.selected < 0 || data_.selected == current_) return std::nullopt;
  // The file is looked up by the entry's name, reading the folder again, so the result is the
  // first file there with that name, or nullopt if none is left.
  return FileOfLanguage(files_, LanguagesFolder(files_), data_.languages[data_.selected].name,
                        system_code_page_);
}
