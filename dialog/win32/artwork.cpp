#include "dialog/win32/artwork.h"

#include <stdexcept>
#include <string>

#include "platform/win32/this_module.h"

unique_icon LoadArtworkIcon(int resource, int width, int height) {
  unique_icon icon(static_cast<HICON>(
      LoadImageW(ThisModule(), MAKEINTRESOURCEW(resource), IMAGE_ICON, width, height, 0)));
  // The pictures are the library's own: one missing is a faulty build.
  if (!icon)
    throw std::runtime_error("The dialog library has no picture " + std::to_string(resource) + ".");
  return icon;
}

HIMAGELIST EmptyImageList(int count, int width, int height) {
  HIMAGELIST list = ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, count, 0);
  if (!list) throw std::runtime_error("An image list could not be made.");
  return list;
}

void AddArtworkIcons(HIMAGELIST list, int first, int count) {
  int width = 0, height = 0;
  ImageList_GetIconSize(list, &width, &height);
  for (int index = 0; index < count; ++index)
    ImageList_AddIcon(list, LoadArtworkIcon(first + index, width, height).get());
}

HIMAGELIST LoadArtworkImageList(int first, int count, int width, int height) {
  HIMAGELIST list = EmptyImageList(count, width, height);
  AddArtworkIcons(list, first, count);
  return list;
}

void ShownIcons::ShowGlyph(HWND button, int resource) {
  HICON& glyph = glyphs_[resource];
  if (!glyph) {
    icons_.push_back(LoadArtworkIcon(resource, 16, 16));
    glyph = icons_.back().get();
  }
  SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph));
}

void ShownIcons::ShowWindowIcons(HWND window) {
  icons_.push_back(LoadArtworkIcon(VANTORELLE_PRODUCT_ICON, GetSystemMetrics(SM_CXICON),
                                   GetSystemMetrics(SM_CYICON)));
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_.back().get()));
  icons_.push_back(LoadArtworkIcon(VANTORELLE_PRODUCT_ICON, GetSystemMetrics(SM_CXSMICON),
                                   GetSystemMetrics(SM_CYSMICON)));
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_.back().get()));
}
