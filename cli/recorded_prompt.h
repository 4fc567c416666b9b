#pragma once

#include <string>
#include <vector>

#include "common/ports/prompt.h"

// The tool shows no boxes: it keeps each message for the command to print, and answers
// a question, which nobody is there to answer, as a closed box answers it.
class RecordedPrompt : public Prompt {
 public:
  struct Message {
    std::string caption;
    std::string text;
  };

  void ShowMessage(const std::string& caption, const std::string& text) override {
    messages_.push_back({caption, text});
  }
  PromptAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override {
    messages_.push_back({caption, text});
    return PromptAnswer::kCancel;
  }
  bool AskOkCancel(const std::string& caption, const std::string& text) override {
    messages_.push_back({caption, text});
    return false;
  }
  // The tool reports its errors itself, as error lines; one shown here is kept as a
  // message without a caption.
  void ShowError(const std::string& text) override { messages_.push_back({std::string(), text}); }

  const std::vector<Message>& messages() const { return messages_; }

 private:
  std::vector<Message> messages_;
};
