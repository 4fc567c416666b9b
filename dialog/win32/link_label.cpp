/*
 * Turns a static control into a link by subclassing it. Messages pass through Procedure to
 * OnMessage, which sets the hand cursor and tracks entering and leaving. Every message is then
 * handed on to the default procedure.
 */
#include "dialog/win32/link_label.h"

#include <commctrl.h>

#include <utility>

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

LinkLabel::~LinkLabel() {
  // After WM_NCDESTROY, label_ is null and the subclass is already gone.
  if (label_ && IsWindow(label_)) RemoveWindowSubclass(label_, Procedure, kSubclassId);
}

void LinkLabel::Attach(HWND label, std::function<void(bool hovered)> hover_changed) {
  label_ = label;
  hover_changed_ = std::move(hover_changed);
  // The object's address is the subclass data, so the object must stay in place while attached.
  SetWindowSubclass(label, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK LinkLabel::Procedure(HWND label, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    // Removed here as the window goes, and label_ is cleared so the destructor skips it.
    RemoveWindowSubclass(label, Procedure, kSubclassId);
    reinterpret_cast<LinkLabel*>(self)->label_ = nullptr;
    return DefSubclassProc(label, message, wparam, lparam);
  }
  return reinterpret_cast<LinkLabel*>(self)->OnMessage(message, wparam, lparam);
}

LRESULT LinkLabel::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
      return TRUE;
    case WM_MOUSEMOVE:
      // hovered_ keeps the tracking to one request per entry.
      if (!hovered_) {
        // The system tells of the leaving only once asked, each time anew.
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, label_, 0};
        TrackMouseEvent(&track);
        SetHovered(true);
      }
      break;
    case WM_MOUSELEAVE:
      SetHovered(false);
      break;
  }
  return DefSubclassProc(label_, message, wparam, lparam);
}

void LinkLabel::SetHovered(bool hovered) {
  hovered_ = hovered;
  if (hover_changed_) hover_changed_(hovered);
  InvalidateRect(label_, nullptr, TRUE);
}
