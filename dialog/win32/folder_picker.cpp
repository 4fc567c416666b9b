/*
 * Asks the user for a folder. The file-open dialog in folder mode is tried first. The older shell
 * folder browser opens only when that dialog fails for a reason other than cancelling. Both paths
 * get memory from the shell that TaskMemory frees on every return.
 */
#include "dialog/win32/folder_picker.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/win32/com/com_apartment.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/result_macros.h"

namespace {

// Frees task-allocator memory when the scope ends; the path from GetDisplayName and the item list
// from SHBrowseForFolderW both come from that allocator.
class TaskMemory {
 public:
  explicit TaskMemory(void* memory) : memory_(memory) {}
  ~TaskMemory() { CoTaskMemFree(memory_); }
  TaskMemory(const TaskMemory&) = delete;
  TaskMemory& operator=(const TaskMemory&) = delete;

 private:
  void* memory_;
};

// S_OK with the folder, HRESULT_FROM_WIN32(ERROR_CANCELLED) when the user cancels, another
// failure when the system has no such dialog.
HRESULT PickWithFileDialog(HWND owner, const std::wstring& title, std::wstring* folder) {
  ComPtr<IFileOpenDialog> dialog;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IFileOpenDialog, reinterpret_cast<void**>(dialog.put())));
  FILEOPENDIALOGOPTIONS options = 0;
  RETURN_IF_FAILED(dialog->GetOptions(&options));
  // Added to the dialog's own options so its defaults stay; FOS_FORCEFILESYSTEM keeps out places
  // that have no file-system path.
  RETURN_IF_FAILED(dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM |
                                      FOS_PATHMUSTEXIST));
  dialog->SetTitle(title.c_str());
  RETURN_IF_FAILED(dialog->Show(owner));
  ComPtr<IShellItem> item;
  RETURN_IF_FAILED(dialog->GetResult(item.put()));
  wchar_t* path = nullptr;
  RETURN_IF_FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path));
  const TaskMemory owned(path);
  *folder = path;
  return S_OK;
}

std::optional<std::wstring> PickWithFolderBrowser(HWND owner, const std::wstring& title) {
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
  if (!chosen) return std::nullopt;
  const TaskMemory owned(chosen);
  wchar_t path[MAX_PATH] = L"";
  // Fails for a folder with no file-system path, which then counts as no choice.
  if (!SHGetPathFromIDListW(chosen, path)) return std::nullopt;
  return std::wstring(path);
}

}  // namespace

std::optional<std::wstring> PickFolder(HWND owner, const std::wstring& title) {
  const ComApartment apartment;
  std::wstring folder;
  const HRESULT picked = PickWithFileDialog(owner, title, &folder);
  if (SUCCEEDED(picked)) return folder;
  // A cancelled dialog must not fall through to the browser, or the user would be asked a second
  // time.
  if (picked == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
  return PickWithFolderBrowser(owner, title);
}
