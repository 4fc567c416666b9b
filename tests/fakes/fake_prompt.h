#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/ports/prompt.h"

// Remembers every message and question instead of showing it; questions take their
// answers from a queue, and Cancel when it runs dry.
class FakePrompt : public Prompt {
 public:
  struct Message {
    std::string caption;
    std::string text;
    bool operator==(const Message& other) const {
      return caption == other.caption && text == other.text;
    }
  };

  void ShowMessage(const std::string& caption, const std::string& text) override {
    messages_.push_back({caption, text});
  }
  const std::vector<Message>& messages() const { return messages_; }

  void QueueAnswer(PromptAnswer answer) { answers_.push_back(answer); }
  PromptAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override {
    questions_.push_back({caption, text});
    if (answers_.empty()) return PromptAnswer::kCancel;
    PromptAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  const std::vector<Message>& questions() const { return questions_; }

  // OK/Cancel questions take their answers from the same queue: kYes stands for OK.
  bool AskOkCancel(const std::string& caption, const std::string& text) override {
    return AskYesNoCancel(caption, text) == PromptAnswer::kYes;
  }

  void ShowError(const std::string& text) override { errors_.push_back(text); }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<Message> messages_;
  std::vector<Message> questions_;
  std::deque<PromptAnswer> answers_;
  std::vector<std::string> errors_;
};
