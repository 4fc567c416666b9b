/*
 * Shows the core's prompts as Windows message boxes, each built through Show, which fetches the
 * owner window and the code page at the moment of the call and converts caption and text to
 * UTF-16; errors go through ShowErrorBox instead.
 */
#include "dialog/win32/window_prompt.h"

#include <utility>

#include "platform/win32/error_box.h"
#include "platform/win32/wide_text.h"

WindowPrompt::WindowPrompt(std::function<HWND()> owner, std::function<unsigned()> text_code_page)
    : owner_(std::move(owner)), text_code_page_(std::move(text_code_page)) {}

int WindowPrompt::Show(const std::string& caption, const std::string& text, UINT type) {
  const unsigned code_page = text_code_page_();
  return MessageBoxW(owner_(), WideFromBytes(text, code_page).c_str(),
                     WideFromBytes(caption, code_page).c_str(), type);
}

void WindowPrompt::ShowMessage(const std::string& caption, const std::string& text) {
  Show(caption, text, MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
}

PromptAnswer WindowPrompt::AskYesNoCancel(const std::string& caption, const std::string& text) {
  // Any other result counts as cancel, whether the box was closed or the call failed.
  switch (Show(caption, text, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL)) {
    case IDYES: return PromptAnswer::kYes;
    case IDNO: return PromptAnswer::kNo;
    default: return PromptAnswer::kCancel;
  }
}

bool WindowPrompt::AskOkCancel(const std::string& caption, const std::string& text) {
  // Anything but OK, including a closed box, gives false.
  return Show(caption, text, MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDOK;
}

void WindowPrompt::ShowError(const std::string& text) { ShowErrorBox(owner_(), text); }
