#pragma once

// The objects the add-in hands over for the media check, their texts in UTF-8 (the call's
// wide texts, converted at the window system's edge), and the core's list made of them in
// the system code page, which is what the disk and the controls' properties are spelled
// in on the machines the add-in runs on.

#include <string>
#include <vector>

#include "common/media_list.h"
#include "common/ports/code_page_converter.h"

struct MediaCheckEntry {
  ObjectPlaceKind place = ObjectPlaceKind::kSlide;
  int slide = 0;
  std::string place_name;
  std::string shape_name;
  std::string prog_id;
  std::string unreadable_reason;  // the add-in's, when the control gave nothing
  std::string movie;
  std::string base;
  bool embed_movie = false;
  std::string url;
  std::string flash_vars;
};

struct CodePageList {
  MediaList list;
  // One per object: a property the code page cannot spell. Such an object is listed as
  // unreadable rather than looked up under a mangled name, which would be another file.
  std::vector<bool> unspellable;
};

CodePageList ListInCodePage(const std::vector<MediaCheckEntry>& entries,
                            CodePageConverter& converter, unsigned code_page);
