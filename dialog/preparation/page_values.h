#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/insert_request.h"

// What OK reads from each page, as the page's controls hold it. The defaults are the
// pages' values after the window's reset. Each field names its control by its identifier
// in the window (dialog/win32/control_ids.h, namespace control_id).

struct FlashMoviePage {
  std::string file;    // kFlashFile, exactly as typed
  bool embed = false;  // kFlashEmbed
};

struct FlvPlayerPage {
  std::string file;  // kFlvFile
};

struct Mp3PlayerPage {
  std::string file;        // kMp3File
  int selected_style = 0;  // kPlayerStyle's selected index; style = index + 1
};

struct ClockPage {
  int selected_clock = 0;  // kClocks' selected index, -1 for none; clock = index + 1
};

// The Windows code page number of UTF-8.
constexpr unsigned kUtf8CodePage = 65001;

struct ScrollingTextPage {
  std::string text;          // kScrollingText: bytes, lines ended by CR LF as the box holds them
  std::string font;          // kScrollingFont's text; the window starts at its list's first entry
  bool bold = false;         // kBold
  bool italic = false;       // kItalic
  int size = 12;             // kScrollingSize's text as an integer, 1 to 30
  int leading = 8;           // kScrollingLeading's text as an integer, 1 to 30
  uint32_t color = 0x00FFFFFF;  // kTextColor's colour as a Windows colour value: 0x00BBGGRR,
                                // or a system colour's marker in the top byte and index below
  // The code page of `text`'s bytes; 0 for the presentation's, as the record's texts and
  // the tool's input are. The window hands its box's Unicode text as UTF-8
  // (kUtf8CodePage), so no character is lost to the system's code page on the way.
  unsigned text_code_page = 0;
};

struct AlbumPage {
  std::vector<std::string> pictures;  // kAlbumPictures' full paths, in list order
  std::string music;                  // kAlbumMusic, exactly as typed; may be empty
  int transition = 0;                 // kTransitions' selected index, 0 to 7
  int interval = 5;                   // kIntervalUpDown's position (kInterval shows it), 2 to 20
  bool music_loop = false;            // kMusicLoop
  bool photo_loop = false;            // kPhotoLoop
};

struct MediaPlayerPage {
  std::string file;  // kMediaFile, exactly as typed
};

struct WebPagePage {
  std::string url;  // kUrl, exactly as typed
};

// The page that is active when OK is pressed. A kind joins by adding its page here and
// a Prepare overload (see ok_handler.h).
using ActivePage = std::variant<FlashMoviePage, FlvPlayerPage, Mp3PlayerPage, ClockPage,
                                ScrollingTextPage, AlbumPage, MediaPlayerPage, WebPagePage>;

// The request as the window's reset leaves it: zero, but for the numbers that the
// scrolling-text and album pages' reset controls give.
TInsertRequest ResetRequest();
