#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

#include "vanhost/powerpoint_versions.h"

// An add-in's customUI as the stand-in read it (texts in UTF-8): the groups it adds to
// the Insert tab with their buttons, or why the whole of it was dropped.
struct RibbonButtonSeen {
  std::string id;
  std::string label;
  std::string size;  // "normal" unless the XML says "large"
  std::string screentip;
  std::string supertip;
  std::string tag;
  std::string on_action;  // callback names, empty when not given
  std::string get_image;
  int picture_width = 0;  // what getImage returned, 0 x 0 for no picture
  int picture_height = 0;
  int picture_bits = 0;  // bits per pixel of a DIB section, 0 for a device bitmap
};

struct RibbonGroupSeen {
  std::string id;
  std::string label;
  std::vector<RibbonButtonSeen> buttons;
};

struct RibbonSeen {
  std::string namespace_uri;
  std::string tab;  // the idMso of the tab read, "TabInsert"
  std::vector<RibbonGroupSeen> groups;
  // What failed; PowerPoint then drops the add-in's ribbon, and so nothing above is kept.
  std::vector<std::string> errors;
};

// Reads `xml` as PowerPoint `version` reads an add-in's customUI, with the system's XML
// parser (MSXML): the XML must be well formed, its root a customUI element in one of the
// namespaces the version reads, every id well formed and used once, and every callback
// one that `callbacks` (the add-in's IDispatch; null answers none) answers by name. The
// first error found drops the whole customization.
RibbonSeen ReadRibbon(const std::wstring& xml, const PowerPointVersion& version,
                      IDispatch* callbacks);

// The Insert tab's idMso, where the stand-in looks for the add-in's groups.
constexpr char kStandInInsertTab[] = "TabInsert";
