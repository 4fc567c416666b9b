#pragma once

// The Flash Player versions a movie needs and a computer has, as major.minor: from
// Flash Player 10.1 on, the SWF version a movie declares and the player's version no
// longer go together.

#include <string>

struct FlashPlayerVersion {
  int major = 0;
  int minor = 0;
};

bool operator<(const FlashPlayerVersion& a, const FlashPlayerVersion& b);
bool operator==(const FlashPlayerVersion& a, const FlashPlayerVersion& b);

// The first Flash Player that plays a movie of `swf_version`, after Adobe's table of
// SWF versions (the SWFVersion class of the ActionScript 3 reference, and the release
// notes of each player): up to 10 the same number, then 11 10.2, 12 10.3, 13 to 22
// 11.0 to 11.9, and from 23 on the version less 11 (23 is Flash Player 12).
FlashPlayerVersion FlashPlayerVersionNeeded(int swf_version);

// "10.2", "9.0": as the question to the user shows it.
std::string FlashPlayerVersionText(const FlashPlayerVersion& version);
