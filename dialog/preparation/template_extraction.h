#pragma once

#include <string>

#include "common/insert_request.h"
#include "common/player_template.h"
#include "dialog/preparation/preparation.h"

// Writing a template into the presentation folder as `name` + ".swf". A file already
// there is left as it is, whatever it holds, so objects of one kind share it.
struct TemplateExtraction {
  std::string path;        // the presentation folder + the file name
  bool present = false;    // a file is already there
  std::string bytes;       // the template, when it must be written
};

// Fails (before anything is written) when the file must be written and the build has
// no template of that name.
OkResult PlanTemplate(Preparation& prep, const std::string& name, TemplateExtraction* plan);
// Fails when the file cannot be written; a failed write leaves no partial file that a
// later OK would take for the template.
OkResult ExtractTemplate(Preparation& prep, const TemplateExtraction& plan);
