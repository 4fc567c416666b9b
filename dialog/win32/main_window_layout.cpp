// The main window's controls, at their places and in their tab order: the pages first
// (inside the page area), then the page list, then Language, OK, Cancel and About.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "dialog/win32/control_ids.h"
#include "dialog/win32/controls.h"
#include "dialog/win32/main_window.h"
#include "platform/win32/this_module.h"

namespace {

constexpr int kClientWidth = 561;
constexpr int kClientHeight = 468;
constexpr int kPageListWidth = 160;
constexpr int kPageAreaHeight = 409;
constexpr int kPageEntryHeight = 50;
constexpr int kPlayerStyleEntryHeight = 60;
constexpr int kColorEntryHeight = 16;  // the box is 22 high, as the design's
constexpr int kDropDownHeight = 240;  // a drop-down list's height with its list open

constexpr DWORD kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kCheckStyle = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kDropDownStyle = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kPickerStyle = BS_PUSHBUTTON | BS_ICON;  // the speed buttons take no focus

ControlArgs Edit(int id, int x, int y, int width, int height = 19) {
  return {WC_EDITW, kEditStyle, x, y, width, height, id};
}
ControlArgs Check(int id, int x, int y, int width, int height = 17) {
  return {WC_BUTTONW, kCheckStyle, x, y, width, height, id};
}
ControlArgs DropDown(int id, int x, int y, int width) {
  return {WC_COMBOBOXW, kDropDownStyle, x, y, width, kDropDownHeight, id};
}

}  // namespace

HWND MainWindow::Label(HWND page, int x, int y) {
  return CreateControl(page, {WC_STATICW, SS_LEFT | SS_NOPREFIX, x, y, 1, 13, -1});
}

// The glyph comes with the page's first showing (EnsurePagePictures).
HWND MainWindow::PickerButton(HWND page, int id, int x, int y, int glyph) {
  HWND button = CreateControl(page, {WC_BUTTONW, kPickerStyle, x, y, 23, 22, id});
  const auto index = std::find(pages_.begin(), pages_.end(), page) - pages_.begin();
  pending_glyphs_.at(index).emplace_back(button, glyph);
  return button;
}

void MainWindow::Create() {
  page_class_.reset(RegisterViewClass(L"VantorellePage", PageProcedure));
  main_class_.reset(RegisterViewClass(kMainWindowClass, MainProcedure));

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  HWND window = CreateWindowExW(ex_style, kMainWindowClass, kMainWindowCaption, style, left, top,
                                width, height, nullptr, nullptr, ThisModule(), this);
  if (!window) throw std::runtime_error("The dialog's main window could not be created.");
  // The window procedure took ownership of the handle on WM_NCCREATE.
  shown_icons_.ShowWindowIcons(window);
  CreatePages();
  CreateFrame();
  FillFixedLists();
  hint_.Create(window);
  SetWindowSubclass(page_list_, PageListProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

void MainWindow::CreatePages() {
  for (int index = 0; index < kPageCount; ++index) {
    pages_[index] = CreateControl(
        window_.get(), {L"VantorellePage", WS_CLIPSIBLINGS, kPageListWidth, 0,
                        kClientWidth - kPageListWidth, kPageAreaHeight,
                        control_id::kFirstPage + index, L"", WS_EX_CONTROLPARENT});
    headings_[index] = Label(pages_[index], 16, 3);
    SetWindowPos(headings_[index], nullptr, 0, 0, 361, 13, SWP_NOMOVE | SWP_NOZORDER);
    CreateControl(pages_[index], {WC_STATICW, SS_ETCHEDHORZ, 3, 22, 387, 2, -1});
  }
  for (int index = 0; index < kPageCount; ++index)
    CreatePageControls(static_cast<Page>(index), pages_[index]);
}

void MainWindow::CreatePageControls(Page page, HWND window) {
  switch (page) {
    case Page::kFlashMovie: return CreateFlashPage(window);
    case Page::kFlvPlayer: return CreateFlvPage(window);
    case Page::kMp3Player: return CreateMp3Page(window);
    case Page::kScrollingText: return CreateScrollingTextPage(window);
    case Page::kAlbums: return CreateAlbumPage(window);
    case Page::kClocks: return CreateClockPage(window);
    case Page::kMediaPlayer: return CreateMediaPage(window);
    case Page::kWebPage: return CreateWebPage(window);
  }
}

void MainWindow::CreateFrame() {
  HWND window = window_.get();
  page_list_ = CreateControl(
      window, {WC_LISTBOXW,
               WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                   LBS_NOINTEGRALHEIGHT,
               0, 0, kPageListWidth, kPageAreaHeight, control_id::kPageList});
  SendMessageW(page_list_, LB_SETITEMHEIGHT, 0, kPageEntryHeight);
  CreateControl(window, {WC_STATICW, SS_ETCHEDHORZ, 8, 416, 545, 2, -1});
  language_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 97, 432, 75, 25, control_id::kLanguage});
  ok_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 328, 432, 75, 25, control_id::kOk});
  cancel_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 449, 432, 75, 25, control_id::kCancel});
  about_ = CreateControl(window, {WC_BUTTONW, WS_TABSTOP, 8, 432, 75, 25, control_id::kAbout});
}

void MainWindow::CreateFlashPage(HWND page) {
  flash_file_label_ = Label(page, 16, 88);
  flash_file_ = CreateControl(page, Edit(control_id::kFlashFile, 38, 107, 299));
  PickerButton(page, control_id::kFlashFilePicker, 343, 107, VANTORELLE_PICKER_GLYPH);
  flash_embed_ = CreateControl(page, Check(control_id::kFlashEmbed, 38, 152, 267));
}

