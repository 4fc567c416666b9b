/*
 * Turns vanhost's wide command-line arguments into HostOptions and builds the usage text.
 * ParseHostOptions resets the options, walks the arguments once and points each value-taking
 * option at the field or local it fills, then maps --click and --powerpoint through the name table
 * and the version list. After the loop it checks the required and exclusive options and, when no
 * year was given, takes the PowerPoint version from the ProgID. Every failure returns false with a
 * one-line message in error.
 */
#include "vanhost/host_options.h"

std::string HostUsage() {
  return "usage: vanhost.exe --addin PROGID (--folder DIR | --unsaved) [--powerpoint " +
         PowerPointYearsText("|", "|") +
         "] [--click button|menu|ribbon|check-media|ribbon-check-media] [--shapes FILE] "
         "[--record FILE] [--screenshot FILE]";
}

namespace {

// Keeps ASCII characters and turns every other wide character into '?', so "--földer" reads
// "--f?lder" in the error text.
std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

struct ClickName {
  const wchar_t* name;
  HostOptions::Click click;
};
// The names --click accepts, compared exactly and case-sensitively; kNone has no name, so it stays
// only when --click is absent.
constexpr ClickName kClicks[] = {{L"button", HostOptions::Click::kButton},
                                 {L"menu", HostOptions::Click::kMenu},
                                 {L"ribbon", HostOptions::Click::kRibbon},
                                 {L"check-media", HostOptions::Click::kCheckMedia},
                                 {L"ribbon-check-media", HostOptions::Click::kRibbonCheckMedia}};

bool ReadClick(const std::wstring& name, HostOptions::Click* click) {
  for (const ClickName& known : kClicks)
    if (name == known.name) return *click = known.click, true;
  return false;
}

// Matches the text against each version's year printed in decimal, so "2010" matches but "10" or "
// 2010" does not; on a match it stores the address of that entry.
bool ReadVersion(const std::wstring& year, const PowerPointVersion** version) {
  for (const PowerPointVersion& known : PowerPointVersions())
    if (year == std::to_wstring(known.year)) return *version = &known, true;
  return false;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::wstring>& args, HostOptions* options,
                      std::string* error) {
  *options = HostOptions();
  // Remembers that --folder appeared, for the either-or check with --unsaved after the loop.
  bool folder_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::wstring& name = args[i];
    if (name == L"--unsaved") {
      options->unsaved = true;
      continue;
    }
    // Where the option's text goes: a HostOptions field, or the locals click and year for options
    // that need mapping; null for an unknown name.
    std::wstring* value = nullptr;
    std::wstring click, year;
    if (name == L"--addin") value = &options->progid;
    else if (name == L"--folder") value = &options->folder;
    else if (name == L"--click") value = &click;
    else if (name == L"--powerpoint") value = &year;
    else if (name == L"--record") value = &options->record;
    else if (name == L"--shapes") value = &options->shapes;
    else if (name == L"--screenshot") value = &options->screenshot;
    if (!value) return *error = "unknown option " + Narrow(name), false;
    // A last argument with no value, or an empty one, fails; the next argument is taken even when
    // it starts with "--", so "--folder --unsaved" sets folder to "--unsaved". A repeated option
    // overwrites its earlier value.
    if (i + 1 >= args.size() || args[i + 1].empty())
      return *error = Narrow(name) + " needs a value", false;
    *value = args[++i];
    if (name == L"--folder") folder_given = true;
    if (name == L"--click" && !ReadClick(click, &options->click))
      return *error = "--click takes button, menu, ribbon, check-media or ribbon-check-media", false;
    if (name == L"--powerpoint" && !ReadVersion(year, &options->powerpoint))
      return *error = "--powerpoint takes " + PowerPointYearsText(", ", " or "), false;
  }
  if (options->progid.empty()) return *error = "--addin PROGID is required", false;
  // Both given or neither given compare equal, and both fail.
  if (folder_given == options->unsaved)
    return *error = "give either --folder DIR or --unsaved", false;
  // An explicit --powerpoint wins; otherwise the ProgID decides, and a ProgID that names no known
  // build fails at the next check.
  if (!options->powerpoint) options->powerpoint = PowerPointVersionForProgId(options->progid);
  if (!options->powerpoint)
    return *error = "--powerpoint is required for " + Narrow(options->progid), false;
  return true;
}
