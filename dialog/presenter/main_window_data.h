#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/insert_kinds.h"
#include "dialog/preparation/page_values.h"
#include "dialog/presenter/main_window_texts.h"

// The pages in the page list's order. A page's index is its entry's index in the list,
// and the index plus one is the InsertKind that its OK writes.
enum class Page : int {
  kFlashMovie = FlashMovie - 1,
  kFlvPlayer = FlvPlayer - 1,
  kMp3Player = Mp3Player - 1,
  kScrollingText = ScrollingText - 1,
  kAlbums = Album - 1,
  kClocks = Clock - 1,
  kMediaPlayer = MediaPlayer - 1,
  kWebPage = WebPage - 1,
};
constexpr int kPageCount = static_cast<int>(Page::kWebPage) + 1;
// A kind without its page, or a page without its kind, stops the build here: the page
// list, its texts and its icons are counted by the kinds.
static_assert(kPageCount == kInsertKindCount, "every kind of common/insert_kinds.def has its Page");

// The text boxes of the pages.
enum class TextBox { kFlashFile, kFlvFile, kMp3File, kScrollingText, kAlbumMusic, kMediaFile, kUrl };

// The fixed lists' lengths: one player style per MP3 player template, one clock per
// clock template, and the font sizes and leadings "1" to "30".
constexpr int kPlayerStyleCount = KindRow(Mp3Player).player_styles;
constexpr int kClockCount = KindRow(Clock).player_styles;
constexpr int kSizeChoiceCount = 30;

// One picture of the album list: its file's name, its full path (what OK passes on)
// and its icon's index in the list's small icons.
struct AlbumEntry {
  std::string caption;
  std::string path;
  int image_index = 0;
};

struct AlbumList {
  std::vector<AlbumEntry> entries;
  // The small icons, one per entry added: each is the icon of files with this
  // extension (".jpg", ".JPEG"), which the view asks the shell for.
  std::vector<std::string> icons;
  int selected = -1;  // the list allows one selected entry; -1 for none
};

// Everything the main window shows and keeps, in one place: the view draws from it and
// reports the user's actions to the presenter, which alone changes it.
struct MainWindowData {
  Page page = Page::kFlashMovie;  // the page list's selection and the active page
  bool ok_enabled = true;         // the OK button's design state until it is first set
  bool activated = false;         // the activation steps have run for this opening
  bool closing = false;           // the window is to close; the view closes it

  FlashMoviePage flash;
  FlvPlayerPage flv;
  Mp3PlayerPage mp3;  // selected_style: the player-style list's selection
  ScrollingTextPage text;
  std::vector<std::string> fonts;  // the font list; text.font is its selected entry
  // The album's settings. Its pictures are not kept here but in album_list, with their
  // captions and icons; OK reads them from there.
  AlbumPage album;
  AlbumList album_list;
  ClockPage clock;  // selected_clock: the clock list's selection
  MediaPlayerPage media;
  WebPagePage web;

  // Path boxes whose text the system's code page cannot spell, not even in a short
  // form: OK on their page refuses.
  std::vector<TextBox> unspellable_paths;

  // The box that the user's last action wants the focus in (OK refused the file typed
  // there); the view moves the focus once, and the next action clears it.
  std::optional<TextBox> focused_box;

  MainWindowTexts texts;
  WindowFont font;
};
