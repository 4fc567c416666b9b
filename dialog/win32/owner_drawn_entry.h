#pragma once

#include <windows.h>

#include <string>

// An entry of the page list or the player-style list: white ground, two rounded
// rectangles as its face (the inner one lit when selected), the focus rectangle when it
// has the focus, its picture and its text.
struct EntryLook {
  POINT text_offset;  // from the entry's top left corner
  int image_left;     // from the entry's left edge; the image is centred vertically
  int image_height;
};

void DrawOwnerDrawnEntry(const DRAWITEMSTRUCT& item, const EntryLook& look,
                         const std::wstring& text, void (*draw_image)(HDC, int index, int x, int y));

// Until the artwork comes: a numbered square for each page, a numbered strip for each
// player style, a numbered face for each clock.
void DrawPagePlaceholder(HDC dc, int index, int x, int y);        // 32 x 32
void DrawPlayerStylePlaceholder(HDC dc, int index, int x, int y); // 160 x 40
HBITMAP MakeClockPlaceholder(HDC reference, int index);           // 50 x 50
