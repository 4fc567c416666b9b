/*
 * Helpers for the media check driver: they read folders whole into maps, find windows of any
 * program by class or owner, and work the dialog only through posted or sent control messages.
 * Each wait polls every 50 milliseconds up to kPatience. A box is found as a visible window of the
 * dialog class owned by the given window, so one helper serves both message boxes and the folder
 * dialog. AnswerBox and PickFolder wait for the box they close to go, so their calls can follow
 * each other in the order the dialog shows its boxes.
 */
#include "wine/media_check_driving.h"

#include <commctrl.h>

#include <cstdio>

#include "dialog/win32/media_check_ids.h"
#include "wine/dialog_driving.h"

// Makes only the last folder of the path. When the file cannot be opened, WriteFile fails and
// written stays 0, so the check fails for any non-empty bytes.
void WriteWholeFile(const std::string& path, const std::string& bytes) {
  const std::string folder = path.substr(0, path.rfind('\\'));
  CreateDirectoryA(folder.c_str(), nullptr);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  Check(written == bytes.size(), "the test writes " + path);
}

namespace {

// Recurses with `below` as the path so far, so every key stays relative to `folder`. A folder that
// cannot be listed adds nothing, and "." and ".." are skipped so that the recursion ends.
void AddToSnapshot(const std::string& folder, const std::string& below,
                   std::map<std::string, std::string>* files) {
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + below + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      (*files)[below + name + "\\"] = "";
      AddToSnapshot(folder, below + name + "\\", files);
    } else {
      (*files)[below + name] = ReadFile(folder + below + name);
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

std::string Shown(const Row& row) {
  std::string shown;
  for (const std::wstring& cell : row) shown += " | " + Utf8(cell);
  return shown;
}

// A box over `owner` (a message box or the folder dialog), once it holds its controls.
HWND WaitForBox(HWND owner) {
  // Walks every top-level window of the dialog class each round, since the box may belong to
  // another thread or program.
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    HWND box = FindWindowW(L"#32770", nullptr);
    for (; box; box = FindWindowExW(nullptr, box, L"#32770", nullptr))
      if (GetWindow(box, GW_OWNER) == owner && IsWindowVisible(box)) return box;
    Sleep(50);
  }
  return nullptr;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  wchar_t class_name[64] = L"", text[256] = L"";
  GetClassNameW(child, class_name, 64);
  GetWindowTextW(child, text, 256);
  std::printf("    child %d %ls \"%ls\"\n", GetDlgCtrlID(child), class_name, text);
  return TRUE;
}

}  // namespace

std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  AddToSnapshot(folder, "", &files);
  return files;
}

HWND WaitForWindow(const wchar_t* class_name) {
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    // Only the first window of the class is looked at; while it is hidden, the wait goes on.
    HWND window = FindWindowW(class_name, nullptr);
    if (window && IsWindowVisible(window)) return window;
    Sleep(50);
  }
  return nullptr;
}

std::vector<Row> ReadRows(HWND dialog) {
  HWND list = GetDlgItem(dialog, media_check_id::kList);
  std::vector<Row> rows;
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    rows.emplace_back();
    for (int column = 0; column < 5; ++column)
      rows.back().push_back(ListViewText(list, row, column));
  }
  return rows;
}

void CheckRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
  Check(actual.size() == expected.size(), "the list has " + std::to_string(expected.size()) +
                                              " rows, not " + std::to_string(actual.size()));
  // Rows are compared by index, so one row missing in the middle fails every row after it as well
  // as the size check.
  for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i)
    Check(actual[i] == expected[i], "row " + std::to_string(i) + " is" + Shown(actual[i]) +
                                        "\n  expected" + Shown(expected[i]));
}

std::wstring Summary(HWND dialog) {
  wchar_t text[1024] = L"";
  GetDlgItemTextW(dialog, media_check_id::kSummary, text, 1024);
  return text;
}

std::wstring AnswerBox(HWND owner, int button) {
  HWND box = WaitForBox(owner);
  Check(box != nullptr, "a message box comes");
  if (!box) return PrintTopLevelWindows(), L"";
  wchar_t text[2048] = L"";
  // The box may be visible before its text is set, so the text is read until it is non-empty.
  for (DWORD waited = 0; waited < kPatience && !GetDlgItemTextW(box, 0xFFFF, text, 2048);
       waited += 50)
    Sleep(50);
  // Posted, so this thread does not wait on the box's thread. The text was read beforehand, so it
  // is still returned after the box has gone.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  for (DWORD waited = 0; IsWindow(box) && waited < kPatience; waited += 50) Sleep(50);
  return text;
}

void PickFolder(HWND dialog, const std::wstring& folder) {
  PostMessageW(GetDlgItem(dialog, media_check_id::kCollect), BM_CLICK, 0, 0);
  HWND picker = WaitForBox(dialog);
  Check(picker != nullptr, "Collect opens the system's folder dialog");
  if (!picker) return PrintTopLevelWindows();
  // The box is visible before its controls are sure to exist; this pause lets them come.
  Sleep(500);
  // The name box: the Explorer-style dialog's combo box cmb13, or the older edit edt1.
  HWND box = GetDlgItem(picker, 0x47C);
  if (!box) box = GetDlgItem(picker, 0x480);
  if (!box) {
    std::printf("the folder dialog's controls:\n");
    EnumChildWindows(picker, PrintChild, 0);
  }
  Check(box != nullptr, "the folder dialog has a name box");
  // The folder is typed as text, then OK is posted with its own handle, as the button itself would
  // send it.
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
  PostMessageW(picker, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(picker, IDOK)));
  for (DWORD waited = 0; IsWindow(picker) && waited < kPatience; waited += 50) Sleep(50);
  Check(!IsWindow(picker), "the folder dialog closes with the folder taken");
}

void CancelWhileCopying(HWND dialog, const std::string& name) {
  HWND progress = WaitForWindow(kCollectProgressClass);
  Check(progress != nullptr, "the progress window comes");
  if (!progress) return;
  const std::string expected = "Copying \"" + name + "\"";
  wchar_t text[512] = L"";
  // The text starts empty, so the loop sleeps at least once before it reads the progress text.
  for (DWORD waited = 0; waited < kPatience && Utf8(text) != expected; waited += 50) {
    Sleep(50);
    GetDlgItemTextW(progress, media_check_id::kProgressText, text, 512);
  }
  CheckText(Utf8(text), expected, "the progress text");
  Check(!IsWindowEnabled(dialog), "the dialog waits while the collection runs");
  PostMessageW(GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0);
}

// Returns at once. ShowAndDrive's wait for the dialog's thread covers the closing.
void Close(HWND dialog) { PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); }
