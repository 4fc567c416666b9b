#include "dialog/win32/main_window.h"

#include <commctrl.h>

#include <exception>
#include <optional>

#include "dialog/win32/ansi_path.h"
#include "dialog/win32/artwork.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/named_colors.h"
#include "dialog/win32/owner_drawn_entry.h"
#include "dialog/presenter/hint_placement.h"
#include "common/language_reader.h"
#include "platform/win32/wide_text.h"

namespace {

// Posted once the window is active, so the activation steps (which may ask a question)
// run from the message loop rather than inside the system's activation.
constexpr UINT kActivatedMessage = WM_APP + 1;

// The page list's hint is looked at again every half second, so it follows the pointer
// from entry to entry and goes once the pointer leaves the list.
constexpr UINT_PTR kHintTimer = 1;
constexpr UINT kHintRefreshMilliseconds = 500;

uint32_t SystemColor(int index) { return GetSysColor(index); }

bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

int SelectedListViewEntry(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                       LVNI_SELECTED));
}

void ShowError(HWND owner, const std::exception& error) {
  MessageBoxW(owner, WideFromBytes(error.what(), CP_ACP).c_str(), L"Vantorelle",
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

const EntryLook kPageEntryLook{{42, 18}, 7, 32};

}  // namespace

MainWindow::MainWindow(MainWindowPresenter& presenter) : presenter_(presenter) {}

// The window goes before its classes (members go in reverse order of declaration).
MainWindow::~MainWindow() { window_.reset(); }

unsigned MainWindow::LanguageCodePageNow() const {
  return CodePageForCharSet(presenter_.data().font.charset, GetACP());
}

unsigned MainWindow::TextCodePage() const { return LanguageCodePageNow(); }

// ---------------------------------------------------------------- window procedures

LRESULT CALLBACK MainWindow::MainProcedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_.reset(window);
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_.release();
    return DefWindowProcW(window, message, wparam, lparam);
  }
  // Nothing may unwind through the system's frames: an error is shown, and the window
  // stays as it was.
  try {
    return self->OnMessage(message, wparam, lparam);
  } catch (const std::exception& error) {
    ShowError(window, error);
    return 0;
  }
}

// A page only holds its controls: what they report goes to the main window.
LRESULT CALLBACK MainWindow::PageProcedure(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
      return SendMessageW(GetParent(page), message, wparam, lparam);
    default:
      return DefWindowProcW(page, message, wparam, lparam);
  }
}

