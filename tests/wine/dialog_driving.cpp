// The driving of the real dialog's windows from another thread or program, only through
// their controls' messages: shared by the programs that test the dialog library alone
// and behind the PowerPoint stand-in.
#include "wine/dialog_driving.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "dialog/win32/control_ids.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_picture.h"

int failures = 0;

void Check(bool holds, const std::string& what) {
  if (holds) return;
  std::printf("FAILED: %s\n", what.c_str());
  ++failures;
}

void CheckText(const std::string& actual, const std::string& expected, const char* field) {
  Check(actual == expected, std::string(field) + " is \"" + actual + "\", expected \"" +
                                expected + "\"");
}

void ChooseLanguageFile(const char* file_name) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quillmere\\Vantorelle", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(key, "LanguageFile", 0, REG_SZ, reinterpret_cast<const BYTE*>(file_name),
                 static_cast<DWORD>(strlen(file_name) + 1));
  RegCloseKey(key);
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

BOOL CALLBACK PrintTopLevelWindow(HWND window, LPARAM) {
  wchar_t class_name[128] = L"", caption[256] = L"";
  GetClassNameW(window, class_name, 128);
  GetWindowTextW(window, caption, 256);
  if (!IsWindowVisible(window)) return TRUE;
  std::printf("  window %ls \"%ls\"\n", class_name, caption);
  // A message box's text.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t text[512] = L"";
    GetWindowTextW(child, text, 512);
    if (text[0]) std::printf("    \"%ls\"\n", text);
  }
  return TRUE;
}

}  // namespace

// What is on the screen instead, when the main window does not come.
void PrintTopLevelWindows() { EnumWindows(PrintTopLevelWindow, 0); }

HWND WaitForMainWindow() {
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    HWND window = FindWindowW(kMainWindowClass, kMainWindowCaption);
    if (window && IsWindowVisible(window)) return window;
    Sleep(50);
  }
  return nullptr;
}

namespace {

struct ControlSearch {
  int id;
  HWND found;
};

BOOL CALLBACK MatchControl(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<ControlSearch*>(data);
  if (GetDlgCtrlID(child) != search->id) return TRUE;
  search->found = child;
  return FALSE;
}

}  // namespace

// Any control of the window, wherever it lies among the pages.
HWND FindControl(HWND main_window, int id) {
  ControlSearch search{id, nullptr};
  EnumChildWindows(main_window, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Control(HWND main_window, int id) {
  HWND found = FindControl(main_window, id);
  if (!found) std::printf("FAILED: no control %d\n", id);
  return found;
}

// ---- a user's actions, as the controls report them

void Notify(HWND control, int code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

void ChoosePage(HWND main_window, int page) {
  HWND list = Control(main_window, control_id::kPageList);
  SendMessageW(list, LB_SETCURSEL, page, 0);
  Notify(list, LBN_SELCHANGE);
}

void Type(HWND main_window, int id, const wchar_t* text) {
  HWND edit = Control(main_window, id);
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  Notify(edit, EN_CHANGE);
  wchar_t shown[1024] = L"";
  // Asked of the box itself: GetWindowText gives only a caption for another program's.
  SendMessageW(edit, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(shown));
  Check(std::wstring(shown) == text, "the box keeps the typed text");
}

// A press that does not come back in time shows what the dialog shows instead.
void Press(HWND main_window, int id) {
  DWORD_PTR ignored = 0;
  if (SendMessageTimeoutW(Control(main_window, id), BM_CLICK, 0, 0, SMTO_NORMAL, kPatience / 2,
                          &ignored))
    return;
  Check(false, "the button press returns");
  PrintTopLevelWindows();
}

void PressKey(HWND main_window, int id, WPARAM key) {
  HWND control = Control(main_window, id);
  PostMessageW(control, WM_KEYDOWN, key, 0);
  PostMessageW(control, WM_KEYUP, key, 0);
}

bool IsEnabled(HWND main_window, int id) { return IsWindowEnabled(Control(main_window, id)); }

// A message box that the dialog shows over its window, closed with one of its buttons.
bool CloseMessageBox(HWND main_window, int button) {
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (box && GetWindow(box, GW_OWNER) == main_window) {
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      return true;
    }
    Sleep(50);
  }
  return false;
}

// The text of the message box that the dialog shows over its window, which is then
// closed with OK; empty when none comes.
std::wstring MessageBoxTextThenOk(HWND main_window, int button) {
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    HWND box = FindWindowW(L"#32770", nullptr);
    wchar_t text[1024] = L"";
    // Found while it is still being made, the box may not hold its text yet.
    if (box && GetWindow(box, GW_OWNER) == main_window && IsWindowVisible(box) &&
        GetDlgItemTextW(box, 0xFFFF, text, 1024) > 0) {  // the box's static text
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      return text;
    }
    Sleep(50);
  }
  return std::wstring();
}

HWND FocusSettledOn(HWND main_window, HWND expected) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(main_window, nullptr);
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    if (GetGUIThreadInfo(thread, &info) && info.hwndFocus == expected) break;
    Sleep(50);
  }
  return info.hwndFocus;
}

