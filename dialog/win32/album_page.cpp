/*
 * Builds the album page's controls and keeps them in step with the presenter. CreateControls lays
 * out the picture list with its four buttons and the music, transition, interval and loop
 * settings; ShowOwnTexts fills in the language's captions; ShowOwnValues and ShowOwnState push the
 * data's values, rebuilding the picture list only when it differs from the copy in shown_. The
 * other way, OnCommand, OnButton and OnNotify turn control events into presenter calls, and
 * OnAddPictures runs the picture picker and passes on the paths the system code page can spell.
 */
#include "dialog/win32/album_page.h"

#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog/win32/ansi_path.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/control_text.h"
#include "dialog/win32/list_view.h"
#include "platform/win32/wide_text.h"

namespace {

namespace id = control_id;

// Compares the selection, the icon extensions and each entry's caption, path and image index; any
// difference makes ShowOwnState rebuild the whole list.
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

// The shell's small icon of files with the extension; without it the entry keeps its
// place in the list with the system's plain one.
void AddExtensionIcon(HIMAGELIST icons, const std::string& extension) {
  SHFILEINFOW info{};
  const std::wstring name = WideFromBytes(extension, GetACP());
  // SHGFI_USEFILEATTRIBUTES lets the shell answer from the extension alone, with no file on disk.
  SHGetFileInfoW(name.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                 SHGFI_USEFILEATTRIBUTES | SHGFI_ICON | SHGFI_SMALLICON);
  // Each extension adds exactly one icon either way, so the image list's indices stay in line with
  // album.icons and each image_index still points at its own extension.
  if (!info.hIcon) {
    ImageList_AddIcon(icons, LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION)));
    return;
  }
  ImageList_AddIcon(icons, info.hIcon);
  DestroyIcon(info.hIcon);
}

