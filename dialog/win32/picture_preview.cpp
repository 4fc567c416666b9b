#include "dialog/win32/picture_preview.h"

#include <olectl.h>

#include <utility>

#include "platform/win32/unique_handle.h"

namespace {

constexpr int kHimetricPerInch = 2540;

// The whole file in movable memory, which a stream can take over; nothing when the file
// cannot be read or is beyond the size limit, which is then not read at all.
unique_hglobal FileInMemory(const std::wstring& path, DWORD* size) {
  unique_handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  LARGE_INTEGER length{};
  if (!file || !GetFileSizeEx(file.get(), &length) || length.QuadPart < 0 ||
      !PreviewReadsFile(static_cast<std::uint64_t>(length.QuadPart)))
    return unique_hglobal();
  *size = static_cast<DWORD>(length.QuadPart);
  unique_hglobal memory(GlobalAlloc(GMEM_MOVEABLE, *size ? *size : 1));
  void* bytes = memory ? GlobalLock(memory.get()) : nullptr;
  if (!bytes) return unique_hglobal();
  DWORD read = 0;
  const bool whole = ReadFile(file.get(), bytes, *size, &read, nullptr) && read == *size;
  GlobalUnlock(memory.get());
  return whole ? std::move(memory) : unique_hglobal();
}

PreviewShows ShowsOfMemory(HGLOBAL memory, DWORD size) {
  const void* bytes = GlobalLock(memory);
  if (!bytes) return PreviewShows::kNoPreview;
  const PreviewShows shows = PreviewOfFile(static_cast<const unsigned char*>(bytes), size);
  GlobalUnlock(memory);
  return shows;
}

// The decoded picture, or nothing for a file that is not a JPEG the limits allow or that
// the decoder refuses.
ComPtr<IPicture> DecodedPicture(const std::wstring& path) {
  DWORD size = 0;
  unique_hglobal memory = FileInMemory(path, &size);
  if (!memory || ShowsOfMemory(memory.get(), size) != PreviewShows::kPicture) return nullptr;
  ComPtr<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory.get(), TRUE, stream.put()))) return nullptr;
  memory.release();  // the stream frees it
  ComPtr<IPicture> picture;
  if (FAILED(OleLoadPicture(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture,
                            reinterpret_cast<void**>(picture.put()))))
    return nullptr;
  return picture;
}

bool IsFolder(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

PicturePreview::PicturePreview(std::wstring no_preview_text, HFONT font)
    : no_preview_text_(std::move(no_preview_text)), font_(font) {}

void PicturePreview::Attach(HWND control) { control_ = control; }

void PicturePreview::Show(const std::wstring& path) {
  // The selection reports each change of state; the same file is not decoded again.
  if (path == path_) return;
  path_ = path;
  picture_.reset();
  const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || IsFolder(attributes)) {
    shows_ = PreviewShows::kNothing;
  } else {
    picture_ = DecodedPicture(path);
    shows_ = picture_ ? PreviewShows::kPicture : PreviewShows::kNoPreview;
  }
  if (!control_) return;
  // The text is the control's own too, for a screen reader and a program that reads it.
  SetWindowTextW(control_, shows_ == PreviewShows::kNoPreview ? no_preview_text_.c_str() : L"");
  InvalidateRect(control_, nullptr, TRUE);
}

void PicturePreview::Draw(const DRAWITEMSTRUCT& item) const {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
  if (shows_ == PreviewShows::kPicture) DrawPicture(item.hDC, item.rcItem);
  if (shows_ == PreviewShows::kNoPreview) DrawText(item.hDC, item.rcItem, item.hwndItem);
}

void PicturePreview::DrawPicture(HDC dc, const RECT& area) const {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  if (FAILED(picture_->get_Width(&width)) || FAILED(picture_->get_Height(&height))) return;
  const PreviewBox box =
      FitPicture(MulDiv(width, GetDeviceCaps(dc, LOGPIXELSX), kHimetricPerInch),
                 MulDiv(height, GetDeviceCaps(dc, LOGPIXELSY), kHimetricPerInch),
                 area.right - area.left, area.bottom - area.top);
  if (box.width <= 0) return;
  // A shrunk photo averaged rather than thinned out.
  const int old_mode = SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  // The source runs from the bottom up in HIMETRIC, as the picture's own units.
  picture_->Render(dc, area.left + box.left, area.top + box.top, box.width, box.height, 0,
                   height, width, -height, nullptr);
  SetStretchBltMode(dc, old_mode);
}

void PicturePreview::DrawText(HDC dc, const RECT& area, HWND control) const {
  HFONT font = font_ ? font_ : reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old_font = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  // Wrapped within the area and centred both ways: the height comes from a measuring pass.
  RECT text = area;
  InflateRect(&text, -4, -4);
  const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  RECT measured = text;
  const int height = ::DrawTextW(dc, no_preview_text_.c_str(), -1, &measured, format | DT_CALCRECT);
  if (height < text.bottom - text.top) text.top += (text.bottom - text.top - height) / 2;
  ::DrawTextW(dc, no_preview_text_.c_str(), -1, &text, format);
  if (old_font) SelectObject(dc, old_font);
}
