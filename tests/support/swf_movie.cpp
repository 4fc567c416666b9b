/*
 * Builds SWF bytes for tests. PlainSwf packs the stage rectangle bit by bit with BitWriter,
 * appends a fixed tail and prefixes the signature, version and total length. UserFileBytes chooses
 * that movie or the given text by the name's extension.
 */
#include "support/swf_movie.h"

namespace {

// A 24-bit field holds edges up to 2^24−1 twips, which is about 838860 pixels.
constexpr unsigned kEdgeBits = 24;  // enough for any stage a test uses
constexpr int32_t kTwipsPerPixel = 20;

class BitWriter {
 public:
  void Put(uint32_t value, unsigned bits) {
    // Bits go in most significant first. A new zeroed byte is started every 8 bits, so the last
    // byte is zero-padded.
    for (unsigned i = bits; i-- > 0;) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1u) bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> (used_ % 8)));
      ++used_;
    }
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  unsigned used_ = 0;
};

std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

}  // namespace

std::string PlainSwf(uint8_t version, int32_t width, int32_t height) {
  BitWriter rectangle;
  rectangle.Put(kEdgeBits, 5);
  for (int32_t edge : {0, width * kTwipsPerPixel, 0, height * kTwipsPerPixel})
    rectangle.Put(static_cast<uint32_t>(edge), kEdgeBits);
  // 12 frames per second, one frame, then ShowFrame and End.
  std::string body = rectangle.bytes() + std::string("\x00\x0C\x01\x00\x40\x00\x00\x00", 8);
  // The length counts the 8 header bytes too. For example, the rectangle is 5+4×24=101 bits, which
  // makes 13 bytes; the body is then 21 bytes and the total is 29.
  return std::string("FWS") + static_cast<char>(version) +
         LittleEndian(static_cast<uint32_t>(8 + body.size()), 4) + body;
}

std::string UserFileBytes(const std::string& name, const std::string& text) {
  // The ".swf" match is case-sensitive, so "A.SWF" gets `text`.
  const bool movie = name.size() >= 4 && name.compare(name.size() - 4, 4, ".swf") == 0;
  return movie ? PlainSwf(9, 320, 240) : text;
}
