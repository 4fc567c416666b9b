/*
 * Decides whether OK is enabled by looking for any character above code 32 in the active page's
 * required field, or for album entries.
 */
#include "dialog/presenter/ok_button.h"

#include <string>

namespace {

bool HasTextBesideBlanks(const std::string& text) {
  // Bytes above 127 count too, so any UTF-8 or code-page letter makes text present, while spaces,
  // tabs and line breaks alone do not.
  for (char c : text)
    if (static_cast<unsigned char>(c) > 32) return true;
  return false;
}

}  // namespace

bool RequiredInputPresent(const MainWindowData& data) {
  switch (data.page) {
    case Page::kFlashMovie: return HasTextBesideBlanks(data.flash.file);
    case Page::kFlvPlayer: return HasTextBesideBlanks(data.flv.file);
    case Page::kMp3Player: return HasTextBesideBlanks(data.mp3.file);
    case Page::kScrollingText: return HasTextBesideBlanks(data.text.text);
    case Page::kAlbums: return !data.album_list.entries.empty();
    case Page::kClocks: return kClockCount > 0;
    case Page::kMediaPlayer: return HasTextBesideBlanks(data.media.file);
    case Page::kWebPage: return HasTextBesideBlanks(data.web.url);
  }
  return false;
}
