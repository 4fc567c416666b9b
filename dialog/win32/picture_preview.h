#pragma once

#include <windows.h>
#include <ocidl.h>

#include <string>

#include "dialog/presenter/picture_preview.h"
#include "platform/win32/com/com_ptr.h"

// The album picture picker's preview: an owner-drawn static control that shows the
// picture of the entry with the focus, an empty area for a folder or nothing, and the
// language's short text for a file it cannot show. The picture is decoded on the
// dialog's own thread, only within the size limits, so the dialog never waits long.
class PicturePreview {
 public:
  // `font` draws the text (the language's, which can write it); nullptr takes the control's.
  PicturePreview(std::wstring no_preview_text, HFONT font);

  void Attach(HWND control);
  // The file or folder at `path`; an empty path shows nothing.
  void Show(const std::wstring& path);
  void Draw(const DRAWITEMSTRUCT& item) const;

 private:
  void DrawPicture(HDC dc, const RECT& area) const;
  void DrawText(HDC dc, const RECT& area, HWND control) const;

  std::wstring no_preview_text_;
  HFONT font_ = nullptr;
  HWND control_ = nullptr;
  std::wstring path_;
  PreviewShows shows_ = PreviewShows::kNothing;
  ComPtr<IPicture> picture_;
};
