/*
 * Builds the language's font and fits static labels to it: CreateWindowFont turns a WindowFont
 * into a GDI font sized in pixels, SetFontOnChildren hands that font to each child window, and the
 * label helpers measure text through the label's own device context and resize the label without
 * moving it.
 */
#include "dialog/win32/window_font.h"

#include <algorithm>

#include "common/language_reader.h"
#include "platform/win32/wide_text.h"

namespace {

// A label's height in the dialogs' design: one line of an English font.
constexpr int kLabelHeight = 13;

// Returning TRUE keeps the enumeration going over every child, nested ones included; the TRUE sent
// with the message redraws each one.
BOOL CALLBACK SetFontOnChild(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

}  // namespace

unsigned TextCodePage(const WindowFont& font) { return CodePageForCharSet(font.charset, GetACP()); }

HFONT CreateWindowFont(const WindowFont& font, bool underlined) {
  HDC screen = GetDC(nullptr);
  // Converts points to pixels at the screen's DPI, made negative to ask for the character height
  // rather than the cell height: 9 points at 96 DPI give -12.
  const int height = -MulDiv(font.size, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  const std::wstring face = WideFromBytes(font.name, TextCodePage(font));
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underlined ? TRUE : FALSE, FALSE,
                     static_cast<BYTE>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
}

void SetFontOnChildren(HWND parent, HFONT font) {
  EnumChildWindows(parent, SetFontOnChild, reinterpret_cast<LPARAM>(font));
}

void SetLabelFittingText(HWND label, const std::wstring& text, HFONT font) {
  SetWindowTextW(label, text.c_str());
  HDC dc = GetDC(label);
  // The font is selected only for measuring, and the old object goes back before the device
  // context is released.
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  // The label is one pixel wider than the text and never lower than 13: text 10 pixels high still
  // gets a 13-pixel label.
  SetWindowPos(label, nullptr, 0, 0, size.cx + 1, std::max<int>(size.cy, kLabelHeight),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitLabelHeight(HWND label, HFONT font, int most) {
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  RECT place{};
  GetWindowRect(label, &place);
  // Only the height changes: a 16-pixel line with `most` 20 gives 16, and a 24-pixel line gives
  // 20.
  SetWindowPos(label, nullptr, 0, 0, place.right - place.left,
               std::clamp<int>(metrics.tmHeight, kLabelHeight, most),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
