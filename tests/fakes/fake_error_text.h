#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "common/ports/error_text.h"

// A message table with the texts a test gives it and none other.
class FakeErrorText : public ErrorText {
 public:
  void Add(int32_t code, std::string text) { texts_[code] = std::move(text); }
  std::string MessageFor(int32_t code) override {
    auto it = texts_.find(code);
    return it == texts_.end() ? std::string() : it->second;
  }

 private:
  std::map<int32_t, std::string> texts_;
};
