/*
 * Drives the main window apart from any window system. The view reports each user action to a
 * method here, which changes MainWindowData and the insert request, and the view then redraws from
 * that data. Open loads the chosen language and resets the pages and the request. Activate applies
 * the language, sets the OK button and checks for the player, which may set closing. Most actions
 * run through Handle, which drops them once closing is set, clears the focus wish and shows any
 * exception as an error. OkClicked hands the active page to PressOk and closes the window on
 * success.
 */
#include "dialog/presenter/main_window_presenter.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "common/language_choice.h"
#include "common/language_keys.h"
#include "common/language_message.h"
#include "common/path.h"
#include "common/ports/font_families.h"
#include "common/ports/prompt.h"
#include "common/ports/shell.h"
#include "common/swf_header.h"
#include "dialog/host_checks.h"
#include "dialog/preparation/ok_handler.h"
#include "dialog/presenter/active_page.h"
#include "dialog/presenter/album_interval.h"
#include "dialog/presenter/album_list.h"
#include "dialog/presenter/font_list.h"
#include "dialog/presenter/newer_movie_question.h"
#include "dialog/presenter/ok_button.h"

namespace {

bool InRange(int index, int count) { return index >= 0 && index < count; }

// The text boxes whose contents decide the OK button.
bool IsRequiredInput(TextBox box) { return box != TextBox::kAlbumMusic; }

// The path box whose file the page's OK copies, if it has one.
std::optional<TextBox> PathBoxOf(Page page) {
  // Only pages that copy a file have a path box; the album's box is its music, which is optional
  // for the OK button.
  switch (page) {
    case Page::kFlashMovie: return TextBox::kFlashFile;
    case Page::kFlvPlayer: return TextBox::kFlvFile;
    case Page::kMp3Player: return TextBox::kMp3File;
    case Page::kAlbums: return TextBox::kAlbumMusic;
    case Page::kMediaPlayer: return TextBox::kMediaFile;
    case Page::kScrollingText:
    case Page::kClocks:
    case Page::kWebPage: return std::nullopt;
  }
  // Reached only for a value outside the enumerators.
  return std::nullopt;
}

bool IsPathBox(TextBox box) { return box != TextBox::kScrollingText && box != TextBox::kUrl; }

bool Holds(const std::vector<TextBox>& boxes, TextBox box) {
  return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

// For language files written before the message was: the user is told in English
// rather than shown an empty box.
constexpr char kUnspellablePathFallback[] =
    "The file's path holds characters that this computer's language for non-Unicode "
    "programs cannot write, and the disk keeps no short (8.3) name for it. Please rename "
    "the file or its folder with other characters, or move the file to another folder.";

}  // namespace

MainWindowPresenter::MainWindowPresenter(const MainWindowPorts& ports, MainWindowSettings settings,
                                         TInsertRequest& request)
    : ports_(ports),
      settings_(std::move(settings)),
      request_(request),
      language_dialog_(ports_.files, ports_.shell, settings_.code_page),
      about_dialog_(ports_.registry, ports_.shell, ports_.clock, settings_.home_page_address) {}

template <typename Handler>
void MainWindowPresenter::Handle(Handler handler) {
  // Once closing is set, every later action is dropped, so neither the data nor the request
  // changes after the window decided to close.
  if (data_.closing) return;
  // The focus wish lasts for one action: it is cleared before each one, and only OkClicked sets it
  // again.
  data_.focused_box.reset();
  try {
    handler();
  } catch (const std::exception& error) {
    // An exception ends only the current action; the data keeps whatever the handler changed
    // before the throw.
    ports_.prompt.ShowError(error.what());
  }
}

// ---------------------------------------------------------------- the window's life

void MainWindowPresenter::Open() {
  try {
    // The language is loaded first, so a failure here skips the reset; Activate and OK do nothing
    // while language_ is empty.
    language_.emplace(OpenChosenLanguage(ports_.files, ports_.registry, ports_.locale));
    data_.page = Page::kFlashMovie;
    ResetPages();
    // The request is overwritten only after the language has opened and the pages have been reset.
    request_ = ResetRequest();
  } catch (const std::exception& error) {
    // The dialog ends before the user sees it; the request stays as its owner zeroed
    // it or as the reset left it, unconfirmed either way.
    ports_.prompt.ShowError(error.what());
    data_.closing = true;
  }
}

void MainWindowPresenter::ResetPages() {
  data_.flash = FlashMoviePage{};
  data_.flv = FlvPlayerPage{};
  data_.mp3 = Mp3PlayerPage{};
  data_.text = ScrollingTextPage{};
  data_.text.text_code_page = settings_.scrolling_text_code_page;
  // The font list is rebuilt from the installed families on each opening, and its first entry
  // after sorting becomes the selected font.
  data_.fonts = ScrollingFontList(ports_.fonts.InstalledFamilies(), settings_.code_page);
  data_.text.font = data_.fonts.empty() ? std::string() : data_.fonts.front();
  // The interval is not reset: every opening starts at its first value anyway.
  const int interval = data_.album.interval;
  data_.album = AlbumPage{};
  data_.album.interval = interval;
  data_.album_list = AlbumList{};
  data_.clock = ClockPage{};
  data_.media = MediaPlayerPage{};
  data_.web = WebPagePage{};
  data_.unspellable_paths.clear();
}

void MainWindowPresenter::Activate() {
  Handle([this] {
    // Activation may be reported more than once; the flag limits the steps to a single run.
    if (data_.activated || !language_) return;
    data_.activated = true;
    ApplyLanguage();
    UpdateOkButton();
    CheckFlashPlayer();
    // CheckFlashPlayer sets closing when no player is found, and the warning about the host
    // blocking the control is then skipped.
    if (!data_.closing) WarnIfOfficeBlocksFlash();
  });
}

void MainWindowPresenter::ChangeLanguage(LanguageReader language) {
  Handle([&] {
    // The new reader replaces the current one, and the texts, the font and both dialogs follow it.
    language_.emplace(std::move(language));
    ApplyLanguage();
  });
}

void MainWindowPresenter::ApplyLanguage() {
  // language_ must be set here; each caller either checks it first or has just set it.
  data_.font = ReadWindowFont(*language_);
  data_.texts = ReadMainWindowTexts(*language_);
  // The transitions' names were replaced; the list shows its first entry again.
  data_.album.transition = 0;
  language_dialog_.ApplyLanguage(*language_);
  about_dialog_.ApplyLanguage(*language_);
}

void MainWindowPresenter::UpdateOkButton() { data_.ok_enabled = RequiredInputPresent(data_); }

void MainWindowPresenter::CheckFlashPlayer() {
  // When a player is found, nothing is asked.
  if (FindFlashPlayer(ports_.files, settings_.bitness)) return;
  const bool open_page = ports_.prompt.AskOkCancel(language_->GetText(kMessageCaption),
                                                   language_->GetText(kFlashPlayerMissingText));
  // The page opens only for a web address, and the window closes whatever the answer was.
  if (open_page && IsWebAddress(settings_.flash_download_address))
    ports_.shell.OpenAddress(settings_.flash_download_address);
  data_.closing = true;
}

// Once per opening, before anything is written: the objects would still be inserted, but
// this PowerPoint would not play the Flash ones.
void MainWindowPresenter::WarnIfOfficeBlocksFlash() {
  if (!OfficeBlocksFlashControl(ports_.registry)) return;
  ports_.prompt.ShowMessage(language_->GetText(kMessageCaption),
                            language_->GetText(kOfficeBlocksFlashText));
}

// ---------------------------------------------------------------- what the user did

void MainWindowPresenter::PageChosen(int index) {
  Handle([&] {
    // An index outside the page list is ignored, so the page stays as it was.
    if (!InRange(index, kPageCount)) return;
    data_.page = static_cast<Page>(index);
    UpdateOkButton();
  });
}

void MainWindowPresenter::PageListKeyPressed(ListKey key) {
  const int current = static_cast<int>(data_.page);
  switch (key) {
    // Up on the first page and Down on the last choose the same page again, which still refreshes
    // the OK button.
    case ListKey::kUp: return PageChosen(current > 0 ? current - 1 : current);
    case ListKey::kDown: return PageChosen(current + 1 < kPageCount ? current + 1 : current);
    case ListKey::kHome: return PageChosen(0);
    case ListKey::kEnd: return PageChosen(kPageCount - 1);
  }
}

void MainWindowPresenter::TextChanged(TextBox box, const std::string& text) {
  Handle([&] {
    auto& marks = data_.unspellable_paths;
    // A change reported here clears the box's unspellable mark; only UnspellablePathTyped sets it
    // again.
    marks.erase(std::remove(marks.begin(), marks.end(), box), marks.end());
    SetText(box, text);
  });
}

void MainWindowPresenter::UnspellablePathTyped(TextBox box, const std::string& shown) {
  Handle([&] {
    SetText(box, shown);
    // Only path boxes are marked, each of them once; the shown text is stored all the same, so the
    // box keeps it.
    if (IsPathBox(box) && !Holds(data_.unspellable_paths, box))
      data_.unspellable_paths.push_back(box);
  });
}

void MainWindowPresenter::UnspellablePathPicked() {
  Handle([this] { ShowUnspellablePathText(); });
}

void MainWindowPresenter::SetText(TextBox box, const std::string& text) {
  switch (box) {
    case TextBox::kFlashFile: data_.flash.file = text; break;
    case TextBox::kFlvFile: data_.flv.file = text; break;
    case TextBox::kMp3File: data_.mp3.file = text; break;
    case TextBox::kScrollingText: data_.text.text = text; break;
    case TextBox::kAlbumMusic: data_.album.music = text; break;
    case TextBox::kMediaFile: data_.media.file = text; break;
    case TextBox::kUrl: data_.web.url = text; break;
  }
  // The album music box is optional, so its edits leave the OK button as it is.
  if (IsRequiredInput(box)) UpdateOkButton();
}

void MainWindowPresenter::CheckChanged(CheckBox box, bool checked) {
  Handle([&] {
    switch (box) {
      case CheckBox::kFlashEmbed: data_.flash.embed = checked; break;
      case CheckBox::kBold: data_.text.bold = checked; break;
      case CheckBox::kItalic: data_.text.italic = checked; break;
      case CheckBox::kMusicLoop: data_.album.music_loop = checked; break;
      case CheckBox::kPhotoLoop: data_.album.photo_loop = checked; break;
    }
  });
}

void MainWindowPresenter::EntryChosen(ChoiceList list, int index) {
  Handle([&] {
    switch (list) {
      case ChoiceList::kPlayerStyle:
        // Indexes outside each list leave its selection unchanged.
        if (InRange(index, kPlayerStyleCount)) data_.mp3.selected_style = index;
        break;
      case ChoiceList::kFont:
        if (InRange(index, static_cast<int>(data_.fonts.size()))) data_.text.font = data_.fonts[index];
        break;
      case ChoiceList::kFontSize:
        // List index 0 is size 1, so index 11 gives size 12; the leading list counts the same way.
        if (InRange(index, kSizeChoiceCount)) data_.text.size = index + 1;
        break;
      case ChoiceList::kLeading:
        if (InRange(index, kSizeChoiceCount)) data_.text.leading = index + 1;
        break;
      case ChoiceList::kTransition:
        if (InRange(index, kTransitionCount)) data_.album.transition = index;
        break;
      case ChoiceList::kClock:
        // A list view can lose its selection; OK then refuses (ClockPage: -1 for none).
        if (index == -1 || InRange(index, kClockCount)) data_.clock.selected_clock = index;
        break;
    }
  });
}

void MainWindowPresenter::ColorChosen(uint32_t color) {
  Handle([&] { data_.text.color = color; });
}

void MainWindowPresenter::IntervalStepped(int delta) {
  Handle([&] { data_.album.interval = SteppedInterval(data_.album.interval, delta); });
}

void MainWindowPresenter::IntervalTyped(const std::string& text) {
  Handle([&] { data_.album.interval = IntervalFromTypedText(text, data_.album.interval); });
}

void MainWindowPresenter::FilePicked(FilePicker picker, const std::string& path) {
  Handle([&] {
    // A single picked picture takes the path used for several at once, where files of other types
    // are skipped silently.
    if (picker == FilePicker::kAlbumPictures) return PicturesPicked({path});
    // A refused type shows the language's message and changes no box.
    if (!PickerAccepts(picker, path, settings_.code_page)) {
      ShowLanguageText(kWrongFileTypeText);
      return;
    }
    switch (picker) {
      // Going through TextChanged clears the box's unspellable mark and updates the OK button,
      // just as typing would.
      case FilePicker::kFlashMovie: return TextChanged(TextBox::kFlashFile, path);
      case FilePicker::kFlvVideo: return TextChanged(TextBox::kFlvFile, path);
      case FilePicker::kMp3Sound: return TextChanged(TextBox::kMp3File, path);
      case FilePicker::kAlbumMusic: return TextChanged(TextBox::kAlbumMusic, path);
      case FilePicker::kMediaFile: return TextChanged(TextBox::kMediaFile, path);
      case FilePicker::kAlbumPictures: return;
    }
  });
}

void MainWindowPresenter::PicturesPicked(const std::vector<std::string>& paths) {
  Handle([&] {
    // Files of other types are left out without a message: several were picked at
    // once, and the rest are taken.
    for (const std::string& path : paths) {
      if (!PickerAccepts(FilePicker::kAlbumPictures, path, settings_.code_page)) continue;
      // The caption is the file's bare name, and the extension picks the small icon shown for it.
      AddAlbumPicture(data_.album_list, path, SplitFolderAndName(path, settings_.code_page).name,
                      FileExtension(path, settings_.code_page));
    }
    UpdateOkButton();
  });
}

void MainWindowPresenter::AlbumPictureSelected(int index) {
  Handle([&] {
    const int count = static_cast<int>(data_.album_list.entries.size());
    // An index outside the list means no selection.
    data_.album_list.selected = InRange(index, count) ? index : -1;
  });
}

void MainWindowPresenter::DeletePictureClicked() {
  Handle([this] {
    DeleteSelectedAlbumPicture(data_.album_list);
    UpdateOkButton();
  });
}

void MainWindowPresenter::MovePictureUpClicked() {
  Handle([this] { MoveSelectedAlbumPictureUp(data_.album_list); });
}

void MainWindowPresenter::MovePictureDownClicked() {
  Handle([this] { MoveSelectedAlbumPictureDown(data_.album_list); });
}

void MainWindowPresenter::OkClicked() {
  Handle([this] {
    // Without a language there is nothing to prepare with.
    if (!language_) return;
    const std::optional<TextBox> path_box = PathBoxOf(data_.page);
    // A page whose file box is marked unspellable refuses before any file is read.
    if (path_box && Holds(data_.unspellable_paths, *path_box)) {
      // An input check that fails, as OK's own: confirmed, nothing prepared.
      request_.Confirmed = 1;
      return ShowUnspellablePathText();
    }
    // Only the movie page asks about a newer movie; No or Cancel keeps the window open.
    if (data_.page == Page::kFlashMovie && !NewerMovieAccepted()) {
      request_.Confirmed = 1;  // as a refusal of OK's own: nothing written, the window open
      return;
    }
    // The ports and settings that PressOk needs to prepare and write the object.
    Preparation prep{ports_.files,       ports_.templates,     ports_.prompt,
                     *language_,         settings_.presentation_folder,
                     settings_.code_page, settings_.folder_rule, ports_.converter};
    const OkResult result = PressOk(ReadActivePage(data_), prep, request_);
    // On success the window closes, and a failure shows its error. A refusal about the file moves
    // the focus to the page's path box, or to none when the page has no path box.
    if (result.ok()) {
      data_.closing = true;
    } else if (result.outcome == OkOutcome::kFailed) {
      ports_.prompt.ShowError(result.error);
    } else if (result.about_the_file) {
      data_.focused_box = path_box;
    }
  });
}

// A file that is missing or no movie asks nothing here: OK itself then refuses it.
bool MainWindowPresenter::NewerMovieAccepted() {
  SwfHeader header;
  std::string ignored;
  // A file that is missing or has no frame rectangle is left to OK's own checks, so true lets the
  // click proceed.
  if (!ReadSwfHeader(ports_.files, data_.flash.file, &header, &ignored) ||
      !HoldsFrameRectangle(header))
    return true;
  const std::optional<std::string> question =
      NewerMovieQuestion(FlashMovie, header.Version,
                         InstalledFlashPlayerVersion(ports_.files, settings_.bitness), *language_);
  // When NewerMovieQuestion gives no question, nothing is asked.
  if (!question) return true;
  // Only Yes accepts; No and Cancel both count as declining.
  return ports_.prompt.AskYesNoCancel(language_->GetText(kMessageCaption), *question) ==
         PromptAnswer::kYes;
}

void MainWindowPresenter::CancelClicked() {
  Handle([this] {
    // Cancel marks the request's kind None, while the close box closes and leaves the request as
    // it is.
    request_.Kind = None;
    data_.closing = true;
  });
}

void MainWindowPresenter::CloseBoxClicked() {
  Handle([this] { data_.closing = true; });
}

bool MainWindowPresenter::KeyPressed(DialogKey key, bool in_multi_line_text) {
  // Escape cancels from anywhere, even in a multi-line box.
  if (key == DialogKey::kEscape) {
    CancelClicked();
    return true;
  }
  // In a multi-line box other keys belong to the text, so false lets the view pass them on.
  if (in_multi_line_text) return false;
  // Elsewhere the key is consumed even when OK is disabled.
  if (data_.ok_enabled) OkClicked();
  return true;
}

// ---------------------------------------------------------------- what the view shows

std::string MainWindowPresenter::PickerFilter(FilePicker picker) const {
  // Before a language is loaded, the filter is empty.
  return language_ ? language_->GetText(PickerFilterKey(picker)) : std::string();
}

void MainWindowPresenter::ShowLanguageText(const LanguageKey& key) {
  ShowLanguageMessage(ports_.prompt, *language_, language_->GetText(key));
}

// ---------------------------------------------------------------- the Language and About dialogs

void MainWindowPresenter::LanguageClicked() {
  Handle([this] {
    if (!language_) return;
    // The dialog gets the bare file name of the language in use, which it matches against the
    // folder's file names.
    language_dialog_.Prepare(SplitFolderAndName(language_->path(), settings_.code_page).name);
  });
}

bool MainWindowPresenter::LanguageDialogClosed(bool confirmed) {
  bool changed = false;
  Handle([&] {
    // A cancelled dialog, or one closed with no language loaded, changes nothing and returns
    // false.
    if (!confirmed || !language_) return;
    const std::optional<std::string> file = language_dialog_.ChosenFile();
    if (!file) return;
    // A choice that cannot be stored still holds for this opening.
    StoreLanguageFile(ports_.registry, *file);
    // The chosen file is opened by its bare name in the languages folder; ApplyLanguage then also
    // refreshes the texts of both dialogs.
    language_.emplace(ports_.files, LanguageFilePath(ports_.files, *file));
    ApplyLanguage();
    changed = true;
  });
  // True only when a new language was applied.
  return changed;
}

void MainWindowPresenter::AboutClicked() {
  Handle([this] { about_dialog_.Show(); });
}

void MainWindowPresenter::ShowUnspellablePathText() {
  // Without a language, no message is shown.
  if (!language_) return;
  const std::string text = language_->GetText(kUnspellablePathText);
  ShowLanguageMessage(ports_.prompt, *language_, text.empty() ? kUnspellablePathFallback : text);
}
