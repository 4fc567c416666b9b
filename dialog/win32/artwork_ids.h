#pragma once

// The dialog library's pictures, by resource number. cmake/Artwork.cmake reads these
// numbers from here when it writes the library's resource script; a range's pictures
// follow its first number in order.

// The product icon in 16, 24, 32 and 48 pixels: the window's icon and the About dialog's
// 48 x 48 picture. The lowest number, so that it is also the library file's icon.
#define VANTORELLE_PRODUCT_ICON 1
// The page list's icons, 32 x 32, in page order: one per kind of common/insert_kinds.def.
#define VANTORELLE_FIRST_PAGE_ICON 101
// The file pickers' glyph, 16 x 16.
#define VANTORELLE_PICKER_GLYPH 121
// The album list's buttons, 16 x 16: add, delete, up, down.
#define VANTORELLE_FIRST_ALBUM_GLYPH 131
// The MP3 player styles' previews, 160 x 40, styles 1 to 5.
#define VANTORELLE_FIRST_PLAYER_PREVIEW 201
// The clocks' previews, 50 x 50, clocks 1 to 24.
#define VANTORELLE_FIRST_CLOCK_PREVIEW 301
