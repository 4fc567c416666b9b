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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/insert_request.h"
#include "common/ports/module_loader.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/dialog_control_ids.h"
#include "dialog/win32/picture_picker_ids.h"
#include "support/lzma_movie.h"
#include "wine/dialog_driving.h"

namespace {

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

std::string Narrow(const std::vector<std::wstring>& texts) {
  std::string joined;
  for (const std::wstring& text : texts) joined += " \"" + std::string(text.begin(), text.end()) + "\"";
  return joined;
}

std::vector<std::wstring> ListViewCaptions(HWND list) {
  std::vector<std::wstring> captions;
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t text[MAX_PATH] = L"";
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
    captions.push_back(text);
  }
  return captions;
}

// The name part of a path's short form, as the session's code page spells it.
std::string ShortName(const std::wstring& path) {
  wchar_t short_path[MAX_PATH] = L"";
  if (!GetShortPathNameW(path.c_str(), short_path, MAX_PATH)) return "(no short name)";
  const std::wstring name = short_path;
  return Ansi(name.substr(name.find_last_of(L'\\') + 1));
}

// Thai, which code pages 1252, 936 and 950 cannot spell.
const wchar_t kThaiName[] = L"\x0E20\x0E32\x0E1E\x0E22\x0E19\x0E15\x0E23\x0E4C";

// The planted Flash control, which the dialog's Flash check looks for, and a name in
// the same folder that the check does not take for a control.
std::string FlashFolder() {
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, MAX_PATH);
  return std::string(windows) + "\\System32\\Macromed\\Flash\\";
}
// The control a process of this bitness loads, as tests/wine/show_form.sh plants it.
std::string FlashControlPath() {
  return FlashFolder() + (sizeof(void*) == 8 ? "Flash64_11_2_202_228.ocx" : "Flash10a.ocx");
}
std::string HiddenFlashControlPath() { return FlashFolder() + "away.ocx"; }

// The Flash folder holds `names` (empty files) beside the planted control, or, with
// `alone`, in its place; RestoreFlashFolder takes them away and puts back a control
// moved away.
void PlantInFlashFolder(std::vector<std::string> names, bool alone) {
  if (alone) MoveFileA(FlashControlPath().c_str(), HiddenFlashControlPath().c_str());
  for (const std::string& name : names) {
    HANDLE file = CreateFileA((FlashFolder() + name).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(file);
  }
}
void RestoreFlashFolder(std::vector<std::string> names) {
  for (const std::string& name : names) DeleteFileA((FlashFolder() + name).c_str());
  MoveFileA(HiddenFlashControlPath().c_str(), FlashControlPath().c_str());
}
const std::vector<std::string> kInstallerLeftovers = {"FlashInstall.log", "FlashUtil10a.exe",
                                                      "Flash.ocx"};

std::string g_folder;  // the presentation's folder of this run

// The test data's movie (SWF 6) as a movie of `version`, which Flash Player `version`
// plays (up to 10), written as the source file "Movie.swf".
std::string MovieOfVersion(char version) {
  std::string movie = ReadFile(VANTORELLE_TEST_DATA "\\swf\\swfobject__swfobject_test.swf");
  movie[3] = version;
  return SourceFile(g_folder, "Movie.swf", movie);
}

// OK on the Flash movie page with a movie newer than the planted Flash Player: the
// question names both versions, and `answer` closes it.
void AnswerNewerMovieQuestion(HWND w, int answer) {
  FillPage(w, {Page::kFlashMovie, Wide(MovieOfVersion(10))});
  PostMessageW(Control(w, control_id::kOk), BM_CLICK, 0, 0);
  const std::wstring asked = MessageBoxTextThenOk(w, answer);
  Check(asked.find(L"Flash Player 10.0") != std::wstring::npos &&
            asked.find(L"Flash Player 9.0") != std::wstring::npos,
        "OK asks about the movie's Flash Player, not \"" + Utf8(asked) + "\"");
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

// The first page's heading: the label at (16, 3) of its page.
BOOL CALLBACK KeepIfHeading(HWND child, LPARAM found) {
  wchar_t class_name[32] = L"";
  GetClassNameW(child, class_name, 32);
  RECT place{};
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  if (_wcsicmp(class_name, L"Static") != 0 || place.left != 16 || place.top != 3 ||
      !IsWindowVisible(child))
    return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}
HWND FirstHeading(HWND main_window) {
  HWND found = nullptr;
  EnumChildWindows(main_window, KeepIfHeading, reinterpret_cast<LPARAM>(&found));
  return found;
}

// A label is high enough for its text in its font, so its foot is not cut off, and no
// higher than `most`, the room beneath it.
void CheckShowsWhole(HWND label, const std::string& what, int most) {
  Check(label != nullptr, what + " is found");
  if (!label) return;
  wchar_t text[256] = L"";
  GetWindowTextW(label, text, 256);
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  RECT client{};
  GetClientRect(label, &client);
  Check(client.bottom >= size.cy && client.bottom <= most,
        what + " is " + std::to_string(client.bottom) + " pixels high for text of " +
            std::to_string(size.cy) + ", within " + std::to_string(most));
}

void CheckHeadingShowsWhole(HWND main_window) {
  CheckShowsWhole(FirstHeading(main_window), "the first page's heading", 19);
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
// list's icons, the player-style previews and the clocks' previews. A page's own
// pictures come with its first showing, so each page is shown before its are looked at.
void CheckPictures(HWND main_window) {
  Check(SendMessageW(main_window, WM_GETICON, ICON_BIG, 0) != 0 &&
            SendMessageW(main_window, WM_GETICON, ICON_SMALL, 0) != 0,
        "the window has its icons");
  const struct {
    int page;
    std::vector<int> buttons;
  } glyphs[] = {{0, {control_id::kFlashFilePicker}},
                {1, {control_id::kFlvFilePicker}},
                {2, {control_id::kMp3FilePicker}},
                {4, {control_id::kAlbumAdd, control_id::kAlbumDelete, control_id::kAlbumUp,
                     control_id::kAlbumDown, control_id::kAlbumMusicPicker}},
                {6, {control_id::kMediaFilePicker}}};
  for (const auto& [page, buttons] : glyphs) {
    ChoosePage(main_window, page);
    for (int id : buttons)
      Check(SendMessageW(Control(main_window, id), BM_GETIMAGE, IMAGE_ICON, 0) != 0,
            "button " + std::to_string(id) + " shows a glyph");
  }
  ChoosePage(main_window, 5);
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


// ---- the Language and About dialogs

std::wstring TextOf(HWND window) {
  wchar_t text[512] = L"";
  GetWindowTextW(window, text, 512);
  return text;
}

void CheckShown(HWND control, const std::wstring& expected, const char* what) {
  CheckText(Utf8(TextOf(control)), Utf8(expected), what);
}

bool HasChinese(const std::wstring& text) {
  for (wchar_t c : text)
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
  return false;
}

bool WaitUntil(const std::function<bool()>& holds) {
  for (DWORD waited = 0; waited < kPatience; waited += 50) {
    if (holds()) return true;
    Sleep(50);
  }
  return false;
}

HWND VisibleWindowOfClass(const wchar_t* class_name) {
  HWND window = FindWindowW(class_name, nullptr);
  return window && IsWindowVisible(window) ? window : nullptr;
}

// A click on the main window's button, which shows the dialog modally: the click's
// handler returns only once the dialog closes, so it is posted, not sent.
HWND OpenDialog(HWND main_window, int button, const wchar_t* class_name) {
  PostMessageW(Control(main_window, button), BM_CLICK, 0, 0);
  HWND dialog = nullptr;
  WaitUntil([&] { return (dialog = VisibleWindowOfClass(class_name)) != nullptr; });
  Check(dialog != nullptr, "the dialog appears");
  if (!dialog) return nullptr;
  Sleep(300);  // painted
  Check(!IsWindowEnabled(main_window), "the main window waits while the dialog is open");
  Check(GetWindow(dialog, GW_OWNER) == main_window, "the dialog belongs to the main window");
  RECT main{}, own{};
  GetWindowRect(main_window, &main);
  GetWindowRect(dialog, &own);
  Check(std::abs((main.left + main.right) - (own.left + own.right)) <= 2 &&
            std::abs((main.top + main.bottom) - (own.top + own.bottom)) <= 2,
        "the dialog is centred on the main window");
  return dialog;
}

void CloseDialog(HWND main_window, HWND dialog, int button) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(GetDlgItem(dialog, button), BM_CLICK, 0, 0, SMTO_NORMAL, kPatience / 2,
                      &ignored);
  Check(WaitUntil([&] { return !IsWindowVisible(dialog) && IsWindowEnabled(main_window); }),
        "the dialog closes and the main window takes over again");
}

void CheckClientSize(HWND window, int width, int height) {
  RECT client{};
  GetClientRect(window, &client);
  Check(client.right == width && client.bottom == height,
        "the client area is " + std::to_string(width) + " x " + std::to_string(height));
}

std::vector<std::wstring> ListedLanguages(HWND list) {
  std::vector<std::wstring> names;
  const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t name[256] = L"";
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
    names.push_back(name);
  }
  return names;
}

std::string StoredLanguageFile() {
  char value[MAX_PATH] = "";
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\Vantorelle", "LanguageFile",
                   RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return std::string();
  return value;
}

constexpr wchar_t kSimplifiedChinese[] = L"\u7B80\u4F53\u4E2D\u6587";
constexpr wchar_t kTraditionalChinese[] = L"\u7E41\u9AD4\u4E2D\u6587";
constexpr char kCurVerKey[] = "PowerPoint.Application\\CurVer";

void PlantPowerPointClass(const char* cur_ver) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kCurVerKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(cur_ver),
                 static_cast<DWORD>(strlen(cur_ver) + 1));
  RegCloseKey(key);
}

