#pragma once

#include <string>
#include <vector>

// vanhost's command line:
//   vanhost.exe --addin PROGID (--folder DIR | --unsaved) [--click button|menu]
//               [--record FILE] [--screenshot FILE]
struct HostOptions {
  enum class Click { kNone, kButton, kMenu };

  std::wstring progid;
  bool unsaved = false;
  std::wstring folder;  // the presentation's folder, as Presentation.Path reports it
  Click click = Click::kNone;
  std::wstring record;      // the JSON record, written when the host ends
  std::wstring screenshot;  // a picture of the window after the click, as a BMP file
};

// The options of `args` (without the program's name); false with a one-line `error`
// for a usage error.
bool ParseHostOptions(const std::vector<std::wstring>& args, HostOptions* options,
                      std::string* error);

extern const char kHostUsage[];
