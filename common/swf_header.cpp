#include "common/swf_header.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

#include "common/lzma/lzma_prefix.h"
#include "common/ports/file_system.h"

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr int32_t kTwipsPerPixel = 20;

// The most the rectangle, rate and count can take: a 5-bit n of at most 31, four
// n-bit edges (17 bytes in all), then two bytes of rate and two of count.
constexpr std::size_t kMaxRectangleBytes = (5 + 4 * 31 + 7) / 8;
constexpr std::size_t kBodyPrefixSize = kMaxRectangleBytes + 4;

constexpr std::size_t kInflateChunk = 256;
// A deflate stream whose blocks each yield at least a byte gives the body prefix
// within a few KiB; only runs of empty blocks can go further, and an LZMA stream gives
// it within a few dozen bytes. Past this much input the prefix is taken as it stands,
// so a crafted file cannot make the read as long as the file.
constexpr std::size_t kMaxCompressedInput = 64 * 1024;

enum Format : int32_t { kNotSwf = 0, kPlain = 1, kZlib = 2, kLzma = 3 };

// An LZMA body follows the header's own fields: the length of the compressed data
// (which nothing here trusts or needs) and the stream's properties.
constexpr std::size_t kLzmaLengthFieldSize = 4;

using Header = std::array<uint8_t, kHeaderSize>;

// The start of the body, zero past `size`, the bytes the file gave.
struct BodyPrefix {
  std::array<uint8_t, kBodyPrefixSize> bytes{};
  std::size_t size = 0;
};

// InputFile::Read may return fewer bytes than asked before the end of the file.
std::size_t ReadUpTo(InputFile& file, uint8_t* buffer, std::size_t size) {
  std::size_t total = 0;
  while (total < size) {
    std::size_t n = file.Read(buffer + total, size - total);
    if (n == 0) break;
    total += n;
  }
  return total;
}

int32_t LittleEndian32(const uint8_t* bytes) {
  uint32_t value = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                   uint32_t{bytes[3]} << 24;
  return static_cast<int32_t>(value);
}

Format FormatOf(const Header& header) {
  if (header[1] != 'W' || header[2] != 'S') return kNotSwf;
  switch (header[0]) {
    case 'F': return kPlain;
    case 'C': return kZlib;
    case 'Z': return kLzma;
  }
  return kNotSwf;
}

// A decompressed body is never longer than the length field says the whole file is,
// less the header; a length below the header's size leaves it empty.
std::size_t DecompressedPrefixSize(int32_t file_length) {
  int64_t body = int64_t{file_length} - static_cast<int64_t>(kHeaderSize);
  if (body <= 0) return 0;
  return static_cast<std::size_t>(std::min<int64_t>(body, kBodyPrefixSize));
}

class InflateStream {
 public:
  InflateStream() : ready_(inflateInit(&stream_) == Z_OK) {}
  ~InflateStream() {
    if (ready_) inflateEnd(&stream_);
  }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;

  bool ready() const { return ready_; }
  z_stream& get() { return stream_; }

 private:
  z_stream stream_{};
  bool ready_;
};

// Whatever inflates before the stream ends, breaks or runs out stays in `out`; the
// rest of it keeps its zeros. Returns how much inflated.
std::size_t InflateInto(InputFile& file, uint8_t* out, std::size_t size) {
  if (size == 0) return 0;
  InflateStream inflater;
  if (!inflater.ready()) return 0;
  z_stream& stream = inflater.get();
  stream.next_out = out;
  stream.avail_out = static_cast<uInt>(size);
  std::array<uint8_t, kInflateChunk> chunk;
  std::size_t consumed = 0;
  while (stream.avail_out > 0 && consumed < kMaxCompressedInput) {
    std::size_t n = ReadUpTo(file, chunk.data(), chunk.size());
    if (n == 0) break;
    consumed += n;
    stream.next_in = chunk.data();
    stream.avail_in = static_cast<uInt>(n);
    if (inflate(&stream, Z_NO_FLUSH) != Z_OK) break;
  }
  return size - stream.avail_out;
}

// As InflateInto, for the LZMA body; a file that ends before its properties gives
// nothing.
std::size_t DecodeLzmaInto(InputFile& file, uint8_t* out, std::size_t size) {
  if (size == 0) return 0;
  uint8_t fields[kLzmaLengthFieldSize + kLzmaPropertiesSize];
  if (ReadUpTo(file, fields, sizeof fields) < sizeof fields) return 0;
  uint8_t properties[kLzmaPropertiesSize];
  std::copy(fields + kLzmaLengthFieldSize, fields + sizeof fields, properties);
  const LzmaSource source = [&file](uint8_t* buffer, std::size_t length) {
    return ReadUpTo(file, buffer, length);
  };
  return DecodeLzmaPrefix(properties, source, kMaxCompressedInput, out, size);
}

