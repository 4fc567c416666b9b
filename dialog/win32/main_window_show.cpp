// What the presenter holds, shown in the controls. Controls that are set here report
// the change as the user's would; those echoes are ignored while `updating_` is set.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include "dialog/win32/ansi_path.h"
#include "dialog/win32/main_window.h"
#include "dialog/win32/named_colors.h"
#include "dialog/win32/window_font.h"
#include "platform/win32/wide_text.h"

namespace {

class UpdatingControls {
 public:
  explicit UpdatingControls(bool& flag) : flag_(flag), outer_(flag) { flag_ = true; }
  ~UpdatingControls() { flag_ = outer_; }
  UpdatingControls(const UpdatingControls&) = delete;
  UpdatingControls& operator=(const UpdatingControls&) = delete;

 private:
  bool& flag_;
  bool outer_;
};

bool SameEntries(const AlbumList& a, const AlbumList& b) {
  if (a.selected != b.selected || a.icons != b.icons || a.entries.size() != b.entries.size())
    return false;
  for (std::size_t i = 0; i < a.entries.size(); ++i) {
    const AlbumEntry& x = a.entries[i];
    const AlbumEntry& y = b.entries[i];
    if (x.caption != y.caption || x.path != y.path || x.image_index != y.image_index) return false;
  }
  return true;
}

void SetCheck(HWND box, bool checked) {
  SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void SelectListViewEntry(HWND list, int index) {
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (index >= 0) {
    ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, index, FALSE);
  }
}

void ReplaceEntry(HWND list, UINT remove, UINT insert, int index, const std::wstring& text) {
  SendMessageW(list, remove, index, 0);
  SendMessageW(list, insert, index, reinterpret_cast<LPARAM>(text.c_str()));
}

BOOL CALLBACK SetFontOnChild(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

}  // namespace

std::wstring MainWindow::WideTextOf(HWND control) const {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(control, text.data(), length + 1));
  return text;
}

std::string MainWindow::TextOf(HWND control) const {
  return BytesFromWide(WideTextOf(control), GetACP());
}

std::string MainWindow::PathTextOf(HWND control) const {
  const std::wstring text = WideTextOf(control);
  return SpelledPath(text, GetACP()).value_or(BytesFromWide(text, GetACP()));
}

void MainWindow::SetText(HWND control, const std::string& text, unsigned code_page) {
  SetWindowTextW(control, WideFromBytes(text, code_page).c_str());
}

// A label is as wide as its text, so it never covers the control beside it.
void MainWindow::SetLabel(HWND label, const std::string& text) {
  const std::wstring wide = WideFromBytes(text, LanguageCodePageNow());
  SetWindowTextW(label, wide.c_str());
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, font_.get());
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, size.cx + 1, size.cy < 13 ? 13 : size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ShowEverything() {
  {
    UpdatingControls updating(updating_);
    ShowFont();
    ShowTexts();
    ShowValues();
  }
  ShowState();
}

void MainWindow::ShowFont() {
  unique_gdi_object created(CreateWindowFont(presenter_.data().font));
  if (!created) return;  // the controls keep the font they have
  EnumChildWindows(window_.get(), SetFontOnChild, reinterpret_cast<LPARAM>(created.get()));
  font_ = std::move(created);
}

void MainWindow::ShowTexts() {
  const MainWindowTexts& texts = presenter_.data().texts;
  const unsigned code_page = LanguageCodePageNow();
  // A heading may grow as far as the line beneath it.
  constexpr int kRoomAboveTheLine = 19;
  for (int page = 0; page < kPageCount; ++page) {
    ReplaceEntry(page_list_, LB_DELETESTRING, LB_INSERTSTRING, page,
                 WideFromBytes(texts.page_entries[page], code_page));
    SetText(headings_[page], texts.headings[page], code_page);
    FitLabelHeight(headings_[page], static_cast<HFONT>(font_.get()), kRoomAboveTheLine);
  }
  for (int transition = 0; transition < kTransitionCount; ++transition)
    ReplaceEntry(transitions_, CB_DELETESTRING, CB_INSERTSTRING, transition,
                 WideFromBytes(texts.transitions[transition], code_page));
  const std::pair<HWND, const std::string*> labels[] = {
      {flash_file_label_, &texts.flash_file},    {flv_file_label_, &texts.flv_file},
      {mp3_file_label_, &texts.mp3_file},        {player_style_label_, &texts.player_style},
      {text_label_, &texts.scrolling_text},      {font_label_, &texts.scrolling_font},
      {size_label_, &texts.scrolling_size},      {leading_label_, &texts.scrolling_leading},
      {color_label_, &texts.text_color},         {image_files_label_, &texts.image_files},
      {music_label_, &texts.background_music},   {transitions_label_, &texts.transitions_label},
      {interval_label_, &texts.interval},        {seconds_label_, &texts.seconds},
      {clock_style_label_, &texts.clock_style},  {media_file_label_, &texts.media_file},
      {url_label_, &texts.url}};
  for (const auto& [label, text] : labels) SetLabel(label, *text);
  const std::pair<HWND, const std::string*> captions[] = {
      {flash_embed_, &texts.flash_embed}, {bold_, &texts.bold},
      {italic_, &texts.italic},           {music_loop_, &texts.music_loop},
      {photo_loop_, &texts.photo_loop},   {about_, &texts.about},
      {language_, &texts.language},       {ok_, &texts.ok},
      {cancel_, &texts.cancel}};
  for (const auto& [control, text] : captions) SetText(control, *text, code_page);
}

