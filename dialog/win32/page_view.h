#pragma once

#include <windows.h>

#include <string>

#include "dialog/presenter/main_window_presenter.h"
#include "dialog/win32/artwork.h"
#include "dialog/win32/controls.h"
#include "dialog/win32/file_dialogs.h"
#include "platform/win32/window_base.h"

// The pages' window class, registered by the main window.
constexpr wchar_t kPageClass[] = L"VantorellePage";

// What a page asks of the main window it lies on.
class PageHost {
 public:
  virtual MainWindowPresenter& presenter() = 0;
  // What follows each of the user's actions: the page shown, OK, the window's end.
  virtual void ShowState() = 0;
  virtual HWND window() const = 0;  // the owner of the file dialogs
  virtual HFONT font() const = 0;
  // The code page of the language's texts.
  virtual unsigned TextCodePage() const = 0;
  virtual FileDialogs& file_dialogs() = 0;

 protected:
  ~PageHost() = default;
};

// One page of the main window: a window in the page area that holds the page's heading
// and its own controls. It makes them, shows the presenter's data in them, and turns
// their notifications into the presenter's calls. A page is made the first time it is
// shown, already filled, and stays until the main window closes.
class PageView : public WindowBase {
 public:
  // Where the data holds the path of a page's box.
  using FileOfData = const std::string& (*)(const MainWindowData&);

  explicit PageView(PageHost& host) : host_(host) {}

  // The page's window at `place` in `parent`, hidden, with its heading and its controls.
  void Create(HWND parent, Page page, RECT place);
  // The language's texts, in the font the controls have.
  void ShowTexts(const MainWindowTexts& texts);
  // Every value the page shows, as the data holds it.
  void ShowValues(const MainWindowData& data);
  // What may change with any action of the user's.
  void ShowState(const MainWindowData& data);
  // A box in which Enter starts a new line rather than pressing OK.
  virtual bool TakesEnter(HWND) const { return false; }

 protected:
  virtual void CreateControls() = 0;
  virtual void ShowOwnTexts(const MainWindowTexts& texts) = 0;
  virtual void ShowOwnValues(const MainWindowData& data) = 0;
  virtual void ShowOwnState(const MainWindowData&) {}
  virtual void OnCommand(int id, int code, HWND control) = 0;
  // True when the notification was the user's action.
  virtual bool OnNotify(const NMHDR&) { return false; }
  virtual void OnDrawItem(const DRAWITEMSTRUCT&) {}

  // ---- building
  static ControlArgs Edit(int id, int x, int y, int width, int height = 19);
  static ControlArgs Check(int id, int x, int y, int width, int height = 17);
  static ControlArgs DropDown(int id, int x, int y, int width);
  HWND Add(const ControlArgs& args) { return CreateControl(handle(), args); }
  HWND Label(int x, int y);
  // A picker's push button, which shows a glyph and takes no focus.
  HWND PickerButton(int id, int x, int y, int glyph);

  // ---- texts
  // A label as wide as its text, so it never covers the control beside it.
  void SetLabel(HWND label, const std::string& text);
  void SetCaption(HWND control, const std::string& text);

  // ---- the user's actions
  // The box keeps what was typed; the presenter gets the path as the code page spells it.
  void OnPathTyped(TextBox box, HWND control);
  // The picker's dialog; a file confirmed goes to the presenter and, as the presenter
  // then holds it, into `box`.
  void OnPicker(FilePicker picker, HWND box, FileOfData file);

  MainWindowPresenter& presenter() { return host_.presenter(); }
  PageHost& host() { return host_; }

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool IgnoresNotifications();

  PageHost& host_;
  Page page_ = Page::kFlashMovie;
  HWND heading_ = nullptr;
  ShownIcons glyphs_;
  bool updating_ = false;  // controls are being set from the data: their notifications are echoes
};
