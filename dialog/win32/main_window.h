#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "dialog/presenter/main_window_presenter.h"
#include "dialog/win32/about_dialog.h"
#include "dialog/win32/artwork.h"
#include "dialog/win32/file_dialogs.h"
#include "dialog/win32/hint_window.h"
#include "dialog/win32/language_dialog.h"
#include "dialog/win32/window_handles.h"

// The main window: the page list, the eight pages of standard controls and the row of
// buttons. The controls hold what the user sees and does; each notification of theirs
// becomes a call of the presenter, and what the presenter then holds is shown.
class MainWindow {
 public:
  explicit MainWindow(MainWindowPresenter& presenter);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window and its controls, hidden.
  void Create();
  // The presenter's opening (the pages' reset), shown; then the window appears unless
  // the opening already ended the dialog.
  void Open();
  HWND handle() const { return window_.get(); }
  bool IsOpen() const { return IsWindow(window_.get()) != FALSE; }
  // The code page of the language's texts, for the message boxes.
  unsigned TextCodePage() const;
  // The host's quit message: the dialog closes with nothing inserted.
  void CloseForQuit();
  // Enter and Escape for the dialog; false when the key belongs to the control.
  bool HandleDialogKey(const MSG& message);

 private:
  static LRESULT CALLBACK MainProcedure(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK PageProcedure(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK PageListProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // ---- building
  void CreateFrame();
  void CreatePages();
  // The controls of `page`, on its window.
  void CreatePageControls(Page page, HWND window);
  void CreateFlashPage(HWND page);
  void CreateFlvPage(HWND page);
  void CreateMp3Page(HWND page);
  void CreateScrollingTextPage(HWND page);
  void CreateAlbumPage(HWND page);
  void CreateClockPage(HWND page);
  void CreateMediaPage(HWND page);
  void CreateWebPage(HWND page);
  HWND Label(HWND page, int x, int y);
  HWND PickerButton(HWND page, int id, int x, int y, int glyph);
  void FillFixedLists();
  // The pictures that only a page shows (button glyphs, previews), made when the page
  // is first shown rather than before the window appears.
  void EnsurePagePictures(int page);

  // ---- handlers
  void OnCommand(int id, int code, HWND control);
  void OnNotify(const NMHDR& header);
  void OnDrawItem(const DRAWITEMSTRUCT& item);
  void OnActivated();
  void OnPicker(FilePicker picker);
  void OnAddPictures();
  void OnTextChanged(int id, HWND control);
  void RefreshHint();
  void OnPathTyped(TextBox box, HWND control);
  void OnComboChanged(int id, HWND control);
  // The Language and About dialogs (main_window_dialogs.cpp).
  void EnsureLanguageDialog();
  void EnsureAboutDialog();
  void OnLanguageButton();
  void OnAboutButton();

  // ---- showing the presenter's data
  void ShowEverything();
  void ShowTexts();
  void ShowFont();
  void ShowValues();
  void ShowState();
  void ShowAlbumList();
  void ShowPicked();
  void SetText(HWND control, const std::string& text, unsigned code_page);
  void SetLabel(HWND label, const std::string& text);
  std::string TextOf(HWND control) const;  // in the system's code page
  std::wstring WideTextOf(HWND control) const;
  std::string PathTextOf(HWND control) const;  // as OnPathTyped hands it on
  unsigned LanguageCodePageNow() const;

  MainWindowPresenter& presenter_;
  unique_window_class main_class_;
  unique_window_class page_class_;
  unique_hwnd window_;
  unique_gdi_object font_;
  unique_image_list album_icons_;
  unique_image_list clock_images_;
  unique_image_list page_icons_;
  unique_image_list player_previews_;
  ShownIcons shown_icons_;  // the window's and the buttons' icons
  std::array<std::vector<std::pair<HWND, int>>, kPageCount> pending_glyphs_;  // button, glyph
  std::array<bool, kPageCount> page_pictures_made_{};
  FileDialogs file_dialogs_;
  HintWindow hint_;
  bool updating_ = false;  // controls are being set from the data: their notifications are echoes
  bool closed_ = false;

  HWND page_list_ = nullptr;
  std::array<HWND, kPageCount> pages_{};
  std::array<HWND, kPageCount> headings_{};
  HWND about_ = nullptr, language_ = nullptr, ok_ = nullptr, cancel_ = nullptr;

  // The labels, by what they name.
  HWND flash_file_label_, flv_file_label_, mp3_file_label_, player_style_label_;
  HWND text_label_, font_label_, size_label_, leading_label_, color_label_;
  HWND image_files_label_, music_label_, transitions_label_, interval_label_, seconds_label_;
  HWND clock_style_label_, media_file_label_, url_label_;

  HWND flash_file_, flash_embed_, flv_file_, mp3_file_, player_style_;
  HWND scrolling_text_, scrolling_font_, bold_, italic_, scrolling_size_, scrolling_leading_,
      text_color_;
  HWND album_pictures_, album_music_, transitions_, interval_, interval_updown_, music_loop_,
      photo_loop_;
  HWND clocks_, media_file_, url_;

  AlbumList shown_album_;  // what the album list shows, to redraw it only when it changed

  LanguageDialog language_dialog_{presenter_.language_dialog()};
  AboutDialog about_dialog_{presenter_.about_dialog()};
};
