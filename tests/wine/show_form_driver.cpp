// Drives the real dialog library as a user would, but only through its controls'
// messages: it calls ShowForm on one thread and, from this one, finds the main window,
// sets controls, sends the notifications a user's action sends, and presses buttons.
// Then it checks what ShowForm left in the request and in the presentation's folder.
//
//   show_form_driver.exe DIALOG_DLL FOLDER\ SCENARIO
//
// Prints "PASS" and exits with 0 when every check of the scenario holds.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/insert_request.h"
#include "common/ports/module_loader.h"
#include "dialog/win32/control_ids.h"

namespace {

constexpr DWORD kPatience = 20000;  // milliseconds for the window to come or go

struct ShowFormCall {
  ShowFormFunction show_form;
  std::string folder;
  TInsertRequest request;
  int result = -1;
};

DWORD WINAPI CallShowForm(void* argument) {
  auto* call = static_cast<ShowFormCall*>(argument);
  call->result = call->show_form(call->folder.c_str(), &call->request);
  return 0;
}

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
}

void Press(HWND main_window, int id) { SendMessageW(Control(main_window, id), BM_CLICK, 0, 0); }

void PressKey(HWND main_window, int id, WPARAM key) {
  HWND control = Control(main_window, id);
  PostMessageW(control, WM_KEYDOWN, key, 0);
  PostMessageW(control, WM_KEYUP, key, 0);
}

bool IsEnabled(HWND main_window, int id) { return IsWindowEnabled(Control(main_window, id)); }

// A message box that the dialog shows over its window, closed with its OK button.
bool CloseMessageBox(HWND main_window) {
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (box && GetWindow(box, GW_OWNER) == main_window) {
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return true;
    }
    Sleep(50);
  }
  return false;
}

// ---- the scenarios

struct Expected {
  int32_t kind;
  uint8_t confirmed;
  std::string media_path;   // as the request holds it; "%" stands for the folder
  std::string player_path;
  std::vector<std::string> files;  // in the folder
};

struct Scenario {
  std::function<void(HWND)> drive;
  Expected expected;
};

std::string WithFolder(const std::string& text, const std::string& folder) {
  return !text.empty() && text[0] == '%' ? folder + text.substr(1) : text;
}

const std::map<std::string, Scenario>& Scenarios() {
  static const std::map<std::string, Scenario> scenarios = {
      {"clock",
       {[](HWND w) {
          ChoosePage(w, 5);
          Check(IsEnabled(w, control_id::kOk), "OK is enabled on the clocks page at once");
          Press(w, control_id::kOk);
        },
        {Clock, 1, "", "%Clock01.swf", {"Clock01.swf"}}}},
      {"web-page",
       {[](HWND w) {
          ChoosePage(w, 7);
          Check(!IsEnabled(w, control_id::kOk), "OK is disabled while the address is empty");
          Type(w, control_id::kUrl, L"http://example.com/");
          Check(IsEnabled(w, control_id::kOk), "OK is enabled once an address is typed");
          Press(w, control_id::kOk);
        },
        {WebPage, 1, "Browser001.htm", "%Browser.swf", {"Browser001.htm", "Browser.swf"}}}},
      {"enter-presses-ok",
       {[](HWND w) {
          ChoosePage(w, 7);
          Type(w, control_id::kUrl, L"https://example.org/");
          PressKey(w, control_id::kUrl, VK_RETURN);
        },
        {WebPage, 1, "Browser001.htm", "%Browser.swf", {"Browser001.htm", "Browser.swf"}}}},
      {"cancel",
       {[](HWND w) {
          ChoosePage(w, 7);
          Type(w, control_id::kUrl, L"http://example.com/");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {}}}},
      {"escape-cancels",
       {[](HWND w) { PressKey(w, control_id::kFlashFile, VK_ESCAPE); }, {None, 0, "", "", {}}}},
      {"close-box",
       {[](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }, {None, 0, "", "", {}}}},
      {"failed-ok-then-cancel",
       {[](HWND w) {
          Type(w, control_id::kFlashFile, L"Z:\\no\\such\\movie.swf");
          PostMessageW(Control(w, control_id::kOk), BM_CLICK, 0, 0);
          Check(CloseMessageBox(w), "the missing movie is told in a message box");
          Check(IsWindow(w), "the window stays open after a failed OK");
          Press(w, control_id::kCancel);
        },
        {None, 1, "", "", {}}}},
  };
  return scenarios;
}

std::wstring Wide(const char* text) {
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || !Scenarios().count(argv[3])) {
    std::printf("usage: show_form_driver DIALOG_DLL FOLDER\\ SCENARIO\n");
    return 2;
  }
  const Scenario& scenario = Scenarios().at(argv[3]);
  HMODULE library = LoadLibraryW(Wide(argv[1]).c_str());
  if (!library) return std::printf("FAILED: the dialog library does not load\n"), 1;
  ShowFormCall call{reinterpret_cast<ShowFormFunction>(
                        reinterpret_cast<void*>(GetProcAddress(library, "ShowForm"))),
                    argv[2], ZeroedRequest()};
  if (!call.show_form) return std::printf("FAILED: no ShowForm export\n"), 1;
  // Left over from an earlier call: the dialog resets the record when it shows.
  call.request.Kind = Mp3Player;
  call.request.FontSize = 99;

  HANDLE dialog = CreateThread(nullptr, 0, CallShowForm, &call, 0, nullptr);
  HWND main_window = WaitForMainWindow();
  Check(main_window != nullptr, "the main window appears");
  if (!main_window) PrintTopLevelWindows();
  if (main_window) {
    // The activation steps (language, OK button, Flash check) run once the window is
    // active; a sent message returns after the messages posted before it.
    Sleep(500);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(main_window, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &ignored);
    Check(IsWindow(main_window), "the window stays open: the Flash check passed");
    RECT client{};
    GetClientRect(main_window, &client);
    Check(client.right == 561 && client.bottom == 468, "the client area is 561 x 468");
    const LONG style = GetWindowLongW(main_window, GWL_STYLE);
    Check(!(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)),
          "no resizing, minimise or maximise");
    scenario.drive(main_window);
  }
  const bool ended = WaitForSingleObject(dialog, kPatience) == WAIT_OBJECT_0;
  Check(ended, "ShowForm returns once the window closes");
  if (!ended) return std::printf("FAILED\n"), 1;
  CloseHandle(dialog);
  Check(FindWindowW(kMainWindowClass, kMainWindowCaption) == nullptr, "the window is gone");

  const Expected& expected = scenario.expected;
  const TInsertRequest& request = call.request;
  Check(call.result == 0, "ShowForm returns 0");
  Check(request.Kind == expected.kind, "Kind is " + std::to_string(request.Kind));
  Check(request.Confirmed == expected.confirmed,
        "Confirmed is " + std::to_string(request.Confirmed));
  CheckText(FieldText(request.MediaPath), WithFolder(expected.media_path, call.folder), "MediaPath");
  CheckText(FieldText(request.PlayerPath), WithFolder(expected.player_path, call.folder),
            "PlayerPath");
  CheckText(FieldText(request.MusicPath), "", "MusicPath");
  // The other kinds' fields keep the values of the reset.
  Check(request.FontSize == 12 && request.Leading == 8 && request.Interval == 5 &&
            request.TextColor == 0x00FFFFFF,
        "the other kinds' fields keep the reset's values");
  for (const std::string& file : expected.files)
    Check(FileExists(call.folder + file), file + " is written into the folder");
  FreeLibrary(library);
  std::printf(failures ? "FAILED\n" : "PASS\n");
  return failures ? 1 : 0;
}
