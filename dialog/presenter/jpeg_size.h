#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

struct JpegSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The picture's size as its frame header (SOF marker) gives it, read before anything is
// decoded, so that a picture too large to decode in a moment can be left alone. None for
// bytes that are not a JPEG, or whose markers are cut short or damaged before the frame
// header, or whose frame header gives no size (a height left to a later DNL marker).
std::optional<JpegSize> ReadJpegSize(const unsigned char* bytes, std::size_t size);
