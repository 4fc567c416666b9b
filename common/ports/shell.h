#pragma once

#include <string>

// The system's shell, asked to open an address with its "open" verb in a normally
// shown window: the user's browser for a web address.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void OpenAddress(const std::string& address) = 0;
};

// The running system's shell (Windows only: the tool opens nothing).
Shell& SystemShell();
