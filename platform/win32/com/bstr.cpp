/*
 * Converts between ANSI bytes and BSTRs through UTF-16 in the system's ANSI code page.
 */
#include "platform/win32/com/bstr.h"

#include "platform/win32/wide_text.h"

Bstr::Bstr(const std::string& ansi) {
  const std::wstring wide = WideFromBytes(ansi, CP_ACP);
  // Passing the length keeps embedded zero characters.
  b_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string Bstr::ToAnsi(BSTR text) {
  const UINT length = SysStringLen(text);
  if (length == 0) return std::string();
  return BytesFromWide(std::wstring(text, length), CP_ACP);
}