void MainWindow::ShowValues() {
  const MainWindowData& data = presenter_.data();
  const unsigned code_page = GetACP();
  SetText(flash_file_, data.flash.file, code_page);
  SetCheck(flash_embed_, data.flash.embed);
  SetText(flv_file_, data.flv.file, code_page);
  SetText(mp3_file_, data.mp3.file, code_page);
  SendMessageW(player_style_, LB_SETCURSEL, data.mp3.selected_style, 0);

  SetText(scrolling_text_, data.text.text,
          data.text.text_code_page ? data.text.text_code_page : code_page);
  SendMessageW(scrolling_font_, CB_RESETCONTENT, 0, 0);
  int font_index = -1;
  for (std::size_t i = 0; i < data.fonts.size(); ++i) {
    const std::wstring name = WideFromBytes(data.fonts[i], code_page);
    SendMessageW(scrolling_font_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (data.fonts[i] == data.text.font && font_index < 0) font_index = static_cast<int>(i);
  }
  SendMessageW(scrolling_font_, CB_SETCURSEL, font_index, 0);
  SetCheck(bold_, data.text.bold);
  SetCheck(italic_, data.text.italic);
  SendMessageW(scrolling_size_, CB_SETCURSEL, data.text.size - 1, 0);
  SendMessageW(scrolling_leading_, CB_SETCURSEL, data.text.leading - 1, 0);
  int color_index = WhiteColorIndex();
  for (std::size_t i = 0; i < NamedColors().size(); ++i)
    if (!NamedColors()[i].is_system_color && NamedColors()[i].value == data.text.color)
      color_index = static_cast<int>(i);
  SendMessageW(text_color_, CB_SETCURSEL, color_index, 0);

  SetText(album_music_, data.album.music, code_page);
  SendMessageW(transitions_, CB_SETCURSEL, data.album.transition, 0);
  SendMessageW(interval_updown_, UDM_SETPOS32, 0, data.album.interval);
  SetCheck(music_loop_, data.album.music_loop);
  SetCheck(photo_loop_, data.album.photo_loop);
  SelectListViewEntry(clocks_, data.clock.selected_clock);
  SetText(media_file_, data.media.file, code_page);
  SetText(url_, data.web.url, code_page);
}

// The state that follows each action: the window's end, the page, the OK button, the
// album list. Text boxes are the user's: only a picker writes into them (ShowPicked).
void MainWindow::ShowState() {
  const MainWindowData& data = presenter_.data();
  if (data.closing) {
    if (!closed_ && IsOpen()) {
      closed_ = true;
      DestroyWindow(window_.get());
      // The close may come from a message another thread sent, which GetMessage handles
      // without returning: a posted message wakes the dialog's loop to see the end.
      PostMessageW(nullptr, WM_NULL, 0, 0);
    }
    return;
  }
  UpdatingControls updating(updating_);
  const int page = static_cast<int>(data.page);
  if (SendMessageW(page_list_, LB_GETCURSEL, 0, 0) != page)
    SendMessageW(page_list_, LB_SETCURSEL, page, 0);
  EnsurePagePictures(page);
  for (int index = 0; index < kPageCount; ++index)
    ShowWindow(pages_[index], index == page ? SW_SHOWNA : SW_HIDE);
  EnableWindow(ok_, data.ok_enabled);
  if (!SameEntries(shown_album_, data.album_list)) ShowAlbumList();
}

// The box that a confirmed picker filled. An edit reports its change while the change is
// still under way, so boxes are never rewritten from the data on every action.
void MainWindow::ShowPicked() {
  const MainWindowData& data = presenter_.data();
  const std::pair<HWND, const std::string*> picked[] = {
      {flash_file_, &data.flash.file}, {flv_file_, &data.flv.file},
      {mp3_file_, &data.mp3.file},     {album_music_, &data.album.music},
      {media_file_, &data.media.file}};
  UpdatingControls updating(updating_);
  for (const auto& [box, text] : picked)
    if (PathTextOf(box) != *text) SetText(box, *text, GetACP());
}

void MainWindow::ShowAlbumList() {
  const AlbumList& album = presenter_.data().album_list;
  ListView_DeleteAllItems(album_pictures_);
  ImageList_RemoveAll(album_icons_.get());
  for (const std::string& extension : album.icons) {
    SHFILEINFOW info{};
    const std::wstring name = WideFromBytes(extension, GetACP());
    SHGetFileInfoW(name.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                   SHGFI_USEFILEATTRIBUTES | SHGFI_ICON | SHGFI_SMALLICON);
    // Without the shell's icon the entry keeps its place in the list with an empty one.
    if (info.hIcon) {
      ImageList_AddIcon(album_icons_.get(), info.hIcon);
      DestroyIcon(info.hIcon);
    } else {
      ImageList_AddIcon(album_icons_.get(), LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION)));
    }
  }
  for (std::size_t i = 0; i < album.entries.size(); ++i) {
    std::wstring caption = WideFromBytes(album.entries[i].caption, GetACP());
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = static_cast<int>(i);
    item.pszText = caption.data();
    item.iImage = album.entries[i].image_index;
    SendMessageW(album_pictures_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  SelectListViewEntry(album_pictures_, album.selected);
  shown_album_ = album;
}
