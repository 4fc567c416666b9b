#pragma once

#include <string>

class FileSystem;
class Registry;

// True when a Shockwave Flash ActiveX control of major version 7 or later lies in one
// of the Flash folders under the Windows folder. Missing folders count as "not found".
bool FindFlashPlayer(FileSystem& file_system);

// The installed PowerPoint edition: "2010", "2007", "2003", "XP", "2000" or "Unknown".
// Only reads the registry.
std::string DetectOfficeEdition(Registry& registry);
