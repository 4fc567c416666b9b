/*
 * Hands OK the values of the active page alone. The album page is rebuilt so that its pictures are
 * the list's paths, in the list's order.
 */
#include "dialog/presenter/active_page.h"

namespace {

AlbumPage ReadAlbumPage(const MainWindowData& data) {
  AlbumPage album = data.album;
  album.pictures.clear();
  for (const AlbumEntry& entry : data.album_list.entries) album.pictures.push_back(entry.path);
  return album;
}

}  // namespace

ActivePage ReadActivePage(const MainWindowData& data) {
  switch (data.page) {
    case Page::kFlashMovie: return data.flash;
    case Page::kFlvPlayer: return data.flv;
    case Page::kMp3Player: return data.mp3;
    case Page::kScrollingText: return data.text;
    case Page::kAlbums: return ReadAlbumPage(data);
    case Page::kClocks: return data.clock;
    case Page::kMediaPlayer: return data.media;
    case Page::kWebPage: return data.web;
  }
  // This is reached only for a page value outside the named ones, and the Flash page is given
  // then.
  return data.flash;
}
