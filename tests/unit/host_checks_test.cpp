/*
 * Tests the checks made of the host machine. MachineWith builds a FakeFileSystem from a case
 * table, and the tests look for Flash controls in four Macromed\Flash folders under its Windows
 * folder. A control's version comes from its version resource, or from its name when it has none,
 * and only controls of the process's bitness count. A separate table maps the SWF version a movie
 * declares to the player version it needs. DetectOfficeEdition runs against a FakeRegistry, and
 * one test reads the real machine, skipping itself where Flash folders exist.
 */
#include "dialog/host_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/path.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_registry.h"

namespace {

// ---------------------------------------------------------------- FindFlashPlayer

#ifdef _WIN32
const std::string kWindowsFolder = "C:\\WINDOWS";
#else
// Outside Windows the Windows folder is a slash-separated path, so the same cases run on every
// build.
const std::string kWindowsFolder = "/windows";
#endif

// A folder under the Windows folder, written as Windows writes it
// ("\\SysWOW64\\Macromed\\Flash") and separated as this build separates paths.
std::string UnderWindows(std::string relative) {
  for (char& c : relative)
    if (c == '\\') c = kPathSeparator;
  return kWindowsFolder + relative;
}

// The four folders a control may lie in. Cases below find a control in each folder alone, so every
// one of them is searched.
const std::string kSystem32 = UnderWindows("\\System32\\Macromed\\Flash");
const std::string kSystem64 = UnderWindows("\\System64\\Macromed\\Flash");
const std::string kSysWow64 = UnderWindows("\\SysWOW64\\Macromed\\Flash");
const std::string kSysWow32 = UnderWindows("\\SysWOW32\\Macromed\\Flash");

// One item listed in a folder. With is_directory set it is made a folder, which never counts as a
// control, even when it is named like one.
struct Entry {
  std::string folder;
  std::string name;
  bool is_directory = false;
};

struct FlashCase {
  const char* description;
  std::vector<std::string> folders;  // the Flash folders that exist
  std::vector<Entry> entries;        // listed in this order
  bool expected;
};

// Sets the Windows folder, then creates the Flash folders so that entries have a parent, then adds
// each entry in the case's order as a folder or an empty file. Only names matter here; version
// resources are added afterwards with SetFileVersion.
FakeFileSystem MachineWith(const FlashCase& machine) {
  FakeFileSystem file_system;
  file_system.set_windows_folder(kWindowsFolder);
  for (const std::string& folder : machine.folders) file_system.AddDirectory(folder);
  for (const Entry& entry : machine.entries) {
    const std::string path = entry.folder + kPathSeparator + entry.name;
    if (entry.is_directory)
      file_system.AddDirectory(path);
    else
      file_system.AddFile(path, "");
  }
  return file_system;
}

// The expected booleans put the usable boundary between versions 8 and 9. If the lowest usable
// version changes, the build stops here instead of testing the wrong boundary.
static_assert(kLowestUsableFlashVersion == 9,
              "the cases below are written for players built as SWF version 9");

TEST(HostChecks, FlashControlVersionReadsTheControlsName) {
  // Only a name of the form Flash, digits and .ocx, in any case, gives a version; any other name,
  // or one without digits, gives 6. A 32 or 64 followed by an underscore is the bitness, and the
  // next number is read, so Flash32_32_0_0_371 gives 32 while Flash32_ with nothing after it gives
  // 6.
  const std::pair<const char*, int> cases[] = {
      {"Flash.ocx", 6},  // no version in the name
      {"Flash6.ocx", 6},
      {"Flash7.ocx", 7},
      {"Flash8.ocx", 8},
      {"Flash9e.ocx", 9},  // the digits up to the first other character
      {"Flash10a.ocx", 10},
      {"flash10c.OCX", 10},
      {"Flash32_11_2_202_228.ocx", 11},  // the number after the bitness
      {"Flash64_11_2_202_228.ocx", 11},
      {"Flash32_32_0_0_371.ocx", 32},
      {"Flash32_.ocx", 6},
      {"Flash99999999999999999999.ocx", 6},  // too long to be a number
      {"FlashInstall.log", 6},               // not a control
      {"FlashUtil10a.exe", 6},
      {"Flash10a.ocx.bak", 6},
      {"Flash", 6},
  };
  for (const auto& [name, version] : cases) EXPECT_EQ(FlashControlVersion(name), version) << name;
}

TEST(HostChecks, FindFlashPlayerTakesTheHighestControlOfAllFolders) {
  const FlashCase cases[] = {
      {"no control", {kSystem32}, {}, false},
      {"no Flash folder at all", {}, {}, false},
      {"no version in the name: 6 assumed", {kSystem32}, {{kSystem32, "Flash.ocx"}}, false},
      {"version 6", {kSystem32}, {{kSystem32, "Flash6.ocx"}}, false},
      {"version 7 cannot play the players", {kSystem32}, {{kSystem32, "Flash7.ocx"}}, false},
      {"version 8 cannot play the players", {kSystem32}, {{kSystem32, "Flash8.ocx"}}, false},
      {"version 9, the first usable", {kSystem32}, {{kSystem32, "Flash9e.ocx"}}, true},
      {"version 10", {kSystem32}, {{kSystem32, "Flash10a.ocx"}}, true},
      {"version 11, named with its bitness",
       {kSystem32},
       {{kSystem32, "Flash32_11_2_202_228.ocx"}},
       true},
      {"version 32", {kSystem32}, {{kSystem32, "Flash32_32_0_0_371.ocx"}}, true},
      {"only in SysWOW64, the first two folders missing",
       {kSysWow64},
       {{kSysWow64, "Flash10c.ocx"}},
       true},
      {"only in SysWOW32", {kSysWow32}, {{kSysWow32, "Flash11e.ocx"}}, true},
      {"only in System64", {kSystem64}, {{kSystem64, "Flash9.ocx"}}, true},
      {"logs, uninstallers and an old control beside the control",
       {kSystem32},
       {{kSystem32, "FlashInstall.log"},
        {kSystem32, "FlashUtil10a.exe"},
        {kSystem32, "Flash.ocx"},
        {kSystem32, "Flash10a.ocx"}},
       true},
      {"logs and uninstallers never decide",
       {kSystem32},
       {{kSystem32, "FlashInstall.log"}, {kSystem32, "FlashUtil10a.exe"}, {kSystem32, "Flash10.dll"}},
       false},
      {"an old control left beside a newer one",
       {kSystem32},
       {{kSystem32, "Flash8.ocx"}, {kSystem32, "Flash9e.ocx"}},
       true},
      {"an old control in System32, a newer one in SysWOW64",
       {kSystem32, kSysWow64},
       {{kSystem32, "Flash6.ocx"}, {kSysWow64, "Flash10c.ocx"}},
       true},
      {"old controls only, in several folders",
       {kSystem32, kSysWow64},
       {{kSystem32, "Flash7.ocx"}, {kSysWow64, "Flash8.ocx"}, {kSystem32, "Flash.ocx"}},
       false},
      {"a folder named like a control is none",
       {kSystem32},
       {{kSystem32, "Flash11.ocx", true}, {kSystem32, "Flash6.ocx"}},
       false},
  };
  for (const FlashCase& machine : cases) {
    // Folders list their files in any order (by name, in the order written, the Unix
    // folder's order): every order must give the same answer.
    std::vector<Entry> entries = machine.entries;
    // next_permutation steps to the next larger order and returns false after the largest. Sorting
    // first with the same comparison makes the loop visit every order; four entries give 24.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.folder + a.name < b.folder + b.name; });
    // The do-while runs the body before the first permutation, so an empty list or a list of one
    // entry is still checked once.
    do {
      FlashCase listed = machine;
      listed.entries = entries;
      FakeFileSystem file_system = MachineWith(listed);
      EXPECT_EQ(FindFlashPlayer(file_system), machine.expected)
          << machine.description << ", first listed: "
          << (entries.empty() ? std::string("none") : entries.front().name);
    } while (std::next_permutation(
        entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.folder + a.name < b.folder + b.name; }));
  }
}

