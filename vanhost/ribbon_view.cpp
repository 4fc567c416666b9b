/*
 * Draws a ribbon strip: a tab row with Insert highlighted, then the version's built-in Insert
 * groups as labelled empty boxes, then the add-in's groups from the HostRibbon with each button's
 * picture and label. Each paint rebuilds buttons_, the rectangles where add-in buttons landed, in
 * group-then-button order. A mouse-up is hit-tested against those rectangles and passed to the
 * press callback as group and button indexes. ClickButton sends a mouse-down and mouse-up at a
 * button's centre, so scripted clicks take the same path as real ones. The font made in Create is
 * owned by the view and deleted in its destructor.
 */
#include "vanhost/ribbon_view.h"

#include <algorithm>
#include <string>

#include "platform/win32/wide_text.h"

namespace {

constexpr wchar_t kClassName[] = L"VanhostRibbon";
constexpr int kTabHeight = 24;
constexpr int kGroupLabelHeight = 18;
constexpr int kLargeButtonWidth = 64;
constexpr int kPictureSize = 32;
constexpr COLORREF kBackground = RGB(191, 219, 255);
constexpr COLORREF kTabFace = RGB(227, 239, 255);
constexpr COLORREF kGroupEdge = RGB(141, 178, 227);
constexpr COLORREF kText = RGB(21, 66, 139);
constexpr const wchar_t* kTabs[] = {L"Home", L"Insert", L"Design", L"Animations",
                                    L"Slide Show", L"Review", L"View"};
// Index into kTabs of "Insert", the only tab drawn filled and framed.
constexpr int kInsertTab = 1;

std::wstring Wide(const std::string& utf8) { return WideFromBytes(utf8, CP_UTF8); }

// Measures in the font currently selected into dc; if the call fails, the zeroed size yields 0.
int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The brush is created and deleted on each call, so no GDI object outlives the call.
void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The picture with its alpha, as the ribbon draws a 32-bit bitmap.
void DrawPicture(HDC dc, HBITMAP picture, int left, int top) {
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  BITMAP info = {};
  GetObjectW(picture, sizeof info, &info);
  // A 32-bit bitmap is blended with its per-pixel alpha; any other depth is copied opaque. Both
  // stretch the whole bitmap to 32 x 32, so a 16 x 16 picture is drawn at double size.
  if (info.bmBitsPixel == 32) {
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, left, top, kPictureSize, kPictureSize, source, 0, 0, info.bmWidth,
               info.bmHeight, blend);
  } else {
    StretchBlt(dc, left, top, kPictureSize, kPictureSize, source, 0, 0, info.bmWidth,
               info.bmHeight, SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace

RibbonView::~RibbonView() {
  if (font_) DeleteObject(font_);
}

bool RibbonView::Create(HWND parent) {
  RegisterWindowBaseClass(kClassName, nullptr);
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // If this fails, font_ stays null and Paint falls back to DEFAULT_GUI_FONT.
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  WindowArgs args{kClassName, WS_CHILD | WS_VISIBLE};
  // Zero width until the parent sizes it.
  args.place = {0, 0, 0, kHeight};
  args.parent = parent;
  args.caption = L"Ribbon";
  return CreateOwnWindow(args) != nullptr;
}

void RibbonView::Paint(HDC dc) {
  RECT client = {};
  GetClientRect(handle(), &client);
  Fill(dc, client, kBackground);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kText);
  HGDIOBJ old_font = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  // Group boxes start 3 pixels below the tab row and end 4 pixels above the client bottom.
  const int top = PaintTabs(dc, client) + 3;
  const int bottom = client.bottom - 4;
  int left = 4;
  // Built-in groups get width 0, so each box is only as wide as its label needs.
  for (const char* group : version_.insert_groups)
    left = PaintGroup(dc, left, top, bottom, group, 0);
  // Cleared just before the add-in groups are painted, so buttons_ always matches the last paint.
  buttons_.clear();
  for (std::size_t group = 0; group < ribbon_.seen().groups.size(); ++group)
    left = PaintAddinGroup(dc, left, top, bottom, group);
  SelectObject(dc, old_font);
}

// The tab row; returns its bottom.
int RibbonView::PaintTabs(HDC dc, const RECT& client) {
  int left = 8;
  for (int tab = 0; tab < static_cast<int>(sizeof kTabs / sizeof kTabs[0]); ++tab) {
    const std::wstring text = kTabs[tab];
    // Each tab is padded by 20 pixels: a label 40 pixels wide gives a 60-pixel tab, and the next
    // tab starts 2 pixels after it.
    RECT box = {left, 2, left + TextWidth(dc, text) + 20, kTabHeight};
    if (tab == kInsertTab) {
      Fill(dc, box, kTabFace);
      Frame(dc, box, kGroupEdge);
    }
    DrawTextW(dc, text.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    left = box.right + 2;
  }
  RECT face = {0, kTabHeight, client.right, client.bottom};
  Fill(dc, face, kTabFace);
  return kTabHeight;
}

// A group box with its label at the bottom; returns the next group's left.
int RibbonView::PaintGroup(HDC dc, int left, int top, int bottom, const char* label, int width) {
  const std::wstring text = Wide(label);
  // A label 100 pixels wide makes the box at least 116 pixels wide.
  width = std::max(width, TextWidth(dc, text) + 16);
  RECT box = {left, top, left + width, bottom};
  Frame(dc, box, kGroupEdge);
  RECT caption = {box.left, bottom - kGroupLabelHeight, box.right, bottom};
  // Filled one pixel inside the frame, so the frame's edge stays visible around the caption.
  Fill(dc, {caption.left + 1, caption.top, caption.right - 1, caption.bottom - 1}, kBackground);
  DrawTextW(dc, text.c_str(), -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  return box.right + 3;
}

int RibbonView::PaintAddinGroup(HDC dc, int left, int top, int bottom, std::size_t group) {
  const RibbonGroupSeen& seen = ribbon_.seen().groups[group];
  // Three buttons give 3 * 64 + 8 = 200 pixels, or more if the label is wider.
  const int width = static_cast<int>(seen.buttons.size()) * kLargeButtonWidth + 8;
  const int next = PaintGroup(dc, left, top, bottom, seen.label.c_str(), width);
  for (std::size_t button = 0; button < seen.buttons.size(); ++button) {
    const int x = left + 4 + static_cast<int>(button) * kLargeButtonWidth;
    RECT box = {x, top + 3, x + kLargeButtonWidth, bottom - kGroupLabelHeight - 2};
    PaintButton(dc, box, group, button);
    buttons_.push_back({box, group, button});
  }
  return next;
}

void RibbonView::PaintButton(HDC dc, const RECT& box, std::size_t group, std::size_t button) {
  const RibbonButtonSeen& seen = ribbon_.seen().groups[group].buttons[button];
  // Centres the picture: a 64-pixel box at x = 100 gives (100 + 164 - 32) / 2 = 116.
  const int picture_left = (box.left + box.right - kPictureSize) / 2;
  // With no picture, the label is still drawn at the same height.
  if (HBITMAP picture = ribbon_.Picture(group, button))
    DrawPicture(dc, picture, picture_left, box.top + 2);
  RECT label = {box.left, box.top + kPictureSize + 4, box.right, box.bottom};
  const std::wstring text = Wide(seen.label);
  DrawTextW(dc, text.c_str(), -1, &label, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

bool RibbonView::ClickButton(std::size_t index) {
  // UpdateWindow paints right away if an update is pending, so buttons_ reflects the current
  // ribbon before the index is checked.
  UpdateWindow(handle());  // the buttons are where they were last painted
  if (index >= buttons_.size()) return false;
  const RECT& box = buttons_[index].rect;
  const LPARAM centre = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  SendMessageW(handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
  // Only the button-up runs PressAt; the button-down keeps the real order of mouse messages.
  SendMessageW(handle(), WM_LBUTTONUP, 0, centre);
  return true;
}

void RibbonView::PressAt(POINT point) {
  // The first box that contains the point wins, and nothing happens when no callback is set.
  for (const Box& box : buttons_)
    if (PtInRect(&box.rect, point) && press_) return press_(press_context_, box.group, box.button);
}

LRESULT RibbonView::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      return PaintWith([this](HDC dc) { Paint(dc); });
    case WM_LBUTTONUP:
      // The casts to short keep each coordinate's sign.
      PressAt({static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))});
      return 0;
  }
  return Default(message, w, l);
}
