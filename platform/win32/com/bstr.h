#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

// An owned BSTR. Text crosses the rest of the system as ANSI bytes; the conversion to
// and from UTF-16 happens here, at the COM edge, in the system's ANSI code page.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(const std::string& ansi);
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  Bstr(Bstr&& other) noexcept : b_(other.detach()) {}
  ~Bstr() { reset(); }

  BSTR get() const { return b_; }
  BSTR* put() {
    reset();
    return &b_;
  }
  BSTR detach() {
    BSTR b = b_;
    b_ = nullptr;
    return b;
  }
  void reset() {
    SysFreeString(b_);
    b_ = nullptr;
  }
  std::string ToAnsi() const { return ToAnsi(b_); }
  static std::string ToAnsi(BSTR text);

 private:
  BSTR b_ = nullptr;
};
