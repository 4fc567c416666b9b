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
#include <cstring>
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
  bool quit_after = false;  // a quit message waited in the queue when ShowForm returned
};

DWORD WINAPI CallShowForm(void* argument) {
  auto* call = static_cast<ShowFormCall*>(argument);
  call->result = call->show_form(call->folder.c_str(), &call->request);
  MSG message;
  call->quit_after = PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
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
  wchar_t shown[1024] = L"";
  GetWindowTextW(edit, shown, 1024);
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
bool CloseMessageBox(HWND main_window, int button = IDOK) {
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

// The planted Flash control, which the dialog's Flash check looks for, and a name in
// the same folder that the check does not take for a control.
std::string FlashFolder() {
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, MAX_PATH);
  return std::string(windows) + "\\System32\\Macromed\\Flash\\";
}
std::string FlashControlPath() { return FlashFolder() + "Flash10a.ocx"; }
std::string HiddenFlashControlPath() { return FlashFolder() + "away.ocx"; }

std::string g_folder;  // the presentation's folder of this run
bool SaveWindowPicture(HWND window, const std::string& path);

// The language the dialog opens in: the user's setting, as the Language dialog stores it.
void ChooseLanguageFile(const char* file_name) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quillmere\\Vantorelle", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(key, "LanguageFile", 0, REG_SZ, reinterpret_cast<const BYTE*>(file_name),
                 static_cast<DWORD>(strlen(file_name) + 1));
  RegCloseKey(key);
}

// The page list's entries hold Chinese characters, whatever the session's code page.
void CheckChinesePageList(HWND main_window) {
  HWND list = Control(main_window, control_id::kPageList);
  for (int page = 0; page < 8; ++page) {
    wchar_t text[256] = L"";
    SendMessageW(list, LB_GETTEXT, page, reinterpret_cast<LPARAM>(text));
    bool chinese = false;
    for (const wchar_t* c = text; *c; ++c) chinese = chinese || (*c >= 0x4E00 && *c <= 0x9FFF);
    Check(chinese, "page entry " + std::to_string(page) + " shows Chinese characters");
  }
}

// How many pixels of a control's box differ from a colour: a picture drawn there makes many.
int PixelsUnlike(HWND control, RECT box, COLORREF colour) {
  HDC dc = GetDC(control);
  int unlike = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) unlike += GetPixel(dc, x, y) != colour;
  ReleaseDC(control, dc);
  return unlike;
}

