#pragma once

#include <windows.h>

#include <functional>

#include "common/ports/prompt.h"

// The dialog's message boxes: owned by the main window, so they are modal to it, and
// shown in UTF-16 from the texts' code page, so a Chinese language file shows its
// characters in any session. Errors carry the system's texts, in the system's code page.
class WindowPrompt : public Prompt {
 public:
  // `owner` and `text_code_page` are asked anew for each box: the window may not exist
  // yet, and the language may change.
  WindowPrompt(std::function<HWND()> owner, std::function<unsigned()> text_code_page);

  void ShowMessage(const std::string& caption, const std::string& text) override;
  PromptAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override;
  bool AskOkCancel(const std::string& caption, const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  int Show(const std::string& caption, const std::string& text, UINT type);

  std::function<HWND()> owner_;
  std::function<unsigned()> text_code_page_;
};
