#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/insert_request.h"

// What OK reads from each page, as the page's controls hold it. The defaults are the
// pages' values after the window's reset.

struct FlashMoviePage {
  std::string file;    // EditFlashFile, exactly as typed
  bool embed = false;  // CheckBoxFlashEmbed
};

struct FlvPlayerPage {
  std::string file;  // EditFlvFile
};

struct Mp3PlayerPage {
  std::string file;        // EditMp3File
  int selected_style = 0;  // ListBoxPlayerStyle's selected index; style = index + 1
};

struct ClockPage {
  int selected_clock = 0;  // ListViewClocks' selected index, -1 for none; clock = index + 1
};

// The Windows code page number of UTF-8.
constexpr unsigned kUtf8CodePage = 65001;

struct ScrollingTextPage {
  std::string text;          // MemoScrollingText: bytes, lines ended by CR LF as the memo holds them
  std::string font;          // ComboBoxScrollingFont's text; the window starts at its list's first entry
  bool bold = false;         // CheckBoxBold
  bool italic = false;       // CheckBoxItalic
  int size = 12;             // ComboBoxScrollingSize's text as an integer, 1 to 30
  int leading = 8;           // ComboBoxScrollingLeading's text as an integer, 1 to 30
  uint32_t color = 0x00FFFFFF;  // ColorBoxScrollingTextColor as a Windows colour value: 0x00BBGGRR,
                                // or a system colour's marker in the top byte and index below
  // The code page of `text`'s bytes; 0 for the presentation's, as the record's texts and
  // the tool's input are. The window hands its box's Unicode text as UTF-8
  // (kUtf8CodePage), so no character is lost to the system's code page on the way.
  unsigned text_code_page = 0;
};

struct AlbumPage {
  std::vector<std::string> pictures;  // ListViewAlbums' full paths, in list order
  std::string music;                  // EditAlbumsMusic, exactly as typed; may be empty
  int transition = 0;                 // ComboBoxTransitions' selected index, 0 to 7
  int interval = 5;                   // UpDownAlbumsInterval's position, 2 to 20
  bool music_loop = false;            // CheckBoxAlbumsMusicLoop
  bool photo_loop = false;            // CheckBoxAlbumsPhotoLoop
};

struct MediaPlayerPage {
  std::string file;  // EditMediaFile, exactly as typed
};

struct WebPagePage {
  std::string url;  // EditURL, exactly as typed
};

// The page that is active when OK is pressed. A kind joins by adding its page here and
// a Prepare overload (see ok_handler.h).
using ActivePage = std::variant<FlashMoviePage, FlvPlayerPage, Mp3PlayerPage, ClockPage,
                                ScrollingTextPage, AlbumPage, MediaPlayerPage, WebPagePage>;

// The request as the window's reset leaves it: zero, but for the numbers that the
// scrolling-text and album pages' reset controls give.
TInsertRequest ResetRequest();
