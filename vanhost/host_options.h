#pragma once

#include <string>
#include <vector>

#include "vanhost/powerpoint_versions.h"

// vanhost's command line:
//   vanhost.exe --addin PROGID (--folder DIR | --unsaved) [--powerpoint YEAR]
//               [--click button|menu|ribbon|check-media|ribbon-check-media]
//               [--shapes FILE] [--record FILE] [--screenshot FILE]
// The version played follows the add-in build the ProgID names (Addlet09 is 2000 ...
// Addlet14 is 2010, the first of the versions it serves); another ProgID, and 2013 and
// 2016, need --powerpoint. --click check-media chooses the add-in's second item of the
// Insert menu, "Check media", which every version has; --click ribbon-check-media the
// second button of the add-in's ribbon group, the way to it where a ribbon shows
// instead of menus.
// --shapes starts the presentation with the slides, masters, layouts and shapes of FILE
// (host_shapes.h).
struct HostOptions {
  enum class Click { kNone, kButton, kMenu, kRibbon, kCheckMedia, kRibbonCheckMedia };

  std::wstring progid;
  const PowerPointVersion* powerpoint = nullptr;  // never null once parsed
  bool unsaved = false;
  std::wstring folder;  // the presentation's folder, as Presentation.Path reports it
  Click click = Click::kNone;
  std::wstring shapes;      // the presentation to start with, or none
  std::wstring record;      // the JSON record, written when the host ends
  std::wstring screenshot;  // a picture of the window after the click, as a BMP file
};

// The options of `args` (without the program's name); false with a one-line `error`
// for a usage error.
bool ParseHostOptions(const std::vector<std::wstring>& args, HostOptions* options,
                      std::string* error);

// The usage line, with the years the stand-in plays.
std::string HostUsage();
