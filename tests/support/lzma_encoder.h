#pragma once

#include <string>

// The LZMA SDK's encoder, for making LZMA-compressed movies in the tests.
struct LzmaStream {
  std::string properties;  // the five property bytes
  std::string data;        // the raw stream, with no end mark
};

// `data` compressed with the SDK's defaults, but for `lc` and `lp`, which set the size
// of the decoder's probability tables, and `level` (0 fastest to 9).
LzmaStream LzmaCompress(const std::string& data, int lc = 3, int lp = 0, int level = 5);
