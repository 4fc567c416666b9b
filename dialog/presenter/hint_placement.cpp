/*
 * Sizes and places the page list's hint window so it stays on the desktop, and maps a vertical
 * offset in the list to the entry under it.
 */
#include "dialog/presenter/hint_placement.h"

namespace {

constexpr int kHorizontalMargin = 10;
constexpr int kVerticalMargin = 5;

}  // namespace

ScreenRect PlaceHint(const ScreenRect& text_rect, const ScreenRect& desktop) {
  const int width = text_rect.width() + 2 * kHorizontalMargin;
  const int height = text_rect.height() + 2 * kVerticalMargin;
  int left = text_rect.left - kHorizontalMargin;
  int top = text_rect.top - kVerticalMargin;
  // Example: text 100 wide at left 1900 on a desktop ending at 1920 gives width 120 and left 1890,
  // which is moved to 1800.
  if (top + height > desktop.bottom) top = desktop.bottom - height;
  if (left + width > desktop.right) left = desktop.right - width;
  if (left < desktop.left) left = desktop.left;
  if (top < desktop.top) top = desktop.top;
  return ScreenRect{left, top, left + width, top + height};
}

int PageEntryAt(int y, int top_index, int entry_count, int entry_height) {
  if (y < 0 || entry_height <= 0) return -1;
  const int entry = top_index + y / entry_height;
  return entry < entry_count ? entry : -1;
}
