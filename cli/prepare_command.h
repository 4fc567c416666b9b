#pragma once

#include <iosfwd>

#include "cli/prepare_options.h"

struct ToolSystem;

// Presses OK on the page of the kind named, filled from `options`, for the
// presentation folder given, exactly as the dialog does, and prints the filled request
// (as one JSON object or as "Field: value" lines). With insert_plan, also what the
// add-in would then do to the slide. Returns the exit code: 2 after a refusal, whose
// message is printed as "caption: text" on `err`; 1 after a failure the dialog shows
// in its error box (a template missing from the build), or a text file that cannot be
// read; 64 for inputs that no page can hold.
int RunPrepare(const PrepareOptions& options, ToolSystem& system, std::ostream& out,
               std::ostream& err);
