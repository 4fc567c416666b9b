#pragma once

#include <string>

// The page that tells the user how to get a Flash Player for Internet Explorer, opened
// when the Flash check finds none. The vendor no longer offers its installer, so the
// address is that of the project's own page; it is a setting of the build, not a text
// of the language files.
constexpr char kFlashDownloadAddress[] =
    "https://github.com/quillmere/vantorelle/blob/main/docs/flash-player.md";

// Only a web address ("http://" or "https://" and a host after it) is handed to the
// shell, which would run a program or open a file for any other.
bool IsWebAddress(const std::string& address);
