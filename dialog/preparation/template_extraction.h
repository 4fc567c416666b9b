#pragma once

#include <string>

#include "dialog/preparation/preparation.h"

// Names of the player templates, as the files written for them are spelled.
constexpr char kSwfPlayerTemplate[] = "SWFPlayer";
constexpr char kFlvPlayerTemplate[] = "FLVPlayer";
constexpr char kScrollingTemplate[] = "Scrolling";
constexpr char kAlbumTemplate[] = "Album";
constexpr char kBrowserTemplate[] = "Browser";
// "MP3Player0" + style up to 9, "MP3Player" + style from 10: MP3Player05, MP3Player10.
std::string Mp3PlayerTemplate(int style);
// "Clock0" + style up to 9, "Clock" + style from 10: Clock05, Clock12.
std::string ClockTemplate(int style);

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
