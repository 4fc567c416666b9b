/*
 * Turns an uncompressed or zlib-compressed SWF into an LZMA one. It reads the header's length
 * field, inflates a 'C' body to that length minus the 8-byte header, and compresses the body with
 * LZMA. The result carries the original bytes 4 to 7, the compressed size, the property bytes and
 * the stream.
 */
#include "support/lzma_movie.h"

#include <zlib.h>

#include "support/lzma_encoder.h"

namespace {

uint32_t LengthField(const std::string& movie) {
  uint32_t length = 0;
  // Bytes 4 to 7 are read little-endian, starting from the highest: the bytes 10 00 00 00 give 16.
  for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<uint8_t>(movie[4 + i]);
  return length;
}

std::string LittleEndian32(uint32_t value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

bool Inflate(const std::string& compressed, std::size_t size, std::string* body) {
  // The buffer is sized to the expected body; uncompress reports the length it really wrote, and
  // the body is cut to that.
  body->assign(size, '\0');
  uLongf length = size;
  if (uncompress(reinterpret_cast<Bytef*>(&(*body)[0]), &length,
                 reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()) != Z_OK)
    return false;
  body->resize(length);
  return true;
}

}  // namespace

std::string RecompressWithLzma(const std::string& movie, uint8_t version) {
  // Only bytes 1 and 2 must be "WS"; of the first letters, only 'C' leads to inflation, and any
  // other leaves the body as it stands.
  if (movie.size() < 8 || movie.compare(1, 2, "WS") != 0) return std::string();
  const uint32_t length = LengthField(movie);
  std::string body = movie.substr(8);
  // A length below 8 would make length - 8 wrap around, so it is rejected along with a failed
  // inflation.
  if (movie[0] == 'C' && (length < 8 || !Inflate(movie.substr(8), length - 8, &body)))
    return std::string();
  const LzmaStream lzma = LzmaCompress(body);
  // The original length field is copied unchanged, followed by the LZMA stream's own size, the
  // properties and the stream itself.
  return "ZWS" + std::string(1, static_cast<char>(version)) + movie.substr(4, 4) +
         LittleEndian32(static_cast<uint32_t>(lzma.data.size())) + lzma.properties + lzma.data;
}
