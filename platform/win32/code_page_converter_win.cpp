/*
 * Converts text between Windows code pages and UTF-8, and compares file names regardless of case.
 * Text in a code page is widened to UTF-16 first. Names are then compared with
 * CompareStringOrdinal when kernel32 exports it, and otherwise by upper-casing both and comparing
 * code units. SystemCodePageConverter returns the one shared converter.
 */
#include "common/ports/code_page_converter.h"

#include <windows.h>

#include "platform/win32/locale_win.h"
#include "platform/win32/wide_text.h"

namespace {

// CompareStringOrdinal (kernel32, Windows Vista and later), looked up so that the
// library still loads on Windows XP.
using CompareStringOrdinalFunction = int(WINAPI*)(const wchar_t* a, int a_length,
                                                  const wchar_t* b, int b_length,
                                                  BOOL ignore_case);
constexpr int kCompareEqual = 2;  // CSTR_EQUAL

CompareStringOrdinalFunction OrdinalCompare() {
  // Looked up once, on first use; null where kernel32 has no such export.
  static const auto function = reinterpret_cast<CompareStringOrdinalFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"),
                                             "CompareStringOrdinal")));
  return function;
}

std::wstring Upper(const std::wstring& text) {
  std::wstring upper(text);
  // The copy serves as the output buffer, the same length as the input.
  if (!text.empty())
    LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, text.data(), static_cast<int>(text.size()),
                 upper.data(), static_cast<int>(upper.size()));
  return upper;
}

class WinCodePageConverter : public CodePageConverter {
 public:
  std::string ToUtf8(const std::string& text, unsigned code_page) override {
    return ConvertCodePage(text, code_page, CP_UTF8);
  }

  std::optional<std::string> FromUtf8(const std::string& text, unsigned code_page) override {
    // Empty input returns an empty string here, because an empty wide string below stands for
    // invalid UTF-8.
    if (text.empty()) return std::string();
    const std::wstring wide = StrictWideFromUtf8(text);
    if (wide.empty()) return std::nullopt;
    bool unspellable = false;
    std::string result = BytesFromWide(wide, code_page, &unspellable);
    // An empty result is refused as well, since the input was not empty.
    if (unspellable || result.empty()) return std::nullopt;
    return result;
  }

  bool SameFileName(const std::string& a, const std::string& b, unsigned code_page) override {
    // Byte-equal names match without any conversion.
    if (a == b) return true;
    const std::wstring wide_a = WideFromBytes(a, code_page);
    const std::wstring wide_b = WideFromBytes(b, code_page);
    if (const CompareStringOrdinalFunction compare = OrdinalCompare())
      return compare(wide_a.data(), static_cast<int>(wide_a.size()), wide_b.data(),
                     static_cast<int>(wide_b.size()), TRUE) == kCompareEqual;
    // Before Vista: the system's own upper-casing, then code unit by code unit.
    return Upper(wide_a) == Upper(wide_b);
  }

 private:
  // Empty for text that is not valid UTF-8: the system's own conversion would put a
  // replacement character in, which names no file.
  static std::wstring StrictWideFromUtf8(const std::string& text) {
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    // The first call only measures, and with MB_ERR_INVALID_CHARS it returns 0 for any invalid
    // sequence.
    if (length <= 0) return std::wstring();
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
  }
};

}  // namespace

CodePageConverter& SystemCodePageConverter() {
  static WinCodePageConverter converter;
  return converter;
}
