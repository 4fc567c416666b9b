#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "memory_office/recording_office.h"
#include "platform/win32/window_base.h"
#include "vanhost/automation/command_bars_automation.h"

// The stand-in's window: PowerPoint's menu bar and "Standard" toolbar as the model holds
// them (the controls an add-in added show their caption and face picture; the toolbar
// its tooltips, the menu its tooltips in the status bar), and the current slide with the
// shapes inserted, each drawn at its place and size and listed with its properties.
// Pressing an added control sends Click to the add-in.
class HostWindow : public WindowBase {
 public:
  HostWindow(RecordingOffice& office, CommandBarsAutomation& bars, std::wstring presentation);
  ~HostWindow() override;

  bool Create();

  // Draws the bars and the slide again from the model.
  void Refresh();

  // A child window of `height` placed right under the toolbar, across the window (the
  // ribbon of the versions that have one); the window grows by as much.
  void AddBand(HWND band, int height);

  // A user's press of the first control the add-in added to the "Standard" toolbar, or
  // to the menu bar's fourth menu: the command the toolbar or menu sends the window.
  // Returns once the add-in's command returned; false when there is no such control.
  bool PressToolbarButton();
  bool PressMenuItem(std::size_t nth = 0);

  // The window as it is on the screen, as a 24-bit BMP file.
  bool SavePicture(const std::wstring& path);

  static constexpr UINT kRunClickMessage = WM_APP + 1;  // posted to run --click
  void set_on_run_click(void (*run)(void*), void* context) {
    run_click_ = run;
    run_click_context_ = context;
  }

 private:
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;
  // A toolbar button's tooltip, and a menu item's in the status bar.
  void GiveTooltip(NMTTDISPINFOW& info);
  void ShowMenuItemTooltip(WPARAM w);
  void BuildMenu();
  void BuildToolbar();
  void ShowListing();
  void Layout();
  void PaintSlide(HDC dc);
  RECT SlideBox() const;
  int BarsHeight() const;
  const CommandBarControlState* ControlOfCommand(UINT command) const;

  RecordingOffice& office_;
  CommandBarsAutomation& bars_;
  std::wstring presentation_;
  HWND toolbar_ = nullptr;
  HWND status_ = nullptr;
  HWND listing_ = nullptr;
  HWND band_ = nullptr;
  int band_height_ = 0;
  HMENU menu_ = nullptr;
  HIMAGELIST faces_ = nullptr;
  void (*run_click_)(void*) = nullptr;
  void* run_click_context_ = nullptr;
};
