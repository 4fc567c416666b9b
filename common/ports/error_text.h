#pragma once

#include <cstdint>
#include <string>

// The system's own description of a status code (an HRESULT or a Win32 error).
class ErrorText {
 public:
  virtual ~ErrorText() = default;
  // The text without its trailing line break; empty when the system has none.
  virtual std::string MessageFor(int32_t code) = 0;
};

// The running system's message table (chosen by the build).
ErrorText& SystemErrorText();