void RemovePowerPointClass() { RegDeleteTreeA(HKEY_CLASSES_ROOT, "PowerPoint.Application"); }

// Office's settings that block the Flash control, as an administrator or Microsoft 365
// leaves them on the machine: the kill bit, or the control listed by Click-to-Run's
// activation filter.
constexpr char kOfficeKillBitKey[] =
    "Software\\Microsoft\\Office\\Common\\COM Compatibility\\"
    "{D27CDB6E-AE6D-11CF-96B8-444553540000}";
constexpr char kActivationFilterKey[] =
    "Software\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\Software\\Microsoft\\"
    "Office\\16.0\\Common\\COM Compatibility\\{D27CDB6E-AE6D-11CF-96B8-444553540000}";

void PlantMachineKey(const char* path, const char* dword_name, DWORD value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    Check(false, std::string("the machine's key is planted: ") + path);
    return;
  }
  if (dword_name)
    RegSetValueExA(key, dword_name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
  RegCloseKey(key);
}

void RemoveOfficeFlashSettings() {
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, kOfficeKillBitKey);
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Office\\ClickToRun");
}

// The warning comes over the window as it is activated, once, and the window stays for
// the user to go on; `check` is given the warning's text.
void CheckOfficeBlocksFlashWarning(HWND w, const std::function<void(const std::wstring&)>& check) {
  const std::wstring told = MessageBoxTextThenOk(w);
  check(told);
  Sleep(500);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(w, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &ignored);
  Check(IsWindow(w) && IsWindowEnabled(w), "the window stays open after the warning");
  Check(MessageBoxTextThenOk(w).empty(), "the warning comes once");
  Press(w, control_id::kCancel);
}

bool IsUnderlined(HWND control) {
  LOGFONTW font{};
  HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
  return handle && GetObjectW(handle, sizeof font, &font) && font.lfUnderline;
}

