// The driving of the real dialog's windows from another thread or program, only through
// their controls' messages: shared by the programs that test the dialog library alone
// and behind the PowerPoint stand-in.
#include "wine/dialog_driving.h"

#include <commctrl.h>

#include <cstdio>

#include "dialog/win32/control_ids.h"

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
HWND Control(HWND main_window, int id) {
  ControlSearch search{id, nullptr};
  EnumChildWindows(main_window, MatchControl, reinterpret_cast<LPARAM>(&search));
  if (!search.found) std::printf("FAILED: no control %d\n", id);
  return search.found;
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

void ChooseEntry(HWND main_window, int id, const wchar_t* text) {
  HWND combo = Control(main_window, id);
  const LRESULT index =
      SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
  Check(index != CB_ERR, "the list offers the entry");
  SendMessageW(combo, CB_SETCURSEL, index, 0);
  Notify(combo, CBN_SELCHANGE);
}

void Tick(HWND main_window, int id) { Press(main_window, id); }

// The source files of a scenario lie in a folder below the presentation's, so OK copies
// them up into it.
std::string SourceFile(const std::string& folder, const char* name, const std::string& bytes) {
  const std::string source_folder = folder + "source\\";
  CreateDirectoryA(source_folder.c_str(), nullptr);
  const std::string path = source_folder + name;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return path;
}

std::wstring Wide(const std::string& text) {
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  wide.pop_back();
  return wide;
}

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

// The window as it is on the screen, as a 24-bit BMP file.
bool SaveWindowPicture(HWND window, const std::string& path) {
  RECT box{};
  GetWindowRect(window, &box);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  const DWORD row = (width * 3 + 3) & ~3u;
  std::string pixels(row * height, '\0');
  GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file_header{};
  file_header.bfType = 0x4D42;  // "BM"
  file_header.bfOffBits = sizeof(file_header) + sizeof(header);
  file_header.bfSize = file_header.bfOffBits + static_cast<DWORD>(pixels.size());
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  WriteFile(file, &file_header, sizeof(file_header), &written, nullptr);
  WriteFile(file, &header, sizeof(header), &written, nullptr);
  WriteFile(file, pixels.data(), static_cast<DWORD>(pixels.size()), &written, nullptr);
  CloseHandle(file);
  return true;
}
