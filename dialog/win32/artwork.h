#pragma once

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <vector>

#include "dialog/win32/artwork_ids.h"
#include "platform/unique_handle.h"

// The library's pictures (icon resources made from art/ by the build, numbered in
// artwork_ids.h), loaded at the sizes they are drawn at. Not shared: the system's cache
// of shared icons keeps one size per resource.

struct IconTraits {
  using Handle = HICON;
  static Handle Invalid() { return nullptr; }
  static bool Close(Handle icon) { return DestroyIcon(icon) != FALSE; }
};
using unique_icon = UniqueHandle<IconTraits>;

unique_icon LoadArtworkIcon(int resource, int width, int height);

// An empty image list for `count` pictures of that size, filled by AddArtworkIcons.
HIMAGELIST EmptyImageList(int count, int width, int height);
// `count` icons of consecutive numbers from `first`, appended to `list` at its size.
void AddArtworkIcons(HIMAGELIST list, int first, int count);
// `count` icons of consecutive numbers from `first`, in an image list of that size.
HIMAGELIST LoadArtworkImageList(int first, int count, int width, int height);

// The icons that a window and its buttons show, which must outlive the window.
class ShownIcons {
 public:
  // A 16 x 16 glyph on a push button made with BS_ICON; buttons with the same glyph
  // share one icon.
  void ShowGlyph(HWND button, int resource);
  // The product icon as the window's, at the system's large and small sizes.
  void ShowWindowIcons(HWND window);

 private:
  std::vector<unique_icon> icons_;
  std::map<int, HICON> glyphs_;  // by resource; owned by icons_
};
