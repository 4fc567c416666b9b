#pragma once

#include <string>

// The system's shell, asked to open something with its "open" verb in a normally shown
// window. Neither call reports the outcome: the shell tells the user itself what fails.
class Shell {
 public:
  virtual ~Shell() = default;
  // A web address, in the user's browser.
  virtual void OpenAddress(const std::string& address) = 0;
  // A language file, in whatever program the system keeps for ".ini" files, so that a
  // user can start a translation from it.
  virtual void OpenLanguageFile(const std::string& path) = 0;
};

// The running system's shell (Windows only: the tool opens nothing).
Shell& SystemShell();
