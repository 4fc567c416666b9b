#include "vanhost/powerpoint_versions.h"

#include <cctype>
#include <cwctype>

namespace {

constexpr char kNamespace2007[] = "http://schemas.microsoft.com/office/2006/01/customui";
constexpr char kNamespace2010[] = "http://schemas.microsoft.com/office/2009/07/customui";

// True when `progid` begins with `build`, ignoring case, and the next character is a dot.
// "addlet14.X" matches "Addlet14", but "Addlet14" alone and "Addlet140.X" do not. The size test
// comes first so that progid[build.size()] stays in range.
bool StartsWithBuild(const std::wstring& progid, const std::string& build) {
  if (progid.size() <= build.size() || progid[build.size()] != L'.') return false;
  for (std::size_t i = 0; i < build.size(); ++i)
    if (std::towlower(progid[i]) != static_cast<wchar_t>(std::tolower(build[i]))) return false;
  return true;
}

}  // namespace

const std::vector<PowerPointVersion>& PowerPointVersions() {
  static const std::vector<PowerPointVersion> versions = {
      {2000, "9.0", "Addlet09", {}, {}},
      {2002, "10.0", "Addlet10", {}, {}},
      {2003, "11.0", "Addlet11", {}, {}},
      {2007, "12.0", "Addlet12", {kNamespace2007},
       {"Tables", "Illustrations", "Links", "Text", "Media Clips"}},
      {2010, "14.0", "Addlet14", {kNamespace2007, kNamespace2010},
       {"Tables", "Images", "Illustrations", "Links", "Text", "Symbols", "Media"}},
      // 2013 and 2016 load the 2010 build: no build of their own, and the 2010 row comes
      // first for its ProgID.
      {2013, "15.0", "Addlet14", {kNamespace2007, kNamespace2010},
       {"Slides", "Tables", "Images", "Illustrations", "Apps", "Links", "Comments", "Text",
        "Symbols", "Media"}},
      {2016, "16.0", "Addlet14", {kNamespace2007, kNamespace2010},
       {"Slides", "Tables", "Images", "Illustrations", "Add-ins", "Links", "Comments", "Text",
        "Symbols", "Media"}},
  };
  return versions;
}

const PowerPointVersion* PowerPointVersionOf(int year) {
  for (const PowerPointVersion& version : PowerPointVersions())
    if (version.year == year) return &version;
  return nullptr;
}

std::string PowerPointYearsText(const char* separator, const char* last_separator) {
  const std::vector<PowerPointVersion>& versions = PowerPointVersions();
  std::string text;
  for (std::size_t i = 0; i < versions.size(); ++i) {
    // Every year after the first gets `separator` in front of it, except the last, which gets
    // `last_separator`. A table with a single row would get no separator at all.
    if (i > 0) text += i + 1 == versions.size() ? last_separator : separator;
    text += std::to_string(versions[i].year);
  }
  return text;
}

const PowerPointVersion* PowerPointVersionForProgId(const std::wstring& progid) {
  for (const PowerPointVersion& version : PowerPointVersions())
    if (StartsWithBuild(progid, version.build)) return &version;
  return nullptr;
}
