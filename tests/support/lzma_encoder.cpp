/*
 * Compresses a string in memory with the LZMA SDK's one-call encoder and returns the property
 * bytes and the raw stream separately, raising an exception when encoding fails.
 */
#include "support/lzma_encoder.h"

#include <cstdlib>
#include <stdexcept>

extern "C" {
#include "LzmaEnc.h"
}

namespace {

void* Alloc(void*, size_t size) { return std::malloc(size); }
void Free(void*, void* address) { std::free(address); }

}  // namespace

LzmaStream LzmaCompress(const std::string& data, int lc, int lp, int level) {
  CLzmaEncProps props;
  LzmaEncProps_Init(&props);
  props.level = level;
  props.lc = lc;
  props.lp = lp;
  // The dictionary is 65536 bytes, set explicitly rather than taken from the level.
  props.dictSize = 1 << 16;
  ISzAlloc alloc{Alloc, Free};
  // The output room is the input size, plus half of it, plus 1024 bytes; for example, 2048 input
  // bytes get 4096.
  std::string out(data.size() + data.size() / 2 + 1024, '\0');
  SizeT out_size = out.size();
  unsigned char properties[LZMA_PROPS_SIZE];
  SizeT properties_size = sizeof properties;
  const SRes result = LzmaEncode(reinterpret_cast<Byte*>(&out[0]), &out_size,
                                 reinterpret_cast<const Byte*>(data.data()), data.size(), &props,
                                 properties, &properties_size, 0, nullptr, &alloc, &alloc);
  if (result != SZ_OK) throw std::runtime_error("LzmaEncode failed: " + std::to_string(result));
  // `out_size` now holds the bytes actually written, so the unused room is cut off.
  out.resize(out_size);
  return {std::string(reinterpret_cast<char*>(properties), properties_size), out};
}
