/*
 * Wraps GetOpenFileNameW for one file, remembered for the next call, and for several pictures
 * shown with a preview. It turns the language file's bar-separated filter into the system's
 * NUL-separated form, and the returned buffer into full paths.
 */
#include "dialog/win32/file_dialogs.h"

#include <commdlg.h>

#include <objbase.h>

#include <algorithm>

#include "dialog/win32/picture_picker.h"
#include "dialog/win32/picture_preview.h"
#include "platform/win32/com/com_apartment.h"

namespace {

// The system wants the pairs separated and ended by NULs, the list by two.
std::wstring SystemFilter(const std::wstring& filter) {
  // For example, "Pictures|*.png" becomes "Pictures\0*.png\0\0".
  std::wstring system = filter;
  for (wchar_t& c : system)
    if (c == L'|') c = L'\0';
  system.append(2, L'\0');
  return system;
}

OPENFILENAMEW DialogFor(HWND owner, const std::wstring& filter, std::vector<wchar_t>& buffer) {
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  // A null filter leaves the dialog without a filter list.
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLESIZING;
  return dialog;
}

}  // namespace

std::wstring FileDialogs::PickFile(HWND owner, const std::wstring& filter) {
  const std::wstring system_filter = filter.empty() ? std::wstring() : SystemFilter(filter);
  // The buffer starts with the last file chosen, so the dialog opens there.
  std::vector<wchar_t> buffer(32768, L'\0');
  // The copy is capped one short of the buffer so a NUL always ends it; the rest of the buffer is
  // already zero.
  last_file_.copy(buffer.data(), std::min(last_file_.size(), buffer.size() - 1));
  OPENFILENAMEW dialog = DialogFor(owner, system_filter, buffer);
  if (!GetOpenFileNameW(&dialog)) return std::wstring();
  // A cancel returns early and leaves last_file_ as it was.
  last_file_ = buffer.data();
  return last_file_;
}

std::vector<std::wstring> FileDialogs::PickPictures(HWND owner, const std::wstring& filter,
                                                     const std::wstring& no_preview_text,
                                                     HFONT font) {
  const std::wstring system_filter = filter.empty() ? std::wstring() : SystemFilter(filter);
  std::vector<wchar_t> buffer(65536, L'\0');
  OPENFILENAMEW dialog = DialogFor(owner, system_filter, buffer);
  dialog.Flags |= OFN_ALLOWMULTISELECT;
  // The apartment lives until the function returns, so it spans the whole run of the dialog.
  const ComApartment apartment;  // the preview's decoder is a COM object
  PicturePreview preview(no_preview_text, font);
  AddPicturePreview(dialog, preview);
  if (!GetOpenFileNameW(&dialog)) return {};
  // One file: its full path. Several: the folder, then each name, NUL-separated.
  const wchar_t* cursor = buffer.data();
  const std::wstring first = cursor;
  cursor += first.size() + 1;
  // An empty string right after the first one means a single file, and the first string is its
  // full path.
  if (*cursor == L'\0') return {first};
  std::wstring folder = first;
  // For example, the folder "C:\Pics" and the names a.jpg and b.jpg give "C:\Pics\a.jpg" and
  // "C:\Pics\b.jpg"; a drive root such as "C:\" already ends in a backslash.
  if (folder.back() != L'\\') folder += L'\\';
  std::vector<std::wstring> paths;
  while (*cursor != L'\0') {
    const std::wstring name = cursor;
    paths.push_back(folder + name);
    cursor += name.size() + 1;
  }
  return paths;
}
