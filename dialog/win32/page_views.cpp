/*
 * Creates the view for each page, not yet made into a window. Two pages share FilePageView and are
 * told apart by the row each is given; every other page has a class of its own.
 */
#include "dialog/win32/page_views.h"

#include "dialog/win32/album_page.h"
#include "dialog/win32/clock_page.h"
#include "dialog/win32/file_page.h"
#include "dialog/win32/scrolling_text_page.h"
#include "dialog/win32/web_page_view.h"

std::unique_ptr<PageView> MakePageView(Page page, PageHost& host) {
  switch (page) {
    case Page::kFlashMovie: return std::make_unique<FlashMoviePageView>(host);
    case Page::kFlvPlayer: return std::make_unique<FilePageView>(host, kFlvPlayerRow);
    case Page::kMp3Player: return std::make_unique<Mp3PlayerPageView>(host);
    case Page::kScrollingText: return std::make_unique<ScrollingTextPageView>(host);
    case Page::kAlbums: return std::make_unique<AlbumPageView>(host);
    case Page::kClocks: return std::make_unique<ClockPageView>(host);
    case Page::kMediaPlayer: return std::make_unique<FilePageView>(host, kMediaPlayerRow);
    case Page::kWebPage: return std::make_unique<WebPageView>(host);
  }
  // Reached only for a value that is none of the listed pages; the caller then gets nullptr.
  return nullptr;
}
