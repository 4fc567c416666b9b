#pragma once

// What the add-in does for the dialog library when it collects a presentation: saves
// the copy, and gives the copy's controls the addresses of the files collected beside
// it. The presentation itself is never touched, so a failure leaves it as it was.

#include <string>
#include <vector>

#include "addin/office/office_model.h"
#include "common/media_list.h"

namespace office {

// Presentation.SaveCopyAs(path) in the format the copy's name asks for in this version of
// PowerPoint (copy_format.h). False with `error`. `default_format` tells whether the
// name's extension asked for no format this PowerPoint knows, so that the copy got the
// default one.
bool SavePresentationCopy(Application& application, Presentation& presentation,
                          const std::string& path, unsigned code_page, std::string* error,
                          bool* default_format);

// A property of the control of one object of a walked list.
struct ControlRewrite {
  std::size_t object;    // index in the list
  std::string property;  // "Movie", "Base" or "URL"
  std::string value;
};

// Opens the copy at `path` without a window, finds each rewritten object of `list` in
// it by its place and shape name (the n-th of that name in that place for the n-th
// one), sets its properties, saves and closes it. Every object is tried; false, with
// what failed in `error`, when any was not set or the copy could not be opened or
// saved. The copy is closed whatever happened once it was opened.
bool SetCopyControls(Application& application, const std::string& path, const MediaList& list,
                     const std::vector<ControlRewrite>& rewrites, std::string* error);

}  // namespace office
