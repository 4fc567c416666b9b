#include "platform/win32/com/bstr.h"

Bstr::Bstr(const std::string& ansi) {
  int wide = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  b_ = SysAllocStringLen(nullptr, static_cast<UINT>(wide));
  if (b_ && wide > 0)
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), b_, wide);
}

std::string Bstr::ToAnsi(BSTR text) {
  int length = static_cast<int>(SysStringLen(text));
  if (length == 0) return std::string();
  int bytes = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, &ansi[0], bytes, nullptr, nullptr);
  return ansi;
}
