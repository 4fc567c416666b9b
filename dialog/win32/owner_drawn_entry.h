#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// An entry of the page list or the player-style list: white ground, two rounded
// rectangles as its face (the inner one lit when selected), the focus rectangle when it
// has the focus, its picture (the image of its index in `images`) and its text.
struct EntryLook {
  POINT text_offset;  // from the entry's top left corner
  int image_left;     // from the entry's left edge; the image is centred vertically
  int image_height;
};

void DrawOwnerDrawnEntry(const DRAWITEMSTRUCT& item, const EntryLook& look,
                         const std::wstring& text, HIMAGELIST images);
