#include "addin/module/ribbon_picture.h"

#include "addin/module/button_faces.h"

namespace {

constexpr int kPixels = kRibbonPictureSize * kRibbonPictureSize;

// The bytes of a resource of `module`, or null.
const BYTE* ResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type,
                          DWORD* size) {
  HRSRC found = FindResourceW(module, name, type);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  if (!loaded) return nullptr;
  *size = SizeofResource(module, found);
  return static_cast<const BYTE*>(LockResource(loaded));
}

// The 32 x 32 image of the icon: its header, then its colours bottom-up (an icon image
// is a DIB of twice the height, the colours before the mask). Null unless it is one of
// 32 bits per pixel, the only kind that carries alpha.
const BITMAPINFOHEADER* IconImage(HMODULE module) {
  DWORD size = 0;
  const BYTE* directory = ResourceBytes(module, L"IDI_RibbonPic", reinterpret_cast<const wchar_t*>(RT_GROUP_ICON), &size);
  if (!directory) return nullptr;
  const int id = LookupIconIdFromDirectoryEx(const_cast<BYTE*>(directory), TRUE,
                                             kRibbonPictureSize, kRibbonPictureSize,
                                             LR_DEFAULTCOLOR);
  if (id == 0) return nullptr;
  const BYTE* image = ResourceBytes(module, MAKEINTRESOURCEW(id), reinterpret_cast<const wchar_t*>(RT_ICON), &size);
  if (!image || size < sizeof(BITMAPINFOHEADER)) return nullptr;
  const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image);
  const bool fits = header->biWidth == kRibbonPictureSize &&
                    header->biHeight == 2 * kRibbonPictureSize && header->biBitCount == 32 &&
                    header->biCompression == BI_RGB &&
                    size >= header->biSize + kPixels * 4;
  return fits ? header : nullptr;
}

HBITMAP AlphaBitmap(const BITMAPINFOHEADER& icon) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kRibbonPictureSize;
  info.bmiHeader.biHeight = kRibbonPictureSize;  // bottom-up, as the icon's rows are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  const BYTE* from = reinterpret_cast<const BYTE*>(&icon) + icon.biSize;
  BYTE* to = static_cast<BYTE*>(bits);
  for (int pixel = 0; pixel < kPixels; ++pixel, from += 4, to += 4) {
    const unsigned alpha = from[3];
    for (int channel = 0; channel < 3; ++channel)
      to[channel] = static_cast<BYTE>((from[channel] * alpha + 127) / 255);
    to[3] = static_cast<BYTE>(alpha);
  }
  GdiFlush();
  return bitmap;
}

}  // namespace

HRESULT MakeRibbonPicture(HMODULE module, IDispatch** picture) {
  if (!picture) return E_POINTER;
  *picture = nullptr;
  const BITMAPINFOHEADER* icon = IconImage(module);
  if (!icon) return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
  HBITMAP bitmap = AlphaBitmap(*icon);
  if (!bitmap) return E_OUTOFMEMORY;
  return BitmapPicture(bitmap, picture);
}
