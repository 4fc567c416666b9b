#include "dialog/win32/artwork.h"

#include <stdexcept>
#include <string>

#include "platform/win32/this_module.h"

namespace {

// The bits of one of the library's resources; null when it has none of that number.
BYTE* ResourceBits(const wchar_t* name, const wchar_t* type, DWORD* size) {
  HRSRC found = FindResourceW(ThisModule(), name, type);
  HGLOBAL loaded = found ? LoadResource(ThisModule(), found) : nullptr;
  if (!loaded) return nullptr;
  if (size) *size = SizeofResource(ThisModule(), found);
  return static_cast<BYTE*>(LockResource(loaded));
}

// The icon made from the bits of the picture that LoadImage would choose. LoadImage
// itself is not used: under Wine, each icon it makes from a module leaves memory behind
// after DestroyIcon, and the library is loaded and freed for every opening of the dialog.
HICON IconFromResource(int resource, int width, int height) {
  const auto* group_type = reinterpret_cast<const wchar_t*>(RT_GROUP_ICON);
  BYTE* directory = ResourceBits(MAKEINTRESOURCEW(resource), group_type, nullptr);
  if (!directory) return nullptr;
  const int picture = LookupIconIdFromDirectoryEx(directory, TRUE, width, height, LR_DEFAULTCOLOR);
  DWORD size = 0;
  BYTE* bits = ResourceBits(MAKEINTRESOURCEW(picture), reinterpret_cast<const wchar_t*>(RT_ICON),
                            &size);
  if (!bits) return nullptr;
  constexpr DWORD kIconFormat = 0x00030000;  // the only format CreateIconFromResourceEx takes
  return CreateIconFromResourceEx(bits, size, TRUE, kIconFormat, width, height, LR_DEFAULTCOLOR);
}

}  // namespace

unique_icon LoadArtworkIcon(int resource, int width, int height) {
  unique_icon icon(IconFromResource(resource, width, height));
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
