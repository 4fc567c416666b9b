#pragma once

#include <windows.h>

#include "dialog/win32/page_view.h"

// The web page's page: the address the browser opens.
class WebPageView : public PageView {
 public:
  explicit WebPageView(PageHost& host) : PageView(host) {}

 private:
  void CreateControls() override;
  void ShowOwnTexts(const MainWindowTexts& texts) override;
  void ShowOwnValues(const MainWindowData& data) override;
  void OnCommand(int id, int code, HWND control) override;

  HWND label_ = nullptr;
  HWND url_ = nullptr;
};
