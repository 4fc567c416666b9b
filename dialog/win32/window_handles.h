#pragma once

// The owners of the window system's handles that the view holds, one scoped class per
// kind, all of the one template.
#include <windows.h>
#include <commctrl.h>

#include "platform/unique_handle.h"

struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() { return nullptr; }
  // A child goes with its parent; only a window that still exists is destroyed.
  static bool Close(Handle window) { return !IsWindow(window) || DestroyWindow(window); }
};
using unique_hwnd = UniqueHandle<WindowTraits>;

struct GdiObjectTraits {
  using Handle = HGDIOBJ;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle object) { return DeleteObject(object) != FALSE; }
};
using unique_gdi_object = UniqueHandle<GdiObjectTraits>;

// An image list that no control owns (the list views are told not to destroy theirs).
struct ImageListTraits {
  using Handle = HIMAGELIST;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle list) { return ImageList_Destroy(list) != FALSE; }
};
using unique_image_list = UniqueHandle<ImageListTraits>;

struct WindowClassTraits {
  using Handle = ATOM;
  static Handle Invalid() { return 0; }
  static bool Close(Handle atom);
};
using unique_window_class = UniqueHandle<WindowClassTraits>;
