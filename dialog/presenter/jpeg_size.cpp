#include "dialog/presenter/jpeg_size.h"

namespace {

constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

// The frame headers of every coding process; C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic conditioning) share the range but hold no size.
bool IsFrameHeader(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: the restart markers and TEM.
bool StandsAlone(unsigned char marker) {
  return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

std::uint32_t BigEndian16(const unsigned char* at) {
  return (static_cast<std::uint32_t>(at[0]) << 8) | at[1];
}

}  // namespace

std::optional<JpegSize> ReadJpegSize(const unsigned char* bytes, std::size_t size) {
  if (!bytes || size < 2 || bytes[0] != kMarkerStart || bytes[1] != kStartOfImage)
    return std::nullopt;
  std::size_t at = 2;
  while (at < size) {
    if (bytes[at] != kMarkerStart) return std::nullopt;  // data where a marker belongs
    // Any number of fill bytes may come before the marker's code.
    while (at < size && bytes[at] == kMarkerStart) ++at;
    if (at >= size) return std::nullopt;
    const unsigned char marker = bytes[at++];
    if (StandsAlone(marker)) continue;
    // The picture's data begins, or ends, before any frame header said its size.
    if (marker == kStartOfScan || marker == kEndOfImage || marker == kStartOfImage)
      return std::nullopt;
    if (size - at < 2) return std::nullopt;
    const std::uint32_t length = BigEndian16(bytes + at);  // counts its own two bytes
    if (length < 2 || size - at < length) return std::nullopt;
    if (IsFrameHeader(marker)) {
      // Sample precision, then the height and the width.
      if (length < 7) return std::nullopt;
      const JpegSize found{BigEndian16(bytes + at + 5), BigEndian16(bytes + at + 3)};
      if (found.width == 0 || found.height == 0) return std::nullopt;
      return found;
    }
    at += length;
  }
  return std::nullopt;
}
