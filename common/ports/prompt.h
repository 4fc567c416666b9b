#pragma once

#include <string>

enum class PromptAnswer { kYes, kNo, kCancel };

// A message to the user: a modal box with a caption, a text and an OK button that the
// user must close before the program goes on. The core never shows anything itself.
class Prompt {
 public:
  virtual ~Prompt() = default;
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
  // A question with the question icon and the buttons Yes, No and Cancel, modal to the
  // whole task; closing the box answers Cancel.
  virtual PromptAnswer AskYesNoCancel(const std::string& caption, const std::string& text) = 0;
};

// The running system's prompt (chosen by the build): message boxes on Windows.
Prompt& SystemPrompt();