// The pointer moved onto a link underlines it; moved off, the underline goes. (Which
// pointer the system shows is not asked: Wine tells it late.)
void CheckLinkUnderPointer(HWND link) {
  RECT box{};
  GetWindowRect(link, &box);
  Check(!IsUnderlined(link), "a link is not underlined at first");
  SetCursorPos((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  Check(WaitUntil([&] { return IsUnderlined(link); }), "the link under the pointer is underlined");
  // Away from every window of the dialog.
  SetCursorPos(2, 2);
  Check(WaitUntil([&] { return !IsUnderlined(link); }), "the underline goes with the pointer");
}

std::wstring AboutEdition(HWND main_window) {
  HWND about = OpenDialog(main_window, control_id::kAbout, kAboutDialogClass);
  if (!about) return L"";
  const std::wstring edition = TextOf(GetDlgItem(about, about_dialog_id::kEdition));
  CloseDialog(main_window, about, IDOK);
  return edition;
}

// A picture of each dialog as it shows in the language in use.
void SaveDialogPictures(HWND main_window, const std::string& prefix) {
  const struct {
    int button;
    const wchar_t* class_name;
    const char* name;
    int close_with;
  } dialogs[] = {{control_id::kAbout, kAboutDialogClass, "about.bmp", IDOK},
                 {control_id::kLanguage, kLanguageDialogClass, "language.bmp", IDCANCEL}};
  for (const auto& dialog : dialogs) {
    HWND window = OpenDialog(main_window, dialog.button, dialog.class_name);
    if (!window) continue;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(300);
    if (dialog.button == control_id::kAbout)
      CheckShowsWhole(GetDlgItem(window, about_dialog_id::kCopyright), "the copyright line", 20);
    const std::string name = prefix + dialog.name;
    Check(SaveWindowPicture(window, g_folder + name), name + " is saved");
    CloseDialog(main_window, window, dialog.close_with);
  }
}

ShowFormFunction g_show_form = nullptr;

// Another opening of the dialog library, driven by `drive` until it closes.
void ShowFormAgain(const std::function<void(HWND)>& drive) {
  ShowFormCall call{g_show_form, g_folder, ZeroedRequest()};
  HANDLE dialog = CreateThread(nullptr, 0, CallShowForm, &call, 0, nullptr);
  HWND main_window = WaitForMainWindow();
  Check(main_window != nullptr, "the main window appears again");
  if (main_window) {
    Sleep(500);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(main_window, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &ignored);
    drive(main_window);
  }
  Check(WaitForSingleObject(dialog, kPatience) == WAIT_OBJECT_0, "the second ShowForm returns");
  CloseHandle(dialog);
}

// The Language dialog lists the three languages by name, English in use; Simplified
// Chinese chosen and confirmed changes the main window at once and is stored.
void SwitchToSimplifiedChinese(HWND w) {
  Check(TextOf(Control(w, control_id::kAbout)) == L"About", "the window starts in English");
  HWND dialog = OpenDialog(w, control_id::kLanguage, kLanguageDialogClass);
  if (!dialog) return;
  CheckClientSize(dialog, 277, 130);
  HWND list = GetDlgItem(dialog, language_dialog_id::kLanguages);
  Check(ListedLanguages(list) ==
            std::vector<std::wstring>{L"English", kSimplifiedChinese, kTraditionalChinese},
        "the languages are listed by name, each in its own script");
  Check(SendMessageW(list, CB_GETCURSEL, 0, 0) == 0, "the language in use is preselected");
  CheckShown(GetDlgItem(dialog, language_dialog_id::kTranslate), L"Translate this software",
             "the link");
  CheckLinkUnderPointer(GetDlgItem(dialog, language_dialog_id::kTranslate));
  SendMessageW(list, CB_SETCURSEL, 1, 0);
  Notify(list, CBN_SELCHANGE);
  CloseDialog(w, dialog, IDOK);
  Check(WaitUntil([&] { return HasChinese(TextOf(Control(w, control_id::kAbout))); }),
        "the main window's buttons change at once");
  CheckChinesePageList(w);
  Check(HasChinese(TextOf(dialog)), "the Language dialog's caption changes too");
  CheckText(StoredLanguageFile(), "ChineseGB.ini", "the stored language file");
  Press(w, control_id::kCancel);
}

void CheckTheNextOpeningIsChinese() {
  ShowFormAgain([](HWND w) {
    Check(HasChinese(TextOf(Control(w, control_id::kAbout))), "the next opening is in Chinese");
    CheckChinesePageList(w);
    Press(w, control_id::kCancel);
  });
}

// The About dialog reads the edition anew at each opening: none at first, then each
// PowerPoint class key planted meanwhile (2007, 2013, 2016).
void CheckAboutEditions(HWND w) {
  HWND about = OpenDialog(w, control_id::kAbout, kAboutDialogClass);
  if (!about) return;
  CheckClientSize(about, 339, 213);
  CheckShown(GetDlgItem(about, about_dialog_id::kTitle), L"Vantorelle for PowerPoint",
             "the product's title");
  Check(SendMessageW(GetDlgItem(about, about_dialog_id::kProductIcon), STM_GETICON, 0, 0) != 0,
        "the product icon is shown");
  CheckShown(GetDlgItem(about, about_dialog_id::kHomePage), L"github.com/quillmere/vantorelle",
             "the home page's link");
  Check(!IsWindowVisible(GetDlgItem(about, about_dialog_id::kTranslator)) &&
            !IsWindowVisible(GetDlgItem(about, about_dialog_id::kTranslatorLabel)),
        "English names no translator: the row is hidden");
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const std::wstring copyright = TextOf(GetDlgItem(about, about_dialog_id::kCopyright));
  Check(copyright.find(std::to_wstring(now.wYear)) != std::wstring::npos &&
            copyright.find(L"[xxx]") == std::wstring::npos,
        "the copyright holds the year: " + Utf8(copyright));
  CheckShown(GetDlgItem(about, about_dialog_id::kEdition), L"Unknown",
             "the edition without PowerPoint");
  CheckLinkUnderPointer(GetDlgItem(about, about_dialog_id::kHomePage));
  CloseDialog(w, about, IDOK);
  const struct {
    const char* cur_ver;
    const char* edition;
  } planted[] = {{"PowerPoint.Application.12", "2007"},
                 {"PowerPoint.Application.15", "2013"},
                 {"PowerPoint.Application.16", "2016"}};
  for (const auto& powerpoint : planted) {
    PlantPowerPointClass(powerpoint.cur_ver);
    const std::string what = std::string("the edition of the planted ") + powerpoint.cur_ver;
    CheckText(Utf8(AboutEdition(w)), powerpoint.edition, what.c_str());
  }
  Press(w, control_id::kCancel);
}

// ---- the album picture picker's preview

std::string TestPicture(const char* name) {
  return ReadFile(std::string(VANTORELLE_TEST_DATA) + "\\pictures\\" + name);
}

// The list of the file dialog's shell view, which shows the folder's entries.
HWND FileList(HWND dialog) {
  HWND view = FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr);
  HWND list = view ? FindWindowExW(view, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
  Check(list != nullptr, "the file dialog shows a list of the folder's entries");
  return list;
}

// Only the entries named selected, as a user's clicks with Ctrl leave them: the focus on
// the last one clicked.
void SelectFiles(HWND list, const std::vector<std::wstring>& names) {
  SetListViewEntryState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  const std::vector<std::wstring> shown = ListViewCaptions(list);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto found = std::find(shown.begin(), shown.end(), names[i]);
    Check(found != shown.end(), Utf8(names[i]) + " is listed:" + Narrow(shown));
    if (found == shown.end()) continue;
    const UINT state = i + 1 == names.size() ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_SELECTED;
    SetListViewEntryState(list, static_cast<int>(found - shown.begin()), state, state);
  }
}

bool IsNear(COLORREF pixel, COLORREF colour) {
  return std::abs(GetRValue(pixel) - GetRValue(colour)) <= 48 &&
         std::abs(GetGValue(pixel) - GetGValue(colour)) <= 48 &&
         std::abs(GetBValue(pixel) - GetBValue(colour)) <= 48;
}

COLORREF CentrePixel(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  HDC dc = GetDC(control);
  const COLORREF pixel = GetPixel(dc, client.right / 2, client.bottom / 2);
  ReleaseDC(control, dc);
  return pixel;
}

int PixelsNear(HWND control, COLORREF colour) {
  RECT client{};
  GetClientRect(control, &client);
  HDC dc = GetDC(control);
  int alike = 0;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) alike += IsNear(GetPixel(dc, x, y), colour);
  ReleaseDC(control, dc);
  return alike;
}

