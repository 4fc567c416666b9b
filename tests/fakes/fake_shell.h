#pragma once

#include <string>
#include <vector>

#include "common/ports/shell.h"

// Remembers every address and file it was asked to open, in one list.
class FakeShell : public Shell {
 public:
  void OpenAddress(const std::string& address) override { opened_.push_back(address); }
  void OpenLanguageFile(const std::string& path) override { opened_.push_back(path); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};
