#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "memory_office/recording_office.h"

// A presentation as the stand-in starts with it (--shapes FILE) and as it keeps a copy
// saved by SaveCopyAs: one JSON object in UTF-8,
//   {"file": "talk.ppt", "slides": 2, "title_master": false,
//    "designs": [{"name": "Office Theme", "layouts": ["Title Only"], "title_master": false}],
//    "shapes": [<shape>...]}
// every member optional (one slide, one design "Office Theme", no shapes); a copy also
// holds "format", the PpSaveAsFileType it was saved in. A shape is
// written as the record writes it (class, left, top, width, height, properties in the
// order set) with its place ({"kind": "slide", "slide": 2}, {"kind": "master", "name":
// "Office Theme"}, {"kind": "title master"} or, for a design's own, {"kind": "title
// master", "name": "Office Theme"}, {"kind": "layout", "name": "Title Only"})
// and its name; "type" (12, an ActiveX control, unless given) and "loads" (false for a
// control that is not installed) may be given too. Texts are converted to and from the
// system code page by the functions given.
using TextConversion = std::string (*)(const std::string& text);

nlohmann::ordered_json ShapeJson(const RecordingOffice::RecordedShape& shape,
                                 TextConversion to_utf8);

// False, with `error`, when `json` is not such an object.
bool ReadPresentationJson(const std::string& json, TextConversion to_ansi,
                          RecordingOffice::PresentationState* state, std::string* error);
std::string PresentationJson(const RecordingOffice::PresentationState& state,
                             TextConversion to_utf8);
