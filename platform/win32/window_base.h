#pragma once

#include <windows.h>

// What every window of a class of our own shares: the class's procedure, which hands
// each message to the object the window was made for; an exception from a handler,
// shown in the error box instead of unwinding through the system's frames; and the
// window's end, after which the object holds no handle.
class WindowBase {
 public:
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND handle() const { return window_; }

  // The procedure of every class whose windows are made by CreateOwnWindow.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 protected:
  WindowBase() = default;
  // A window still there goes with its object; its messages no longer reach the object.
  virtual ~WindowBase();

  struct WindowArgs {
    const wchar_t* class_name;
    DWORD style = 0;
    DWORD ex_style = 0;
    RECT place{};  // left, top, right, bottom in the parent's client area or the screen
    HWND parent = nullptr;
    int id = 0;  // a child's identifier
    const wchar_t* caption = L"";
  };
  // The window of a class registered with Procedure, bound to this object from its
  // first message on; nullptr when the system cannot make it.
  HWND CreateOwnWindow(const WindowArgs& args);
  // The window's end, now: for a class whose members the end still needs (its window
  // class, which cannot go while a window of it exists).
  void DestroyOwnWindow();

  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // The window is gone (WM_NCDESTROY): handle() is null from here.
  virtual void OnWindowGone() {}
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);
  // WM_PAINT's answer: `paint` draws on the window's device context for the update.
  template <typename Paint>
  LRESULT PaintWith(Paint paint) {
    PAINTSTRUCT painting;
    HDC dc = BeginPaint(window_, &painting);
    paint(dc);
    EndPaint(window_, &painting);
    return 0;
  }

 private:
  HWND window_ = nullptr;
};

// A window class of this module whose windows are WindowBase objects, with the arrow
// pointer, `background` (nullptr: the window paints its own) and the class `style`; 0
// when the system refuses it.
ATOM RegisterWindowBaseClass(const wchar_t* name, HBRUSH background, UINT style = 0);
