#pragma once

#include <windows.h>

#include "dialog/win32/page_view.h"
#include "dialog/win32/window_handles.h"

// The clocks' page: the clocks as a list of their previews, captioned 1 to 24.
class ClockPageView : public PageView {
 public:
  explicit ClockPageView(PageHost& host) : PageView(host) {}

 private:
  void CreateControls() override;
  void ShowOwnTexts(const MainWindowTexts& texts) override;
  void ShowOwnValues(const MainWindowData& data) override;
  void OnCommand(int, int, HWND) override {}
  bool OnNotify(const NMHDR& header) override;

  HWND label_ = nullptr;
  HWND clocks_ = nullptr;
  unique_image_list previews_;
};
