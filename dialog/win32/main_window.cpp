#include "dialog/win32/main_window.h"

#include <commctrl.h>

#include "common/language_reader.h"
#include "dialog/presenter/hint_placement.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/owner_drawn_entry.h"
#include "platform/win32/wide_text.h"

namespace {

// Posted once the window is active, so the activation steps (which may ask a question)
// run from the message loop rather than inside the system's activation.
constexpr UINT kActivatedMessage = WM_APP + 1;

// The page list's hint is looked at again every half second, so it follows the pointer
// from entry to entry and goes once the pointer leaves the list.
constexpr UINT_PTR kHintTimer = 1;
constexpr UINT kHintRefreshMilliseconds = 500;

const EntryLook kPageEntryLook{{42, 18}, 7, 32};

}  // namespace

MainWindow::MainWindow(MainWindowPresenter& presenter) : presenter_(presenter) {}

// The window goes before its classes (members go in reverse order of declaration).
MainWindow::~MainWindow() { DestroyOwnWindow(); }

unsigned MainWindow::TextCodePage() const {
  return CodePageForCharSet(presenter_.data().font.charset, GetACP());
}

// ---------------------------------------------------------------- messages

LRESULT CALLBACK MainWindow::PageListProcedure(HWND list, UINT message, WPARAM wparam,
                                               LPARAM lparam, UINT_PTR, DWORD_PTR self) {
  if (message == WM_MOUSEMOVE) reinterpret_cast<MainWindow*>(self)->RefreshHint();
  if (message == WM_NCDESTROY) RemoveWindowSubclass(list, PageListProcedure, 0);
  return DefSubclassProc(list, message, wparam, lparam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (lparam) OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) PostMessageW(handle(), kActivatedMessage, 0, 0);
      return Default(message, wparam, lparam);
    case kActivatedMessage:
      OnActivated();
      return 0;
    case WM_TIMER:
      if (wparam == kHintTimer) RefreshHint();
      return 0;
    case WM_CLOSE:
      presenter_.CloseBoxClicked();
      ShowState();
      return 0;
    default:
      return Default(message, wparam, lparam);
  }
}

// ---------------------------------------------------------------- the window's life

void MainWindow::Open() {
  presenter_.Open();
  if (presenter_.data().closing) return ShowState();
  ShowEverything();
  ShowWindow(handle(), SW_SHOW);
  SetForegroundWindow(handle());
  UpdateWindow(handle());
}

void MainWindow::OnActivated() {
  if (presenter_.data().activated) return;
  presenter_.Activate();
  if (presenter_.data().closing) return ShowState();
  ShowEverything();
}

void MainWindow::CloseForQuit() {
  presenter_.CancelClicked();
  ShowState();
  if (IsOpen()) DestroyOwnWindow();
}

bool MainWindow::HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) return false;
  HWND window = handle();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  // An open drop-down list takes its own Enter and Escape.
  HWND combo = GetParent(message.hwnd);
  for (HWND candidate : {message.hwnd, combo})
    if (SendMessageW(candidate, CB_GETDROPPEDSTATE, 0, 0)) return false;
  const DialogKey key = message.wParam == VK_RETURN ? DialogKey::kEnter : DialogKey::kEscape;
  const bool handled = presenter_.KeyPressed(key, TakesEnter(message.hwnd));
  ShowState();
  return handled;
}

bool MainWindow::TakesEnter(HWND control) const {
  for (const auto& page : pages_)
    if (page && page->TakesEnter(control)) return true;
  return false;
}

// ---------------------------------------------------------------- what the user did

// The page list and the buttons; the pages' controls report to their pages.
void MainWindow::OnCommand(int id, int code, HWND control) {
  if (updating_ || presenter_.data().closing) return;
  if (id == control_id::kPageList && code == LBN_SELCHANGE)
    presenter_.PageChosen(static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0)));
  else if (code == BN_CLICKED)
    OnButton(id);
  ShowState();
}

void MainWindow::OnButton(int id) {
  switch (id) {
    case control_id::kAbout: return OnAboutButton();
    case control_id::kLanguage: return OnLanguageButton();
    case control_id::kOk: return presenter_.OkClicked();
    case control_id::kCancel: return presenter_.CancelClicked();
  }
}

// The hint shows the text of the page-list entry under the pointer, just below it.
void MainWindow::RefreshHint() {
  POINT pointer{};
  GetCursorPos(&pointer);
  POINT in_list = pointer;
  ScreenToClient(page_list_, &in_list);
  RECT list{};
  GetClientRect(page_list_, &list);
  const int entry =
      PtInRect(&list, in_list) && IsWindowVisible(handle())
          ? PageEntryAt(in_list.y, static_cast<int>(SendMessageW(page_list_, LB_GETTOPINDEX, 0, 0)),
                        kPageCount, static_cast<int>(SendMessageW(page_list_, LB_GETITEMHEIGHT, 0, 0)))
          : -1;
  if (entry < 0 || presenter_.data().closing) {
    hint_.Hide();
    KillTimer(handle(), kHintTimer);
    return;
  }
  const std::string& text = presenter_.data().texts.page_entries.at(entry);
  hint_.Show(handle(), WideFromBytes(text, TextCodePage()),
             {pointer.x, pointer.y + GetSystemMetrics(SM_CYCURSOR) * 3 / 4});
  SetTimer(handle(), kHintTimer, kHintRefreshMilliseconds, nullptr);
}

void MainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1) || item.CtlID != control_id::kPageList) return;
  const std::string& text = presenter_.data().texts.page_entries.at(item.itemID);
  DrawOwnerDrawnEntry(item, kPageEntryLook, WideFromBytes(text, TextCodePage()),
                      page_icons_.get());
}
