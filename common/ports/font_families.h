#pragma once

#include <string>
#include <vector>

// The font families installed on the machine, for any character set, by their face
// names in the system's ANSI code page. A family may be named more than once (once per
// character set it covers) and in any order.
class FontFamilies {
 public:
  virtual ~FontFamilies() = default;
  virtual std::vector<std::string> InstalledFamilies() = 0;
};

// The running system's font families (Windows only).
FontFamilies& SystemFontFamilies();
