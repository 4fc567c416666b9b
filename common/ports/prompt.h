#pragma once

#include <string>

// A message to the user: a modal box with a caption, a text and an OK button that the
// user must close before the program goes on. The core never shows anything itself.
class Prompt {
 public:
  virtual ~Prompt() = default;
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
};
