/*
 * Wraps list-view messages that insert, select and query entries by index.
 */
#include "dialog/win32/list_view.h"

// text is taken by value because pszText needs a writable buffer, and the copy supplies one.
void InsertListViewEntry(HWND list, int index, std::wstring text, int image) {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.pszText = text.data();
  item.iImage = image;
  SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void SelectListViewEntry(HWND list, int index) {
  // Index -1 clears selection and focus from every entry before the new one is set.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (index >= 0) {
    ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, index, FALSE);
  }
}

int SelectedListViewEntry(HWND list) {
  // Starting from -1 searches from the first entry; -1 comes back when none is selected.
  return static_cast<int>(
      SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool IsSelectionChange(const NMHDR& header, int id) {
  if (header.code != LVN_ITEMCHANGED || header.idFrom != static_cast<UINT_PTR>(id)) return false;
  // Any change of state counts, focus among them; changes of text or image do not.
  return (reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE) != 0;
}
