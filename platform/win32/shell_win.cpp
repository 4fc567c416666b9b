#include <windows.h>
#include <shellapi.h>

#include <string>

#include "common/ascii.h"
#include "common/ports/shell.h"
#include "platform/win32/wide_text.h"

namespace {

// Only web addresses leave through here: the shell would as readily run a program or
// open a document named by the same text.
bool IsHttpAddress(const std::string& address) {
  return StartsWithIgnoringAsciiCase(address, "http://") ||
         StartsWithIgnoringAsciiCase(address, "https://");
}

class WindowsShell : public Shell {
 public:
  void OpenAddress(const std::string& address) override {
    if (!IsHttpAddress(address)) return;
    ShellExecuteW(nullptr, L"open", WideFromBytes(address, CP_ACP).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
  }
};

}  // namespace

Shell& SystemShell() {
  static WindowsShell shell;
  return shell;
}
