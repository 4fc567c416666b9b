#pragma once

#include <cstdint>
#include <string>

// The bytes of an uncompressed SWF file of one empty frame whose stage is `width` by
// `height` pixels.
std::string PlainSwf(uint8_t version, int32_t width, int32_t height);

// What the tests' files of the user's hold: a small movie for a ".swf" name, as the Flash
// movie page reads the header of the file it is given, else `text`.
std::string UserFileBytes(const std::string& name, const std::string& text);
