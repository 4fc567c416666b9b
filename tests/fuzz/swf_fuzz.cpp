#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/swf_header.h"
#include "common/ports/file_system.h"

namespace {

// Hands the input out in pieces of varying size, as a real file may.
class MemoryInputFile : public InputFile {
 public:
  MemoryInputFile(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Read(void* buffer, std::size_t size) override {
    std::size_t piece = 1 + (offset_ * 7919 + size) % 613;
    std::size_t n = std::min({size, piece, size_ - offset_});
    if (n > 0) std::memcpy(buffer, data_ + offset_, n);
    offset_ += n;
    return n;
  }
  const std::string& error() const override { return error_; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
  std::string error_;
};

uint32_t LittleEndian32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  MemoryInputFile file(data, size);
  SwfHeader info;
  ReadSwfHeaderFrom(file, &info);
  // What the Flash movie page decides by: its arithmetic on the fields read.
  volatile bool whole = HoldsFrameRectangle(info);
  (void)whole;

  // The start bit and count come from the input itself, so that far starts, wide
  // counts and the buffer's edges are all tried.
  if (size >= 5) {
    std::size_t start = LittleEndian32(data);
    if (data[4] & 0x80) start = SIZE_MAX - start;
    GetBits(data + 5, size - 5, start % (8 * size + 64), data[4] & 0x3F);
    GetBits(data + 5, size - 5, start, data[4] & 0x7F);
  }
  return 0;
}
