#pragma once

// The page list's hint window, placed by the list's entries and kept on the desktop.

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const ScreenRect& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom;
  }
};

// Where the hint window goes: the rectangle that the hint's text needs at the pointer,
// widened by 10 pixels on the left and right and 5 at the top and bottom, then moved,
// never resized, up and left so that it ends within the desktop, and then right and
// down so that it starts within it (a hint larger than the desktop keeps its top left
// corner on it).
ScreenRect PlaceHint(const ScreenRect& text_rect, const ScreenRect& desktop);

// The page-list entry under a point `y` pixels below the list's top, when the list
// shows `top_index` first and has `entry_count` entries of `entry_height` pixels;
// -1 below the last entry or above the list.
int PageEntryAt(int y, int top_index, int entry_count, int entry_height);