LRESULT CALLBACK MainWindow::PageListProcedure(HWND list, UINT message, WPARAM wparam,
                                               LPARAM lparam, UINT_PTR, DWORD_PTR self) {
  if (message == WM_MOUSEMOVE) reinterpret_cast<MainWindow*>(self)->RefreshHint();
  if (message == WM_NCDESTROY) RemoveWindowSubclass(list, PageListProcedure, 0);
  return DefSubclassProc(list, message, wparam, lparam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = window_.get();
  switch (message) {
    case WM_COMMAND:
      if (lparam) OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_NOTIFY:
      OnNotify(*reinterpret_cast<const NMHDR*>(lparam));
      return 0;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) PostMessageW(window, kActivatedMessage, 0, 0);
      return DefWindowProcW(window, message, wparam, lparam);
    case kActivatedMessage:
      OnActivated();
      return 0;
    case WM_TIMER:
      if (wparam == kHintTimer) RefreshHint();
      return 0;
    case WM_CLOSE:
      presenter_.CloseBoxClicked();
      ShowState();
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

// ---------------------------------------------------------------- the window's life

void MainWindow::FillFixedLists() {
  for (int page = 0; page < kPageCount; ++page)
    SendMessageW(page_list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  for (int style = 0; style < kPlayerStyleCount; ++style)
    SendMessageW(player_style_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  for (int value = 1; value <= kSizeChoiceCount; ++value) {
    const std::wstring text = std::to_wstring(value);
    SendMessageW(scrolling_size_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(scrolling_leading_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  for (int transition = 0; transition < kTransitionCount; ++transition)
    SendMessageW(transitions_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  for (const NamedColor& color : NamedColors())
    SendMessageW(text_color_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(color.name));

  album_icons_.reset(ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4));
  ListView_SetImageList(album_pictures_, album_icons_.get(), LVSIL_SMALL);

  // The page list shows its icons at once; the previews wait for their pages, in lists
  // of their size from the start, so that the lists' layouts are final.
  page_icons_.reset(LoadArtworkImageList(VANTORELLE_FIRST_PAGE_ICON, kPageCount, 32, 32));
  player_previews_.reset(EmptyImageList(kPlayerStyleCount, 160, 40));
  clock_images_.reset(EmptyImageList(kClockCount, 50, 50));
  ListView_SetImageList(clocks_, clock_images_.get(), LVSIL_NORMAL);
  for (int clock = 0; clock < kClockCount; ++clock) {
    std::wstring caption = std::to_wstring(clock + 1);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = clock;
    item.pszText = caption.data();
    item.iImage = clock;
    SendMessageW(clocks_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
}

void MainWindow::EnsurePagePictures(int page) {
  if (page_pictures_made_.at(page)) return;
  page_pictures_made_[page] = true;
  for (const auto& [button, glyph] : pending_glyphs_[page]) shown_icons_.ShowGlyph(button, glyph);
  pending_glyphs_[page].clear();
  if (page == static_cast<int>(Page::kMp3Player))
    AddArtworkIcons(player_previews_.get(), VANTORELLE_FIRST_PLAYER_PREVIEW, kPlayerStyleCount);
  if (page == static_cast<int>(Page::kClocks))
    AddArtworkIcons(clock_images_.get(), VANTORELLE_FIRST_CLOCK_PREVIEW, kClockCount);
}

void MainWindow::Open() {
  presenter_.Open();
  if (presenter_.data().closing) return ShowState();
  ShowEverything();
  ShowWindow(window_.get(), SW_SHOW);
  SetForegroundWindow(window_.get());
  UpdateWindow(window_.get());
}

void MainWindow::OnActivated() {
  if (presenter_.data().activated) return;
  presenter_.Activate();
  if (presenter_.data().closing) return ShowState();
  ShowEverything();
}

void MainWindow::CloseForQuit() {
  presenter_.CancelClicked();
  ShowState();
  if (IsOpen()) DestroyWindow(window_.get());
}

bool MainWindow::HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) return false;
  HWND window = window_.get();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  // An open drop-down list takes its own Enter and Escape.
  HWND combo = GetParent(message.hwnd);
  for (HWND candidate : {message.hwnd, combo})
    if (SendMessageW(candidate, CB_GETDROPPEDSTATE, 0, 0)) return false;
  const DialogKey key = message.wParam == VK_RETURN ? DialogKey::kEnter : DialogKey::kEscape;
  const bool handled = presenter_.KeyPressed(key, message.hwnd == scrolling_text_);
  ShowState();
  return handled;
}

// ---------------------------------------------------------------- what the user did

void MainWindow::OnCommand(int id, int code, HWND control) {
  if (updating_ || presenter_.data().closing) return;
  namespace id_ = control_id;
  switch (id) {
    case id_::kPageList:
      if (code == LBN_SELCHANGE)
        presenter_.PageChosen(static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0)));
      break;
    case id_::kPlayerStyle:
      if (code == LBN_SELCHANGE)
        presenter_.EntryChosen(ChoiceList::kPlayerStyle,
                               static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0)));
      break;
    case id_::kAbout: if (code == BN_CLICKED) OnAboutButton(); break;
    case id_::kLanguage: if (code == BN_CLICKED) OnLanguageButton(); break;
    case id_::kOk: if (code == BN_CLICKED) presenter_.OkClicked(); break;
    case id_::kCancel: if (code == BN_CLICKED) presenter_.CancelClicked(); break;
    case id_::kFlashFilePicker: if (code == BN_CLICKED) OnPicker(FilePicker::kFlashMovie); break;
    case id_::kFlvFilePicker: if (code == BN_CLICKED) OnPicker(FilePicker::kFlvVideo); break;
    case id_::kMp3FilePicker: if (code == BN_CLICKED) OnPicker(FilePicker::kMp3Sound); break;
    case id_::kAlbumMusicPicker: if (code == BN_CLICKED) OnPicker(FilePicker::kAlbumMusic); break;
    case id_::kMediaFilePicker: if (code == BN_CLICKED) OnPicker(FilePicker::kMediaFile); break;
    case id_::kAlbumAdd: if (code == BN_CLICKED) OnAddPictures(); break;
    case id_::kAlbumDelete: if (code == BN_CLICKED) presenter_.DeletePictureClicked(); break;
    case id_::kAlbumUp: if (code == BN_CLICKED) presenter_.MovePictureUpClicked(); break;
    case id_::kAlbumDown: if (code == BN_CLICKED) presenter_.MovePictureDownClicked(); break;
    case id_::kFlashEmbed: presenter_.CheckChanged(CheckBox::kFlashEmbed, IsChecked(control)); break;
    case id_::kBold: presenter_.CheckChanged(CheckBox::kBold, IsChecked(control)); break;
    case id_::kItalic: presenter_.CheckChanged(CheckBox::kItalic, IsChecked(control)); break;
    case id_::kMusicLoop: presenter_.CheckChanged(CheckBox::kMusicLoop, IsChecked(control)); break;
    case id_::kPhotoLoop: presenter_.CheckChanged(CheckBox::kPhotoLoop, IsChecked(control)); break;
    default:
      if (code == EN_CHANGE) OnTextChanged(id, control);
      if (code == CBN_SELCHANGE) OnComboChanged(id, control);
      break;
  }
  ShowState();
}

void MainWindow::OnTextChanged(int id, HWND control) {
  namespace id_ = control_id;
  switch (id) {
    case id_::kFlashFile: return OnPathTyped(TextBox::kFlashFile, control);
    case id_::kFlvFile: return OnPathTyped(TextBox::kFlvFile, control);
    case id_::kMp3File: return OnPathTyped(TextBox::kMp3File, control);
    case id_::kAlbumMusic: return OnPathTyped(TextBox::kAlbumMusic, control);
    case id_::kMediaFile: return OnPathTyped(TextBox::kMediaFile, control);
    // The text file is UTF-8: the box's characters go there whatever the code page.
    case id_::kScrollingText:
      return presenter_.TextChanged(TextBox::kScrollingText,
                                    BytesFromWide(WideTextOf(control), CP_UTF8));
    case id_::kUrl: return presenter_.TextChanged(TextBox::kUrl, TextOf(control));
    case id_::kInterval: return presenter_.IntervalTyped(TextOf(control));
  }
}

// The box keeps what was typed; the presenter gets the path as the code page spells it.
void MainWindow::OnPathTyped(TextBox box, HWND control) {
  const std::wstring typed = WideTextOf(control);
  if (const std::optional<std::string> path = SpelledPath(typed, GetACP()))
    presenter_.TextChanged(box, *path);
  else
    presenter_.UnspellablePathTyped(box, BytesFromWide(typed, GetACP()));
}

void MainWindow::OnComboChanged(int id, HWND control) {
  const int index = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
  namespace id_ = control_id;
  switch (id) {
    case id_::kScrollingFont: return presenter_.EntryChosen(ChoiceList::kFont, index);
    case id_::kScrollingSize: return presenter_.EntryChosen(ChoiceList::kFontSize, index);
    case id_::kScrollingLeading: return presenter_.EntryChosen(ChoiceList::kLeading, index);
    case id_::kTransitions: return presenter_.EntryChosen(ChoiceList::kTransition, index);
    case id_::kTextColor:
      if (index >= 0 && index < static_cast<int>(NamedColors().size()))
        presenter_.ColorChosen(ResolvedColor(NamedColors()[index], SystemColor));
      return;
  }
}

void MainWindow::OnNotify(const NMHDR& header) {
  if (updating_ || presenter_.data().closing) return;
  if (header.code != LVN_ITEMCHANGED) return;
  const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
  if (!(change.uChanged & LVIF_STATE)) return;
  if (header.idFrom == control_id::kClocks)
    presenter_.EntryChosen(ChoiceList::kClock, SelectedListViewEntry(clocks_));
  else if (header.idFrom == control_id::kAlbumPictures)
    presenter_.AlbumPictureSelected(SelectedListViewEntry(album_pictures_));
  else
    return;
  ShowState();
}

void MainWindow::OnPicker(FilePicker picker) {
  const std::wstring filter = WideFromBytes(presenter_.PickerFilter(picker), LanguageCodePageNow());
  const std::wstring picked = file_dialogs_.PickFile(window_.get(), filter);
  if (picked.empty()) return;
  const std::optional<std::string> path = SpelledPath(picked, GetACP());
  if (!path) return presenter_.UnspellablePathPicked();
  presenter_.FilePicked(picker, *path);
  if (!presenter_.data().closing) ShowPicked();
}

void MainWindow::OnAddPictures() {
  const std::wstring filter =
      WideFromBytes(presenter_.PickerFilter(FilePicker::kAlbumPictures), LanguageCodePageNow());
  std::vector<std::string> paths;
  bool refused = false;
  const std::wstring no_preview =
      WideFromBytes(presenter_.data().texts.preview_none, LanguageCodePageNow());
  for (const std::wstring& picked :
       file_dialogs_.PickPictures(window_.get(), filter, no_preview, static_cast<HFONT>(font_.get()))) {
    const std::optional<std::string> path = SpelledPath(picked, GetACP());
    if (path) paths.push_back(*path);
    refused = refused || !path;
  }
  presenter_.PicturesPicked(paths);
  if (refused) presenter_.UnspellablePathPicked();
}

// The hint shows the text of the page-list entry under the pointer, just below it.
void MainWindow::RefreshHint() {
  POINT pointer{};
  GetCursorPos(&pointer);
  POINT in_list = pointer;
  ScreenToClient(page_list_, &in_list);
  RECT list{};
  GetClientRect(page_list_, &list);
  const int entry =
      PtInRect(&list, in_list) && IsWindowVisible(window_.get())
          ? PageEntryAt(in_list.y, static_cast<int>(SendMessageW(page_list_, LB_GETTOPINDEX, 0, 0)),
                        kPageCount, static_cast<int>(SendMessageW(page_list_, LB_GETITEMHEIGHT, 0, 0)))
          : -1;
  if (entry < 0 || presenter_.data().closing) {
    hint_.Hide();
    KillTimer(window_.get(), kHintTimer);
    return;
  }
  const std::string& text = presenter_.data().texts.page_entries.at(entry);
  hint_.Show(WideFromBytes(text, LanguageCodePageNow()),
             {pointer.x, pointer.y + GetSystemMetrics(SM_CYCURSOR) * 3 / 4});
  SetTimer(window_.get(), kHintTimer, kHintRefreshMilliseconds, nullptr);
}

void MainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  if (item.CtlID == control_id::kPageList) {
    const std::string& text = presenter_.data().texts.page_entries.at(item.itemID);
    DrawOwnerDrawnEntry(item, kPageEntryLook, WideFromBytes(text, LanguageCodePageNow()),
                        page_icons_.get());
  } else if (item.CtlID == control_id::kPlayerStyle) {
    const int height = static_cast<int>(item.rcItem.bottom - item.rcItem.top);
    const EntryLook look{{190, height / 2 - 6}, 20, 40};
    DrawOwnerDrawnEntry(item, look, L"", player_previews_.get());
  } else if (item.CtlID == control_id::kTextColor &&
             item.itemID < static_cast<UINT>(NamedColors().size())) {
    DrawColorEntry(item, NamedColors()[item.itemID]);
  }
}
