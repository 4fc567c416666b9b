#pragma once

#include <cstdint>
#include <string>

// `movie` (an "FWS" or "CWS" file) with its body compressed anew by LZMA under the
// signature "ZWS" and `version`: LZMA movies exist from SWF 13 on, so the tests make
// theirs from older ones this way. Empty when `movie` is no movie or does not inflate.
std::string RecompressWithLzma(const std::string& movie, uint8_t version = 13);
