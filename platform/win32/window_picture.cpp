#include "platform/win32/window_picture.h"

#include <string>

#include "platform/win32/unique_handle.h"

namespace {

// The window's pixels, bottom row first, each row padded to four bytes, as a BMP holds them.
std::string CopyFromScreen(const RECT& box, BITMAPINFOHEADER& header) {
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  header = BITMAPINFOHEADER{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  std::string pixels(static_cast<size_t>((width * 3 + 3) & ~3) * height, '\0');
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  SelectObject(memory, old);
  GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// A page made just before may not have painted yet: the window and its children paint
// now, in their own thread (another program's too), before the screen is read.
void PaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &ignored);
  GdiFlush();
}

}  // namespace

bool SaveWindowPicture(HWND window, const std::wstring& path) {
  PaintNow(window);
  RECT box{};
  if (!GetWindowRect(window, &box) || box.right <= box.left || box.bottom <= box.top) return false;
  BITMAPINFOHEADER header;
  const std::string pixels = CopyFromScreen(box, header);
  BITMAPFILEHEADER file_header{};
  file_header.bfType = 0x4D42;  // "BM"
  file_header.bfOffBits = sizeof(file_header) + sizeof(header);
  file_header.bfSize = file_header.bfOffBits + static_cast<DWORD>(pixels.size());
  unique_handle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!file) return false;
  DWORD written = 0;
  return WriteFile(file.get(), &file_header, sizeof(file_header), &written, nullptr) &&
         WriteFile(file.get(), &header, sizeof(header), &written, nullptr) &&
         WriteFile(file.get(), pixels.data(), static_cast<DWORD>(pixels.size()), &written,
                   nullptr);
}
