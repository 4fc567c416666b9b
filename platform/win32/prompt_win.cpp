#include <windows.h>

#include "common/ports/prompt.h"
#include "platform/win32/error_box.h"

namespace {

// Message boxes with ANSI texts. A message is system-modal, so it stays in front of
// every window until it is closed; a question is modal to the whole task and has no
// owner, since it can come while any window of the host is active.
class WindowsPrompt : public Prompt {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(),
                MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
  }

  PromptAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override {
    switch (MessageBoxA(nullptr, text.c_str(), caption.c_str(),
                        MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL)) {
      case IDYES: return PromptAnswer::kYes;
      case IDNO: return PromptAnswer::kNo;
      default: return PromptAnswer::kCancel;  // closed, or the box could not be shown
    }
  }

  bool AskOkCancel(const std::string& caption, const std::string& text) override {
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(),
                       MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDOK;
  }

  void ShowError(const std::string& text) override { ShowErrorBox(nullptr, text); }
};

}  // namespace

Prompt& SystemPrompt() {
  static WindowsPrompt prompt;
  return prompt;
}
