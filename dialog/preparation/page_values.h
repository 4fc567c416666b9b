#pragma once

#include <string>
#include <variant>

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

// The page that is active when OK is pressed. A kind joins by adding its page here and
// a Prepare overload (see ok_handler.h).
using ActivePage = std::variant<FlashMoviePage, FlvPlayerPage, Mp3PlayerPage, ClockPage>;
