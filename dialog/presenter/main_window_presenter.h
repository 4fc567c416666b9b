#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/insert_request.h"
#include "common/language_reader.h"
#include "dialog/process_bitness.h"
#include "dialog/preparation/preparation.h"
#include "dialog/presenter/about_dialog_presenter.h"
#include "dialog/presenter/file_pickers.h"
#include "dialog/presenter/flash_download.h"
#include "dialog/presenter/language_dialog_presenter.h"
#include "dialog/presenter/main_window_data.h"
#include "dialog/presenter/product.h"

class CodePageConverter;
class FileSystem;
class FontFamilies;
class Locale;
class Prompt;
class Registry;
class Shell;
class TemplateStore;

// What the main window needs from the machine.
struct MainWindowPorts {
  FileSystem& files;     // language files, the Flash check, and OK's copies
  Registry& registry;    // the chosen language, Office's settings for the Flash control
  Locale& locale;        // the default language
  Prompt& prompt;        // messages, the Flash question, the error box
  Shell& shell;          // the Flash Player page, the About and Language dialogs' links
  FontFamilies& fonts;   // the scrolling text's font list
  TemplateStore& templates;
  CodePageConverter& converter;
  // The About dialog's year. "class": InsertKind's Clock would hide the name.
  class Clock& clock;
};

struct MainWindowSettings {
  std::string presentation_folder;  // ends with a separator
  unsigned code_page = 1252;        // of the paths and font names
  FolderRule folder_rule = kSystemFolderRule;
  std::string flash_download_address = kFlashDownloadAddress;
  std::string home_page_address = kHomePageAddress;
  // The code page of the scrolling text's bytes as the view hands them (0: code_page).
  unsigned scrolling_text_code_page = 0;
  // Of the process that shows the dialog: it loads only Flash controls of its own bitness.
  ProcessBitness bitness = ProcessBitness::k32;
};

// The check boxes and lists of the pages, as the view reports them (the text boxes:
// main_window_data.h).
enum class CheckBox { kFlashEmbed, kBold, kItalic, kMusicLoop, kPhotoLoop };
enum class ChoiceList { kPlayerStyle, kFont, kFontSize, kLeading, kTransition, kClock };
// The keys a list box moves its selection by.
enum class ListKey { kUp, kDown, kHome, kEnd };
enum class DialogKey { kEnter, kEscape };

// The main window apart from any window system. The view calls the handlers below for
// what the user did, reads data() to show the window, and closes the window once
// data().closing is set. The presenter reaches the machine only through its ports, and
// writes the insert request, which the caller of the dialog owns.
//
// An error that escapes a handler (a port's exception) is shown in the error box and
// the window stays open; one during Open closes the window with nothing confirmed.
// Once the window is closing, the handlers do nothing.
class MainWindowPresenter {
 public:
  MainWindowPresenter(const MainWindowPorts& ports, MainWindowSettings settings,
                      TInsertRequest& request);

  // ---- the window's life
  // Creation and showing, once per opening: the chosen language is opened, page 0
  // chosen, every page reset and then the request reset, so that it inserts nothing
  // until OK succeeds.
  void Open();
  // The first activation of this opening: the language is applied, the OK button set
  // and the Flash Player looked for. Without one, the user is asked whether to open
  // the Flash Player page, and the window closes either way. Later activations (after
  // the About or Language dialog) change nothing, so the user's choices stay.
  void Activate();
  // The new language read and applied to all three windows.
  void ChangeLanguage(LanguageReader language);

  // ---- what the user did
  void PageChosen(int index);             // the page list's selection changed
  void PageListKeyPressed(ListKey key);   // for a view whose list does not move its own selection
  void TextChanged(TextBox box, const std::string& text);
  // A path box's text that the system's code page cannot spell, not even in a short
  // form of the file system's: `shown` is the text as near as the code page comes (it
  // decides the OK button), and OK on the box's page refuses with a message rather than
  // pass on a path with question marks. The next TextChanged of the box lifts it.
  void UnspellablePathTyped(TextBox box, const std::string& shown);
  // A picker was confirmed with such a path: the message is shown, the box keeps its
  // text (and the album, its pictures).
  void UnspellablePathPicked();
  void CheckChanged(CheckBox box, bool checked);
  void EntryChosen(ChoiceList list, int index);  // -1: the list lost its selection
  void ColorChosen(uint32_t color);       // a Windows colour value, 0x00BBGGRR
  void IntervalStepped(int delta);        // the up-down's arrows
  void IntervalTyped(const std::string& text);
  // A single-file dialog was confirmed with `path` (not for kAlbumPictures).
  void FilePicked(FilePicker picker, const std::string& path);
  // The picture dialog closed; `paths` is empty when it was cancelled.
  void PicturesPicked(const std::vector<std::string>& paths);
  void AlbumPictureSelected(int index);   // -1 for none
  void DeletePictureClicked();
  void MovePictureUpClicked();
  void MovePictureDownClicked();
  void OkClicked();
  void CancelClicked();
  void CloseBoxClicked();
  // Enter is OK when OK is enabled, except in the scrolling text's box, where it
  // starts a new line; Escape is Cancel. False when the key is the control's.
  bool KeyPressed(DialogKey key, bool in_multi_line_text);

  // ---- the Language and About dialogs, which the view shows modally
  // The Language button: the dialog's list is built for this showing.
  void LanguageClicked();
  // The Language dialog closed, with OK when `confirmed`. Another language than the one
  // in use is stored for the user and applied to all three windows at once (true); the
  // same language again stores and changes nothing.
  bool LanguageDialogClosed(bool confirmed);
  // The About button: the dialog looks for the PowerPoint edition anew.
  void AboutClicked();
  LanguageDialogPresenter& language_dialog() { return language_dialog_; }
  AboutDialogPresenter& about_dialog() { return about_dialog_; }

  // ---- what the view shows
  const MainWindowData& data() const { return data_; }
  // The filter of a file dialog, as the language gives it; empty before Open.
  std::string PickerFilter(FilePicker picker) const;
  // The language in use, for the Language and About dialogs; nullptr before Open.
  const LanguageReader* language() const { return language_ ? &*language_ : nullptr; }

 private:
  template <typename Handler>
  void Handle(Handler handler);
  void ResetPages();
  void ApplyLanguage();
  void UpdateOkButton();
  void CheckFlashPlayer();
  void WarnIfOfficeBlocksFlash();
  void ShowLanguageText(const LanguageKey& key);
  void ShowUnspellablePathText();
  // False when the Flash movie page's movie needs a newer Flash Player than the
  // installed one and the user, asked, would rather not insert it.
  bool NewerMovieAccepted();
  void SetText(TextBox box, const std::string& text);

  MainWindowPorts ports_;
  MainWindowSettings settings_;
  TInsertRequest& request_;
  std::optional<LanguageReader> language_;
  MainWindowData data_;
  LanguageDialogPresenter language_dialog_;
  AboutDialogPresenter about_dialog_;
};
