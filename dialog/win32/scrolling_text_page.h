#pragma once

#include <windows.h>

#include "dialog/win32/page_view.h"

// The scrolling text's page: the text, its font, bold and italic, size, leading and
// colour. The colours are drawn as swatches beside their names.
class ScrollingTextPageView : public PageView {
 public:
  explicit ScrollingTextPageView(PageHost& host) : PageView(host) {}

  bool TakesEnter(HWND control) const override { return control == text_; }

 private:
  void CreateControls() override;
  void FillLists();
  void ShowOwnTexts(const MainWindowTexts& texts) override;
  void ShowOwnValues(const MainWindowData& data) override;
  void ShowFonts(const MainWindowData& data);
  void OnCommand(int id, int code, HWND control) override;
  void OnEntryChosen(int id, HWND list);
  void OnDrawItem(const DRAWITEMSTRUCT& item) override;

  HWND text_label_ = nullptr, font_label_ = nullptr, size_label_ = nullptr;
  HWND leading_label_ = nullptr, color_label_ = nullptr;
  HWND text_ = nullptr, fonts_ = nullptr, bold_ = nullptr, italic_ = nullptr;
  HWND sizes_ = nullptr, leadings_ = nullptr, colors_ = nullptr;
};
