#include <windows.h>
#include <shellapi.h>

#include <string>

#include "common/ascii.h"
#include "common/ports/shell.h"
#include "platform/win32/system_path.h"

namespace {

// Only web addresses leave through here: the shell would as readily run a program or
// open a document named by the same text.
bool IsHttpAddress(const std::string& address) {
  return StartsWithIgnoringAsciiCase(address, "http://") ||
         StartsWithIgnoringAsciiCase(address, "https://");
}

// Only an existing file named "*.ini" is handed to the shell, never a program or a
// folder: the shell would run or show those as readily.
bool IsExistingIniFile(const std::string& path) {
  if (path.size() < 4 || !EqualsIgnoringAsciiCase(path.substr(path.size() - 4), ".ini"))
    return false;
  const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ShellOpen(const std::string& target) {
  ShellExecuteW(nullptr, L"open", SystemPath(target).c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}

class WindowsShell : public Shell {
 public:
  void OpenAddress(const std::string& address) override {
    if (IsHttpAddress(address)) ShellOpen(address);
  }
  void OpenLanguageFile(const std::string& path) override {
    if (IsExistingIniFile(path)) ShellOpen(path);
  }
};

}  // namespace

Shell& SystemShell() {
  static WindowsShell shell;
  return shell;
}
