#pragma once

#include <string>

#include "memory_office/command_bar_model.h"
#include "memory_office/recording_office.h"
#include "vanhost/ribbon_reader.h"

// What the host saw of the add-in, as one JSON object in UTF-8:
//   controls      the controls the add-in added: bar, caption, tooltip, tag, style,
//                 visible, enabled, face ([width, height] of its picture, or null)
//   shapes        the presentation's shapes: class, left, top, width, height (points, as
//                 the shape ends up), properties (in the order set), place and name
//                 (host_shapes.h)
//   saves         how many times the presentation was saved
//   saved         the presentation's Saved state at the end
//   copies        the copies opened by Presentations.Open (the add-in's collection):
//                 folder, file, format (the PpSaveAsFileType SaveCopyAs was given),
//                 saves, closed, and their shapes as they ended up
//   connected     whether OnConnection succeeded
//   disconnected  whether OnDisconnection was called and succeeded
//   ribbon        (versions with a ribbon, for an add-in with IRibbonExtensibility)
//                 namespace, tab, the groups added to it (id, label, buttons: id, label,
//                 size, screentip, supertip, picture [width, height, bits per pixel] or
//                 null), and errors: why the add-in's ribbon was dropped, else empty
// The model's texts are in the system's ANSI code page; `to_utf8` converts them.
struct HostOutcome {
  bool connected = false;
  bool disconnected = false;
  const RibbonSeen* ribbon = nullptr;  // no ribbon was asked for
};

std::string HostRecord(const RecordingOffice& office, const CommandBarModel& bars,
                       const HostOutcome& outcome,
                       std::string (*to_utf8)(const std::string& ansi));
