/*
 * Holds the colour drop-down's entries and draws one of them. The table fixes the order the list
 * shows. ResolvedColor turns an entry into a plain colour value, and DrawColorEntry paints a
 * swatch in that colour and writes the entry's name beside it.
 */
#include "dialog/win32/named_colors.h"

#include <windows.h>

#include <cwchar>

const std::vector<NamedColor>& NamedColors() {
  // Built once, on the first call, and the reference handed out stays valid for the program's
  // life. In the entries flagged true, `value` holds a COLOR_ index, not a colour.
  static const std::vector<NamedColor> colors = {
      {L"Black", 0x000000, false},        {L"Maroon", 0x000080, false},
      {L"Green", 0x008000, false},        {L"Olive", 0x008080, false},
      {L"Navy", 0x800000, false},         {L"Purple", 0x800080, false},
      {L"Teal", 0x808000, false},         {L"Gray", 0x808080, false},
      {L"Silver", 0xC0C0C0, false},       {L"Red", 0x0000FF, false},
      {L"Lime", 0x00FF00, false},         {L"Yellow", 0x00FFFF, false},
      {L"Blue", 0xFF0000, false},         {L"Fuchsia", 0xFF00FF, false},
      {L"Aqua", 0xFFFF00, false},         {L"White", 0xFFFFFF, false},
      {L"Money Green", 0xC0DCC0, false},  {L"Sky Blue", 0xF0CAA6, false},
      {L"Cream", 0xF0FBFF, false},        {L"Medium Gray", 0xA4A0A0, false},
      {L"Scroll Bar", COLOR_SCROLLBAR, true},
      {L"Background", COLOR_BACKGROUND, true},
      {L"Active Caption", COLOR_ACTIVECAPTION, true},
      {L"Inactive Caption", COLOR_INACTIVECAPTION, true},
      {L"Menu", COLOR_MENU, true},
      {L"Window Background", COLOR_WINDOW, true},
      {L"Window Frame", COLOR_WINDOWFRAME, true},
      {L"Menu Text", COLOR_MENUTEXT, true},
      {L"Window Text", COLOR_WINDOWTEXT, true},
      {L"Active Caption Text", COLOR_CAPTIONTEXT, true},
      {L"Active Border", COLOR_ACTIVEBORDER, true},
      {L"Inactive Border", COLOR_INACTIVEBORDER, true},
      {L"Application Workspace", COLOR_APPWORKSPACE, true},
      {L"Highlight", COLOR_HIGHLIGHT, true},
      {L"Highlight Text", COLOR_HIGHLIGHTTEXT, true},
      {L"Button Face", COLOR_BTNFACE, true},
      {L"Button Shadow", COLOR_BTNSHADOW, true},
      {L"Gray Text", COLOR_GRAYTEXT, true},
      {L"Button Text", COLOR_BTNTEXT, true},
      {L"Inactive Caption Text", COLOR_INACTIVECAPTIONTEXT, true},
      {L"Button Highlight", COLOR_BTNHIGHLIGHT, true},
      {L"3D Dark Shadow", COLOR_3DDKSHADOW, true},
      {L"3D Light", COLOR_3DLIGHT, true},
      {L"Info Text", COLOR_INFOTEXT, true},
      {L"Info Background", COLOR_INFOBK, true},
  };
  return colors;
}

// This counts from zero in the table above and lands on the sixteenth entry, White. It has to move
// with White if entries before it are added or reordered.
int WhiteColorIndex() { return 15; }

uint32_t ResolvedColor(const NamedColor& color, uint32_t (*system_color)(int index)) {
  // A system entry's index goes to the caller's lookup; DrawColorEntry passes one that calls
  // GetSysColor.
  return color.is_system_color ? system_color(static_cast<int>(color.value)) : color.value;
}

void DrawColorEntry(const DRAWITEMSTRUCT& item, const NamedColor& color) {
  HDC dc = item.hDC;
  const RECT& box = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &box, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int height = box.bottom - box.top;
  // The swatch keeps a 2-pixel margin and is twice as wide as it is tall. For example, an entry 16
  // pixels high gives a swatch 24 wide and 12 high.
  RECT swatch{box.left + 2, box.top + 2, box.left + 2 + 2 * (height - 4), box.bottom - 2};
  HBRUSH fill = CreateSolidBrush(ResolvedColor(color, [](int index) -> uint32_t {
    return GetSysColor(index);
  }));
  FillRect(dc, &swatch, fill);
  // The brush is freed as soon as the swatch is filled, once for each drawn entry.
  DeleteObject(fill);
  FrameRect(dc, &swatch, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT text = box;
  text.left = swatch.right + 4;
  // The name is drawn over the ground that was already filled for the selection state.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextW(dc, color.name, static_cast<int>(std::wcslen(color.name)), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  // No focus rectangle is drawn while the system hides keyboard cues.
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT))
    DrawFocusRect(dc, &box);
}
