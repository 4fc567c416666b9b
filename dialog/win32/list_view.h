#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// The list views of the pages: one selected entry at the most.

// An entry with its text and the index of its picture in the list's image list.
void InsertListViewEntry(HWND list, int index, std::wstring text, int image);
// Only `index` selected, and scrolled into view; none for -1.
void SelectListViewEntry(HWND list, int index);
int SelectedListViewEntry(HWND list);
// The list view `id` reports that an entry's selection changed.
bool IsSelectionChange(const NMHDR& header, int id);
