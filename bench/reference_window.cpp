/*
 * Builds, shows and paints a bare Win32 copy of the dialog's first screen, so that its first paint
 * can be timed. Open makes the font, then the frame, then the first page's controls, the
 * owner-drawn page list and the buttons, each child in that font. The frame's procedure finds this
 * object through GWLP_USERDATA. Open then pumps messages until Procedure has handled the first
 * WM_PAINT and called the callback. The frame, class atom, font, icons and image list are kept in
 * members and released by the destructor.
 */
#include "bench/reference_window.h"

#include <commctrl.h>

#include <initializer_list>

#include "dialog/win32/artwork_ids.h"
#include "dialog/win32/control_ids.h"

namespace {

// Registered by CreateFrame; the destructor unregisters it through the atom returned then.
constexpr wchar_t kClassName[] = L"VantorelleReferenceWindow";
// Client size; CreateFrameLikeTheDialogs grows it to the outer size with AdjustWindowRectEx.
constexpr int kClientWidth = 561;
constexpr int kClientHeight = 468;
constexpr int kPageLeft = 160;  // the page list's width
// Each owner-drawn entry is 50 pixels high; DrawPageEntry puts the 32-pixel icon 9 pixels down and
// the text 18 down.
constexpr int kPageEntryHeight = 50;
// Sizes both the entry texts and the image list; DrawPageEntry skips item IDs at or past it.
constexpr int kPageCount = 8;
constexpr const wchar_t* kPageEntries[kPageCount] = {
    L"Flash movie", L"FLV Player", L"MP3 Player",   L"Scrolling Text",
    L"Albums",      L"Clocks",     L"Media Player", L"Internet Explorer"};

// LoadImageW returns null on failure; the destructor skips null icons.
HICON LibraryIcon(HMODULE library, int resource, int width, int height) {
  return static_cast<HICON>(
      LoadImageW(library, MAKEINTRESOURCEW(resource), IMAGE_ICON, width, height, 0));
}

// The language's font as the dialog makes it: Tahoma, 8 points.
HFONT LanguageFont() {
  HDC screen = GetDC(nullptr);
  // At 96 dpi, MulDiv(8, 96, 72) rounds 10.67 to 11, giving -11; the minus sign asks for character
  // height rather than cell height.
  const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                     L"Tahoma");
}

}  // namespace

ATOM RegisterFrameClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // A system colour index plus one is the form a class background brush takes for that colour.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class);
}

HWND CreateFrameLikeTheDialogs(const wchar_t* class_name, const wchar_t* caption, void* param) {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // Adds the caption and borders of these styles to 561 by 468, so the client area keeps the
  // dialog's size.
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // Centred on the primary screen; param becomes lpCreateParams, which Procedure stores at
  // WM_NCCREATE.
  return CreateWindowExW(ex_style, class_name, caption, style,
                         (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                         (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr,
                         nullptr, GetModuleHandleW(nullptr), param);
}

ReferenceWindow::ReferenceWindow(HMODULE library) : library_(library) {}

ReferenceWindow::~ReferenceWindow() {
  // The frame goes first, since UnregisterClassW fails while a window of the class still exists.
  if (IsWindow(frame_)) DestroyWindow(frame_);
  if (class_)
    UnregisterClassW(reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(class_)),
                     GetModuleHandleW(nullptr));
  if (page_icons_) ImageList_Destroy(page_icons_);
  for (HICON icon : {big_icon_, small_icon_, glyph_})
    if (icon) DestroyIcon(icon);
  if (font_) DeleteObject(font_);
}

// Each step depends on the one before: children need the frame as parent and the font for
// WM_SETFONT.
void ReferenceWindow::Open(void (*on_first_paint)(HWND frame)) {
  on_first_paint_ = on_first_paint;
  font_ = LanguageFont();
  CreateFrame();
  CreateFirstPage();
  CreatePageList();
  CreateButtons();
  ShowWindow(frame_, SW_SHOW);
  SetForegroundWindow(frame_);
  UpdateWindow(frame_);
  MSG message;
  // Ends when Procedure sets painted_ during a dispatch, or when GetMessageW returns 0 for WM_QUIT
  // or -1 for an error.
  while (!painted_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ReferenceWindow::CreateFrame() {
  class_ = RegisterFrameClass(kClassName, Procedure);
  frame_ = CreateFrameLikeTheDialogs(kClassName, L"Vantorelle", this);
  big_icon_ = LibraryIcon(library_, VANTORELLE_PRODUCT_ICON, GetSystemMetrics(SM_CXICON),
                          GetSystemMetrics(SM_CYICON));
  small_icon_ = LibraryIcon(library_, VANTORELLE_PRODUCT_ICON, GetSystemMetrics(SM_CXSMICON),
                            GetSystemMetrics(SM_CYSMICON));
  SendMessageW(frame_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_icon_));
  SendMessageW(frame_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
}

HWND ReferenceWindow::Child(const wchar_t* class_name, DWORD style, RECT place, int id,
                            const wchar_t* text) {
  // place.right and place.bottom are taken as width and height: {176, 3, 361, 13} gives a 361 by
  // 13 control at (176, 3).
  HWND child = CreateWindowExW(0, class_name, text, WS_CHILD | WS_VISIBLE | style, place.left,
                               place.top, place.right, place.bottom, frame_,
                               reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr),
                               nullptr);
  // FALSE skips an immediate redraw; the first paint draws with this font.
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return child;
}

// The Flash movie's page, which the dialog opens on, at the page area's place.
void ReferenceWindow::CreateFirstPage() {
  const int x = kPageLeft;
  Child(WC_STATICW, SS_LEFT | SS_NOPREFIX, {x + 16, 3, 361, 13}, -1, L"Flash movie");
  Child(WC_STATICW, SS_ETCHEDHORZ, {x + 3, 22, 387, 2}, -1, L"");
  Child(WC_STATICW, SS_LEFT | SS_NOPREFIX, {x + 16, 88, 52, 13}, -1, L"Flash file:");
  Child(WC_EDITW, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {x + 38, 107, 299, 19},
        control_id::kFlashFile, L"");
  HWND picker = Child(WC_BUTTONW, BS_PUSHBUTTON | BS_ICON, {x + 343, 107, 23, 22},
                      control_id::kFlashFilePicker, L"");
  // Kept in glyph_, since the button only shows the icon; the destructor frees it.
  glyph_ = LibraryIcon(library_, VANTORELLE_PICKER_GLYPH, 16, 16);
  SendMessageW(picker, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph_));
  Child(WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX, {x + 38, 152, 267, 17}, control_id::kFlashEmbed,
        L"Flash Embed (For low version)");
}

void ReferenceWindow::CreatePageList() {
  // Owner drawing sends WM_DRAWITEM to the frame for each entry. At 409 high the list ends above
  // the separator at 416.
  HWND list = Child(WC_LISTBOXW,
                    WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                        LBS_NOINTEGRALHEIGHT,
                    {0, 0, kPageLeft, 409}, control_id::kPageList, L"");
  SendMessageW(list, LB_SETITEMHEIGHT, 0, kPageEntryHeight);
  // Icons are added in page order, so an entry's item ID is also its icon's index.
  page_icons_ = ImageList_Create(32, 32, ILC_COLOR32 | ILC_MASK, kPageCount, 0);
  for (int page = 0; page < kPageCount; ++page) {
    HICON icon = LibraryIcon(library_, VANTORELLE_FIRST_PAGE_ICON + page, 32, 32);
    ImageList_AddIcon(page_icons_, icon);
    // ImageList_AddIcon copies the icon, so the loaded one is freed at once.
    DestroyIcon(icon);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kPageEntries[page]));
  }
  // Selects the first entry, matching the Flash movie page built by CreateFirstPage.
  SendMessageW(list, LB_SETCURSEL, 0, 0);
}

