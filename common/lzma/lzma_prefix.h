#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// The five property bytes that open a raw LZMA stream: lc, lp and pb packed in the
// first, then the dictionary size the encoder used.
constexpr std::size_t kLzmaPropertiesSize = 5;

// Gives up to `size` compressed bytes into `buffer`; 0 at the end of the input.
using LzmaSource = std::function<std::size_t(uint8_t* buffer, std::size_t size)>;

// Decodes the first `size` bytes of a raw LZMA stream (no end mark needed) into `out`,
// reading at most `max_input` compressed bytes from `source`. Returns how many bytes it
// decoded: fewer than `size` when the input ends, breaks or runs past `max_input`, or
// when the properties are refused. `out` serves as the whole dictionary, so what the
// properties claim of the dictionary is never allocated, and the only allocation is the
// probability tables, which are bounded: properties whose tables would pass the bound
// are refused.
std::size_t DecodeLzmaPrefix(const uint8_t (&properties)[kLzmaPropertiesSize],
                             const LzmaSource& source, std::size_t max_input, uint8_t* out,
                             std::size_t size);
