/*
 * Maps a movie's SWF version to the first Flash Player version that plays it, and compares and
 * prints those versions; the comparison is by major, then minor.
 */
#include "dialog/flash_player_version.h"

#include <tuple>

namespace {

constexpr int kLastSwfOfItsOwnPlayer = 10;
constexpr int kFirstSwfOfPlayer11 = 13;
constexpr int kLastSwfOfPlayer11 = 22;
constexpr int kSwfAheadOfPlayer = 11;  // SWF 23 is Flash Player 12

// The two SWF versions between Flash Player 10.0 and 11.0.
constexpr FlashPlayerVersion kSwf11Player{10, 2};
constexpr FlashPlayerVersion kSwf12Player{10, 3};

}  // namespace

bool operator<(const FlashPlayerVersion& a, const FlashPlayerVersion& b) {
  return std::tie(a.major, a.minor) < std::tie(b.major, b.minor);
}

bool operator==(const FlashPlayerVersion& a, const FlashPlayerVersion& b) {
  return a.major == b.major && a.minor == b.minor;
}

FlashPlayerVersion FlashPlayerVersionNeeded(int swf_version) {
  // Example: 9 gives 9.0, and 0 or a negative number gives that number with minor 0.
  if (swf_version <= kLastSwfOfItsOwnPlayer) return {swf_version, 0};
  if (swf_version == 11) return kSwf11Player;
  if (swf_version == 12) return kSwf12Player;
  // Example: 15 gives 11.2 and 22 gives 11.9.
  if (swf_version <= kLastSwfOfPlayer11) return {11, swf_version - kFirstSwfOfPlayer11};
  // Example: 23 gives 12.0 and 30 gives 19.0.
  return {swf_version - kSwfAheadOfPlayer, 0};
}

std::string FlashPlayerVersionText(const FlashPlayerVersion& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor);
}
