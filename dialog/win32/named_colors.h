#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// One entry of the colour drop-down: its name and either a fixed colour value
// (0x00BBGGRR) or a system colour's index.
struct NamedColor {
  const wchar_t* name;
  uint32_t value;
  bool is_system_color;
};

// The standard colours, the extended ones and the system colours, in the list's order.
const std::vector<NamedColor>& NamedColors();
// Where white, the page's default, stands in the list.
int WhiteColorIndex();

// The colour the user sees for the entry. A system colour is taken as it is now: the
// page holds plain colour values, and the near-black number that a system colour's raw
// index would make is never what the user picked.
uint32_t ResolvedColor(const NamedColor& color, uint32_t (*system_color)(int index));

// Draws a colour drop-down's entry: a swatch of the colour as it is now, framed, and
// its name, on the selection's colours when it is selected.
void DrawColorEntry(const DRAWITEMSTRUCT& item, const NamedColor& color);