void ChooseEntry(HWND main_window, int id, const wchar_t* text) {
  HWND combo = Control(main_window, id);
  const LRESULT index =
      SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
  Check(index != CB_ERR, "the list offers the entry");
  SendMessageW(combo, CB_SETCURSEL, index, 0);
  Notify(combo, CBN_SELCHANGE);
}

void Tick(HWND main_window, int id) { Press(main_window, id); }

namespace {

// The box of each page that takes the file, the text or the web address; none (0) on the
// album's and the clocks' pages.
constexpr int kTypedBox[] = {control_id::kFlashFile, control_id::kFlvFile, control_id::kMp3File,
                             control_id::kScrollingText, 0, 0, control_id::kMediaFile,
                             control_id::kUrl};

}  // namespace

void FillPage(HWND main_window, const PageFilling& filling) {
  const int page = static_cast<int>(filling.page);
  if (filling.page != Page::kFlashMovie) ChoosePage(main_window, page);
  if (!filling.typed.empty()) Type(main_window, kTypedBox[page], filling.typed.c_str());
  if (filling.player_style >= 0) {
    HWND styles = Control(main_window, control_id::kPlayerStyle);
    SendMessageW(styles, LB_SETCURSEL, filling.player_style, 0);
    Notify(styles, LBN_SELCHANGE);
  }
  for (int box : filling.ticked) Tick(main_window, box);
}

// The source files of a scenario lie in a folder below the presentation's, so OK copies
// them up into it.
std::string SourceFile(const std::string& folder, const char* name, const std::string& bytes) {
  WideSourceFile(folder, Wide(name), bytes);
  return folder + "source\\" + name;
}

std::string SampleMovie(const std::string& folder) {
  return SourceFile(folder, "Movie.swf",
                    ReadFile(VANTORELLE_TEST_DATA "\\swf\\swfobject__swfobject_test.swf"));
}

std::wstring WideSourceFile(const std::string& folder, const std::wstring& name,
                            const std::string& bytes) {
  const std::wstring source_folder = Wide(folder) + L"source\\";
  CreateDirectoryW(source_folder.c_str(), nullptr);
  const std::wstring path = source_folder + name;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return path;
}

std::wstring Wide(const std::string& text) { return WideFromBytes(text, CP_ACP); }
std::string Ansi(const std::wstring& text) { return BytesFromWide(text, CP_ACP); }
std::string Utf8(const std::wstring& text) { return BytesFromWide(text, CP_UTF8); }

