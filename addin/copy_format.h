#pragma once

// The format a presentation's copy is saved in. SaveCopyAs without a format writes
// PowerPoint's default one, which from PowerPoint 2007 on is an Open XML body whatever
// the copy's name says: a ".ppt" copy would then not open in PowerPoint 2003.

#include <cstdint>
#include <string>

// Values of PpSaveAsFileType, as Microsoft's PowerPoint reference lists them
// ("PpSaveAsFileType enumeration", learn.microsoft.com/office/vba/api/
// powerpoint.ppsaveasfiletype, and the PowerPoint 2007 reference, which adds the Open
// XML members).
enum PpSaveAsFileType : int32_t {
  ppSaveAsPresentation = 1,
  ppSaveAsTemplate = 5,
  ppSaveAsShow = 7,
  ppSaveAsDefault = 11,
  ppSaveAsOpenXMLPresentation = 24,
  ppSaveAsOpenXMLPresentationMacroEnabled = 25,
  ppSaveAsOpenXMLTemplate = 26,
  ppSaveAsOpenXMLTemplateMacroEnabled = 27,
  ppSaveAsOpenXMLShow = 28,
  ppSaveAsOpenXMLShowMacroEnabled = 29,
};

struct CopyFormat {
  PpSaveAsFileType format = ppSaveAsDefault;
  // False when the name's extension is not one PowerPoint of this version saves as a
  // presentation, a show or a template: the copy gets the default format.
  bool known = false;
};

// The format for a copy named `file_name` (without its folder) in PowerPoint of `version` ("9.0" ... "14.0",
// as Application.Version gives it). Extensions are compared as Windows compares them,
// ignoring case.
CopyFormat CopyFormatFor(const std::string& file_name, const std::string& version);

// The extension of a file's name (without its folder) with its dot, or empty.
std::string ExtensionOf(const std::string& file_name);
