#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/unique_handle.h"

// The system's own text for an error code, without its trailing line break; empty when
// the system has none.
inline std::string SystemMessage(DWORD code) {
  unique_local_text text;
  DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                               FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<LPSTR>(text.put()), 0, nullptr);
  if (n == 0 || !text) return std::string();
  std::string message(text.get(), n);
  while (!message.empty() && (message.back() == '\r' || message.back() == '\n'))
    message.pop_back();
  return message;
}

// The system's text for an error code as the reason in a message of our own ("Cannot
// open ...: <reason>"): without its closing full stop, and never empty.
inline std::string LastErrorText(DWORD code) {
  std::string message = SystemMessage(code);
  while (!message.empty() && (message.back() == ' ' || message.back() == '.'))
    message.pop_back();
  return message.empty() ? "error " + std::to_string(code) : message;
}
