#pragma once

#include <array>
#include <string>

#include "common/insert_kinds.h"

class LanguageReader;

constexpr int kTransitionCount = 8;

// The page list's entries as the window is designed, kind by kind.
std::array<std::string, kInsertKindCount> DesignPageEntries();

// Every text of the main window that the language file gives. Each starts as the
// window's design text, which shows until the language is applied.
struct MainWindowTexts {
  std::array<std::string, kInsertKindCount> page_entries = DesignPageEntries();
  std::array<std::string, kInsertKindCount> headings;

  std::string flash_file = "Flash file:";
  std::string flash_embed = "Flash Embed (For low version)";
  std::string flv_file = "FLV file:";
  std::string mp3_file = "MP3 file:";
  std::string player_style = "Player style:";
  std::string scrolling_text = "Content:";
  std::string scrolling_font = "Font:";
  std::string bold = "Bold";
  std::string italic = "Italic";
  std::string scrolling_size = "Size:";
  std::string scrolling_leading = "Leading:";
  std::string text_color = "Text color:";
  std::string image_files = "Image files:";
  std::string background_music = "Background music:";
  std::string transitions_label = "Transitions:";
  std::array<std::string, kTransitionCount> transitions{
      "Randomize", "Blinds", "Zoom", "Iris", "Pixel Dissolve", "Squeeze", "Wipe", "Fade"};
  std::string interval = "Interval:";
  std::string seconds = "(seconds)";
  std::string music_loop = "Music playback loop";
  std::string photo_loop = "Photo playback loop";
  std::string clock_style = "Clock style:";
  std::string media_file = "Media file:";
  std::string url = "URL:";
  std::string preview_none = "No preview";  // in the album picture picker's preview

  std::string about = "About";
  std::string language = "Language";
  std::string ok = "OK";
  std::string cancel = "Cancel";
};

// The font of the main window and of the Language and About dialogs. Tahoma 8 until
// the language is applied.
struct WindowFont {
  std::string name = "Tahoma";
  int size = 8;     // points
  int charset = 1;  // the Windows character-set number; 1 is the default character set
};

// The texts as `language` gives them: a missing key gives an empty text, which
// replaces the design text too.
MainWindowTexts ReadMainWindowTexts(const LanguageReader& language);

// The font that `language` names, read anew (the font name as read, even when empty).
WindowFont ReadWindowFont(const LanguageReader& language);