void MainWindow::CreateFlvPage(HWND page) {
  flv_file_label_ = Label(page, 16, 88);
  flv_file_ = CreateControl(page, Edit(control_id::kFlvFile, 38, 107, 299));
  PickerButton(page, control_id::kFlvFilePicker, 343, 107, VANTORELLE_PICKER_GLYPH);
}

void MainWindow::CreateMp3Page(HWND page) {
  mp3_file_label_ = Label(page, 16, 40);
  mp3_file_ = CreateControl(page, Edit(control_id::kMp3File, 38, 59, 299));
  PickerButton(page, control_id::kMp3FilePicker, 343, 59, VANTORELLE_PICKER_GLYPH);
  player_style_label_ = Label(page, 16, 96);
  player_style_ = CreateControl(
      page, {WC_LISTBOXW,
             WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                 LBS_NOINTEGRALHEIGHT,
             38, 115, 235, 254, control_id::kPlayerStyle});
  SendMessageW(player_style_, LB_SETITEMHEIGHT, 0, kPlayerStyleEntryHeight);
}

void MainWindow::CreateScrollingTextPage(HWND page) {
  text_label_ = Label(page, 16, 40);
  font_label_ = Label(page, 23, 288);
  size_label_ = Label(page, 23, 328);
  leading_label_ = Label(page, 199, 328);
  color_label_ = Label(page, 23, 366);
  // Created in the page's tab order, which is not the order of their places.
  scrolling_text_ = CreateControl(
      page, {WC_EDITW, WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                           ES_WANTRETURN,
             38, 59, 339, 206, control_id::kScrollingText});
  // Each colour is drawn as a swatch beside its name; the names stay the entries' texts,
  // so screen readers and UI automation read them.
  ControlArgs color_box = DropDown(control_id::kTextColor, 81, 362, 95);
  color_box.style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
  text_color_ = CreateControl(page, color_box);
  SendMessageW(text_color_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), kColorEntryHeight);
  SendMessageW(text_color_, CB_SETITEMHEIGHT, 0, kColorEntryHeight);
  scrolling_font_ = CreateControl(page, DropDown(control_id::kScrollingFont, 71, 285, 146));
  scrolling_size_ = CreateControl(page, DropDown(control_id::kScrollingSize, 71, 325, 54));
  scrolling_leading_ = CreateControl(page, DropDown(control_id::kScrollingLeading, 246, 325, 55));
  bold_ = CreateControl(page, Check(control_id::kBold, 240, 287, 57));
  italic_ = CreateControl(page, Check(control_id::kItalic, 303, 287, 57));
}

void MainWindow::CreateAlbumPage(HWND page) {
  image_files_label_ = Label(page, 16, 40);
  music_label_ = Label(page, 16, 241);
  transitions_label_ = Label(page, 16, 296);
  interval_label_ = Label(page, 210, 296);
  seconds_label_ = Label(page, 290, 317);
  album_pictures_ = CreateControl(
      page, {WC_LISTVIEWW,
             WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                 LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
             38, 59, 299, 166, control_id::kAlbumPictures});
  ListView_SetExtendedListViewStyle(album_pictures_, LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 275;
  SendMessageW(album_pictures_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  PickerButton(page, control_id::kAlbumAdd, 343, 59, VANTORELLE_FIRST_ALBUM_GLYPH);
  PickerButton(page, control_id::kAlbumDelete, 343, 96, VANTORELLE_FIRST_ALBUM_GLYPH + 1);
  PickerButton(page, control_id::kAlbumUp, 343, 135, VANTORELLE_FIRST_ALBUM_GLYPH + 2);
  PickerButton(page, control_id::kAlbumDown, 343, 171, VANTORELLE_FIRST_ALBUM_GLYPH + 3);
  album_music_ = CreateControl(page, Edit(control_id::kAlbumMusic, 38, 260, 299));
  PickerButton(page, control_id::kAlbumMusicPicker, 343, 257, VANTORELLE_PICKER_GLYPH);
  music_loop_ = CreateControl(page, Check(control_id::kMusicLoop, 38, 352, 147));
  photo_loop_ = CreateControl(page, Check(control_id::kPhotoLoop, 38, 375, 147));
  transitions_ = CreateControl(page, DropDown(control_id::kTransitions, 38, 315, 145));
  interval_ = CreateControl(page, Edit(control_id::kInterval, 232, 315, 36));
  interval_updown_ = CreateControl(
      page, {UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 268, 315, 16, 19,
             control_id::kIntervalUpDown});
  SendMessageW(interval_updown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(interval_), 0);
  SendMessageW(interval_updown_, UDM_SETRANGE32, 2, 20);
}

void MainWindow::CreateClockPage(HWND page) {
  clock_style_label_ = Label(page, 16, 40);
  clocks_ = CreateControl(page, {WC_LISTVIEWW,
                                 WS_TABSTOP | WS_BORDER | LVS_ICON | LVS_SINGLESEL |
                                     LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                                 23, 72, 330, 288, control_id::kClocks});
}

void MainWindow::CreateMediaPage(HWND page) {
  media_file_label_ = Label(page, 16, 88);
  media_file_ = CreateControl(page, Edit(control_id::kMediaFile, 38, 107, 299));
  PickerButton(page, control_id::kMediaFilePicker, 343, 107, VANTORELLE_PICKER_GLYPH);
}

void MainWindow::CreateWebPage(HWND page) {
  url_label_ = Label(page, 16, 88);
  url_ = CreateControl(page, Edit(control_id::kUrl, 38, 107, 299));
}
