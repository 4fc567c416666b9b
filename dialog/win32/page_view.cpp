/*
 * Base for the dialog's pages: each is a child window in the page area with a heading, a line
 * under it and the controls its subclass adds in CreateControls. The host's ShowTexts, ShowValues
 * and ShowState calls run under UpdatingControls, so the notifications the page's own writes raise
 * are ignored. A user's command goes to the subclass, and the host then shows the new state.
 */
#include "dialog/win32/page_view.h"

#include <commctrl.h>

#include <optional>
#include <stdexcept>

#include "dialog/win32/ansi_path.h"
#include "dialog/win32/control_text.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/window_font.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr DWORD kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kCheckStyle = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kDropDownStyle = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kPickerStyle = BS_PUSHBUTTON | BS_ICON;  // the speed buttons take no focus
// A combo box's height includes its open list, so this is the room for the list, not the size of
// the closed box.
constexpr int kDropDownHeight = 240;  // a drop-down list's height with its list open
// A heading may grow as far as the line beneath it.
constexpr int kRoomAboveTheLine = 19;

}  // namespace

ControlArgs PageView::Edit(int id, int x, int y, int width, int height) {
  return {WC_EDITW, kEditStyle, x, y, width, height, id};
}

ControlArgs PageView::Check(int id, int x, int y, int width, int height) {
  return {WC_BUTTONW, kCheckStyle, x, y, width, height, id};
}

ControlArgs PageView::DropDown(int id, int x, int y, int width) {
  return {WC_COMBOBOXW, kDropDownStyle, x, y, width, kDropDownHeight, id};
}

void PageView::Create(HWND parent, Page page, RECT place) {
  page_ = page;
  const int index = static_cast<int>(page);
  if (!CreateOwnWindow({kPageClass, WS_CHILD | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, place,
                        parent, control_id::kFirstPage + index}))
    throw std::runtime_error("A page of the dialog could not be created.");
  // First in the tab order, as the pages are: before the page list and the buttons.
  SetWindowPos(handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The heading is made one pixel wide and widened here to 361. The line at y 22 leaves
  // kRoomAboveTheLine (22 - 3 = 19) for the heading.
  heading_ = Label(16, 3);
  SetWindowPos(heading_, nullptr, 0, 0, 361, 13, SWP_NOMOVE | SWP_NOZORDER);
  Add({WC_STATICW, SS_ETCHEDHORZ, 3, 22, 387, 2, -1});
  CreateControls();
}

// A width of 1 is only a start; SetLabel sets the width to fit the text.
HWND PageView::Label(int x, int y) { return Add({WC_STATICW, SS_LEFT | SS_NOPREFIX, x, y, 1, 13, -1}); }

HWND PageView::PickerButton(int id, int x, int y, int glyph) {
  HWND button = Add({WC_BUTTONW, kPickerStyle, x, y, 23, 22, id});
  glyphs_.ShowGlyph(button, glyph);
  return button;
}

void PageView::ShowTexts(const MainWindowTexts& texts) {
  // Holding updating_ means the texts written here make no presenter calls.
  UpdatingControls updating(updating_);
  SetCaption(heading_, texts.headings.at(static_cast<int>(page_)));
  FitLabelHeight(heading_, host_.font(), kRoomAboveTheLine);
  ShowOwnTexts(texts);
}

void PageView::ShowValues(const MainWindowData& data) {
  UpdatingControls updating(updating_);
  ShowOwnValues(data);
}

void PageView::ShowState(const MainWindowData& data) {
  UpdatingControls updating(updating_);
  ShowOwnState(data);
}

void PageView::SetLabel(HWND label, const std::string& text) {
  SetLabelFittingText(label, WideFromBytes(text, host_.TextCodePage()), host_.font());
}

void PageView::SetCaption(HWND control, const std::string& text) {
  SetText(control, text, host_.TextCodePage());
}

// Notifications are also ignored once the presenter's data says the window is closing.
bool PageView::IgnoresNotifications() { return updating_ || presenter().data().closing; }

LRESULT PageView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // A zero lparam means the command came from a menu or an accelerator, not from a control,
      // and it is dropped.
      if (!lparam || IgnoresNotifications()) return 0;
      OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      host_.ShowState();
      return 0;
    case WM_NOTIFY:
      if (!IgnoresNotifications() && OnNotify(*reinterpret_cast<const NMHDR*>(lparam)))
        host_.ShowState();
      return 0;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    default:
      return Default(message, wparam, lparam);
  }
}

void PageView::OnPathTyped(TextBox box, HWND control) {
  const std::wstring typed = WideTextOf(control);
  // A path the ANSI code page cannot spell is still passed on, as the bytes BytesFromWide makes,
  // to UnspellablePathTyped.
  if (const std::optional<std::string> path = SpelledPath(typed, GetACP()))
    presenter().TextChanged(box, *path);
  else
    presenter().UnspellablePathTyped(box, BytesFromWide(typed, GetACP()));
}

// An edit reports its change while the change is still under way, so a box is written
// only by its picker, never from the data on every action.
void PageView::OnPicker(FilePicker picker, HWND box, FileOfData file) {
  const std::wstring filter = WideFromBytes(presenter().PickerFilter(picker), host_.TextCodePage());
  const std::wstring picked = host_.file_dialogs().PickFile(host_.window(), filter);
  if (picked.empty()) return;
  const std::optional<std::string> path = SpelledPath(picked, GetACP());
  if (!path) return presenter().UnspellablePathPicked();
  presenter().FilePicked(picker, *path);
  const MainWindowData& data = presenter().data();
  // The pick may end the window, and then its boxes are not written.
  if (data.closing) return;
  UpdatingControls updating(updating_);
  // The box is written only when its text differs, and under updating_, so the edit's change
  // notification does not go back to the presenter.
  if (PathTextOf(box) != file(data)) SetText(box, file(data), GetACP());
}