// A process loads only controls of its own bitness: a 64-bit PowerPoint finds the
// 64-bit control in the 64-bit System32, a 32-bit one the 32-bit control, which on
// 64-bit Windows lies in SysWOW64.
TEST(HostChecks, FindFlashPlayerCountsOnlyControlsOfTheProcesssBitness) {
  // expected_version is the highest version a process of that bitness could load, or 0 when it
  // could load none.
  struct BitnessCase {
    const char* description;
    ProcessBitness bitness;
    std::vector<Entry> entries;
    int expected_version;
  };
  const BitnessCase cases[] = {
      {"64-bit: its control in System32",
       ProcessBitness::k64,
       {{kSystem32, "Flash64_11_2_202_228.ocx"}},
       11},
      {"64-bit: a 32-bit control in SysWOW64 is not loadable",
       ProcessBitness::k64,
       {{kSysWow64, "Flash32_11_2_202_228.ocx"}},
       0},
      {"64-bit: an older 32-bit control in System32 is not loadable",
       ProcessBitness::k64,
       {{kSystem32, "Flash10a.ocx"}},
       0},
      {"64-bit: a 64-bit control outside System32 is not counted",
       ProcessBitness::k64,
       {{kSysWow64, "Flash64_11_2_202_228.ocx"}},
       0},
      {"64-bit: both installed, its own counted",
       ProcessBitness::k64,
       {{kSystem32, "Flash64_12_0_0_44.ocx"}, {kSysWow64, "Flash32_32_0_0_371.ocx"}},
       12},
      {"64-bit: the prefix in any case",
       ProcessBitness::k64,
       {{kSystem32, "flash64_11_2_202_228.OCX"}},
       11},
      {"32-bit: its control in SysWOW64",
       ProcessBitness::k32,
       {{kSysWow64, "Flash32_11_2_202_228.ocx"}},
       11},
      {"32-bit: a 64-bit control is not loadable",
       ProcessBitness::k32,
       {{kSystem32, "Flash64_32_0_0_371.ocx"}},
       0},
      {"32-bit: both installed, its own counted",
       ProcessBitness::k32,
       {{kSystem32, "Flash64_32_0_0_371.ocx"}, {kSysWow64, "Flash32_11_2_202_228.ocx"}},
       11},
  };
  for (const BitnessCase& machine : cases) {
    // Both folders always exist here, so only the entries decide. The case's boolean is not used;
    // this test derives it from the expected version.
    FakeFileSystem file_system =
        MachineWith({machine.description, {kSystem32, kSysWow64}, machine.entries, false});
    EXPECT_EQ(HighestFlashControlVersion(file_system, machine.bitness), machine.expected_version)
        << machine.description;
    // Every non-zero expected version here is 11 or 12, which is at least the lowest usable
    // version, so the player is found exactly when some version is.
    EXPECT_EQ(FindFlashPlayer(file_system, machine.bitness), machine.expected_version != 0)
        << machine.description;
  }
}

