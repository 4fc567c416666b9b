/*
 * Paints one entry of an owner-drawn list in fixed colours: a white ground, an outlined double
 * rounded face, the image at the entry's index in the image list, and the entry's text.
 * RoundedRectangle draws each face with a brush and a pen that last only for that call.
 */
#include "dialog/win32/owner_drawn_entry.h"

#include "dialog/win32/window_handles.h"

namespace {

constexpr COLORREF kFace = RGB(247, 247, 255);
constexpr COLORREF kOutline = RGB(21, 19, 19);
constexpr COLORREF kSelectedFace = RGB(181, 178, 255);
constexpr COLORREF kSelectedText = RGB(0, 0, 255);

void RoundedRectangle(HDC dc, COLORREF fill, const RECT& box, int corner) {
  unique_gdi_object brush(CreateSolidBrush(fill));
  unique_gdi_object pen(CreatePen(PS_SOLID, 1, kOutline));
  HGDIOBJ old_brush = SelectObject(dc, brush.get());
  HGDIOBJ old_pen = SelectObject(dc, pen.get());
  RoundRect(dc, box.left, box.top, box.right, box.bottom, corner, corner);
  // The old pen and brush go back before the new ones are deleted at the end of the scope, because
  // a GDI object should not be deleted while it is selected into a DC.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
}

}  // namespace

void DrawOwnerDrawnEntry(const DRAWITEMSTRUCT& item, const EntryLook& look,
                         const std::wstring& text, HIMAGELIST images) {
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (item.itemID == static_cast<UINT>(-1)) return;  // an empty list with the focus
  const RECT outer{r.left + 3, r.top + 3, r.right - 2, r.bottom - 2};
  const RECT inner{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
  RoundedRectangle(dc, kFace, outer, 8);
  RoundedRectangle(dc, kFace, inner, 5);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  if (selected) RoundedRectangle(dc, kSelectedFace, inner, 5);
  if (selected && (item.itemState & ODS_FOCUS)) DrawFocusRect(dc, &r);

  const int height = r.bottom - r.top;
  // The image is centred vertically: in a 50-pixel entry, a 32-pixel image is drawn 9 pixels down.
  ImageList_Draw(images, static_cast<int>(item.itemID), dc, r.left + look.image_left,
                 r.top + (height - look.image_height) / 2, ILD_TRANSPARENT);

  SetBkMode(dc, OPAQUE);
  // The text's ground matches the face behind it, whether the entry is selected or not.
  SetBkColor(dc, selected ? kSelectedFace : kFace);
  SetTextColor(dc, selected ? kSelectedText : RGB(0, 0, 0));
  TextOutW(dc, r.left + look.text_offset.x, r.top + look.text_offset.y, text.c_str(),
           static_cast<int>(text.size()));
}
