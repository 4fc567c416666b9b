#include <windows.h>

#include "common/ports/error_text.h"

namespace {

// A buffer that FormatMessageA allocated.
class LocalText {
 public:
  LocalText() = default;
  ~LocalText() {
    if (text_) LocalFree(text_);
  }
  LocalText(const LocalText&) = delete;
  LocalText& operator=(const LocalText&) = delete;
  char** put() { return &text_; }
  const char* get() const { return text_; }

 private:
  char* text_ = nullptr;
};

class WinErrorText : public ErrorText {
 public:
  std::string MessageFor(int32_t code) override {
    LocalText text;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, static_cast<DWORD>(code), 0,
                             reinterpret_cast<LPSTR>(text.put()), 0, nullptr);
    if (n == 0 || !text.get()) return std::string();
    std::string message(text.get(), n);
    while (!message.empty() && (message.back() == '\r' || message.back() == '\n'))
      message.pop_back();
    return message;
  }
};

}  // namespace

ErrorText& SystemErrorText() {
  static WinErrorText error_text;
  return error_text;
}
