#pragma once

#include <string>
#include <vector>

#include "common/ports/prompt.h"

// Remembers every message instead of showing it.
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

 private:
  std::vector<Message> messages_;
};
