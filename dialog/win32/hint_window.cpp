/*
 * Draws the page list's hint as a popup that never activates. The first Show registers the class
 * and makes the window and the font. Each Show then measures the text, places the window through
 * PlaceHint within the virtual desktop, and repaints it. Paint draws from the text kept in text_.
 */
#include "dialog/win32/hint_window.h"

#include "dialog/presenter/hint_placement.h"

namespace {

constexpr wchar_t kHintClass[] = L"VantorelleHint";
constexpr COLORREF kFace = RGB(186, 184, 219);
constexpr COLORREF kFrame = RGB(14, 35, 105);
// SimSun by its Chinese name, as the list's Chinese users know it.
constexpr wchar_t kHintFace[] = L"\x5B8B\x4F53";
constexpr int kHintPoints = 9;

// The virtual screen spans every monitor, so a hint can sit on any of them; left and top may be
// negative.
ScreenRect Desktop() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

// The window goes before its class.
HintWindow::~HintWindow() { DestroyOwnWindow(); }

void HintWindow::Create(HWND owner) {
  // CS_SAVEBITS lets the system restore what lay beneath the hint when it hides, without
  // repainting it.
  class_.reset(RegisterWindowBaseClass(kHintClass, nullptr, CS_SAVEBITS));
  CreateOwnWindow({kHintClass, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                   {0, 0, 1, 1}, owner});
  HDC screen = GetDC(nullptr);
  // Negative for a character height: 9 pt at 96 dpi gives -MulDiv(9, 96, 72) = -12 pixels.
  const int height = -MulDiv(kHintPoints, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  font_.reset(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH, kHintFace));
}

void HintWindow::Show(HWND owner, const std::wstring& text, POINT at) {
  if (!class_) Create(owner);
  if (!handle()) return;
  text_ = text;
  SetWindowTextW(handle(), text.c_str());
  // The rectangle the text needs, then the margins and the desktop's edges.
  HDC dc = GetDC(handle());
  HGDIOBJ old = SelectObject(dc, font_.get());
  RECT needed{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(handle(), dc);
  // 4 pixels wider and 2 taller than the text, for its margins: text 60 by 15 at (100, 200) asks
  // for (100, 200)-(164, 217).
  const ScreenRect place = PlaceHint(
      {at.x, at.y, at.x + needed.right + 4, at.y + needed.bottom + 2}, Desktop());
  // The region clips the window to its own size; once it is set, the system owns it.
  SetWindowRgn(handle(), CreateRectRgn(0, 0, place.width(), place.height()), FALSE);
  SetWindowPos(handle(), HWND_TOPMOST, place.left, place.top, place.width(), place.height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(handle(), nullptr, TRUE);
}

void HintWindow::Hide() {
  if (IsShown()) ShowWindow(handle(), SW_HIDE);
}

void HintWindow::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(handle(), &client);
  HBRUSH face = CreateSolidBrush(kFace);
  FillRect(dc, &client, face);
  DeleteObject(face);
  HBRUSH frame = CreateSolidBrush(kFrame);
  FrameRect(dc, &client, frame);
  DeleteObject(frame);
  HGDIOBJ old = SelectObject(dc, font_.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // Left at 4 to match the width margin; the top centres the line, so a 17-high client and 15-high
  // text start at 8 - 7 = 1.
  TextOutW(dc, 4, client.bottom / 2 - metrics.tmHeight / 2, text_.c_str(),
           static_cast<int>(text_.size()));
  SelectObject(dc, old);
}

LRESULT HintWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      return PaintWith([this](HDC dc) { Paint(dc); });
    case WM_MOUSEACTIVATE:
      // A click on the hint leaves the active window as it is.
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the pointer belongs to the list below
    default:
      return Default(message, wparam, lparam);
  }
}
