/*
 * Puts the add-in's button bitmap on a command-bar control in one of two ways. PictureFace wraps
 * the bitmap in an IPictureDisp and sets it as the button's picture. PastedFace copies the user's
 * clipboard aside, places the bitmap there, asks the control to paste it, and then restores the
 * clipboard. The bitmap always belongs to exactly one holder: the loader's caller, then the
 * picture object or the clipboard, and it is deleted wherever a hand-over fails.
 */
#include "addin/module/button_faces.h"

#include <ole2.h>
#include <olectl.h>

#include "addin/module/clipboard_contents.h"
#include "addin/win32/command_bars_dispatch.h"
#include "platform/win32/com/com_ptr.h"

namespace {

class PictureFace final : public ButtonFace {
 public:
  explicit PictureFace(HMODULE module) : module_(module) {}

  office::HResult Apply(office::CommandBarControl& control) override {
    HBITMAP bitmap = LoadButtonPicture(module_);
    if (!bitmap) return HRESULT_FROM_WIN32(GetLastError());
    ComPtr<IDispatch> picture;
    // BitmapPicture takes the bitmap even when it fails, so nothing is deleted here.
    const HRESULT hr = BitmapPicture(bitmap, picture.put());
    if (FAILED(hr)) return hr;
    return SetButtonPicture(control, picture.get());
  }

 private:
  HMODULE module_;
};

class PastedFace final : public ButtonFace {
 public:
  explicit PastedFace(HMODULE module) : module_(module) {}

  office::HResult Apply(office::CommandBarControl& control) override {
    ClipboardContents users;
    // If the clipboard cannot be opened, the error is returned before anything is placed, so the
    // user's data is untouched.
    if (!users.Take()) return HRESULT_FROM_WIN32(GetLastError());
    const HRESULT placed = PlacePicture();
    // PasteFace runs only when the picture reached the clipboard; otherwise the placement error is
    // carried through as the result.
    const HRESULT pasted = SUCCEEDED(placed) ? control.PasteFace() : placed;
    // Runs on success and failure alike, so the user's data comes back either way; its own outcome
    // is not reported.
    users.PutBack();
    return pasted;
  }

 private:
  HRESULT PlacePicture() {
    HBITMAP bitmap = LoadButtonPicture(module_);
    if (!bitmap) return HRESULT_FROM_WIN32(GetLastError());
    // Nothing owns the bitmap yet, so every failure path from here deletes it.
    if (!OpenClipboard(nullptr)) {
      DeleteObject(bitmap);
      return HRESULT_FROM_WIN32(GetLastError());
    }
    // Drops the user's formats, which by now live only in the ClipboardContents copy.
    EmptyClipboard();
    // Once there, the clipboard owns the picture.
    const bool placed = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    CloseClipboard();
    if (placed) return S_OK;
    // SetClipboardData refused the bitmap, so it is still ours to delete.
    DeleteObject(bitmap);
    return E_FAIL;
  }

  HMODULE module_;
};

}  // namespace

HRESULT BitmapPicture(HBITMAP bitmap, IDispatch** picture) {
  PICTDESC description = {};
  description.cbSizeofstruct = sizeof description;
  description.picType = PICTYPE_BITMAP;
  description.bmp.hbitmap = bitmap;
  // The picture object owns the bitmap from here on.
  const HRESULT hr = OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE,
                                              reinterpret_cast<void**>(picture));
  // With fOwn TRUE the picture deletes the bitmap only once it exists, so a failed creation leaves
  // the deletion to us.
  if (FAILED(hr)) DeleteObject(bitmap);
  return hr;
}

HBITMAP LoadButtonPicture(HMODULE module) {
  // Zero width and height load the resource at its own size.
  return static_cast<HBITMAP>(
      LoadImageW(module, L"IDB_BtnPic", IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
}

std::unique_ptr<ButtonFace> MakePictureFace(HMODULE module) {
  return std::make_unique<PictureFace>(module);
}

std::unique_ptr<ButtonFace> MakePastedFace(HMODULE module) {
  return std::make_unique<PastedFace>(module);
}
