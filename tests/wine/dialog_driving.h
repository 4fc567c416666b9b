#pragma once

// A user's actions on the real dialog's windows, sent as their controls' own messages
// and the notifications a user's action sends, and the checks the driving programs make.
// The windows may belong to another thread or another program.

#include <windows.h>

#include <string>
#include <vector>

constexpr DWORD kPatience = 20000;  // milliseconds for the window to come or go

// The checks that failed so far; each is printed as "FAILED: ...".
extern int failures;
void Check(bool holds, const std::string& what);
void CheckText(const std::string& actual, const std::string& expected, const char* field);
bool FileExists(const std::string& path);
// The language the dialog opens in: the user's setting, as the Language dialog stores it.
void ChooseLanguageFile(const char* file_name);

// What is on the screen instead, when the main window does not come.
void PrintTopLevelWindows();
HWND WaitForMainWindow();
// Any control of the window, wherever it lies among the pages made so far; a page is
// made when it is first shown. Control tells of a control not found.
HWND Control(HWND main_window, int id);
HWND FindControl(HWND main_window, int id);

void Notify(HWND control, int code);
void ChoosePage(HWND main_window, int page);
void Type(HWND main_window, int id, const wchar_t* text);
// A press that does not come back in time shows what the dialog shows instead.
void Press(HWND main_window, int id);
void PressKey(HWND main_window, int id, WPARAM key);
bool IsEnabled(HWND main_window, int id);
// A message box that the dialog shows over its window, closed with one of its buttons.
bool CloseMessageBox(HWND main_window, int button = IDOK);
// The text of the message box that the dialog shows over its window, which is then
// closed with `button`; empty when none comes.
std::wstring MessageBoxTextThenOk(HWND main_window, int button = IDOK);
// The window with the keyboard focus in the main window's thread, once the focus has
// settled on `expected` or the patience has run out.
HWND FocusSettledOn(HWND main_window, HWND expected);
void ChooseEntry(HWND main_window, int id, const wchar_t* text);
void Tick(HWND main_window, int id);
// A click on a list view's entry: the list view reports the change itself. The list view
// may live in another process, as the dialog does in the PowerPoint stand-in's.
void SelectListViewEntry(HWND list, int index);
// LVM_SETITEMSTATE, likewise; index -1 sets the state of every entry.
void SetListViewEntryState(HWND list, int index, UINT state, UINT mask);
// The text of an entry's column (0: the entry's own), likewise from any process.
std::wstring ListViewText(HWND list, int index, int column);

// The pages, in the order of the dialog's page list.
enum class Page {
  kFlashMovie,
  kFlvPlayer,
  kMp3Player,
  kScrollingText,
  kAlbum,
  kClock,
  kMediaPlayer,
  kWebPage,
};

// A page as a user fills it before pressing OK or Cancel: the page chosen in the list
// (the Flash movie's is shown at the start and is not chosen again), `typed` typed into
// its box for the file, the text or the web address, then for the MP3 player its look
// chosen in the list, then the check boxes of `ticked` ticked.
struct PageFilling {
  Page page;
  std::wstring typed = L"";
  int player_style = -1;  // the index in the list of looks; -1 leaves it as it is
  std::vector<int> ticked = {};
};
void FillPage(HWND main_window, const PageFilling& filling);

// The source files of a scenario lie in a folder below the presentation's, so OK copies
// them up into it.
std::string SourceFile(const std::string& folder, const char* name, const std::string& bytes);
// The test data's Flash movie as the source file "Movie.swf".
std::string SampleMovie(const std::string& folder);
// The same for a name that the session's code page may not spell.
std::wstring WideSourceFile(const std::string& folder, const std::wstring& name,
                            const std::string& bytes);
std::wstring Wide(const std::string& text);  // from the session's code page
std::string Ansi(const std::wstring& text);  // into the session's code page
std::string Utf8(const std::wstring& text);
std::string ReadFile(const std::string& path);

// A program started with what it says on its standard output and error going to the file
// `said`; the exit code once it ended (checked to end in time, else killed: -1).
bool StartProgram(std::wstring command, const std::wstring& said, PROCESS_INFORMATION* started);
int WaitForProgram(const PROCESS_INFORMATION& started, const std::string& name);
std::wstring Quoted(const std::wstring& text);

// The window as it is on the screen, as a 24-bit BMP file.
bool SaveWindowPicture(HWND window, const std::string& path);

// Presses a picker button, and in the system's file dialog it opens goes to `folder` and
// takes `names` (one name, or several each in double quotes), as a user types them.
void PickThroughFileDialog(HWND main_window, int picker, const std::wstring& folder,
                           const std::wstring& names);
// The same in steps, for a scenario that looks at the dialog in between: the picker's
// dialog opened, a folder opened in it, and names taken, which closes it.
HWND OpenFileDialog(HWND main_window, int picker);
void OpenFolderInFileDialog(HWND dialog, const std::wstring& folder);
void TakeFromFileDialog(HWND main_window, HWND dialog, const std::wstring& names);