constexpr COLORREF kRed = RGB(0xE0, 0x20, 0x20);  // tests/data/pictures/red.jpg
constexpr COLORREF kBlue = RGB(0x20, 0x40, 0xE0);  // tests/data/pictures/blue.jpg

// The preview shows no picture: neither test picture's colour anywhere, and `text`.
void CheckEmptyPreview(HWND preview, const std::wstring& text, const std::string& what) {
  Check(WaitUntil([&] { return TextOf(preview) == text; }),
        what + ": the preview's text is \"" + Utf8(TextOf(preview)) + "\"");
  RedrawWindow(preview, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Sleep(300);
  Check(PixelsNear(preview, kRed) == 0 && PixelsNear(preview, kBlue) == 0,
        what + ": the preview shows no picture");
}

void CheckPreviewShows(HWND preview, COLORREF colour, const std::string& what) {
  Check(WaitUntil([&] { return IsNear(CentrePixel(preview), colour); }),
        what + ": the preview's centre is the picture's colour, not " +
            std::to_string(CentrePixel(preview)));
  CheckText(Utf8(TextOf(preview)), "", "the preview's text beside a picture");
}

// The dialog goes on as before: no message box over it, and it takes input.
void CheckNoMessageBox(HWND dialog) {
  Check(IsWindow(dialog) && IsWindowEnabled(dialog) && !GetWindow(dialog, GW_ENABLEDPOPUP),
        "no message box over the file dialog");
}

// Picture by picture through the album's picker: each picture shows its colour, the one
// with the focus among several; a folder shows an empty area; a damaged file the short
// text. A picture of the picker is kept; then a picture is taken into the album.
void DrivePicturePreview(HWND w, const std::wstring& no_preview, const std::string& picture_name) {
  SourceFile(g_folder, "red.jpg", TestPicture("red.jpg"));
  SourceFile(g_folder, "blue.jpg", TestPicture("blue.jpg"));
  SourceFile(g_folder, "broken.jpg", std::string("\xFF\xD8\xFF\xC0 not a picture, only junk"));
  CreateDirectoryA((g_folder + "source\\trips").c_str(), nullptr);
  FillPage(w, {Page::kAlbum});
  HWND dialog = OpenFileDialog(w, control_id::kAlbumAdd);
  if (!dialog) return;
  OpenFolderInFileDialog(dialog, Wide(g_folder + "source"));
  HWND preview = Control(dialog, PICTURE_PICKER_PREVIEW);
  HWND list = FileList(dialog);
  if (!preview || !list) return;
  RECT box{};
  GetClientRect(preview, &box);
  Check(box.right > 100 && box.bottom > 100, "the preview is a sizeable area");
  CheckEmptyPreview(preview, L"", "nothing selected");

  SelectFiles(list, {L"red.jpg"});
  CheckPreviewShows(preview, kRed, "red.jpg");
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(300);
  // Wholly on the desktop, where the screen holds all of its pixels.
  SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(300);
  Check(SaveWindowPicture(dialog, g_folder + picture_name), picture_name + " is saved");
  SelectFiles(list, {L"red.jpg", L"blue.jpg"});
  CheckPreviewShows(preview, kBlue, "red.jpg and blue.jpg, the focus on blue.jpg");
  SelectFiles(list, {L"blue.jpg", L"red.jpg"});
  CheckPreviewShows(preview, kRed, "blue.jpg and red.jpg, the focus on red.jpg");
  SelectFiles(list, {L"trips"});
  CheckEmptyPreview(preview, L"", "a folder");
  SelectFiles(list, {L"broken.jpg"});
  CheckEmptyPreview(preview, no_preview, "a damaged file");
  CheckNoMessageBox(dialog);
  SelectFiles(list, {L"blue.jpg"});
  CheckPreviewShows(preview, kBlue, "a picture after the damaged file");

  TakeFromFileDialog(w, dialog, L"\"blue.jpg\"");
  Check(ListViewCaptions(Control(w, control_id::kAlbumPictures)) == std::vector<std::wstring>{L"blue.jpg"},
        "the picture picked after the damaged one is in the album");
  Press(w, control_id::kOk);
  Check(ReadFile(g_folder + "Images001\\Pic1.jpg") == TestPicture("blue.jpg"),
        "the picked picture is copied");
}

// ---- the page list worked with the keyboard

// The page the window shows: its one visible page window's index; -1 when not one is.
int ShownPage(HWND main_window) {
  int shown = -1, visible = 0;
  for (int page = 0; page < 8; ++page) {
    HWND window = GetDlgItem(main_window, control_id::kFirstPage + page);
    if (window && IsWindowVisible(window)) shown = page, ++visible;
  }
  return visible == 1 ? shown : -1;
}

// A key pressed in the page list as a user presses it: its messages posted to the list
// box, which moves its own selection and reports the change to the window.
void PressPageListKey(HWND main_window, WPARAM key) {
  HWND list = Control(main_window, control_id::kPageList);
  PostMessageW(list, WM_KEYDOWN, key, 1);
  PostMessageW(list, WM_KEYUP, key, 0xC0000001);
}

// Key by key through the page list: each time the list's selection, the page shown and
// the OK button follow (only the clocks' page may be confirmed as it opens). A page's
// controls exist only once it has been shown. OK on the clocks' page at the end.
void WalkThePageListByKeys(HWND w) {
  Check(FindControl(w, control_id::kClocks) == nullptr,
        "the clocks' page is not made before it is first shown");
  const struct {
    WPARAM key;
    int page;
    bool ok_enabled;
  } steps[] = {{VK_DOWN, 1, false}, {VK_DOWN, 2, false}, {VK_END, 7, false},
               {VK_UP, 6, false},   {VK_UP, 5, true},    {VK_HOME, 0, false},
               {VK_END, 7, false},  {VK_UP, 6, false},   {VK_UP, 5, true}};
  for (const auto& step : steps) {
    PressPageListKey(w, step.key);
    const std::string what = "key " + std::to_string(step.key) + " to page " + std::to_string(step.page);
    Check(WaitUntil([&] { return ShownPage(w) == step.page; }),
          what + ": the page is shown, not " + std::to_string(ShownPage(w)));
    Check(SendMessageW(Control(w, control_id::kPageList), LB_GETCURSEL, 0, 0) == step.page,
          what + ": the list's selection follows");
    Check(IsEnabled(w, control_id::kOk) == step.ok_enabled, what + ": OK follows");
  }
  Check(ListViewCaptions(Control(w, control_id::kClocks)).size() == 24,
        "the clocks' page, shown, lists its clocks");
  Press(w, control_id::kOk);
}

// ---- the scenarios

struct Expected {
  int32_t kind;
  uint8_t confirmed;
  std::string media_path;   // as the request holds it; "%" stands for the folder
  std::string player_path;
  std::vector<std::string> files;  // in the folder
  // media_path "=" stands for g_expected_media_path, which the scenario works out.
  bool reset_numbers = true;       // the scrolling text's and album's numbers as reset
  bool quit_reposted = false;
  std::string music_path = "";  // "%" stands for the folder
};

struct Scenario {
  std::function<void(HWND)> drive;
  Expected expected;
  std::function<void(const TInsertRequest&)> more_checks = nullptr;
  std::function<void()> before = nullptr;  // before ShowForm is called
  std::function<void()> after = nullptr;   // once it has returned
  bool asks_on_activation = false;         // a question comes before the window can be used
  bool installed_in_thai_folder = false;   // the library and its languages moved there first
};

// The dialog library and the language files beside it, copied into a folder named in
// Thai under `folder`, as the installer puts them under a user's folder whose name the
// session's code page cannot spell. Returns the copied library's path.
std::wstring InstallInThaiFolder(const std::wstring& library, const std::wstring& folder) {
  const std::wstring from = library.substr(0, library.find_last_of(L'\\') + 1);
  const std::wstring to = folder + kThaiName + L"\\";
  CreateDirectoryW(to.c_str(), nullptr);
  CreateDirectoryW((to + L"Languages").c_str(), nullptr);
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((from + L"Languages\\*.ini").c_str(), &found);
  for (bool more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileW(find, &found))
    CopyFileW((from + L"Languages\\" + found.cFileName).c_str(),
              (to + L"Languages\\" + found.cFileName).c_str(), FALSE);
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
  const std::wstring copy = to + library.substr(from.size());
  CopyFileW(library.c_str(), copy.c_str(), FALSE);
  return copy;
}

std::string g_expected_media_path;

std::string WithFolder(const std::string& text, const std::string& folder) {
  if (text == "=") return g_expected_media_path;
  return !text.empty() && text[0] == '%' ? folder + text.substr(1) : text;
}

const std::map<std::string, Scenario>& Scenarios() {
  static const std::map<std::string, Scenario> scenarios = {
      {"clock",
       {[](HWND w) {
          FillPage(w, {Page::kClock});
          Check(IsEnabled(w, control_id::kOk), "OK is enabled on the clocks page at once");
          const std::vector<std::wstring> clocks = ListViewCaptions(Control(w, control_id::kClocks));
          Check(clocks.size() == 24 && clocks[0] == L"1" && clocks[23] == L"24",
                "the clocks are captioned 1 to 24:" + Narrow(clocks));
          Press(w, control_id::kOk);
        },
        {Clock, 1, "", "%Clock01.swf", {"Clock01.swf"}}}},
      {"page-list-keys", {WalkThePageListByKeys, {Clock, 1, "", "%Clock01.swf", {"Clock01.swf"}}}},
      {"web-page",
       {[](HWND w) {
          FillPage(w, {Page::kWebPage});
          Check(!IsEnabled(w, control_id::kOk), "OK is disabled while the address is empty");
          Type(w, control_id::kUrl, L"http://example.com/");
          Check(IsEnabled(w, control_id::kOk), "OK is enabled once an address is typed");
          Press(w, control_id::kOk);
        },
        {WebPage, 1, "Browser001.htm", "%Browser.swf", {"Browser001.htm", "Browser.swf"}}}},
      {"enter-presses-ok",
       {[](HWND w) {
          FillPage(w, {Page::kWebPage, L"https://example.org/"});
          PressKey(w, control_id::kUrl, VK_RETURN);
        },
        {WebPage, 1, "Browser001.htm", "%Browser.swf", {"Browser001.htm", "Browser.swf"}}}},
      {"cancel",
       {[](HWND w) {
          FillPage(w, {Page::kWebPage, L"http://example.com/"});
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {}}}},
      {"escape-cancels",
       {[](HWND w) { PressKey(w, control_id::kFlashFile, VK_ESCAPE); }, {None, 0, "", "", {}}}},
      {"close-box",
       {[](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }, {None, 0, "", "", {}}}},
      {"failed-ok-then-cancel",
       {[](HWND w) {
          FillPage(w, {Page::kFlashMovie, L"Z:\\no\\such\\movie.swf"});
          PostMessageW(Control(w, control_id::kOk), BM_CLICK, 0, 0);
          Check(CloseMessageBox(w), "the missing movie is told in a message box");
          Check(IsWindow(w), "the window stays open after a failed OK");
          Press(w, control_id::kCancel);
        },
        {None, 1, "", "", {}}}},
      {"flash-movie",
       {[](HWND w) {
          FillPage(w, {Page::kFlashMovie, Wide(SampleMovie(g_folder)), -1,
                       {control_id::kFlashEmbed}});
          Press(w, control_id::kOk);
        },
        {FlashMovie, 1, "%Movie.swf", "%SWFPlayer.swf", {"Movie.swf", "SWFPlayer.swf"}},
        [](const TInsertRequest& r) { Check(r.Embed == 1, "Embed follows its check box"); }}},
      {"flv-player",
       {[](HWND w) {
          FillPage(w, {Page::kFlvPlayer, Wide(SourceFile(g_folder, "clip.flv", "FLV"))});
          Press(w, control_id::kOk);
        },
        {FlvPlayer, 1, "%clip.flv", "%FLVPlayer.swf", {"clip.flv", "FLVPlayer.swf"}}}},
      {"mp3-player",
       {[](HWND w) {
          FillPage(w, {Page::kMp3Player, Wide(SourceFile(g_folder, "song.mp3", "ID3")), 2});
          Press(w, control_id::kOk);
        },
        {Mp3Player, 1, "%song.mp3", "%MP3Player03.swf", {"song.mp3", "MP3Player03.swf"}}}},
      {"media-player",
       {[](HWND w) {
          FillPage(w, {Page::kMediaPlayer, Wide(SourceFile(g_folder, "talk.wmv", "WMV"))});
          Press(w, control_id::kOk);
        },
        {MediaPlayer, 1, "%talk.wmv", "", {"talk.wmv"}}}},
      // A system colour reaches the request as the colour the user sees now.
      {"scrolling-text",
       {[](HWND w) {
          FillPage(w, {Page::kScrollingText, L"Hello\r\nworld"});
          ChooseEntry(w, control_id::kScrollingSize, L"20");
          ChooseEntry(w, control_id::kScrollingLeading, L"3");
          const LONG color_style = GetWindowLongW(Control(w, control_id::kTextColor), GWL_STYLE);
          Check((color_style & CBS_OWNERDRAWFIXED) && (color_style & CBS_HASSTRINGS),
                "the colour list draws its swatches and keeps its names as texts");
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
      // A name that the code page cannot spell goes on in its short form, and the
      // scrolling text reaches its file in UTF-8 whatever the code page.
      {"unspellable-name",
       {[](HWND w) {
          const std::string movie_bytes =
              ReadFile(VANTORELLE_TEST_DATA "\\swf\\swfobject__swfobject_test.swf");
          const std::wstring movie =
              WideSourceFile(g_folder, std::wstring(kThaiName) + L".swf", movie_bytes);
          g_expected_media_path = g_folder + ShortName(movie);
          FillPage(w, {Page::kFlashMovie, movie});
          Check(IsEnabled(w, control_id::kOk), "OK is enabled for the Thai name");
          Press(w, control_id::kOk);
          Check(ReadFile(g_expected_media_path) == movie_bytes, "the movie is copied whole");
        },
        {FlashMovie, 1, "=", "%SWFPlayer.swf", {"SWFPlayer.swf"}},
        [](const TInsertRequest& r) {
          const std::string path = FieldText(r.MediaPath);
          Check(path.find('?') == std::string::npos, "no question mark in " + path);
        }}},
      {"unspellable-missing-file",
       {[](HWND w) {
          const std::wstring missing = Wide(g_folder) + L"nowhere\\" + kThaiName + L".swf";
          FillPage(w, {Page::kFlashMovie, missing});
          PostMessageW(Control(w, control_id::kOk), BM_CLICK, 0, 0);
          const std::wstring told = MessageBoxTextThenOk(w);
          Check(told.find(L"non-Unicode") != std::wstring::npos,
                "the unspellable path is told: \"" + std::string(told.begin(), told.end()) + "\"");
          Check(IsWindow(w), "the window stays open");
          Press(w, control_id::kCancel);
        },
        {None, 1, "", "", {}}}},
      {"scrolling-text-utf8",
       {[](HWND w) {
          FillPage(w, {Page::kScrollingText,
                       std::wstring(kThaiName) + L"\r\n\x20AC \x0416 \x4F60\x597D"});
          Press(w, control_id::kOk);
          Check(ReadFile(g_folder + "Text001.txt") ==
                    "\xEF\xBB\xBF"
                    "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\x9E\xE0\xB8\xA2\xE0\xB8\x99\xE0\xB8\x95"
                    "\xE0\xB8\xA3\xE0\xB9\x8C\r\n\xE2\x82\xAC \xD0\x96 \xE4\xBD\xA0\xE5\xA5\xBD\r\n",
                "the text file holds the typed characters in UTF-8");
        },
        {ScrollingText, 1, "Text001.txt", "%Scrolling.swf", {"Text001.txt", "Scrolling.swf"}}}},
      // The album page through the system's file dialogs: pictures picked several at
      // once (the PNG file left out), music picked, entries moved and deleted.
      {"album",
       {[](HWND w) {
          for (const char* name : {"a.jpg", "b.png", "c.JPEG", "d.jpg"})
            SourceFile(g_folder, name, std::string("picture ") + name);
          SourceFile(g_folder, "music.mp3", "ID3 music");
          const std::wstring source = Wide(g_folder + "source");
          FillPage(w, {Page::kAlbum});
          Check(!IsEnabled(w, control_id::kOk), "OK is disabled until a picture is added");
          PickThroughFileDialog(w, control_id::kAlbumAdd, source, L"\"a.jpg\" \"b.png\" \"c.JPEG\"");
          HWND list = Control(w, control_id::kAlbumPictures);
          Check(ListViewCaptions(list) == std::vector<std::wstring>{L"a.jpg", L"c.JPEG"},
                "two pictures are added, the PNG file left out:" + Narrow(ListViewCaptions(list)));
          Check(IsEnabled(w, control_id::kOk), "OK is enabled once a picture is added");
          PickThroughFileDialog(w, control_id::kAlbumAdd, source, L"\"d.jpg\"");
          SelectListViewEntry(list, 2);
          Press(w, control_id::kAlbumUp);    // a, d, c
          SelectListViewEntry(list, 0);
          Press(w, control_id::kAlbumDown);  // d, a, c
          SelectListViewEntry(list, 1);
          Press(w, control_id::kAlbumDelete);  // d, c
          Check(ListViewCaptions(list) == std::vector<std::wstring>{L"d.jpg", L"c.JPEG"},
                "moved and deleted as pressed:" + Narrow(ListViewCaptions(list)));
          PickThroughFileDialog(w, control_id::kAlbumMusicPicker, source, L"music.mp3");
          wchar_t music[MAX_PATH] = L"";
          GetWindowTextW(Control(w, control_id::kAlbumMusic), music, MAX_PATH);
          Check(std::wstring(music) == source + L"\\music.mp3", "the music box shows the picked file");
          ChooseEntry(w, control_id::kTransitions, L"Zoom");
          Type(w, control_id::kInterval, L"7");
          Tick(w, control_id::kPhotoLoop);
          Press(w, control_id::kOk);
          Check(ReadFile(g_folder + "Images001\\Pic1.jpg") == "picture d.jpg", "d comes first");
          Check(ReadFile(g_folder + "Images001\\Pic2.JPEG") == "picture c.JPEG", "c comes second");
          Check(!FileExists(g_folder + "Images001\\Pic3.jpg"), "the deleted picture stays out");
        },
        {Album, 1, "Images001", "%Album.swf",
         {"Album.swf", "Images001\\images.xml", "Images001\\music.mp3"}, false, false,
         "%Images001\\music.mp3"},
        [](const TInsertRequest& r) {
          Check(r.Transition == 2 && r.Interval == 7, "transition and interval as chosen");
          Check(r.PhotoLoop == 1 && r.MusicLoop == 0, "the loops as ticked");
        }}},
      {"picture-preview",
       {[](HWND w) { DrivePicturePreview(w, L"No preview", "picker-preview.bmp"); },
        {Album, 1, "Images001", "%Album.swf",
         {"Album.swf", "Images001\\images.xml", "picker-preview.bmp"}, false}}},
      // The same in Simplified Chinese: the text from the GBK file, converted by its code page.
      {"picture-preview-gb",
       {[](HWND w) { DrivePicturePreview(w, L"\u65E0\u9884\u89C8", "gb-picker-preview.bmp"); },
        {Album, 1, "Images001", "%Album.swf",
         {"Album.swf", "Images001\\images.xml", "gb-picker-preview.bmp"}, false},
        nullptr,
        [] { ChooseLanguageFile("ChineseGB.ini"); },
        [] { ChooseLanguageFile("English.ini"); }}},
      // The dialog's controls are Common Controls 6 through the library's own manifest,
      // though this program has none: only version 6 buttons know their ideal size.
      {"visual-styles",
       {[](HWND w) {
          constexpr UINT kGetIdealSize = 0x1601;  // BCM_GETIDEALSIZE, version 6 only
          SIZE size{};
          Check(SendMessageW(Control(w, control_id::kOk), kGetIdealSize, 0,
                             reinterpret_cast<LPARAM>(&size)) != FALSE,
                "the OK button is a Common Controls 6 button");
          HWND plain = CreateWindowExW(0, L"BUTTON", L"plain", WS_POPUP, 0, 0, 75, 25, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
          Check(SendMessageW(plain, kGetIdealSize, 0, reinterpret_cast<LPARAM>(&size)) == FALSE,
                "a button of this program's own context is not");
          DestroyWindow(plain);
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {}}}},
      // The pointer over the page list near the desktop's bottom right corner: the hint
      // shows the entry's text, stays on the desktop, follows the pointer to another
      // entry within the half-second refresh, and goes once the pointer leaves.
      {"hint",
       {[](HWND w) {
          HWND list = Control(w, control_id::kPageList);
          const int screen_width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
          const int screen_height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
          POINT origin{0, 0};
          ClientToScreen(list, &origin);
          RECT frame{};
          GetWindowRect(w, &frame);
          // Entry 7 (client y 350 to 400) under the pointer at 10 pixels from the corner.
          const POINT pointer{screen_width - 10, screen_height - 10};
          SetWindowPos(w, nullptr, frame.left + pointer.x - (origin.x + 80),
                       frame.top + pointer.y - (origin.y + 375), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
          auto hover = [list](POINT at) {
            SetCursorPos(at.x, at.y);
            POINT client = at;
            ScreenToClient(list, &client);
            PostMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
          };
          auto entry_text = [list](int entry) {
            wchar_t text[256] = L"";
            SendMessageW(list, LB_GETTEXT, entry, reinterpret_cast<LPARAM>(text));
            return std::wstring(text);
          };
          auto hint_showing = [](const std::wstring& text) {
            for (DWORD waited = 0; waited < 3000; waited += 50) {
              HWND hint = FindWindowW(L"VantorelleHint", nullptr);
              wchar_t caption[256] = L"";
              if (hint) GetWindowTextW(hint, caption, 256);
              if (hint && IsWindowVisible(hint) && text == caption) return hint;
              Sleep(50);
            }
            return HWND{};
          };
          hover(pointer);
          HWND hint = hint_showing(entry_text(7));
          Check(hint != nullptr, "the hint shows the entry under the pointer");
          RECT place{};
          GetWindowRect(hint, &place);
          Check(place.left >= 0 && place.top >= 0 && place.right <= screen_width &&
                    place.bottom <= screen_height && place.right - place.left > 20,
                "the hint stays on the desktop: " + std::to_string(place.left) + "," +
                    std::to_string(place.top) + "-" + std::to_string(place.right) + "," +
                    std::to_string(place.bottom));
          SetCursorPos(pointer.x, pointer.y - 300);  // six entries up: entry 1
          Check(hint_showing(entry_text(1)) != nullptr, "the hint follows the pointer");
          SetCursorPos(10, 10);
          bool gone = false;
          for (DWORD waited = 0; !gone && waited < 3000; waited += 50, Sleep(50))
            gone = !IsWindowVisible(FindWindowW(L"VantorelleHint", nullptr));
          Check(gone, "the hint goes once the pointer leaves the list");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {}}}},
      // The pictures are drawn; a picture of each page, kept as build output; then Cancel.
      {"screenshots",
       {[](HWND w) {
          CheckPictures(w);
          CheckHeadingShowsWhole(w);
          SavePagePictures(w, "page");
          SaveDialogPictures(w, "");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {"page1.bmp", "page4.bmp", "page8.bmp", "about.bmp", "language.bmp"}}}},
      // The Chinese language files' texts are converted by their own code pages.
      {"chinese-gb",
       {[](HWND w) {
          CheckChinesePageList(w);
          CheckHeadingShowsWhole(w);
          SavePagePictures(w, "gb-page");
          SaveDialogPictures(w, "gb-");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {"gb-page1.bmp", "gb-about.bmp", "gb-language.bmp"}},
        nullptr,
        [] { ChooseLanguageFile("ChineseGB.ini"); },
        [] { ChooseLanguageFile("English.ini"); }}},
      {"chinese-big5",
       {[](HWND w) {
          CheckChinesePageList(w);
          CheckHeadingShowsWhole(w);
          SavePagePictures(w, "big5-page");
          SaveDialogPictures(w, "big5-");
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {"big5-page1.bmp", "big5-about.bmp", "big5-language.bmp"}},
        nullptr,
        [] { ChooseLanguageFile("ChineseBig5.ini"); },
        [] { ChooseLanguageFile("English.ini"); }}},
      // The language chosen in the Language dialog holds at once and for the next opening.
      {"language-switch",
       {SwitchToSimplifiedChinese,
        {None, 0, "", "", {}},
        nullptr,
        [] { ChooseLanguageFile("English.ini"); },
        [] {
          CheckTheNextOpeningIsChinese();
          ChooseLanguageFile("English.ini");
        }}},
      {"about-edition",
       {CheckAboutEditions, {None, 0, "", "", {}}, nullptr, RemovePowerPointClass,
        RemovePowerPointClass}},
      // In an Office set to block the Flash control the user is told once, in the
      // language in use, before anything is written.
      {"office-blocks-flash",
       {[](HWND w) {
          CheckOfficeBlocksFlashWarning(w, [](const std::wstring& told) {
            CheckText(Utf8(told),
                      "The Office on this computer is set to block the Flash Player control in "
                      "documents (by an administrator's setting, or as Microsoft 365 blocks "
                      "Flash). The objects that Vantorelle plays with Flash will show as empty "
                      "boxes in PowerPoint here; the Windows Media Player object is not "
                      "affected.",
                      "the warning");
          });
        },
        {None, 0, "", "", {}},
        nullptr,
        [] { PlantMachineKey(kOfficeKillBitKey, "Compatibility Flags", 0x400); },
        RemoveOfficeFlashSettings,
        true}},
      {"office-blocks-flash-gb",
       {[](HWND w) {
          CheckOfficeBlocksFlashWarning(w, [](const std::wstring& told) {
            Check(HasChinese(told) && told.find(L"Microsoft 365") != std::wstring::npos,
                  "the warning is in Simplified Chinese: " + Utf8(told));
          });
        },
        {None, 0, "", "", {}},
        nullptr,
        [] {
          ChooseLanguageFile("ChineseGB.ini");
          PlantMachineKey(kActivationFilterKey, nullptr, 0);
        },
        [] {
          RemoveOfficeFlashSettings();
          ChooseLanguageFile("English.ini");
        },
        true}},
      // The host's quit message ends the dialog unconfirmed and is posted again.
      {"quit-message",
       {[](HWND w) {
          FillPage(w, {Page::kClock});
          PostThreadMessageW(GetWindowThreadProcessId(w, nullptr), WM_QUIT, 7, 0);
        },
        {None, 0, "", "", {}, true, true}}},
      // Without a Flash control the user is asked; Cancel closes the window unconfirmed.
      {"flash-missing",
       {[](HWND w) { Check(CloseMessageBox(w, IDCANCEL), "the Flash question is asked"); },
        {None, 0, "", "", {}},
        nullptr,
        [] { PlantInFlashFolder({}, true); },
        [] { RestoreFlashFolder({}); },
        true}},
      // Installed where the code page cannot spell the folder, the texts still come from
      // the language file beside the library.
      {"thai-install-folder",
       {[](HWND w) {
          HWND list = Control(w, control_id::kPageList);
          auto entry = [list](int page) {
            wchar_t text[256] = L"";
            SendMessageW(list, LB_GETTEXT, page, reinterpret_cast<LPARAM>(text));
            return std::wstring(text);
          };
          Check(entry(0) == L"Flash movie" && entry(7) == L"Internet Explorer",
                "the page list shows the language file's texts: " + Utf8(entry(0)));
          Press(w, control_id::kCancel);
        },
        {None, 0, "", "", {}},
        nullptr,
        nullptr,
        nullptr,
        false,
        true}},
      // A 64-bit process cannot load a 32-bit control, however new: it is asked (a
      // scenario of the 64-bit build).
      {"flash-32-bit-only",
       {[](HWND w) { Check(CloseMessageBox(w, IDCANCEL), "the Flash question is asked"); },
        {None, 0, "", "", {}},
        nullptr,
        [] { PlantInFlashFolder({"Flash32_11_2_202_228.ocx", "Flash10a.ocx"}, true); },
        [] { RestoreFlashFolder({"Flash32_11_2_202_228.ocx", "Flash10a.ocx"}); },
        true}},
      // The players are SWF 9 movies: Flash Player 8 cannot show them, 9 can.
      {"flash-8",
       {[](HWND w) { Check(CloseMessageBox(w, IDCANCEL), "the Flash question is asked"); },
        {None, 0, "", "", {}},
        nullptr,
        [] { PlantInFlashFolder({"Flash8.ocx"}, true); },
        [] { RestoreFlashFolder({"Flash8.ocx"}); },
        true}},
      {"flash-9",
       {[](HWND w) { Press(w, control_id::kCancel); },
        {None, 0, "", "", {}},
        nullptr,
        [] { PlantInFlashFolder({"Flash9e.ocx"}, true); },
        [] { RestoreFlashFolder({"Flash9e.ocx"}); }}},
      // A movie newer than the installed Flash Player: No leaves the window open with
      // nothing written, Yes inserts it.
      {"newer-movie-no",
       {[](HWND w) {
          AnswerNewerMovieQuestion(w, IDNO);
          Sleep(500);
          Check(IsWindowVisible(w), "the window stays open after No");
          Check(!FileExists(g_folder + "Movie.swf") && !FileExists(g_folder + "SWFPlayer.swf"),
                "nothing is written after No");
          Press(w, control_id::kCancel);
        },
        {None, 1, "", "", {}},
        nullptr,
        [] { PlantInFlashFolder({"Flash9e.ocx"}, true); },
        [] { RestoreFlashFolder({"Flash9e.ocx"}); }}},
      {"newer-movie-yes",
       {[](HWND w) { AnswerNewerMovieQuestion(w, IDYES); },
        {FlashMovie, 1, "%Movie.swf", "%SWFPlayer.swf", {"Movie.swf", "SWFPlayer.swf"}},
        nullptr,
        [] { PlantInFlashFolder({"Flash9e.ocx"}, true); },
        [] { RestoreFlashFolder({"Flash9e.ocx"}); }}},
      // The planted Flash Player 10 plays a movie of SWF 10: no question.
      {"newer-movie-10",
       {[](HWND w) {
          FillPage(w, {Page::kFlashMovie, Wide(MovieOfVersion(10))});
          Press(w, control_id::kOk);
        },
        {FlashMovie, 1, "%Movie.swf", "%SWFPlayer.swf", {"Movie.swf", "SWFPlayer.swf"}}}},
      // An LZMA movie of SWF 13 needs Flash Player 11.0, which is planted: no question.
      {"newer-movie-lzma-11",
       {[](HWND w) {
          const std::string movie =
              ReadFile(VANTORELLE_TEST_DATA "\\swf\\swfobject__swfobject_test.swf");
          FillPage(w, {Page::kFlashMovie,
                       Wide(SourceFile(g_folder, "Movie.swf", RecompressWithLzma(movie, 13)))});
          Press(w, control_id::kOk);
        },
        {FlashMovie, 1, "%Movie.swf", "%SWFPlayer.swf", {"Movie.swf", "SWFPlayer.swf"}},
        nullptr,
        [] { PlantInFlashFolder({"Flash32_11_0_1_152.ocx"}, true); },
        [] { RestoreFlashFolder({"Flash32_11_0_1_152.ocx"}); }}},
      // What installers leave beside the control never decides.
      {"flash-beside-leftovers",
       {[](HWND w) { Press(w, control_id::kCancel); },
        {None, 0, "", "", {}},
        nullptr,
        [] { PlantInFlashFolder(kInstallerLeftovers, false); },
        [] { RestoreFlashFolder(kInstallerLeftovers); }}},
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
  std::wstring library_path = Wide(std::string(argv[1]));
  if (scenario.installed_in_thai_folder)
    library_path = InstallInThaiFolder(library_path, Wide(std::string(argv[2])));
  HMODULE library = LoadLibraryW(library_path.c_str());
  if (!library) return std::printf("FAILED: the dialog library does not load\n"), 1;
  ShowFormCall call{reinterpret_cast<ShowFormFunction>(
                        reinterpret_cast<void*>(GetProcAddress(library, "ShowForm"))),
                    argv[2], ZeroedRequest()};
  if (!call.show_form) return std::printf("FAILED: no ShowForm export\n"), 1;
  g_folder = call.folder;
  g_show_form = call.show_form;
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
  CheckText(FieldText(request.MusicPath), WithFolder(expected.music_path, call.folder),
            "MusicPath");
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
