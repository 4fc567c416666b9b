#include "dialog/host_checks.h"

#include <cctype>
#include <climits>
#include <memory>
#include <optional>

#include "common/ascii.h"
#include "common/path.h"
#include "common/ports/file_system.h"
#include "common/ports/registry.h"

namespace {

struct FlashFolder {
  const char* system_folder;
  const char* pattern;
};

// The first folder holds every file the installer leaves (logs, uninstallers), so any
// of them can decide the check; the others are searched for controls only.
constexpr FlashFolder kFlashFolders[] = {
    {"System32", "*.*"},
    {"System64", "*.ocx"},
    {"SysWOW64", "*.ocx"},
    {"SysWOW32", "*.ocx"},
};

constexpr int kAssumedVersion = 6;
constexpr int kLowestUsableVersion = 7;

std::string FlashFolderPath(const std::string& windows_folder, const char* system_folder) {
  return windows_folder + kPathSeparator + system_folder + kPathSeparator + "Macromed" +
         kPathSeparator + "Flash";
}

bool BeginsWithFlash(const std::string& name) {
  return StartsWithIgnoringAsciiCase(name, "Flash");
}

std::optional<std::string> FirstFlashFileIn(FileSystem& file_system, const std::string& folder,
                                            const char* pattern) {
  for (const DirectoryEntry& entry : file_system.ListDirectory(folder, pattern)) {
    if (entry.is_directory) continue;
    if (BeginsWithFlash(entry.name)) return entry.name;
  }
  return std::nullopt;
}

std::optional<std::string> FindFlashFileName(FileSystem& file_system) {
  const std::string windows_folder = file_system.WindowsFolder();
  // Without a Windows folder the paths would name folders at the root of the drive.
  if (windows_folder.empty()) return std::nullopt;
  for (const FlashFolder& flash_folder : kFlashFolders) {
    const std::string folder = FlashFolderPath(windows_folder, flash_folder.system_folder);
    if (!file_system.DirectoryExists(folder)) continue;
    if (auto name = FirstFlashFileIn(file_system, folder, flash_folder.pattern)) return name;
  }
  return std::nullopt;
}

// "Flash10c.ocx" -> "10": what lies between "Flash" and the four-character extension,
// up to the first character that is not a digit.
std::string VersionText(const std::string& file_name) {
  if (file_name.size() <= 5 + 4) return std::string();
  const std::string middle = file_name.substr(5, file_name.size() - 5 - 4);
  std::size_t digits = 0;
  while (digits < middle.size() && middle[digits] >= '0' && middle[digits] <= '9') ++digits;
  return middle.substr(0, digits);
}

int MajorVersion(const std::string& file_name) {
  const std::string text = VersionText(file_name);
  if (text.empty()) return kAssumedVersion;
  long long version = 0;
  for (char digit : text) {
    version = version * 10 + (digit - '0');
    if (version > INT_MAX) return kAssumedVersion;  // not a number the system can hold
  }
  return static_cast<int>(version);
}

struct OfficeEdition {
  const char* cur_ver;
  const char* user_key;
  const char* name;
};

constexpr OfficeEdition kEditions[] = {
    {"PowerPoint.Application.14", "Software\\Microsoft\\Office\\14.0\\Common", "2010"},
    {"PowerPoint.Application.12", "Software\\Microsoft\\Office\\12.0\\Common", "2007"},
    {"PowerPoint.Application.11", "Software\\Microsoft\\Office\\11.0\\Common", "2003"},
    {"PowerPoint.Application.10", "Software\\Microsoft\\Office\\10.0\\Common", "XP"},
    {"PowerPoint.Application.9", "Software\\Microsoft\\Office\\9.0\\Common", "2000"},
};

constexpr char kUnknownEdition[] = "Unknown";
constexpr char kCurVerKey[] = "PowerPoint.Application\\CurVer";

std::string EditionOfCurVer(const std::string& cur_ver) {
  for (const OfficeEdition& edition : kEditions)
    if (EqualsIgnoringAsciiCase(cur_ver, edition.cur_ver)) return edition.name;
  return kUnknownEdition;
}

std::string EditionOfUserKeys(Registry& registry) {
  for (const OfficeEdition& edition : kEditions)
    if (registry.KeyExists(RegistryRoot::CurrentUser, edition.user_key)) return edition.name;
  return kUnknownEdition;
}

}  // namespace

bool FindFlashPlayer(FileSystem& file_system) {
  const std::optional<std::string> name = FindFlashFileName(file_system);
  return name && MajorVersion(*name) >= kLowestUsableVersion;
}

std::string DetectOfficeEdition(Registry& registry) {
  // Opened for reading only: a user who may not write under the classes root must still
  // get the edition registered there, not whichever per-user Office key another Office
  // program left behind.
  std::unique_ptr<RegistryKey> cur_ver =
      registry.OpenKeyForReading(RegistryRoot::ClassesRoot, kCurVerKey);
  if (!cur_ver) return EditionOfUserKeys(registry);
  return EditionOfCurVer(cur_ver->ReadString("").value_or(std::string()));
}
