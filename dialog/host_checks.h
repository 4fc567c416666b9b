#pragma once

#include <optional>
#include <string>

#include "dialog/flash_player_version.h"

class FileSystem;
class Registry;

// The players are SWF movies of this version, and a Flash Player older than the
// version a movie declares shows nothing of it: the build's one setting decides both.
constexpr int kLowestUsableFlashVersion = VANTORELLE_PLAYER_SWF_VERSION;

// The major version a control file's name gives: "Flash10a.ocx" 10,
// "Flash32_11_2_202_228.ocx" 11 (the number after the bitness); 6 for a control whose
// name gives none ("Flash.ocx") and for any name that is not a control's.
int FlashControlVersion(const std::string& file_name);

// The highest major version of the Flash controls ("Flash*.ocx") in the Flash folders
// under the Windows folder; 0 when there is none. Missing folders hold none.
int HighestFlashControlVersion(FileSystem& file_system);

// The version of the newest Flash control of this process's bitness (a 32-bit process
// loads "Flash32_..." and the controls from before Flash Player 11, whose names give no
// bitness; a 64-bit one "Flash64_..."): from its version resource, else from its name
// ("Flash32_11_2_202_228.ocx" 11.2, "Flash10a.ocx" 10.0). Nothing when there is none.
std::optional<FlashPlayerVersion> InstalledFlashPlayerVersion(FileSystem& file_system);

// True when the highest installed Flash control can play the players.
bool FindFlashPlayer(FileSystem& file_system);

// The installed PowerPoint edition: "2010", "2007", "2003", "XP", "2000" or "Unknown".
// Only reads the registry.
std::string DetectOfficeEdition(Registry& registry);
