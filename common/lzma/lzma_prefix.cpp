/*
 * Decodes only the leading bytes of a raw LZMA stream. It pulls 256-byte chunks from the source
 * until the output is full, the input ends or passes max_input, or the decoder stops. Decoder owns
 * the library state: Start allocates only the probability tables through a size-capped allocator
 * and points the dictionary at the caller's buffer, Feed decodes chunks, and the destructor frees
 * the tables.
 */
#include "common/lzma/lzma_prefix.h"

#include <array>
#include <cstdlib>

extern "C" {
#include "LzmaDec.h"
}

namespace {

// lc + lp of 8 takes (1846 + 768 << 8) two-byte probabilities, about 388 KiB; real
// movies use 3. Tables past this bound (up to 6 MiB for lc + lp = 12) are refused.
constexpr std::size_t kMaxProbabilityBytes = 512 * 1024;
constexpr std::size_t kInputChunk = 256;

void* BoundedAlloc(void*, size_t size) {
  // A request above the bound gets null, so LzmaDec_AllocateProbs fails and Start refuses the
  // properties.
  return size <= kMaxProbabilityBytes ? std::malloc(size) : nullptr;
}
void Free(void*, void* address) { std::free(address); }

class Decoder {
 public:
  Decoder() { LzmaDec_Construct(&state_); }
  ~Decoder() { LzmaDec_FreeProbs(&state_, &alloc_); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool Start(const uint8_t (&properties)[kLzmaPropertiesSize], uint8_t* out, std::size_t size) {
    if (LzmaDec_AllocateProbs(&state_, properties, kLzmaPropertiesSize, &alloc_) != SZ_OK)
      return false;
    state_.dic = out;
    state_.dicBufSize = size;
    LzmaDec_Init(&state_);
    return true;
  }

  // False once the stream has broken or ended, or no longer needs input.
  bool Feed(const uint8_t* input, std::size_t length) {
    while (length > 0 && state_.dicPos < state_.dicBufSize) {
      SizeT taken = length;
      ELzmaStatus status;
      if (LzmaDec_DecodeToDic(&state_, state_.dicBufSize, input, &taken, LZMA_FINISH_ANY,
                              &status) != SZ_OK)
        return false;
      if (status == LZMA_STATUS_FINISHED_WITH_MARK) return false;
      // No bytes taken while no more input is asked for means the decoder cannot progress, and
      // returning here stops an endless loop.
      if (taken == 0 && status != LZMA_STATUS_NEEDS_MORE_INPUT) return false;
      input += taken;
      length -= taken;
    }
    return state_.dicPos < state_.dicBufSize;
  }

  std::size_t decoded() const { return state_.dicPos; }

 private:
  ISzAlloc alloc_{BoundedAlloc, Free};
  CLzmaDec state_;
};

}  // namespace

std::size_t DecodeLzmaPrefix(const uint8_t (&properties)[kLzmaPropertiesSize],
                             const LzmaSource& source, std::size_t max_input, uint8_t* out,
                             std::size_t size) {
  if (size == 0) return 0;
  Decoder decoder;
  if (!decoder.Start(properties, out, size)) return 0;
  std::array<uint8_t, kInputChunk> chunk;
  std::size_t consumed = 0;
  // The bound is checked between chunks, so the last chunk can take `consumed` up to 255 bytes
  // past max_input.
  while (consumed < max_input) {
    const std::size_t n = source(chunk.data(), chunk.size());
    if (n == 0) break;
    consumed += n;
    if (!decoder.Feed(chunk.data(), n)) break;
  }
  // Output decoded before a break still counts, so a broken stream gives its good prefix.
  return decoder.decoded();
}
