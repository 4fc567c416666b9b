#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "dialog/presenter/main_window_presenter.h"
#include "dialog/win32/about_dialog.h"
#include "dialog/win32/artwork.h"
#include "dialog/win32/file_dialogs.h"
#include "dialog/win32/hint_window.h"
#include "dialog/win32/language_dialog.h"
#include "dialog/win32/page_view.h"
#include "dialog/win32/window_handles.h"
#include "platform/win32/window_base.h"

// The main window: the frame, the page list, the row of buttons and the hint, and the
// pages, each its own view (page_view.h), made the first time it is shown. What the
// user does becomes a call of the presenter, and what the presenter then holds is shown.
class MainWindow : public WindowBase, private PageHost {
 public:
  explicit MainWindow(MainWindowPresenter& presenter);
  ~MainWindow() override;

  // Creates the window with its frame, hidden; the pages come when they are shown.
  void Create();
  // The presenter's opening (the pages' reset), shown; then the window appears unless
  // the opening already ended the dialog.
  void Open();
  bool IsOpen() const { return IsWindow(handle()) != FALSE; }
  // The code page of the language's texts, for the message boxes.
  unsigned TextCodePage() const override;
  // The host's quit message: the dialog closes with nothing inserted.
  void CloseForQuit();
  // Enter and Escape for the dialog; false when the key belongs to the control.
  bool HandleDialogKey(const MSG& message);

 private:
  static LRESULT CALLBACK PageListProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  // ---- building (main_window_layout.cpp)
  void CreateWindowFrame();
  void CreatePageList();
  void CreateButtons();
  // The page's view, made and filled the first time it is asked for.
  PageView& EnsurePage(int index);

  // ---- handlers
  void OnCommand(int id, int code, HWND control);
  void OnButton(int id);
  void OnDrawItem(const DRAWITEMSTRUCT& item);
  void OnActivated();
  void RefreshHint();
  bool TakesEnter(HWND control) const;
  // The Language and About dialogs (main_window_dialogs.cpp).
  void EnsureLanguageDialog();
  void EnsureAboutDialog();
  void OnLanguageButton();
  void OnAboutButton();

  // ---- showing the presenter's data (main_window_show.cpp)
  void ShowEverything();
  void ShowFont();
  void ShowTexts();
  void ShowState() override;
  void ShowPage(int shown);
  void EndWindow();

  // ---- what the pages ask of the window
  MainWindowPresenter& presenter() override { return presenter_; }
  HWND window() const override { return handle(); }
  HFONT font() const override { return static_cast<HFONT>(font_.get()); }
  FileDialogs& file_dialogs() override { return file_dialogs_; }

  MainWindowPresenter& presenter_;
  unique_window_class main_class_;
  unique_window_class page_class_;
  unique_gdi_object font_;
  unique_image_list page_icons_;
  ShownIcons shown_icons_;  // the window's icons
  FileDialogs file_dialogs_;
  HintWindow hint_;
  bool updating_ = false;  // controls are being set from the data: their notifications are echoes
  bool closed_ = false;

  HWND page_list_ = nullptr;
  HWND about_ = nullptr, language_ = nullptr, ok_ = nullptr, cancel_ = nullptr;
  std::array<std::unique_ptr<PageView>, kPageCount> pages_;  // null until first shown

  LanguageDialog language_dialog_{presenter_.language_dialog()};
  AboutDialog about_dialog_{presenter_.about_dialog()};
};
