#pragma once

#include <optional>
#include <string>

#include "dialog/flash_player_version.h"
#include "dialog/process_bitness.h"

class FileSystem;
class Registry;

// The players are SWF movies of this version, and a Flash Player older than the
// version a movie declares shows nothing of it: the build's one setting decides both.
constexpr int kLowestUsableFlashVersion = VANTORELLE_PLAYER_SWF_VERSION;

// The major version a control file's name gives: "Flash10a.ocx" 10,
// "Flash32_11_2_202_228.ocx" 11 (the number after the bitness); 6 for a control whose
// name gives none ("Flash.ocx") and for any name that is not a control's.
int FlashControlVersion(const std::string& file_name);

// The highest major version of the Flash controls ("Flash*.ocx") that a process of
// `bitness` can load, in the Flash folders under the Windows folder; 0 when there is none.
// Missing folders hold none. A 32-bit process sees the 32-bit system folders (System32 is
// SysWOW64 to it on 64-bit Windows) and skips "Flash64_" controls; a 64-bit process sees
// only System32, the 64-bit folder, and counts only "Flash64_" controls.
int HighestFlashControlVersion(FileSystem& file_system,
                               ProcessBitness bitness = ProcessBitness::k32);

// The version of the newest Flash control that a process of `bitness` can load (as
// HighestFlashControlVersion chooses the controls): from its version resource, else from
// its name ("Flash32_11_2_202_228.ocx" 11.2, "Flash10a.ocx" 10.0). Nothing when there is
// none.
std::optional<FlashPlayerVersion> InstalledFlashPlayerVersion(
    FileSystem& file_system, ProcessBitness bitness = ProcessBitness::k32);

// True when the highest installed Flash control that a process of `bitness` can load
// can play the players.
bool FindFlashPlayer(FileSystem& file_system, ProcessBitness bitness = ProcessBitness::k32);

// True when a documented Office setting of this machine stops PowerPoint from loading the
// Shockwave Flash control in documents: Office's COM kill bit for the control, or
// Microsoft 365's activation filter listing it without an override (and not switched
// off for PowerPoint). A machine without such settings blocks nothing as far as is
// known. Only reads the registry.
bool OfficeBlocksFlashControl(Registry& registry);

// The installed PowerPoint edition: "2016" (which 2019 and later report too), "2013",
// "2010", "2007", "2003", "XP", "2000" or "Unknown".
// Only reads the registry.
std::string DetectOfficeEdition(Registry& registry);
