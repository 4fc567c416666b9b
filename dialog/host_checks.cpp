#include "dialog/host_checks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "common/ascii.h"
#include "common/path.h"
#include "common/ports/file_system.h"
#include "common/ports/registry.h"

namespace {

// Where a process of each bitness finds the controls it can load, under the Windows
// folder, and which names it takes. Flash Player 11 and later name their 64-bit control
// "Flash64_*.ocx"; every earlier control is 32-bit.
struct FlashControlPlace {
  ProcessBitness bitness;
  const char* system_folders[4];  // the unused places empty
  bool sixty_four_bit_controls;
};

constexpr FlashControlPlace kFlashControlPlaces[] = {
    {ProcessBitness::k32, {"System32", "System64", "SysWOW64", "SysWOW32"}, false},
    {ProcessBitness::k64, {"System32"}, true},
};

constexpr std::string_view kSixtyFourBitPrefix = "Flash64_";

const FlashControlPlace& PlaceFor(ProcessBitness bitness) {
  for (const FlashControlPlace& place : kFlashControlPlaces)
    if (place.bitness == bitness) return place;
  return kFlashControlPlaces[0];
}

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

// What a control's name tells between "Flash" and ".ocx".
std::string_view NameMiddle(const std::string& file_name) {
  return std::string_view(file_name).substr(
      kControlPrefix.size(), file_name.size() - kControlPrefix.size() - kControlExtension.size());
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

// A control that a process of the place's bitness can load.
bool LoadableControl(const DirectoryEntry& entry, const FlashControlPlace& place) {
  return !entry.is_directory && IsControlName(entry.name) &&
         StartsWithIgnoringAsciiCase(entry.name, kSixtyFourBitPrefix) ==
             place.sixty_four_bit_controls;
}

// Calls `seen(folder, name)` for each control that a process of `bitness` can load.
template <typename Seen>
void ForEachLoadableControl(FileSystem& file_system, ProcessBitness bitness, Seen seen) {
  const std::string windows_folder = file_system.WindowsFolder();
  // Without a Windows folder the paths would name folders at the root of the drive.
  if (windows_folder.empty()) return;
  const FlashControlPlace& place = PlaceFor(bitness);
  for (const char* system_folder : place.system_folders) {
    if (!system_folder) continue;
    const std::string folder = FlashFolderPath(windows_folder, system_folder);
    for (const DirectoryEntry& entry : file_system.ListDirectory(folder, kControlPattern))
      if (LoadableControl(entry, place)) seen(folder, entry.name);
  }
}

}  // namespace

std::optional<FlashPlayerVersion> InstalledFlashPlayerVersion(FileSystem& file_system,
                                                              ProcessBitness bitness) {
  std::optional<FlashPlayerVersion> newest;
  ForEachLoadableControl(file_system, bitness, [&](const std::string& folder, const std::string& name) {
    const std::optional<FileVersionNumber> resource =
        file_system.FileVersion(folder + kPathSeparator + name);
    const FlashPlayerVersion version =
        resource ? FlashPlayerVersion{resource->major, resource->minor} : VersionOfName(name);
    if (!newest || *newest < version) newest = version;
  });
  return newest;
}

int HighestFlashControlVersion(FileSystem& file_system, ProcessBitness bitness) {
  int highest = 0;
  ForEachLoadableControl(file_system, bitness, [&](const std::string&, const std::string& name) {
    highest = std::max(highest, FlashControlVersion(name));
  });
  return highest;
}

namespace {

struct OfficeEdition {
  const char* cur_ver;
  const char* user_key;
  const char* name;
};

// Newest first. Version 16 is also what 2019, 2021, 2024 and Microsoft 365 register: no
// documented key of theirs tells them apart from 2016, so they share its name.
constexpr OfficeEdition kEditions[] = {
    {"PowerPoint.Application.16", "Software\\Microsoft\\Office\\16.0\\Common", "2016"},
    {"PowerPoint.Application.15", "Software\\Microsoft\\Office\\15.0\\Common", "2013"},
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

// "Security settings for COM objects in Office": the kill bit in the control's
// compatibility flags stops the control in every Office program.
constexpr char kOfficeKillBitKey[] =
    "Software\\Microsoft\\Office\\Common\\COM Compatibility\\"
    "{D27CDB6E-AE6D-11CF-96B8-444553540000}";
constexpr char kCompatibilityFlags[] = "Compatibility Flags";
constexpr uint32_t kKillBit = 0x400;

// "How to control the blocking of OLE/COM components in Microsoft 365": a class listed
// under the filter's key is blocked unless its ActivationFilterOverride is 1, and an
// ActivationFilter of 0 turns the filter off for one program. Click-to-Run keeps the
// keys in its own copy of the machine's registry, where a 32-bit Office on 64-bit
// Windows has them below Wow6432Node.
struct ActivationFilterKeys {
  const char* listed_class;
  const char* powerpoint_security;
};
constexpr ActivationFilterKeys kActivationFilters[] = {
    {"Software\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\Software\\Microsoft\\"
     "Office\\16.0\\Common\\COM Compatibility\\{D27CDB6E-AE6D-11CF-96B8-444553540000}",
     "Software\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\Software\\Microsoft\\"
     "Office\\16.0\\PowerPoint\\Security"},
    {"Software\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\Software\\Wow6432Node\\"
     "Microsoft\\Office\\16.0\\Common\\COM Compatibility\\{D27CDB6E-AE6D-11CF-96B8-444553540000}",
     "Software\\Microsoft\\Office\\ClickToRun\\REGISTRY\\MACHINE\\Software\\Wow6432Node\\"
     "Microsoft\\Office\\16.0\\PowerPoint\\Security"},
};

std::optional<uint32_t> MachineDword(Registry& registry, const char* path, const char* name) {
  std::unique_ptr<RegistryKey> key = registry.OpenKeyForReading(RegistryRoot::LocalMachine, path);
  return key ? key->ReadDword(name) : std::nullopt;
}

bool KillBitSet(Registry& registry) {
  const std::optional<uint32_t> flags =
      MachineDword(registry, kOfficeKillBitKey, kCompatibilityFlags);
  return flags && (*flags & kKillBit) != 0;
}

bool ActivationFilterBlocks(Registry& registry, const ActivationFilterKeys& keys) {
  if (!registry.KeyExists(RegistryRoot::LocalMachine, keys.listed_class)) return false;
  if (MachineDword(registry, keys.listed_class, "ActivationFilterOverride") == 1u) return false;
  return MachineDword(registry, keys.powerpoint_security, "ActivationFilter") != 0u;
}

}  // namespace

bool OfficeBlocksFlashControl(Registry& registry) {
  if (KillBitSet(registry)) return true;
  for (const ActivationFilterKeys& keys : kActivationFilters)
    if (ActivationFilterBlocks(registry, keys)) return true;
  return false;
}

bool FindFlashPlayer(FileSystem& file_system, ProcessBitness bitness) {
  return HighestFlashControlVersion(file_system, bitness) >= kLowestUsableFlashVersion;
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
