/*
 * Maps a copy's file name to the format it should be saved in. The extension after the last dot is
 * matched, ignoring ASCII case, against a table of nine presentation, show and template
 * extensions. Open XML entries are accepted only when the major version reaches
 * kFirstVersionWithOpenXml, and anything unmatched gets the default format.
 */
#include "addin/copy_format.h"

#include <cstdlib>

#include "common/ascii.h"

namespace {

constexpr int kFirstVersionWithOpenXml = 12;  // PowerPoint 2007

struct FormatOfExtension {
  const char* extension;
  PpSaveAsFileType format;
  bool open_xml;
};

constexpr FormatOfExtension kFormats[] = {
    {".ppt", ppSaveAsPresentation, false},
    {".pps", ppSaveAsShow, false},
    {".pot", ppSaveAsTemplate, false},
    {".pptx", ppSaveAsOpenXMLPresentation, true},
    {".pptm", ppSaveAsOpenXMLPresentationMacroEnabled, true},
    {".ppsx", ppSaveAsOpenXMLShow, true},
    {".ppsm", ppSaveAsOpenXMLShowMacroEnabled, true},
    {".potx", ppSaveAsOpenXMLTemplate, true},
    {".potm", ppSaveAsOpenXMLTemplateMacroEnabled, true},
};

}  // namespace

std::string ExtensionOf(const std::string& file_name) {
  // The last dot wins: "talk.v2.pptx" gives ".pptx". A name with no dot gives an empty extension,
  // which matches no entry.
  const std::size_t dot = file_name.find_last_of('.');
  return dot == std::string::npos ? "" : file_name.substr(dot);
}

CopyFormat CopyFormatFor(const std::string& file_name, const std::string& version) {
  const std::string extension = ExtensionOf(file_name);
  // atoi reads only the leading major number and stops at the dot. "11.0" gives 11, so ".pptx" is
  // skipped and falls through to the default; an unreadable version gives 0.
  const bool open_xml_saved = std::atoi(version.c_str()) >= kFirstVersionWithOpenXml;
  for (const FormatOfExtension& entry : kFormats)
    if (EqualsIgnoringAsciiCase(extension, entry.extension) && (open_xml_saved || !entry.open_xml))
      return {entry.format, true};
  // A default CopyFormat: ppSaveAsDefault, with known false.
  return {};
}