// The pictures are loaded and drawn: the window's icons, the buttons' glyphs, the page
// list's icons, the player-style previews and the clocks' previews.
void CheckPictures(HWND main_window) {
  Check(SendMessageW(main_window, WM_GETICON, ICON_BIG, 0) != 0 &&
            SendMessageW(main_window, WM_GETICON, ICON_SMALL, 0) != 0,
        "the window has its icons");
  for (int id : {control_id::kFlashFilePicker, control_id::kFlvFilePicker, control_id::kMp3FilePicker,
                 control_id::kAlbumAdd, control_id::kAlbumDelete, control_id::kAlbumUp,
                 control_id::kAlbumDown, control_id::kAlbumMusicPicker, control_id::kMediaFilePicker})
    Check(SendMessageW(Control(main_window, id), BM_GETIMAGE, IMAGE_ICON, 0) != 0,
          "button " + std::to_string(id) + " shows a glyph");
  HIMAGELIST clocks = reinterpret_cast<HIMAGELIST>(
      SendMessageW(Control(main_window, control_id::kClocks), LVM_GETIMAGELIST, LVSIL_NORMAL, 0));
  int width = 0, height = 0;
  Check(clocks && ImageList_GetImageCount(clocks) == 24 && ImageList_GetIconSize(clocks, &width, &height) &&
            width == 50 && height == 50,
        "the clock list has 24 previews of 50 x 50");

  // Entry 1 of the page list (not selected) and entry 0 of the player styles, drawn on
  // their faces: the icon's and the preview's boxes are not the face colour.
  const COLORREF face = RGB(247, 247, 255);
  ChoosePage(main_window, 2);
  HWND pages = Control(main_window, control_id::kPageList);
  HWND styles = Control(main_window, control_id::kPlayerStyle);
  SendMessageW(styles, LB_SETCURSEL, 1, 0);
  RedrawWindow(main_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(300);
  Check(PixelsUnlike(pages, RECT{7, 50 + 9, 7 + 32, 50 + 9 + 32}, face) > 200,
        "the page list's entry shows its icon");
  Check(PixelsUnlike(styles, RECT{20, 10, 20 + 160, 10 + 40}, face) > 4000,
        "the first player style shows its preview");
  SendMessageW(styles, LB_SETCURSEL, 0, 0);
}

void SavePagePictures(HWND main_window, const std::string& prefix) {
  for (int page = 0; page < 8; ++page) {
    ChoosePage(main_window, page);
    RedrawWindow(main_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(300);
    const std::string name = prefix + std::to_string(page + 1) + ".bmp";
    Check(SaveWindowPicture(main_window, g_folder + name), name + " is saved");
  }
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

// ---- the scenarios

struct Expected {
  int32_t kind;
  uint8_t confirmed;
  std::string media_path;   // as the request holds it; "%" stands for the folder
  std::string player_path;
  std::vector<std::string> files;  // in the folder
  bool reset_numbers = true;       // the scrolling text's and album's numbers as reset
  bool quit_reposted = false;
};

struct Scenario {
  std::function<void(HWND)> drive;
  Expected expected;
  std::function<void(const TInsertRequest&)> more_checks = nullptr;
  std::function<void()> before = nullptr;  // before ShowForm is called
  std::function<void()> after = nullptr;   // once it has returned
  bool asks_on_activation = false;         // a question comes before the window can be used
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
      {"flash-movie",
       {[](HWND w) {
          const std::string movie = SourceFile(g_folder, "Movie.swf",
              ReadFile(VANTORELLE_TEST_DATA "\\swf\\swfobject__swfobject_test.swf"));
          Type(w, control_id::kFlashFile, Wide(movie).c_str());
          Tick(w, control_id::kFlashEmbed);
          Press(w, control_id::kOk);
        },
        {FlashMovie, 1, "%Movie.swf", "%SWFPlayer.swf", {"Movie.swf", "SWFPlayer.swf"}},
        [](const TInsertRequest& r) { Check(r.Embed == 1, "Embed follows its check box"); }}},
      {"flv-player",
       {[](HWND w) {
          ChoosePage(w, 1);
          Type(w, control_id::kFlvFile, Wide(SourceFile(g_folder, "clip.flv", "FLV")).c_str());
          Press(w, control_id::kOk);
        },
        {FlvPlayer, 1, "%clip.flv", "%FLVPlayer.swf", {"clip.flv", "FLVPlayer.swf"}}}},
      {"mp3-player",
       {[](HWND w) {
          ChoosePage(w, 2);
          Type(w, control_id::kMp3File, Wide(SourceFile(g_folder, "song.mp3", "ID3")).c_str());
          HWND styles = Control(w, control_id::kPlayerStyle);
          SendMessageW(styles, LB_SETCURSEL, 2, 0);
          Notify(styles, LBN_SELCHANGE);
          Press(w, control_id::kOk);
        },
        {Mp3Player, 1, "%song.mp3", "%MP3Player03.swf", {"song.mp3", "MP3Player03.swf"}}}},
      {"media-player",
       {[](HWND w) {
          ChoosePage(w, 6);
          Type(w, control_id::kMediaFile, Wide(SourceFile(g_folder, "talk.wmv", "WMV")).c_str());
          Press(w, control_id::kOk);
        },
        {MediaPlayer, 1, "%talk.wmv", "", {"talk.wmv"}}}},
      // A system colour reaches the request as the colour the user sees now.
      {"scrolling-text",
       {[](HWND w) {
          ChoosePage(w, 3);
          Type(w, control_id::kScrollingText, L"Hello\r\nworld");
          ChooseEntry(w, control_id::kScrollingSize, L"20");
          ChooseEntry(w, control_id::kScrollingLeading, L"3");
          ChooseEntry(w, control_id::kTextColor, L"Highlight");
          Tick(w, control_id::kBold);
          Press(w, control_id::kOk);
        },
        {ScrollingText, 1, "Text001.txt", "%Scrolling.swf", {"Text001.txt", "Scrolling.swf"}, false},
        [](const TInsertRequest& r) {
          const COLORREF shown = GetSysColor(COLOR_HIGHLIGHT);
          const uint32_t rgb = (GetRValue(shown) << 16) | (GetGValue(shown) << 8) | GetBValue(shown);
          Check(r.TextColor == rgb, "TextColor is the highlight colour as shown: " +
                                        std::to_string(r.TextColor) + " vs " + std::to_string(rgb));
          Check(r.FontSize == 20 && r.Leading == 3, "size and leading as chosen");
          Check(r.Bold == 1 && r.Italic == 0, "bold as ticked");
          Check(FieldText(r.FontName).size() > 0, "a font name is passed");
          Check(r.Interval == 5, "the album's interval keeps its reset value");
        }}},
      // The pictures are drawn; a picture of each page, kept as build output; then Cancel.
      {"screenshots",
       {[](HWND w) {
          CheckPictures(w);
          SavePagePictures(w, "page");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {"page1.bmp", "page4.bmp", "page8.bmp"}}}},
      // The Chinese language files' texts are converted by their own code pages.
      {"chinese-gb",
       {[](HWND w) {
          CheckChinesePageList(w);
          SavePagePictures(w, "gb-page");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {"gb-page1.bmp"}},
        nullptr,
        [] { ChooseLanguageFile("ChineseGB.ini"); },
        [] { ChooseLanguageFile("English.ini"); }}},
      {"chinese-big5",
       {[](HWND w) {
          CheckChinesePageList(w);
          SavePagePictures(w, "big5-page");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {"big5-page1.bmp"}},
        nullptr,
        [] { ChooseLanguageFile("ChineseBig5.ini"); },
        [] { ChooseLanguageFile("English.ini"); }}},
      // The host's quit message ends the dialog unconfirmed and is posted again.
      {"quit-message",
       {[](HWND w) {
          ChoosePage(w, 5);
          PostThreadMessageW(GetWindowThreadProcessId(w, nullptr), WM_QUIT, 7, 0);
        },
        {None, 0, "", "", {}, true, true}}},
      // Without a Flash control the user is asked; Cancel closes the window unconfirmed.
      {"flash-missing",
       {[](HWND w) { Check(CloseMessageBox(w, IDCANCEL), "the Flash question is asked"); },
        {None, 0, "", "", {}},
        nullptr,
        [] { MoveFileA(FlashControlPath().c_str(), HiddenFlashControlPath().c_str()); },
        [] { MoveFileA(HiddenFlashControlPath().c_str(), FlashControlPath().c_str()); },
        true}},
  };
  return scenarios;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || !Scenarios().count(argv[3])) {
    std::printf("usage: show_form_driver DIALOG_DLL FOLDER\\ SCENARIO\n");
    return 2;
  }
  const Scenario& scenario = Scenarios().at(argv[3]);
  HMODULE library = LoadLibraryW(Wide(std::string(argv[1])).c_str());
  if (!library) return std::printf("FAILED: the dialog library does not load\n"), 1;
  ShowFormCall call{reinterpret_cast<ShowFormFunction>(
                        reinterpret_cast<void*>(GetProcAddress(library, "ShowForm"))),
                    argv[2], ZeroedRequest()};
  if (!call.show_form) return std::printf("FAILED: no ShowForm export\n"), 1;
  g_folder = call.folder;
  if (scenario.before) scenario.before();
  // Left over from an earlier call: the dialog resets the record when it shows.
  call.request.Kind = Mp3Player;
  call.request.FontSize = 99;

  HANDLE dialog = CreateThread(nullptr, 0, CallShowForm, &call, 0, nullptr);
  HWND main_window = WaitForMainWindow();
  Check(main_window != nullptr, "the main window appears");
  if (!main_window) PrintTopLevelWindows();
  if (main_window && scenario.asks_on_activation) {
    scenario.drive(main_window);
  } else if (main_window) {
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
  if (scenario.after) scenario.after();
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
  if (expected.reset_numbers)
    Check(request.FontSize == 12 && request.Leading == 8 && request.Interval == 5 &&
              request.TextColor == 0x00FFFFFF,
          "the other kinds' fields keep the reset's values");
  Check(call.quit_after == expected.quit_reposted,
        expected.quit_reposted ? "the quit message is posted again" : "no quit message is left");
  if (scenario.more_checks) scenario.more_checks(request);
  for (const std::string& file : expected.files)
    Check(FileExists(call.folder + file), file + " is written into the folder");
  FreeLibrary(library);
  std::printf(failures ? "FAILED\n" : "PASS\n");
  return failures ? 1 : 0;
}
