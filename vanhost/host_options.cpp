#include "vanhost/host_options.h"

const char kHostUsage[] =
    "usage: vanhost.exe --addin PROGID (--folder DIR | --unsaved) [--click button|menu] "
    "[--record FILE] [--screenshot FILE]";

namespace {

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::wstring>& args, HostOptions* options,
                      std::string* error) {
  *options = HostOptions();
  bool folder_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::wstring& name = args[i];
    if (name == L"--unsaved") {
      options->unsaved = true;
      continue;
    }
    std::wstring* value = nullptr;
    std::wstring click;
    if (name == L"--addin") value = &options->progid;
    else if (name == L"--folder") value = &options->folder;
    else if (name == L"--click") value = &click;
    else if (name == L"--record") value = &options->record;
    else if (name == L"--screenshot") value = &options->screenshot;
    if (!value) return *error = "unknown option " + Narrow(name), false;
    if (i + 1 >= args.size() || args[i + 1].empty())
      return *error = Narrow(name) + " needs a value", false;
    *value = args[++i];
    if (name == L"--folder") folder_given = true;
    if (name != L"--click") continue;
    if (click == L"button") options->click = HostOptions::Click::kButton;
    else if (click == L"menu") options->click = HostOptions::Click::kMenu;
    else return *error = "--click takes button or menu", false;
  }
  if (options->progid.empty()) return *error = "--addin PROGID is required", false;
  if (folder_given == options->unsaved)
    return *error = "give either --folder DIR or --unsaved", false;
  return true;
}
