/*
 * Turns an error code into the system's message text, passing the signed code to the system as a
 * DWORD.
 */
#include <windows.h>

#include "common/ports/error_text.h"
#include "platform/win32/win_error.h"

namespace {

class WinErrorText : public ErrorText {
 public:
  std::string MessageFor(int32_t code) override {
    return SystemMessage(static_cast<DWORD>(code));
  }
};

}  // namespace

ErrorText& SystemErrorText() {
  static WinErrorText error_text;
  return error_text;
}