BodyPrefix ReadBodyPrefix(InputFile& file, Format format, int32_t file_length) {
  BodyPrefix body;
  uint8_t* out = body.bytes.data();
  const std::size_t wanted = DecompressedPrefixSize(file_length);
  switch (format) {
    case kPlain: body.size = ReadUpTo(file, out, body.bytes.size()); break;
    case kZlib: body.size = InflateInto(file, out, wanted); break;
    case kLzma: body.size = DecodeLzmaInto(file, out, wanted); break;
    case kNotSwf: break;
  }
  return body;
}

std::size_t RectangleBytes(unsigned bits) { return (5 + 4 * bits + 7) / 8; }

int32_t SignExtend(uint32_t value, unsigned bits) {
  if (bits == 0 || bits >= 32) return static_cast<int32_t>(value);
  int64_t wide = value;
  if (value & (uint32_t{1} << (bits - 1))) wide -= int64_t{1} << bits;
  return static_cast<int32_t>(wide);
}

int32_t EdgeInPixels(const uint8_t* rectangle, std::size_t size, unsigned n, unsigned index) {
  uint32_t twips = GetBits(rectangle, size, 5 + index * n, n);
  return SignExtend(twips, n) / kTwipsPerPixel;
}

void ParseBody(const BodyPrefix& body, SwfHeader* info) {
  const uint8_t* bytes = body.bytes.data();
  const unsigned n = bytes[0] >> 3;
  const std::size_t rectangle_bytes = RectangleBytes(n);
  info->BodyBytes = static_cast<int32_t>(body.size);
  info->RectangleBits = static_cast<int32_t>(n);
  info->XMin = EdgeInPixels(bytes, rectangle_bytes, n, 0);
  info->XMax = EdgeInPixels(bytes, rectangle_bytes, n, 1);
  info->YMin = EdgeInPixels(bytes, rectangle_bytes, n, 2);
  info->YMax = EdgeInPixels(bytes, rectangle_bytes, n, 3);
  info->Width = info->XMax - info->XMin;
  info->Height = info->YMax - info->YMin;
  const uint8_t* rate_and_count = bytes + rectangle_bytes;
  info->FrameRate = rate_and_count[1];
  info->FrameCount = rate_and_count[2] | rate_and_count[3] << 8;
}

}  // namespace

bool HoldsFrameRectangle(const SwfHeader& info) {
  if (info.Format == kNotSwf) return false;
  return static_cast<std::size_t>(info.BodyBytes) >=
         RectangleBytes(static_cast<unsigned>(info.RectangleBits));
}

uint32_t GetBits(const uint8_t* buffer, std::size_t size, std::size_t start_bit,
                 unsigned count) {
  uint32_t value = 0;
  const uint64_t first_byte = start_bit / 8;
  const unsigned skip = count > 32 ? count - 32 : 0;
  for (uint64_t k = skip; k < count; ++k) {
    uint64_t offset = start_bit % 8 + k;
    uint64_t byte = first_byte + offset / 8;
    unsigned bit = 0;
    if (byte < size) bit = (buffer[byte] >> (7 - offset % 8)) & 1u;
    value = value << 1 | bit;
  }
  return value;
}

void ReadSwfHeaderFrom(InputFile& file, SwfHeader* info) {
  *info = SwfHeader{};
  Header header{};
  ReadUpTo(file, header.data(), header.size());
  Format format = FormatOf(header);
  if (format == kNotSwf) return;
  info->Format = format;
  info->Version = header[3];
  info->FileLength = LittleEndian32(header.data() + 4);
  ParseBody(ReadBodyPrefix(file, format, info->FileLength), info);
}

bool ReadSwfHeader(FileSystem& file_system, const std::string& path, SwfHeader* info,
                 std::string* error) {
  *info = SwfHeader{};
  std::string reason;
  std::unique_ptr<InputFile> file = file_system.OpenRead(path, &reason);
  if (!file) {
    if (error) *error = "Cannot open \"" + path + "\": " + reason;
    return false;
  }
  ReadSwfHeaderFrom(*file, info);
  if (!file->error().empty()) {
    *info = SwfHeader{};
    if (error) *error = "Cannot read \"" + path + "\": " + file->error();
    return false;
  }
  return true;
}
