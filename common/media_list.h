#pragma once

// A presentation's media objects as the add-in finds them walking its slides, masters
// and layouts, each with what it needs from the disk. The add-in fills the places,
// kinds, names and properties; the check fills the needs; the dialog shows the list and
// collects from it.

#include <cstddef>
#include <string>
#include <vector>

#include "common/media_needs.h"

// Where an object sits in the presentation.
enum class ObjectPlaceKind {
  kSlide,        // a slide: `slide` is its number, from 1
  kMaster,       // the slide master (or a design's master: `name` is the design's)
  kTitleMaster,  // the title master of the older versions
  kLayout,       // a custom layout: `name` is the layout's
};

struct ObjectPlace {
  ObjectPlaceKind kind = ObjectPlaceKind::kSlide;
  int slide = 0;
  std::string name;
};

struct MediaObject {
  ObjectPlace place;
  MediaControl control = MediaControl::kOther;
  std::string shape_name;
  // False when the control would not load or give its properties: `unreadable_reason`
  // says why, and the object has no needs.
  bool readable = true;
  std::string unreadable_reason;
  ControlProperties properties;
  ObjectNeeds needs;
};

using MediaList = std::vector<MediaObject>;

// Finds the needs of every readable object of `list` in the presentation's folder.
void CheckMediaList(MediaList& list, NeedsContext& context);

struct MediaSummary {
  std::size_t objects = 0;
  std::size_t unreadable_objects = 0;
  std::size_t files = 0;
  std::size_t found = 0;       // in the folder or outside it
  std::size_t missing = 0;     // in the folder or outside it
  std::size_t outside = 0;     // named outside the folder, found or not
  std::size_t unreadable_files = 0;
  std::size_t refused = 0;
  std::size_t web_addresses = 0;

  // Every object was read and every file it needs is found.
  bool AllFound() const;
};

MediaSummary SummarizeMediaList(const MediaList& list);

// "slide 3", "master", "title master", "layout Title Only": for the tool and logs (the
// dialog words them in the user's language).
std::string ObjectPlaceText(const ObjectPlace& place);
