#pragma once

#include <windows.h>

#include <string>

#include "dialog/win32/page_view.h"
#include "dialog/win32/window_handles.h"

// What sets one file page apart from another: where its label stands (the box and the
// picker beside it lie a line below), its controls' identifiers, and its data.
struct FilePageRow {
  int label_top;
  int box_id;
  int picker_id;
  TextBox box;
  FilePicker picker;
  std::string MainWindowTexts::*label;
  PageView::FileOfData file;
};

// A page that takes one media file: its label, the box for the path and the picker
// button beside it. The Flash movie, FLV, MP3 and media player pages are this page, the
// Flash movie's and the MP3 player's with extras of their own (FlashMoviePageView,
// Mp3PlayerPageView).
class FilePageView : public PageView {
 public:
  FilePageView(PageHost& host, const FilePageRow& row) : PageView(host), row_(row) {}

 protected:
  void CreateControls() override;
  void ShowOwnTexts(const MainWindowTexts& texts) override;
  void ShowOwnValues(const MainWindowData& data) override;
  void ShowOwnState(const MainWindowData& data) override;
  void OnCommand(int id, int code, HWND control) override;

 private:
  const FilePageRow& row_;
  HWND label_ = nullptr;
  HWND box_ = nullptr;
};

// The rows of the four file pages.
extern const FilePageRow kFlashMovieRow;
extern const FilePageRow kFlvPlayerRow;
extern const FilePageRow kMp3PlayerRow;
extern const FilePageRow kMediaPlayerRow;

// The Flash movie's page, with the check box that embeds the movie for old players.
class FlashMoviePageView : public FilePageView {
 public:
  explicit FlashMoviePageView(PageHost& host) : FilePageView(host, kFlashMovieRow) {}

 private:
  void CreateControls() override;
  void ShowOwnTexts(const MainWindowTexts& texts) override;
  void ShowOwnValues(const MainWindowData& data) override;
  void OnCommand(int id, int code, HWND control) override;

  HWND embed_ = nullptr;
};

// The MP3 player's page, with the list of the players' looks, each drawn as its preview.
class Mp3PlayerPageView : public FilePageView {
 public:
  explicit Mp3PlayerPageView(PageHost& host) : FilePageView(host, kMp3PlayerRow) {}

 private:
  void CreateControls() override;
  void ShowOwnTexts(const MainWindowTexts& texts) override;
  void ShowOwnValues(const MainWindowData& data) override;
  void OnCommand(int id, int code, HWND control) override;
  void OnDrawItem(const DRAWITEMSTRUCT& item) override;

  HWND styles_label_ = nullptr;
  HWND styles_ = nullptr;
  unique_image_list previews_;
};
