#pragma once

#include <windows.h>

#include <string>

#include "dialog/presenter/main_window_texts.h"

// The language's font as the dialogs' windows show it.

// The code page the language's texts are written in, from the font's character set.
unsigned TextCodePage(const WindowFont& font);

// The font of `font`'s face, size in points and character set; nullptr when the system
// cannot make it.
HFONT CreateWindowFont(const WindowFont& font, bool underlined = false);

// `font` on every control within `parent`, drawn anew.
void SetFontOnChildren(HWND parent, HFONT font);

// A label (a static control) given `text` and made as wide and high as `text` in `font`,
// so that it never covers the control beside it.
void SetLabelFittingText(HWND label, const std::wstring& text, HFONT font);

// A label of a fixed width made as high as a line of text in `font`, from 13 pixels (an
// English font's line) up to `most`, the room beneath it: a Chinese font's line is
// taller, and a label cuts off what does not fit.
void FitLabelHeight(HWND label, HFONT font, int most);
