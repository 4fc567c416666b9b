#pragma once

#include <string>
#include <vector>

#include "common/ports/shell.h"

// Remembers every address it was asked to open.
class FakeShell : public Shell {
 public:
  void OpenAddress(const std::string& address) override { opened_.push_back(address); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};
