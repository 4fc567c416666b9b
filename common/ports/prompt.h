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
  // A question with the question icon and the buttons OK and Cancel, system-modal;
  // true only for OK (closing the box answers Cancel).
  virtual bool AskOkCancel(const std::string& caption, const std::string& text) = 0;
  // An error that stopped what the user asked for and that no language text describes
  // (a template missing from the build, a failing system call): the error box, with
  // the error's own text and the product's name as its caption.
  virtual void ShowError(const std::string& text) = 0;
};

// The running system's prompt (chosen by the build): message boxes on Windows.
Prompt& SystemPrompt();
