#include <windows.h>
#include <shellapi.h>

#include <string>

#include "common/ascii.h"
#include "common/ports/shell.h"

namespace {

// Only web addresses leave through here: the shell would as readily run a program or
// open a document named by the same text.
bool IsHttpAddress(const std::string& address) {
  return StartsWithIgnoringAsciiCase(address, "http://") ||
         StartsWithIgnoringAsciiCase(address, "https://");
}

std::wstring WideFromAnsi(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

class WindowsShell : public Shell {
 public:
  void OpenAddress(const std::string& address) override {
    if (!IsHttpAddress(address)) return;
    ShellExecuteW(nullptr, L"open", WideFromAnsi(address).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
  }
};

}  // namespace

Shell& SystemShell() {
  static WindowsShell shell;
  return shell;
}
