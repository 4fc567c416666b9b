// The main window's frame: the page list and the row of Language, OK, Cancel and About
// in their tab order, after the pages; and the pages themselves, each made when it is
// first shown.
#include <windows.h>
#include <commctrl.h>

#include <stdexcept>
#include <utility>

#include "dialog/win32/control_ids.h"
#include "dialog/win32/controls.h"
#include "dialog/win32/main_window.h"
#include "dialog/win32/page_views.h"
#include "dialog/win32/window_font.h"

namespace {

constexpr int kClientWidth = 561;
constexpr int kClientHeight = 468;
constexpr int kPageListWidth = 160;
constexpr int kPageAreaHeight = 409;
constexpr int kPageEntryHeight = 50;
constexpr RECT kPageArea{kPageListWidth, 0, kClientWidth, kPageAreaHeight};

}  // namespace

void MainWindow::Create() {
  page_class_.reset(RegisterViewClass(kPageClass));
  main_class_.reset(RegisterViewClass(kMainWindowClass));
  CreateWindowFrame();
  shown_icons_.ShowWindowIcons(handle());
  CreatePageList();
  CreateButtons();
  SetWindowSubclass(page_list_, PageListProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

// Centred on the screen, of a fixed size, with no sizing border.
void MainWindow::CreateWindowFrame() {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  if (!CreateOwnWindow({kMainWindowClass, style, ex_style,
                        {left, top, left + width, top + height}, nullptr, 0, kMainWindowCaption}))
    throw std::runtime_error("The dialog's main window could not be created.");
}

// Its entries' texts come with the language; their icons show at once.
void MainWindow::CreatePageList() {
  page_list_ = CreateControl(
      handle(), {WC_LISTBOXW,
                 WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                     LBS_NOINTEGRALHEIGHT,
                 0, 0, kPageListWidth, kPageAreaHeight, control_id::kPageList});
  SendMessageW(page_list_, LB_SETITEMHEIGHT, 0, kPageEntryHeight);
  for (int page = 0; page < kPageCount; ++page)
    SendMessageW(page_list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  page_icons_.reset(LoadArtworkImageList(VANTORELLE_FIRST_PAGE_ICON, kPageCount, 32, 32));
}

void MainWindow::CreateButtons() {
  HWND window = handle();
  CreateControl(window, {WC_STATICW, SS_ETCHEDHORZ, 8, 416, 545, 2, -1});
  language_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 97, 432, 75, 25, control_id::kLanguage});
  ok_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 328, 432, 75, 25, control_id::kOk});
  cancel_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 449, 432, 75, 25, control_id::kCancel});
  about_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 8, 432, 75, 25, control_id::kAbout});
}

// Made as a property sheet makes its pages: the first time it is shown, in the font and
// the language the window has then, and filled from the presenter's data.
PageView& MainWindow::EnsurePage(int index) {
  std::unique_ptr<PageView>& page = pages_.at(index);
  if (page) return *page;
  std::unique_ptr<PageView> made = MakePageView(static_cast<Page>(index), *this);
  made->Create(handle(), static_cast<Page>(index), kPageArea);
  if (font_) SetFontOnChildren(made->handle(), font());
  made->ShowTexts(presenter_.data().texts);
  made->ShowValues(presenter_.data());
  page = std::move(made);
  return *page;
}
