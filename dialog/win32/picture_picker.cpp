#include "dialog/win32/picture_picker.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "dialog/presenter/picker_selection.h"
#include "dialog/win32/picture_picker_ids.h"
#include "dialog/win32/picture_preview.h"
#include "platform/win32/this_module.h"

namespace {

// A text that the open dialog gives through one of its CDM_ messages.
std::wstring DialogText(HWND dialog, UINT message) {
  std::vector<wchar_t> text(32768, L'\0');
  const LRESULT length = SendMessageW(dialog, message, static_cast<WPARAM>(text.size()),
                                      reinterpret_cast<LPARAM>(text.data()));
  return length > 0 ? std::wstring(text.data()) : std::wstring();
}

// The list of the shell view that shows the folder's entries.
HWND ShellViewList(HWND dialog) {
  HWND view = FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr);
  return view ? FindWindowExW(view, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
}

std::wstring ItemText(HWND list, int index) {
  wchar_t text[MAX_PATH] = L"";
  LVITEMW item{};
  item.pszText = text;
  item.cchTextMax = MAX_PATH;
  SendMessageW(list, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
  return text;
}

// The selected entry with the focus, or else the first selected one; -1 for none.
int FocusedSelection(HWND list) {
  const int focused = static_cast<int>(
      SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED | LVNI_SELECTED));
  if (focused >= 0) return focused;
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::wstring InFolder(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty() || name.empty()) return std::wstring();
  return folder.back() == L'\\' ? folder + name : folder + L'\\' + name;
}

// The path of the entry that has the focus; empty when none is selected. The list shows
// the entry; the file-name box gives its real name, which the list may show without its
// extension. A folder is not in the box, and keeps the name the list shows.
std::wstring FocusedPath(HWND dialog) {
  HWND list = ShellViewList(dialog);
  if (!list) return DialogText(dialog, CDM_GETFILEPATH);
  const int index = FocusedSelection(list);
  if (index < 0) return std::wstring();
  const std::wstring shown = ItemText(list, index);
  const std::wstring name = NameShownAs(shown, NamesInFileBox(DialogText(dialog, CDM_GETSPEC)));
  return InFolder(DialogText(dialog, CDM_GETFOLDERPATH), name.empty() ? shown : name);
}

PicturePreview* PreviewOf(HWND child) {
  return reinterpret_cast<PicturePreview*>(GetWindowLongPtrW(child, GWLP_USERDATA));
}

// The procedure of the template's dialog, a child of the open dialog, whose
// notifications it receives.
UINT_PTR CALLBACK PickerHook(HWND child, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* preview = reinterpret_cast<PicturePreview*>(reinterpret_cast<OPENFILENAMEW*>(lparam)->lCustData);
    SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(preview));
    preview->Attach(GetDlgItem(child, PICTURE_PICKER_PREVIEW));
    return TRUE;
  }
  PicturePreview* preview = PreviewOf(child);
  if (!preview) return 0;
  if (message == WM_NOTIFY) {
    const UINT code = reinterpret_cast<const NMHDR*>(lparam)->code;
    // Another folder drops the selection, and the list may not report that itself.
    if (code == CDN_SELCHANGE || code == CDN_FOLDERCHANGE)
      preview->Show(FocusedPath(GetParent(child)));
    return 0;
  }
  if (message == WM_DRAWITEM && wparam == PICTURE_PICKER_PREVIEW) {
    preview->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    return TRUE;
  }
  return 0;
}

}  // namespace

void AddPicturePreview(OPENFILENAMEW& dialog, PicturePreview& preview) {
  dialog.Flags |= OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
  dialog.hInstance = reinterpret_cast<HINSTANCE>(ThisModule());
  dialog.lpTemplateName = MAKEINTRESOURCEW(PICTURE_PICKER_TEMPLATE);
  dialog.lpfnHook = PickerHook;
  dialog.lCustData = reinterpret_cast<LPARAM>(&preview);
}