std::string ReadFile(const std::string& path) {
  std::string bytes;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

bool StartProgram(std::wstring command, const std::wstring& said, PROCESS_INFORMATION* started) {
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE output = CreateFileW(said.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                              CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = output;
  startup.hStdError = output;
  const bool ok = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &startup, started);
  CloseHandle(output);
  return ok;
}

int WaitForProgram(const PROCESS_INFORMATION& started, const std::string& name) {
  const bool ended = WaitForSingleObject(started.hProcess, kPatience) == WAIT_OBJECT_0;
  Check(ended, name + " ends once the command returned");
  if (!ended) {
    PrintTopLevelWindows();
    TerminateProcess(started.hProcess, 1);
  }
  DWORD exit_code = 0;
  GetExitCodeProcess(started.hProcess, &exit_code);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return ended ? static_cast<int>(exit_code) : -1;
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

bool SaveWindowPicture(HWND window, const std::string& path) {
  return SaveWindowPicture(window, Wide(path));
}

void SelectListViewEntry(HWND list, int index) {
  SetListViewEntryState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Check(SendMessageW(list, LVM_GETITEMSTATE, index, LVIS_SELECTED) == LVIS_SELECTED,
        "entry " + std::to_string(index) + " of the list view is selected");
}

namespace {

// Memory in the process of a window: the system passes a list view message's pointer as
// it stands, so what it points to must lie in the memory of the list view's own process.
class RemoteMemory {
 public:
  RemoteMemory(HWND window, std::size_t size) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                           process_id);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    Check(address_ != nullptr, "memory is had in the list view's process");
  }
  ~RemoteMemory() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  bool Write(std::size_t offset, const void* bytes, std::size_t size) {
    return address_ && WriteProcessMemory(process_, At(offset), bytes, size, nullptr);
  }
  bool Read(std::size_t offset, void* bytes, std::size_t size) {
    return address_ && ReadProcessMemory(process_, At(offset), bytes, size, nullptr);
  }
  char* At(std::size_t offset) const { return static_cast<char*>(address_) + offset; }
  LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

}  // namespace

void SetListViewEntryState(HWND list, int index, UINT state, UINT mask) {
  RemoteMemory remote(list, sizeof(LVITEMW));
  LVITEMW item{};
  item.stateMask = mask;
  item.state = state;
  if (remote.Write(0, &item, sizeof item))
    SendMessageW(list, LVM_SETITEMSTATE, index, remote.Address());
}

std::wstring ListViewText(HWND list, int index, int column) {
  constexpr int kLength = 1024;
  RemoteMemory remote(list, sizeof(LVITEMW) + kLength * sizeof(wchar_t));
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(remote.At(sizeof item));
  item.cchTextMax = kLength;
  wchar_t text[kLength] = L"";
  if (remote.Write(0, &item, sizeof item) &&
      SendMessageW(list, LVM_GETITEMTEXTW, index, remote.Address()) > 0)
    remote.Read(sizeof item, text, sizeof text);
  text[kLength - 1] = L'\0';
  return text;
}

// ---- the system's file dialog, opened by a picker button

namespace {

BOOL CALLBACK MatchFileDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<std::pair<HWND, HWND>*>(data);
  wchar_t class_name[16] = L"";
  GetClassNameW(window, class_name, 16);
  if (std::wstring(class_name) != L"#32770" || GetWindow(window, GW_OWNER) != search->first ||
      !IsWindowVisible(window))
    return TRUE;
  search->second = window;
  return FALSE;
}

HWND WaitForFileDialog(HWND main_window) {
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    std::pair<HWND, HWND> search{main_window, nullptr};
    EnumWindows(MatchFileDialog, reinterpret_cast<LPARAM>(&search));
    if (search.second) return search.second;
    Sleep(50);
  }
  return nullptr;
}

// Types into the dialog's file-name box and presses its Open button, as a user would.
// The box is the combo box cmb13 (0x47C) of the Explorer-style dialog, or the older
// edit edt1 (0x480).
void TypeIntoFileDialog(HWND dialog, const std::wstring& text) {
  HWND box = GetDlgItem(dialog, 0x47C);
  if (!box) box = GetDlgItem(dialog, 0x480);
  Check(box != nullptr, "the file dialog has a file-name box");
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  Sleep(300);
}

}  // namespace

HWND OpenFileDialog(HWND main_window, int picker) {
  PostMessageW(Control(main_window, picker), BM_CLICK, 0, 0);
  HWND dialog = WaitForFileDialog(main_window);
  Check(dialog != nullptr, "the picker opens the system's file dialog");
  if (!dialog) PrintTopLevelWindows();
  return dialog;
}

void OpenFolderInFileDialog(HWND dialog, const std::wstring& folder) {
  TypeIntoFileDialog(dialog, folder);  // a folder typed and confirmed is opened
  Check(IsWindow(dialog), "the dialog stays open to show the folder");
}

void PickThroughFileDialog(HWND main_window, int picker, const std::wstring& folder,
                           const std::wstring& names) {
  HWND dialog = OpenFileDialog(main_window, picker);
  if (!dialog) return;
  OpenFolderInFileDialog(dialog, folder);
  TakeFromFileDialog(main_window, dialog, names);
}

void TakeFromFileDialog(HWND main_window, HWND dialog, const std::wstring& names) {
  TypeIntoFileDialog(dialog, names);
  for (DWORD waited = 0; IsWindow(dialog) && waited < kPatience; waited += 50) Sleep(50);
  Check(!IsWindow(dialog), "the file dialog closes with the names taken");
  if (IsWindow(dialog)) PrintTopLevelWindows();
  DWORD_PTR ignored = 0;  // the picker's handler has finished
  SendMessageTimeoutW(main_window, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &ignored);
}
