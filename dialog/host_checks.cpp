#include "dialog/host_checks.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string_view>

#include "common/ascii.h"
#include "common/path.h"
#include "common/ports/file_system.h"
#include "common/ports/registry.h"

namespace {

// The control's folders under the Windows folder: the 32-bit system's, then the 64-bit
// system's equivalents.
constexpr const char* kFlashFolders[] = {"System32", "System64", "SysWOW64", "SysWOW32"};

// Installers leave logs, uninstallers and older controls beside the control; only the
// controls name a version, and the newest of them is what Internet Explorer's class runs.
constexpr char kControlPattern[] = "Flash*.ocx";
constexpr std::string_view kControlPrefix = "Flash";
constexpr std::string_view kControlExtension = ".ocx";

// What a control whose name gives no version is taken for: older than any usable one.
constexpr int kAssumedVersion = 6;

std::string FlashFolderPath(const std::string& windows_folder, const char* system_folder) {
  return windows_folder + kPathSeparator + system_folder + kPathSeparator + "Macromed" +
         kPathSeparator + "Flash";
}

// The pattern also matches short names, so a long name is checked again.
bool IsControlName(const std::string& name) {
  return name.size() >= kControlPrefix.size() + kControlExtension.size() &&
         StartsWithIgnoringAsciiCase(name, kControlPrefix) &&
         EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - kControlExtension.size()),
                                 kControlExtension);
}

// The run of digits at the start of `text`, as a number; kAssumedVersion when there is
// none or it is too long to be one.
int LeadingNumber(std::string_view text) {
  long long number = 0;
  std::size_t digits = 0;
  for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
    number = number * 10 + (text[digits] - '0');
    if (number > INT_MAX) return kAssumedVersion;
  }
  return digits == 0 ? kAssumedVersion : static_cast<int>(number);
}

}  // namespace

int FlashControlVersion(const std::string& file_name) {
  if (!IsControlName(file_name)) return kAssumedVersion;
  std::string_view middle = std::string_view(file_name).substr(
      kControlPrefix.size(), file_name.size() - kControlPrefix.size() - kControlExtension.size());
  // From Flash Player 11 on the name leads with the bitness: "Flash32_11_2_202_228.ocx".
  for (std::string_view bitness : {"32_", "64_"})
    if (middle.substr(0, bitness.size()) == bitness) return LeadingNumber(middle.substr(bitness.size()));
  return LeadingNumber(middle);
}

namespace {

constexpr bool kProcessIs64Bit = sizeof(void*) == 8;

// What a control's name tells between "Flash" and ".ocx".
std::string_view NameMiddle(const std::string& file_name) {
  return std::string_view(file_name).substr(
      kControlPrefix.size(), file_name.size() - kControlPrefix.size() - kControlExtension.size());
}

bool OfThisBitness(std::string_view middle) {
  const bool named_64 = middle.substr(0, 3) == "64_";
  const bool named_32 = middle.substr(0, 3) == "32_";
  return kProcessIs64Bit ? named_64 : !named_64 || named_32;
}

// "32_11_2_202_228" 11.2; "10a" 10.0: the minor version follows the major one after "_".
FlashPlayerVersion VersionOfName(const std::string& file_name) {
  std::string_view middle = NameMiddle(file_name);
  if (middle.substr(0, 3) == "32_" || middle.substr(0, 3) == "64_") middle.remove_prefix(3);
  FlashPlayerVersion version{FlashControlVersion(file_name), 0};
  const std::size_t digits = middle.find_first_not_of("0123456789");
  if (digits != 0 && digits != std::string_view::npos && middle[digits] == '_' &&
      digits + 1 < middle.size() && middle[digits + 1] >= '0' && middle[digits + 1] <= '9')
    version.minor = LeadingNumber(middle.substr(digits + 1));
  return version;
}

}  // namespace

std::optional<FlashPlayerVersion> InstalledFlashPlayerVersion(FileSystem& file_system) {
  const std::string windows_folder = file_system.WindowsFolder();
  if (windows_folder.empty()) return std::nullopt;
  std::optional<FlashPlayerVersion> newest;
  for (const char* system_folder : kFlashFolders) {
    const std::string folder = FlashFolderPath(windows_folder, system_folder);
    for (const DirectoryEntry& entry : file_system.ListDirectory(folder, kControlPattern)) {
      if (entry.is_directory || !IsControlName(entry.name) || !OfThisBitness(NameMiddle(entry.name)))
        continue;
      const std::optional<FileVersionNumber> resource =
          file_system.FileVersion(folder + kPathSeparator + entry.name);
      const FlashPlayerVersion version =
          resource ? FlashPlayerVersion{resource->major, resource->minor} : VersionOfName(entry.name);
      if (!newest || *newest < version) newest = version;
    }
  }
  return newest;
}

int HighestFlashControlVersion(FileSystem& file_system) {
  const std::string windows_folder = file_system.WindowsFolder();
  // Without a Windows folder the paths would name folders at the root of the drive.
  if (windows_folder.empty()) return 0;
  int highest = 0;
  for (const char* system_folder : kFlashFolders) {
    const std::string folder = FlashFolderPath(windows_folder, system_folder);
    for (const DirectoryEntry& entry : file_system.ListDirectory(folder, kControlPattern))
      if (!entry.is_directory && IsControlName(entry.name))
        highest = std::max(highest, FlashControlVersion(entry.name));
  }
  return highest;
}

namespace {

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
  return HighestFlashControlVersion(file_system) >= kLowestUsableFlashVersion;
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