void ReferenceWindow::CreateButtons() {
  // Between the list's bottom at 409 and the buttons at 432; the buttons end at 457, inside the
  // 468-pixel client area.
  Child(WC_STATICW, SS_ETCHEDHORZ, {8, 416, 545, 2}, -1, L"");
  Child(WC_BUTTONW, WS_TABSTOP, {8, 432, 75, 25}, control_id::kAbout, L"About");
  Child(WC_BUTTONW, WS_TABSTOP, {97, 432, 75, 25}, control_id::kLanguage, L"Language");
  Child(WC_BUTTONW, WS_TABSTOP, {328, 432, 75, 25}, control_id::kOk, L"OK");
  Child(WC_BUTTONW, WS_TABSTOP, {449, 432, 75, 25}, control_id::kCancel, L"Cancel");
}

// An entry: its icon and its text, plainly.
void ReferenceWindow::DrawPageEntry(const DRAWITEMSTRUCT& item) const {
  // An empty list draws with an itemID of -1, which as UINT lies past kPageCount and is skipped.
  if (item.itemID >= static_cast<UINT>(kPageCount)) return;
  const RECT& r = item.rcItem;
  // Plain white fill every time, with no selected or focus look.
  FillRect(item.hDC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ImageList_Draw(page_icons_, static_cast<int>(item.itemID), item.hDC, r.left + 7, r.top + 9,
                 ILD_TRANSPARENT);
  const wchar_t* text = kPageEntries[item.itemID];
  TextOutW(item.hDC, r.left + 42, r.top + 18, text, lstrlenW(text));
}

LRESULT CALLBACK ReferenceWindow::Procedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  // Messages sent before WM_NCCREATE find no pointer stored, so self is null and they go straight
  // to DefWindowProcW.
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(
        reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
  auto* self = reinterpret_cast<ReferenceWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Only the page list is owner-drawn, so every WM_DRAWITEM here is one of its entries; TRUE
  // reports it drawn.
  if (self && message == WM_DRAWITEM) {
    self->DrawPageEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    return TRUE;
  }
  // For WM_PAINT, DefWindowProcW paints and validates the frame first, so the callback runs after
  // the paint is handled.
  const LRESULT result = DefWindowProcW(window, message, wparam, lparam);
  // painted_ limits the callback to one call and ends Open's message loop.
  if (self && message == WM_PAINT && !self->painted_) {
    self->painted_ = true;
    self->on_first_paint_(window);
  }
  return result;
}
