/*
 * Lays out the pages that consist of a labelled path box and a picker button. A FilePageRow gives
 * each page its position, control ids, presenter keys, label text and where its file lives in the
 * data. The Flash movie and MP3 pages extend that page: they call the base methods first, then add
 * an embed check box or an owner-drawn list of player-style previews. Commands they don't handle
 * fall through to the base page.
 */
#include "dialog/win32/file_page.h"

#include <commctrl.h>

#include "dialog/win32/artwork.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/control_text.h"
#include "dialog/win32/owner_drawn_entry.h"

namespace id = control_id;

// Fields in order: label top, box id, picker id, the presenter's text box, the picker kind, the
// label's member in the texts, and a reader of the file in the data.
const FilePageRow kFlashMovieRow{
    88, id::kFlashFile, id::kFlashFilePicker, TextBox::kFlashFile, FilePicker::kFlashMovie,
    &MainWindowTexts::flash_file,
    [](const MainWindowData& data) -> const std::string& { return data.flash.file; }};
const FilePageRow kFlvPlayerRow{
    88, id::kFlvFile, id::kFlvFilePicker, TextBox::kFlvFile, FilePicker::kFlvVideo,
    &MainWindowTexts::flv_file,
    [](const MainWindowData& data) -> const std::string& { return data.flv.file; }};
// The MP3 row starts at 40 rather than 88, which leaves room for the style list below it.
const FilePageRow kMp3PlayerRow{
    40, id::kMp3File, id::kMp3FilePicker, TextBox::kMp3File, FilePicker::kMp3Sound,
    &MainWindowTexts::mp3_file,
    [](const MainWindowData& data) -> const std::string& { return data.mp3.file; }};
const FilePageRow kMediaPlayerRow{
    88, id::kMediaFile, id::kMediaFilePicker, TextBox::kMediaFile, FilePicker::kMediaFile,
    &MainWindowTexts::media_file,
    [](const MainWindowData& data) -> const std::string& { return data.media.file; }};

// ---------------------------------------------------------------- the file page

void FilePageView::CreateControls() {
  // The box and picker sit 19 pixels below the label's top; for example, 88 puts them at 107.
  const int box_top = row_.label_top + 19;
  label_ = Label(16, row_.label_top);
  box_ = Add(Edit(row_.box_id, 38, box_top, 299));
  PickerButton(row_.picker_id, 343, box_top, VANTORELLE_PICKER_GLYPH);
}

void FilePageView::ShowOwnTexts(const MainWindowTexts& texts) { SetLabel(label_, texts.*row_.label); }

void FilePageView::ShowOwnValues(const MainWindowData& data) {
  // Shown in the system code page, the one PathTextOf uses when the box is read back.
  SetText(box_, row_.file(data), GetACP());
}

void FilePageView::ShowOwnState(const MainWindowData& data) {
  // Only the page whose box the data marks as focused takes the focus, and its whole text is
  // selected so that typing replaces it.
  if (data.focused_box != row_.box) return;
  SetFocus(box_);
  SendMessageW(box_, EM_SETSEL, 0, -1);
}

void FilePageView::OnCommand(int id, int code, HWND control) {
  if (id == row_.box_id && code == EN_CHANGE) OnPathTyped(row_.box, control);
  if (id == row_.picker_id && code == BN_CLICKED) OnPicker(row_.picker, box_, row_.file);
}

// ---------------------------------------------------------------- the Flash movie's

void FlashMoviePageView::CreateControls() {
  FilePageView::CreateControls();
  // The check box sits at 152, below a row whose box is at 107.
  embed_ = Add(Check(id::kFlashEmbed, 38, 152, 267));
}

void FlashMoviePageView::ShowOwnTexts(const MainWindowTexts& texts) {
  FilePageView::ShowOwnTexts(texts);
  SetCaption(embed_, texts.flash_embed);
}

void FlashMoviePageView::ShowOwnValues(const MainWindowData& data) {
  FilePageView::ShowOwnValues(data);
  SetCheck(embed_, data.flash.embed);
}

void FlashMoviePageView::OnCommand(int id, int code, HWND control) {
  // Any notification from the embed box goes to the presenter with its current state, and the
  // early return keeps the base page from seeing it.
  if (id == id::kFlashEmbed) return presenter().CheckChanged(CheckBox::kFlashEmbed, IsChecked(control));
  FilePageView::OnCommand(id, code, control);
}

// ---------------------------------------------------------------- the MP3 player's

namespace {

constexpr int kPlayerStyleEntryHeight = 60;

}  // namespace

void Mp3PlayerPageView::CreateControls() {
  FilePageView::CreateControls();
  // The style list's label at 96 falls below this page's file row, which starts at 40.
  styles_label_ = Label(16, 96);
  styles_ = Add({WC_LISTBOXW,
                 WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                     LBS_NOINTEGRALHEIGHT,
                 38, 115, 235, 254, id::kPlayerStyle});
  // Each entry is 60 pixels high, which holds the 40-pixel-high preview.
  SendMessageW(styles_, LB_SETITEMHEIGHT, 0, kPlayerStyleEntryHeight);
  // The entries carry no text and exist only to be drawn, so entry n is style n.
  for (int style = 0; style < kPlayerStyleCount; ++style)
    SendMessageW(styles_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  // The previews follow in style order, so image n is style n's preview.
  previews_.reset(LoadArtworkImageList(VANTORELLE_FIRST_PLAYER_PREVIEW, kPlayerStyleCount, 160, 40));
}

void Mp3PlayerPageView::ShowOwnTexts(const MainWindowTexts& texts) {
  FilePageView::ShowOwnTexts(texts);
  SetLabel(styles_label_, texts.player_style);
}

void Mp3PlayerPageView::ShowOwnValues(const MainWindowData& data) {
  FilePageView::ShowOwnValues(data);
  // LB_SETCURSEL sends no LBN_SELCHANGE, so showing the data does not echo back to the presenter.
  SendMessageW(styles_, LB_SETCURSEL, data.mp3.selected_style, 0);
}

void Mp3PlayerPageView::OnCommand(int id, int code, HWND control) {
  if (id == id::kPlayerStyle && code == LBN_SELCHANGE)
    return presenter().EntryChosen(ChoiceList::kPlayerStyle,
                                   static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0)));
  FilePageView::OnCommand(id, code, control);
}

void Mp3PlayerPageView::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // An itemID of -1 marks a draw with no entry, such as the focus of an empty list, so nothing is
  // drawn.
  if (item.itemID == static_cast<UINT>(-1) || item.CtlID != id::kPlayerStyle) return;
  const int height = static_cast<int>(item.rcItem.bottom - item.rcItem.top);
  const EntryLook look{{190, height / 2 - 6}, 20, 40};
  DrawOwnerDrawnEntry(item, look, L"", previews_.get());
}
