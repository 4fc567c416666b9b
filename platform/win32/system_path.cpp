#include "platform/win32/system_path.h"

#include <windows.h>

#include "platform/win32/this_module.h"
#include "platform/win32/wide_text.h"

namespace {

struct ModuleFolder {
  std::wstring real;      // ends with "\"
  std::string spelling;   // ends with "\"
  bool unspellable = false;
};

std::wstring LongForm(const std::wstring& path) {
  std::wstring long_path(32768, L'\0');
  const DWORD n =
      GetLongPathNameW(path.c_str(), long_path.data(), static_cast<DWORD>(long_path.size()));
  if (n == 0 || n >= long_path.size()) return path;
  long_path.resize(n);
  return long_path;
}

ModuleFolder FindModuleFolder() {
  std::wstring name(32768, L'\0');
  const DWORD n = GetModuleFileNameW(ThisModule(), name.data(), static_cast<DWORD>(name.size()));
  if (n == 0 || n >= name.size()) return {};
  name = LongForm(name.substr(0, n));
  ModuleFolder folder;
  folder.real = name.substr(0, name.find_last_of(L'\\') + 1);
  folder.spelling = BytesFromWide(folder.real, CP_ACP, &folder.unspellable);
  return folder;
}

// A module's folder does not change while it is loaded.
const ModuleFolder& ThisModuleFolder() {
  static const ModuleFolder folder = FindModuleFolder();
  return folder;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::wstring ModuleFolderPath() { return ThisModuleFolder().real; }

std::string ModuleFolderSpelling() { return ThisModuleFolder().spelling; }

std::wstring SystemPath(const std::string& path) {
  const ModuleFolder& folder = ThisModuleFolder();
  if (folder.unspellable) {
    // Byte by byte is safe: both begin at the first byte, so a match ends on a whole
    // character, the separator at the spelling's end.
    if (StartsWith(path, folder.spelling))
      return folder.real + WideFromBytes(path.substr(folder.spelling.size()), CP_ACP);
    if (path + "\\" == folder.spelling) return folder.real.substr(0, folder.real.size() - 1);
  }
  return WideFromBytes(path, CP_ACP);
}
