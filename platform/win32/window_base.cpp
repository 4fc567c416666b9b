/*
 * Binds each window of a class registered with Procedure to its WindowBase object. CreateOwnWindow
 * passes `this` as the creation parameter, and Procedure stores it in GWLP_USERDATA at WM_NCCREATE
 * and reads it back for every later message. The link is cut either at WM_NCDESTROY, after which
 * OnWindowGone runs, or in the destructor before DestroyWindow, so no message reaches an object
 * being torn down.
 */
#include "platform/win32/window_base.h"

#include <exception>

#include "platform/win32/error_box.h"
#include "platform/win32/this_module.h"

namespace {

LRESULT ShowErrorOf(HWND window, const char* what) {
  // A child's error box belongs to its top-level window, as the user sees it.
  ShowErrorBox(GetAncestor(window, GA_ROOT), what);
  // 0 becomes the result of the message whose handler threw.
  return 0;
}

}  // namespace

WindowBase::~WindowBase() {
  if (!window_) return;
  // The derived parts are gone: the messages of the window's end go to the system.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

HWND WindowBase::CreateOwnWindow(const WindowArgs& args) {
  const RECT& place = args.place;
  return CreateWindowExW(args.ex_style, args.class_name, args.caption, args.style, place.left,
                         place.top, place.right - place.left, place.bottom - place.top,
                         args.parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)),
                         ThisModule(), this);
}

void WindowBase::DestroyOwnWindow() {
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
}

LRESULT WindowBase::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT CALLBACK WindowBase::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<WindowBase*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_ = window;
  }
  auto* self = reinterpret_cast<WindowBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that come before WM_NCCREATE, or after the link is cut, find no object and get the
  // system's default handling.
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // The handle is cleared before OnWindowGone, so the handler sees handle() null and the
    // destructor does not destroy the window a second time.
    self->window_ = nullptr;
    self->OnWindowGone();
    return DefWindowProcW(window, message, wparam, lparam);
  }
  // Nothing may unwind through the system's frames: the error is shown, and the window
  // stays as it was.
  try {
    return self->OnMessage(message, wparam, lparam);
  } catch (const std::exception& error) {
    return ShowErrorOf(window, error.what());
  } catch (...) {
    return ShowErrorOf(window, "An unexpected error occurred.");
  }
}

ATOM RegisterWindowBaseClass(const wchar_t* name, HBRUSH background, UINT style) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.style = style;
  window_class.lpfnWndProc = WindowBase::Procedure;
  window_class.hInstance = ThisModule();
  // IDC_ARROW is a resource number, hence the cast, and the null module selects the system's own
  // cursors.
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class);
}
