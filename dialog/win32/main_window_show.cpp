// What the presenter holds, shown in the frame's controls and the pages made so far.
#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "dialog/win32/control_text.h"
#include "dialog/win32/main_window.h"
#include "dialog/win32/window_font.h"
#include "platform/win32/wide_text.h"

void MainWindow::ShowEverything() {
  {
    UpdatingControls updating(updating_);
    ShowFont();
    ShowTexts();
    for (const auto& page : pages_)
      if (page) page->ShowValues(presenter_.data());
  }
  ShowState();
}

void MainWindow::ShowFont() {
  unique_gdi_object created(CreateWindowFont(presenter_.data().font));
  if (!created) return;  // the controls keep the font they have
  SetFontOnChildren(handle(), static_cast<HFONT>(created.get()));
  font_ = std::move(created);
}

void MainWindow::ShowTexts() {
  const MainWindowTexts& texts = presenter_.data().texts;
  const unsigned code_page = TextCodePage();
  for (int page = 0; page < kPageCount; ++page) {
    const std::wstring entry = WideFromBytes(texts.page_entries[page], code_page);
    SendMessageW(page_list_, LB_DELETESTRING, page, 0);
    SendMessageW(page_list_, LB_INSERTSTRING, page, reinterpret_cast<LPARAM>(entry.c_str()));
  }
  const std::pair<HWND, const std::string*> captions[] = {
      {about_, &texts.about}, {language_, &texts.language}, {ok_, &texts.ok}, {cancel_, &texts.cancel}};
  for (const auto& [control, text] : captions) SetText(control, *text, code_page);
  for (const auto& page : pages_)
    if (page) page->ShowTexts(texts);
}

// The state that follows each action: the window's end, the page, the OK button, the
// album list. Text boxes are the user's: only a picker writes into them.
void MainWindow::ShowState() {
  const MainWindowData& data = presenter_.data();
  if (data.closing) return EndWindow();
  UpdatingControls updating(updating_);
  const int page = static_cast<int>(data.page);
  if (SendMessageW(page_list_, LB_GETCURSEL, 0, 0) != page)
    SendMessageW(page_list_, LB_SETCURSEL, page, 0);
  ShowPage(page);
  EnableWindow(ok_, data.ok_enabled);
}

void MainWindow::ShowPage(int shown) {
  EnsurePage(shown);
  for (int index = 0; index < kPageCount; ++index) {
    if (!pages_[index]) continue;
    pages_[index]->ShowState(presenter_.data());
    ShowWindow(pages_[index]->handle(), index == shown ? SW_SHOWNA : SW_HIDE);
  }
}

void MainWindow::EndWindow() {
  if (closed_ || !IsOpen()) return;
  closed_ = true;
  DestroyOwnWindow();
  // The close may come from a message another thread sent, which GetMessage handles
  // without returning: a posted message wakes the dialog's loop to see the end.
  PostMessageW(nullptr, WM_NULL, 0, 0);
}
