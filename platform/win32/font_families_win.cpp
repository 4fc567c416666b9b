#include <windows.h>

#include <string>
#include <vector>

#include "common/ports/font_families.h"

namespace {

int CALLBACK AddFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM names) {
  reinterpret_cast<std::vector<std::string>*>(names)->emplace_back(font->lfFaceName);
  return 1;  // go on
}

// The families of the screen, for every character set (DEFAULT_CHARSET and an empty
// face name list each family once per character set it covers).
class WindowsFontFamilies : public FontFamilies {
 public:
  std::vector<std::string> InstalledFamilies() override {
    std::vector<std::string> names;
    HDC screen = GetDC(nullptr);
    if (!screen) return names;
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(screen, &wanted, AddFamily, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, screen);
    return names;
  }
};

}  // namespace

FontFamilies& SystemFontFamilies() {
  static WindowsFontFamilies families;
  return families;
}
