#pragma once

#include <cstdint>
#include <string>

// The bytes of an uncompressed SWF file of one empty frame whose stage is `width` by
// `height` pixels.
std::string PlainSwf(uint8_t version, int32_t width, int32_t height);
