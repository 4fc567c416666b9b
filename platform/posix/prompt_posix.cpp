#include <iostream>

#include "common/ports/prompt.h"

namespace {

// There is no message box to show: a message becomes a "caption: text" line on the
// standard error, and a question, which nobody is there to answer, is answered as a
// closed box answers it.
class ConsolePrompt : public Prompt {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override {
    std::cerr << caption << ": " << text << '\n';
  }

  PromptAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override {
    std::cerr << caption << ": " << text << '\n';
    return PromptAnswer::kCancel;
  }

  bool AskOkCancel(const std::string& caption, const std::string& text) override {
    std::cerr << caption << ": " << text << '\n';
    return false;
  }

  void ShowError(const std::string& text) override { std::cerr << "Vantorelle: " << text << '\n'; }
};

}  // namespace

Prompt& SystemPrompt() {
  static ConsolePrompt prompt;
  return prompt;
}