// The control's own version resource first; its name when it has none. A process loads
// only the controls of its own bitness (those of before Flash Player 11 are 32-bit ones,
// with no bitness in their names).
TEST(HostChecks, InstalledFlashPlayerVersionReadsTheNewestControlOfTheProcesssBitness) {
  // The whole table runs once for each bitness, and own and other swap the 32 and 64 prefixes, so
  // every case checks both sides.
  for (const ProcessBitness bitness : {ProcessBitness::k32, ProcessBitness::k64}) {
  const bool is_64_bit = bitness == ProcessBitness::k64;
  const std::string own = is_64_bit ? "Flash64_" : "Flash32_";
  const std::string other = is_64_bit ? "Flash32_" : "Flash64_";
  // A control of before Flash Player 11 is a 32-bit one.
  const auto old_control = [&](FlashPlayerVersion version) {
    // A 64-bit process cannot load a control without a bitness in its name, so for it the expected
    // answer is nothing.
    return is_64_bit ? std::nullopt : std::optional<FlashPlayerVersion>(version);
  };
  const struct {
    const char* what;
    std::vector<Entry> controls;
    std::vector<std::pair<std::string, FlashPlayerVersion>> resources;  // name -> version
    std::optional<FlashPlayerVersion> expected;
  } cases[] = {
      {"none", {}, {}, std::nullopt},
      {"a log only", {{kSystem32, "FlashInstall.log"}}, {}, std::nullopt},
      {"the resource over the name", {{kSystem32, own + "11_2_202_228.ocx"}},
       {{own + "11_2_202_228.ocx", {11, 3}}}, FlashPlayerVersion{11, 3}},
      {"the name without a resource", {{kSystem32, own + "11_2_202_228.ocx"}}, {},
       FlashPlayerVersion{11, 2}},
      {"a name of before 11", {{kSysWow64, "Flash10a.ocx"}}, {}, old_control({10, 0})},
      {"a resource of before 11", {{kSystem32, "Flash9e.ocx"}}, {{"Flash9e.ocx", {9, 0}}},
       old_control({9, 0})},
      {"a name without a version", {{kSystem32, "Flash.ocx"}}, {}, old_control({6, 0})},
      {"the newest of two",
       {{kSystem32, own + "11_1_102_55.ocx"}, {kSysWow64, own + "10_3_183_90.ocx"}},
       {{own + "11_1_102_55.ocx", {11, 1}}, {own + "10_3_183_90.ocx", {10, 3}}},
       FlashPlayerVersion{11, 1}},
      {"minor versions decide",
       {{kSystem32, own + "11_1_102_55.ocx"}, {kSystem32, own + "11_9_900_117.ocx"}}, {},
       FlashPlayerVersion{11, 9}},
      {"the other bitness is passed over", {{kSystem32, other + "11_1_102_55.ocx"}}, {},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFileSystem file_system = MachineWith({c.what, {kSystem32, kSysWow64}, c.controls, false});
    // A resource is attached to every listed control of that name, in whichever folder it lies.
    // Controls without a resource fall back to their name, as in "minor versions decide", where
    // 11_9 beats 11_1 on the second number.
    for (const auto& [name, version] : c.resources)
      for (const Entry& control : c.controls)
        if (control.name == name)
          file_system.SetFileVersion(control.folder + kPathSeparator + name, version.major,
                                     version.minor);
    const std::optional<FlashPlayerVersion> found = InstalledFlashPlayerVersion(file_system, bitness);
    // Presence is compared first, so a missing or unexpected version fails with the bitness in the
    // message. The values are then compared through their text, such as "11.3".
    EXPECT_EQ(found.has_value(), c.expected.has_value()) << (is_64_bit ? "64-bit" : "32-bit");
    if (found && c.expected) EXPECT_EQ(FlashPlayerVersionText(*found), FlashPlayerVersionText(*c.expected));
  }
  }
}

// After Adobe's table of SWF versions: the boundaries where the numbering changes.
TEST(FlashPlayerVersion, OfTheSwfVersionAMovieDeclares) {
  // The cases sit at each jump in the numbering. SWF 10 still needs 10.0, but 11 needs 10.2 and 12
  // needs 10.3. 13 moves to 11.0, 22 ends the 11 series at 11.9, and 23 and 24 give 12.0 and 13.0.
  const struct {
    int swf;
    const char* player;
  } cases[] = {
      {1, "1.0"},   {9, "9.0"},   {10, "10.0"}, {11, "10.2"}, {12, "10.3"}, {13, "11.0"},
      {14, "11.1"}, {15, "11.2"}, {22, "11.9"}, {23, "12.0"}, {24, "13.0"}, {43, "32.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FlashPlayerVersionText(FlashPlayerVersionNeeded(c.swf)), c.player) << "SWF " << c.swf;
  // Versions compare by major number first and by minor number only on a tie, and the order is
  // strict: a version is not below itself.
  EXPECT_TRUE(FlashPlayerVersion({10, 2}) < FlashPlayerVersion({10, 3}));
  EXPECT_TRUE(FlashPlayerVersion({9, 9}) < FlashPlayerVersion({10, 0}));
  EXPECT_FALSE(FlashPlayerVersion({11, 0}) < FlashPlayerVersion({11, 0}));
}

// The control lies where the relative path would point if an empty Windows folder were joined to
// it. The test checks that nothing is found when the Windows folder is unknown, rather than a
// search from the root.
TEST(HostChecks, FindFlashPlayerFindsNothingWithoutAWindowsFolder) {
  FakeFileSystem file_system;
  const std::string root_folder =
      UnderWindows("\\System32\\Macromed\\Flash").substr(kWindowsFolder.size());
  file_system.AddDirectory(root_folder);
  file_system.AddFile(root_folder + kPathSeparator + "Flash10c.ocx", "");
  EXPECT_EQ(HighestFlashControlVersion(file_system), 0);
  EXPECT_FALSE(FindFlashPlayer(file_system));
}

// The real machine: a fresh Wine prefix, like a Linux host, has no Flash folder.
TEST(HostChecks, FindFlashPlayerOnAMachineWithoutFlashFoldersIsFalse) {
  // A Macromed folder in any of the four system folders skips the test, because the result would
  // then depend on what is installed. An empty Windows folder never skips.
  FileSystem& file_system = SystemFileSystem();
  const std::string windows = file_system.WindowsFolder();
  for (const char* system : {"System32", "System64", "SysWOW64", "SysWOW32"}) {
    const std::string folder = windows + kPathSeparator + system + kPathSeparator + "Macromed";
    if (!windows.empty() && file_system.DirectoryExists(folder))
      GTEST_SKIP() << folder << " exists on this machine";
  }
  EXPECT_FALSE(FindFlashPlayer(file_system));
}

// ---------------------------------------------------------------- DetectOfficeEdition

const char kCurVer[] = "PowerPoint.Application\\CurVer";

// An empty cur_ver creates the CurVer key without a default value. cur_ver_refuses_write makes the
// key read-only for the user.
struct EditionCase {
  const char* description;
  const char* cur_ver;  // nullptr: no CurVer key
  std::vector<std::string> user_keys;
  bool cur_ver_refuses_write;
  const char* expected;
};

TEST(HostChecks, DetectOfficeEditionNamesTheEdition) {
  // The CurVer value decides whenever the key has one. It is matched whole, without regard to
  // case, and an unknown value gives Unknown with no further look. The per-user Office N.0\Common
  // keys are tried, newest known version first, only when the CurVer key is absent; a key with no
  // value gives Unknown.
  const EditionCase cases[] = {
      {"2016 and later", "PowerPoint.Application.16", {}, false, "2016"},
      {"2013", "PowerPoint.Application.15", {}, false, "2013"},
      {"2010", "PowerPoint.Application.14", {}, false, "2010"},
      {"2007", "PowerPoint.Application.12", {}, false, "2007"},
      {"2003", "PowerPoint.Application.11", {}, false, "2003"},
      {"XP", "PowerPoint.Application.10", {}, false, "XP"},
      {"2000", "PowerPoint.Application.9", {}, false, "2000"},
      {"CurVer differing only in case", "powerpoint.APPLICATION.12", {}, false, "2007"},
      {"CurVer decides over the per-user keys",
       "PowerPoint.Application.11",
       {"Software\\Microsoft\\Office\\14.0\\Common"},
       false,
       "2003"},
      {"an unknown CurVer: the per-user keys are not looked at",
       "PowerPoint.Application.17",
       {"Software\\Microsoft\\Office\\16.0\\Common"},
       false,
       "Unknown"},
      {"a prefix of a known CurVer", "PowerPoint.Application.1", {}, false, "Unknown"},
      {"a CurVer key without a value",
       "",
       {"Software\\Microsoft\\Office\\12.0\\Common"},
       false,
       "Unknown"},
      {"no CurVer key: the per-user Office 2007 key",
       nullptr,
       {"Software\\Microsoft\\Office\\12.0\\Common"},
       false,
       "2007"},
      {"no CurVer key: the newest per-user key first",
       nullptr,
       {"Software\\Microsoft\\Office\\9.0\\Common", "Software\\Microsoft\\Office\\10.0\\Common"},
       false,
       "XP"},
      {"no CurVer key: the per-user Office 2013 key over 2010's",
       nullptr,
       {"Software\\Microsoft\\Office\\14.0\\Common", "Software\\Microsoft\\Office\\15.0\\Common"},
       false,
       "2013"},
      {"no CurVer key: the per-user Office 16 key over every older one",
       nullptr,
       {"Software\\Microsoft\\Office\\15.0\\Common", "Software\\Microsoft\\Office\\16.0\\Common"},
       false,
       "2016"},
      {"no CurVer key: a per-user key of an unknown newer version counts for nothing",
       nullptr,
       {"Software\\Microsoft\\Office\\17.0\\Common"},
       false,
       "Unknown"},
      {"per-user keys matched without regard to case",
       nullptr,
       {"software\\microsoft\\office\\11.0\\common"},
       false,
       "2003"},
      {"an Office folder without its Common key counts for nothing",
       nullptr,
       {"Software\\Microsoft\\Office\\14.0"},
       false,
       "Unknown"},
      {"a CurVer key the user may read but not write still decides",
       "PowerPoint.Application.14",
       {"Software\\Microsoft\\Office\\11.0\\Common"},
       true,
       "2010"},
      {"a CurVer key the user may not write, and no per-user key",
       "PowerPoint.Application.12",
       {},
       true,
       "2007"},
      {"nothing at all", nullptr, {}, false, "Unknown"},
  };
  for (const EditionCase& machine : cases) {
    FakeRegistry registry;
    if (machine.cur_ver) {
      registry.AddKey(RegistryRoot::ClassesRoot, kCurVer);
      // The default value, written under an empty value name, is set only for a non-empty cur_ver,
      // which leaves the key-without-value case.
      if (*machine.cur_ver)
        registry.SetString(RegistryRoot::ClassesRoot, kCurVer, "", machine.cur_ver);
    }
    // Denying writes shows that detection needs only to read the key.
    if (machine.cur_ver_refuses_write) registry.DenyWrite(RegistryRoot::ClassesRoot, kCurVer);
    for (const std::string& key : machine.user_keys)
      registry.AddKey(RegistryRoot::CurrentUser, key);
    EXPECT_EQ(DetectOfficeEdition(registry), machine.expected) << machine.description;
  }
}

// Detection on an empty registry must not create CurVer or its parent key while it looks, so both
// stay absent afterwards.
TEST(HostChecks, DetectOfficeEditionCreatesNoKey) {
  FakeRegistry registry;
  EXPECT_EQ(DetectOfficeEdition(registry), "Unknown");
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::ClassesRoot, kCurVer));
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::ClassesRoot, "PowerPoint.Application"));
}

}  // namespace
