#pragma once

#include <windows.h>

#include "dialog/win32/page_view.h"
#include "dialog/win32/window_handles.h"

// The album's page: the pictures (added through the picture picker with its preview,
// deleted and moved), the background music, the transition, the interval and the loops.
class AlbumPageView : public PageView {
 public:
  explicit AlbumPageView(PageHost& host) : PageView(host) {}

 private:
  void CreateControls() override;
  void CreatePictureList();
  void CreateSettings();
  void ShowOwnTexts(const MainWindowTexts& texts) override;
  void ShowOwnValues(const MainWindowData& data) override;
  void ShowOwnState(const MainWindowData& data) override;
  void ShowPictures(const AlbumList& album);
  void OnCommand(int id, int code, HWND control) override;
  bool OnButton(int id);
  bool OnNotify(const NMHDR& header) override;
  void OnAddPictures();

  HWND pictures_label_ = nullptr, music_label_ = nullptr, transitions_label_ = nullptr;
  HWND interval_label_ = nullptr, seconds_label_ = nullptr;
  HWND pictures_ = nullptr, music_ = nullptr, transitions_ = nullptr;
  HWND interval_ = nullptr, interval_updown_ = nullptr, music_loop_ = nullptr, photo_loop_ = nullptr;
  unique_image_list icons_;
  AlbumList shown_;  // what the list shows, to redraw it only when it changed
};