// A combo box entry cannot be retitled, so it is deleted and inserted at the same index, keeping
// each index equal to its transition number.
void ReplaceEntry(HWND list, int index, const std::wstring& text) {
  SendMessageW(list, CB_DELETESTRING, index, 0);
  SendMessageW(list, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

void AlbumPageView::CreateControls() {
  pictures_label_ = Label(16, 40);
  music_label_ = Label(16, 241);
  transitions_label_ = Label(16, 296);
  interval_label_ = Label(210, 296);
  seconds_label_ = Label(290, 317);
  CreatePictureList();
  CreateSettings();
}

void AlbumPageView::CreatePictureList() {
  // LVS_SHAREIMAGELISTS keeps the list view from destroying icons_, which the page owns.
  pictures_ = Add({WC_LISTVIEWW,
                   WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                       LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                   38, 59, 299, 166, id::kAlbumPictures});
  ListView_SetExtendedListViewStyle(pictures_, LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 275;
  // A report view needs one column to show its items; LVS_NOCOLUMNHEADER hides its header.
  SendMessageW(pictures_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  PickerButton(id::kAlbumAdd, 343, 59, VANTORELLE_FIRST_ALBUM_GLYPH);
  PickerButton(id::kAlbumDelete, 343, 96, VANTORELLE_FIRST_ALBUM_GLYPH + 1);
  PickerButton(id::kAlbumUp, 343, 135, VANTORELLE_FIRST_ALBUM_GLYPH + 2);
  PickerButton(id::kAlbumDown, 343, 171, VANTORELLE_FIRST_ALBUM_GLYPH + 3);
  icons_.reset(ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4));
  ListView_SetImageList(pictures_, icons_.get(), LVSIL_SMALL);
}

void AlbumPageView::CreateSettings() {
  music_ = Add(Edit(id::kAlbumMusic, 38, 260, 299));
  PickerButton(id::kAlbumMusicPicker, 343, 257, VANTORELLE_PICKER_GLYPH);
  music_loop_ = Add(Check(id::kMusicLoop, 38, 352, 147));
  photo_loop_ = Add(Check(id::kPhotoLoop, 38, 375, 147));
  transitions_ = Add(DropDown(id::kTransitions, 38, 315, 145));
  // The transition list gets kTransitionCount empty entries now, so ShowOwnTexts can retitle each
  // by index and ShowOwnValues can select album.transition.
  for (int transition = 0; transition < kTransitionCount; ++transition)
    SendMessageW(transitions_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  interval_ = Add(Edit(id::kInterval, 232, 315, 36));
  interval_updown_ = Add({UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 268,
                          315, 16, 19, id::kIntervalUpDown});
  SendMessageW(interval_updown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(interval_), 0);
  // The spinner keeps the interval between 2 and 20 and, through UDS_SETBUDDYINT, writes its
  // position into interval_ as text.
  SendMessageW(interval_updown_, UDM_SETRANGE32, 2, 20);
}

void AlbumPageView::ShowOwnTexts(const MainWindowTexts& texts) {
  const std::pair<HWND, const std::string*> labels[] = {
      {pictures_label_, &texts.image_files},         {music_label_, &texts.background_music},
      {transitions_label_, &texts.transitions_label}, {interval_label_, &texts.interval},
      {seconds_label_, &texts.seconds}};
  for (const auto& [label, text] : labels) SetLabel(label, *text);
  for (int transition = 0; transition < kTransitionCount; ++transition)
    ReplaceEntry(transitions_, transition,
                 WideFromBytes(texts.transitions[transition], host().TextCodePage()));
  SetCaption(music_loop_, texts.music_loop);
  SetCaption(photo_loop_, texts.photo_loop);
}

void AlbumPageView::ShowOwnValues(const MainWindowData& data) {
  const AlbumPage& album = data.album;
  // The music path is held as system code page bytes, hence GetACP.
  SetText(music_, album.music, GetACP());
  SendMessageW(transitions_, CB_SETCURSEL, album.transition, 0);
  SendMessageW(interval_updown_, UDM_SETPOS32, 0, album.interval);
  SetCheck(music_loop_, album.music_loop);
  SetCheck(photo_loop_, album.photo_loop);
  ShowOwnState(data);
}

void AlbumPageView::ShowOwnState(const MainWindowData& data) {
  if (!SameEntries(shown_, data.album_list)) ShowPictures(data.album_list);
}

void AlbumPageView::ShowPictures(const AlbumList& album) {
  // Entries and icons are cleared together and the icons added first in album.icons order, so
  // every image_index refers to the freshly built image list.
  ListView_DeleteAllItems(pictures_);
  ImageList_RemoveAll(icons_.get());
  for (const std::string& extension : album.icons) AddExtensionIcon(icons_.get(), extension);
  for (std::size_t i = 0; i < album.entries.size(); ++i)
    InsertListViewEntry(pictures_, static_cast<int>(i),
                        WideFromBytes(album.entries[i].caption, GetACP()),
                        album.entries[i].image_index);
  SelectListViewEntry(pictures_, album.selected);
  // This copy is what SameEntries compares against on the next ShowOwnState.
  shown_ = album;
}

void AlbumPageView::OnCommand(int id, int code, HWND control) {
  // A check box's BN_CLICKED falls through, since OnButton returns false for its id, and reaches
  // the switch below.
  if (code == BN_CLICKED && OnButton(id)) return;
  switch (id) {
    case id::kMusicLoop: return presenter().CheckChanged(CheckBox::kMusicLoop, IsChecked(control));
    case id::kPhotoLoop: return presenter().CheckChanged(CheckBox::kPhotoLoop, IsChecked(control));
  }
  if (id == id::kAlbumMusic && code == EN_CHANGE) OnPathTyped(TextBox::kAlbumMusic, control);
  // The interval box's raw text goes to the presenter as typed.
  if (id == id::kInterval && code == EN_CHANGE) presenter().IntervalTyped(TextOf(control));
  if (id == id::kTransitions && code == CBN_SELCHANGE)
    presenter().EntryChosen(ChoiceList::kTransition,
                            static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
}

bool AlbumPageView::OnButton(int id) {
  switch (id) {
    case id::kAlbumAdd: OnAddPictures(); return true;
    case id::kAlbumDelete: presenter().DeletePictureClicked(); return true;
    case id::kAlbumUp: presenter().MovePictureUpClicked(); return true;
    case id::kAlbumDown: presenter().MovePictureDownClicked(); return true;
    case id::kAlbumMusicPicker:
      // The lambda lets OnPicker read the current music path from the data it is given.
      OnPicker(FilePicker::kAlbumMusic, music_,
               [](const MainWindowData& data) -> const std::string& { return data.album.music; });
      return true;
  }
  return false;
}

bool AlbumPageView::OnNotify(const NMHDR& header) {
  // Only selection changes in the picture list are taken; other notifications return false.
  if (!IsSelectionChange(header, id::kAlbumPictures)) return false;
  presenter().AlbumPictureSelected(SelectedListViewEntry(pictures_));
  return true;
}

void AlbumPageView::OnAddPictures() {
  const unsigned code_page = host().TextCodePage();
  // The filter and the no-preview text are language texts, so they use the language's code page.
  const std::wstring filter =
      WideFromBytes(presenter().PickerFilter(FilePicker::kAlbumPictures), code_page);
  const std::wstring no_preview = WideFromBytes(presenter().data().texts.preview_none, code_page);
  std::vector<std::string> paths;
  bool refused = false;
  for (const std::wstring& picked :
       host().file_dialogs().PickPictures(host().window(), filter, no_preview, host().font())) {
    // Each picked path becomes system code page bytes or its short form; a path with neither is
    // dropped and only noted as refused.
    const std::optional<std::string> path = SpelledPath(picked, GetACP());
    if (path) paths.push_back(*path);
    refused = refused || !path;
  }
  // The spellable paths are added even when some were refused, and the refusal is reported after
  // them; a pick with no files still calls PicturesPicked with an empty list.
  presenter().PicturesPicked(paths);
  if (refused) presenter().UnspellablePathPicked();
}
