/*
 * Tests ReadSwfHeader, ReadSwfHeaderFrom, GetBits and HoldsFrameRectangle against movies built bit
 * by bit here in plain, zlib and LZMA form. It also reads sample and project movies from disk, and
 * input files that hand out one byte at a time, fail partway or yield nothing for 64 MiB. Movie
 * describes a header, Body packs it most significant bit first through BitWriter, and Fws, Cws and
 * Zws wrap it with a signature, version and length. Results are compared through Describe so a
 * mismatch shows every field at once, and reads start from Garbage so any field left unwritten
 * shows up. Expected records list Format, FileLength, Version, XMin, XMax, YMin, YMax, Width,
 * Height, FrameRate and FrameCount in that order.
 */
#include "common/swf_header.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/path.h"
#include "fakes/fake_file_system.h"
#include "support/lzma_encoder.h"
#include "support/temp_dir.h"

namespace {

// ------------------------------------------------------------------ building movies

struct Movie {
  // Bits per rectangle edge, 0 to 31 in a 5-bit field. The rectangle takes 5 + 4n bits, rounded up
  // to whole bytes.
  unsigned n;
  int32_t xmin, xmax, ymin, ymax;  // twips
  // The frame rate as 8.8 fixed point, with the fraction byte first as it is written.
  uint8_t rate_fraction, rate_whole;
  uint16_t frame_count;
  uint8_t version;
};

// 15-bit edges of 11000 and 8000 twips, at 20 twips to a pixel, give a 550 x 400 frame at 12
// frames per second, with one frame, at version 10.
const Movie kStage550x400 = {15, 0, 11000, 0, 8000, 0x00, 12, 1, 10};

class BitWriter {
 public:
  // Writes the low `bits` bits of value, highest first, starting a zero byte whenever used_
  // reaches a byte boundary. Negative edges cast to uint32 keep their two's-complement low bits,
  // which the reader sign-extends.
  void Put(uint32_t value, unsigned bits) {
    for (unsigned i = bits; i-- > 0;) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      // 0x80 >> (used_ % 8) picks the bit within the last byte, counting from the left.
      if ((value >> i) & 1u) bytes_.back() |= static_cast<char>(0x80u >> (used_ % 8));
      ++used_;
    }
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t used_ = 0;
};

// Least significant byte first, as used for the SWF length and count and for the zlib stored-block
// lengths.
std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

// The rectangle, rate and count, then a ShowFrame and an End tag.
std::string Body(const Movie& m) {
  BitWriter bits;
  bits.Put(m.n, 5);
  // All four edges share n, so a value that does not fit in n bits loses its high bits.
  for (int32_t edge : {m.xmin, m.xmax, m.ymin, m.ymax}) bits.Put(static_cast<uint32_t>(edge), m.n);
  std::string body = bits.bytes();
  body += static_cast<char>(m.rate_fraction);
  body += static_cast<char>(m.rate_whole);
  body += LittleEndian(m.frame_count, 2);
  body += std::string("\x40\x00\x00\x00", 4);
  return body;
}

// The 8 header bytes plus the body. For kStage550x400 that is 8 + 9 + 2 + 2 + 4 = 25.
int32_t TrueLength(const Movie& m) { return static_cast<int32_t>(8 + Body(m).size()); }

// The length is cast to 32 bits, so tests can pass 0xFFFFFFFF or 0x80000000 and have the reader
// see -1 or INT32_MIN.
std::string Header(const char* signature, uint8_t version, int64_t length) {
  return std::string(signature, 3) + static_cast<char>(version) +
         LittleEndian(static_cast<uint32_t>(length), 4);
}

std::string Compress(const std::string& data) {
  // compressBound gives room for any input, and size comes back as the number of bytes written.
  uLongf size = compressBound(data.size());
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(&out[0]), &size,
           reinterpret_cast<const Bytef*>(data.data()), data.size());
  out.resize(size);
  return out;
}

// A zlib stream of stored blocks, so that a cut at a known byte leaves a known part of
// the data; `empty_blocks` blocks of no data come first.
std::string StoredZlib(const std::string& data, int empty_blocks = 0) {
  // A two-byte zlib header. Each empty block is a non-final stored block with length 0 and its
  // complement 0xFFFF.
  std::string out = "\x78\x01";
  for (int i = 0; i < empty_blocks; ++i) out += std::string("\x00\x00\x00\xff\xff", 5);
  std::size_t offset = 0;
  // do-while so that even an empty input yields one final stored block. Blocks hold at most 65535
  // bytes, and only the last carries the final bit.
  do {
    std::size_t size = std::min<std::size_t>(data.size() - offset, 0xFFFF);
    bool last = offset + size == data.size();
    out += static_cast<char>(last ? 1 : 0);
    out += LittleEndian(static_cast<uint32_t>(size), 2);
    out += LittleEndian(static_cast<uint32_t>(~size & 0xFFFF), 2);
    out += data.substr(offset, size);
    offset += size;
  } while (offset < data.size());
  // The zlib trailer is the Adler-32 of the uncompressed data, most significant byte first, unlike
  // the block lengths.
  uLong sum =
      adler32(1, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(sum >> shift & 0xFF);
  return out;
}

std::string Fws(const Movie& m) { return Header("FWS", m.version, TrueLength(m)) + Body(m); }
std::string Cws(const Movie& m) {
  // The CWS header carries the uncompressed length, header included, and the zlib data follows it.
  return Header("CWS", m.version, TrueLength(m)) + Compress(Body(m));
}
std::string CwsWithLength(const Movie& m, int64_t length) {
  return Header("CWS", m.version, length) + Compress(Body(m));
}

// LZMA movies exist from SWF 13 on; the other fixtures are older.
constexpr uint8_t kLzmaVersion = 13;

// The header, the length of the LZMA data after its properties, the properties and the
// raw stream of `body`.
std::string ZwsOfBody(uint8_t version, int64_t length, const std::string& body, int lc = 3,
                      int lp = 0) {
  // LzmaCompress returns the 5 property bytes and the stream separately. The 4-byte length written
  // here covers the stream only.
  const LzmaStream lzma = LzmaCompress(body, lc, lp);
  return Header("ZWS", version, length) +
         LittleEndian(static_cast<uint32_t>(lzma.data.size()), 4) + lzma.properties + lzma.data;
}
std::string Zws(const Movie& m) { return ZwsOfBody(kLzmaVersion, TrueLength(m), Body(m)); }
// Header 8, data length 4, properties 5. So offset 12 is the first property byte, 13 to 16 hold
// the dictionary size, and 17 is the first stream byte.
constexpr std::size_t kZwsPreamble = 8 + 4 + 5;

std::string Describe(const SwfHeader& i) {
  std::ostringstream out;
  out << "Format " << i.Format << ", FileLength " << i.FileLength << ", Version " << i.Version
      << ", X " << i.XMin << ".." << i.XMax << ", Y " << i.YMin << ".." << i.YMax << ", "
      << i.Width << " x " << i.Height << ", FrameRate " << i.FrameRate << ", FrameCount "
      << i.FrameCount;
  return out.str();
}

// What a caller's record may hold before the read.
SwfHeader Garbage() { return {-7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7}; }

// Reads through the file-system port under a fixed name and expects the call to succeed, as it
// does for any file that opens, whatever the file holds.
SwfHeader ReadBytes(const std::string& bytes) {
  FakeFileSystem files;
  files.AddFile("C:\\Slides\\movie.swf", bytes);
  SwfHeader info = Garbage();
  std::string error;
  EXPECT_TRUE(ReadSwfHeader(files, "C:\\Slides\\movie.swf", &info, &error)) << error;
  return info;
}

// ------------------------------------------------------------------ files that misbehave

class ChunkedFile : public InputFile {
 public:
  ChunkedFile(std::string data, std::size_t chunk) : data_(std::move(data)), chunk_(chunk) {}
  // Hands out at most chunk_ bytes per call. Chunk 1 forces the reader to loop, and a chunk as
  // large as the data lets consumed() show how far the reader chose to go.
  std::size_t Read(void* buffer, std::size_t size) override {
    std::size_t n = std::min({size, chunk_, data_.size() - offset_});
    std::memcpy(buffer, data_.data() + offset_, n);
    offset_ += n;
    return n;
  }
  const std::string& error() const override { return error_; }
  std::size_t consumed() const { return offset_; }

 private:
  std::string data_;
  std::size_t chunk_;
  std::size_t offset_ = 0;
  std::string error_;
};

// A CWS movie whose zlib stream is nothing but empty stored blocks, `size` bytes long,
// made up as it is read.
class EmptyBlocksFile : public InputFile {
 public:
  explicit EmptyBlocksFile(std::size_t size) : size_(size) {}
  std::size_t Read(void* buffer, std::size_t size) override {
    // The start claims a length of 0x7FFFFFFF, so the length field never caps the inflate. After
    // it the 5-byte empty block repeats to the end and is never marked final.
    static const std::string kStart = Header("CWS", 9, 0x7FFFFFFF) + "\x78\x01";
    static const char kBlock[] = {0x00, 0x00, 0x00, '\xff', '\xff'};
    // n stops at size_, after which Read returns 0 to mark the end.
    std::size_t n = std::min(size, size_ - offset_);
    char* out = static_cast<char*>(buffer);
    for (std::size_t i = 0; i < n; ++i, ++offset_)
      out[i] = offset_ < kStart.size() ? kStart[offset_]
                                       : kBlock[(offset_ - kStart.size()) % sizeof kBlock];
    return n;
  }
  const std::string& error() const override { return error_; }
  std::size_t consumed() const { return offset_; }

 private:
  std::size_t size_;
  std::size_t offset_ = 0;
  std::string error_;
};

// Opens every path; its files hand out `good` bytes, then fail.
class FailingReadFileSystem : public FakeFileSystem {
 public:
  explicit FailingReadFileSystem(std::string good) : good_(std::move(good)) {}
  // Ignores the path and never fails to open, so the failure comes from Read.
  std::unique_ptr<InputFile> OpenRead(const std::string&, std::string*) override {
    return std::make_unique<FailingFile>(good_);
  }

 private:
  class FailingFile : public InputFile {
   public:
    explicit FailingFile(std::string good) : good_(std::move(good)) {}
    std::size_t Read(void* buffer, std::size_t size) override {
      std::size_t n = std::min(size, good_.size() - offset_);
      std::memcpy(buffer, good_.data() + offset_, n);
      offset_ += n;
      // The error is set on the first read that returns nothing, once the good bytes are used up.
      if (n == 0) error_ = "The device is not ready";
      return n;
    }
    const std::string& error() const override { return error_; }

   private:
    std::string good_;
    std::size_t offset_ = 0;
    std::string error_;
  };
  std::string good_;
};

std::string SamplePath(const std::string& name) {
  // Sample movies sit in a swf folder under the test-data directory supplied by the build.
  return std::string(VANTORELLE_TEST_DATA) + kPathSeparator + "swf" + kPathSeparator + name;
}

// ------------------------------------------------------------------ GetBits

TEST(SwfHeader, GetBitsReadsAnyRunOfBitsMostSignificantFirst) {
  const uint8_t buffer[] = {0xA5, 0x3C, 0xFF, 0x00, 0x81};
  struct Case {
    std::size_t size, start;
    unsigned count;
    uint32_t expected;
  };
  const std::size_t kFar = std::numeric_limits<std::size_t>::max();
  // Worked from 1010 0101 0011 1100 1111 1111: start 6 with count 12 takes 01, 0011 1100 and 11,
  // giving 0100 1111 0011, or 0x4F3. Starts near the largest size_t must not wrap back into the
  // buffer. Bits past `size` read as zero, and a count of 40 keeps only the last 32 bits.
  const Case cases[] = {
      {5, 0, 8, 0xA5},
      {5, 0, 1, 1},
      {5, 1, 1, 0},
      {5, 3, 3, 0x1},          // 0 0 1 out of 1010 0101
      {5, 4, 8, 0x53},         // low nibble of 0xA5, high nibble of 0x3C
      {5, 6, 12, 0x4F3},       // across three bytes
      {5, 0, 32, 0xA53CFF00},
      {5, 4, 32, 0x53CFF008},
      {5, 7, 0, 0},
      {5, 1000, 0, 0},
      {5, 36, 8, 0x10},        // the last nibble, then zeros past the end
      {5, 40, 8, 0},
      {5, kFar, 32, 0},
      {5, kFar - 3, 8, 0},
      {2, 8, 16, 0x3C00},      // bytes past `size` are not read, though they are there
      {0, 0, 8, 0},
      {5, 0, 40, 0x3CFF0081},  // the last 32 of 40 bits
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetBits(buffer, c.size, c.start, c.count), c.expected)
        << "size " << c.size << ", start " << c.start << ", count " << c.count;
}

// ------------------------------------------------------------------ synthetic movies

struct MovieCase {
  const char* name;
  std::string bytes;
  SwfHeader expected;
};

void ExpectFields(const std::vector<MovieCase>& cases) {
  for (const MovieCase& c : cases)
    EXPECT_EQ(Describe(ReadBytes(c.bytes)), Describe(c.expected)) << c.name;
}

TEST(SwfHeader, ReadsTheFrameRectangleInWholePixels) {
  const Movie truncating = {15, 0, 10010, 0, 10019, 0, 25, 3, 8};
  const Movie negative = {15, -200, 10800, -219, 8000, 0, 25, 3, 8};
  // n = 31 with edges of -2^30 and 2^30 - 1 twips. These are -53687091.2 and 53687091.15 pixels,
  // cut to -53687091 and 53687091 for a width of 107374182, and a Ymin of -1 twip cuts to 0.
  const Movie largest = {31, -(1 << 30), (1 << 30) - 1, -1, 20000, 0, 60, 65535, 7};
  const Movie empty = {0, 0, 0, 0, 0, 0, 30, 7, 5};
  // 1-bit edges whose single set bit sign-extends to -1 twip, which is 0 pixels.
  const Movie one_bit = {1, -1, 0, -1, 0, 0, 30, 7, 5};
  const int32_t l550 = TrueLength(kStage550x400);
  const int32_t lt = TrueLength(truncating), ln = TrueLength(negative);
  const int32_t lg = TrueLength(largest), le = TrueLength(empty), l1 = TrueLength(one_bit);
  // Width and Height are XMax - XMin and YMax - YMin of the cut pixel edges. The negative case
  // gives 540 - (-10) = 550 and 400 - (-10) = 410.
  ExpectFields({
      {"FWS 550 x 400", Fws(kStage550x400), {1, l550, 10, 0, 550, 0, 400, 550, 400, 12, 1}},
      {"CWS 550 x 400", Cws(kStage550x400), {2, l550, 10, 0, 550, 0, 400, 550, 400, 12, 1}},
      // 500.5 and 500.95 pixels: each edge is cut before the subtraction.
      {"FWS truncating", Fws(truncating), {1, lt, 8, 0, 500, 0, 500, 500, 500, 25, 3}},
      {"CWS truncating", Cws(truncating), {2, lt, 8, 0, 500, 0, 500, 500, 500, 25, 3}},
      // -219 twips is -10.95 pixels: toward zero, not down.
      {"FWS negative", Fws(negative), {1, ln, 8, -10, 540, -10, 400, 550, 410, 25, 3}},
      {"CWS negative", Cws(negative), {2, ln, 8, -10, 540, -10, 400, 550, 410, 25, 3}},
      // n = 31 makes the longest header: 17 bytes of rectangle, then rate and count.
      {"FWS largest",
       Fws(largest),
       {1, lg, 7, -53687091, 53687091, 0, 1000, 107374182, 1000, 60, 65535}},
      {"CWS largest",
       Cws(largest),
       {2, lg, 7, -53687091, 53687091, 0, 1000, 107374182, 1000, 60, 65535}},
      // n = 0: a one-byte rectangle, the rate right after it.
      {"FWS n = 0", Fws(empty), {1, le, 5, 0, 0, 0, 0, 0, 0, 30, 7}},
      {"CWS one-bit edges", Cws(one_bit), {2, l1, 5, 0, 0, 0, 0, 0, 0, 30, 7}},
  });
}

TEST(SwfHeader, FrameRateIsTheWholePartOfItsFixedPointValue) {
  Movie rate = kStage550x400;
  // 0x18.0x80 is 24.5 frames per second and 0xFF.0xFF is just under 256. Only the whole byte, 24
  // or 255, is kept.
  rate.rate_fraction = 0x80;
  rate.rate_whole = 0x18;
  Movie fast = kStage550x400;
  fast.rate_fraction = 0xFF;
  fast.rate_whole = 0xFF;
  const int32_t l = TrueLength(rate);
  ExpectFields({
      {"FWS 24.5 fps", Fws(rate), {1, l, 10, 0, 550, 0, 400, 550, 400, 24, 1}},
      {"CWS 24.5 fps", Cws(rate), {2, l, 10, 0, 550, 0, 400, 550, 400, 24, 1}},
      {"FWS 255.99 fps", Fws(fast), {1, l, 10, 0, 550, 0, 400, 550, 400, 255, 1}},
  });
}

TEST(SwfHeader, LengthFieldCapsTheInflatedBody) {
  const Movie& m = kStage550x400;
  // n = 15 takes 65 bits: a 9-byte rectangle.
  const int32_t rectangle_and_fraction = 8 + 9 + 1;
  // The CWS length counts the header, so only length - 8 inflated bytes are used, and the length
  // itself is reported as a signed value. Lengths of 7, 8, 0 and negative values leave nothing
  // past the version. 18 leaves the rectangle and the fraction but not the whole-rate byte, so
  // rate and count read 0.
  ExpectFields({
      {"length 7", CwsWithLength(m, 7), {2, 7, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"length 8", CwsWithLength(m, 8), {2, 8, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"length 0", CwsWithLength(m, 0), {2, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"length -1", CwsWithLength(m, 0xFFFFFFFF), {2, -1, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"length -2^31", CwsWithLength(m, 0x80000000), {2, INT32_MIN, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"length ends in the rate",
       CwsWithLength(m, rectangle_and_fraction),
       {2, rectangle_and_fraction, 10, 0, 550, 0, 400, 550, 400, 0, 0}},
      // Three body bytes keep Xmax's top four bits, 0101, of 010101011111000: 10240 twips.
      {"length ends in Xmax", CwsWithLength(m, 11), {2, 11, 10, 0, 512, 0, 0, 512, 0, 0, 0}},
      {"length claims 2 GiB",
       CwsWithLength(m, 0x7FFFFFFF),
       {2, INT32_MAX, 10, 0, 550, 0, 400, 550, 400, 12, 1}},
  });
}

TEST(SwfHeader, PlainBodyIsReadWhateverTheLengthField) {
  const Movie& m = kStage550x400;
  ExpectFields({
      {"FWS length 0",
       Header("FWS", 10, 0) + Body(m),
       {1, 0, 10, 0, 550, 0, 400, 550, 400, 12, 1}},
  });
}

TEST(SwfHeader, CutOrBrokenCompressedBodyKeepsWhatInflated) {
  Movie m = kStage550x400;
  // A count above 255 uses both of its bytes.
  m.frame_count = 300;
  const std::string header = Header("CWS", 10, TrueLength(m));
  const std::string stored = StoredZlib(Body(m));
  // Two zlib header bytes and a five-byte stored-block header come before the first body byte. So
  // a cut at 7 + 9 + 2 ends just after the rate.
  const std::size_t zlib_and_block_header = 2 + 5;
  const int32_t l = TrueLength(m);
  std::string corrupt = Compress(Body(m));
  // corrupt keeps the compressed body but spoils its zlib header.
  corrupt[0] = 0x77;  // not a zlib header
  // A stream that ends or breaks keeps whatever was inflated before that point. 1000 empty blocks
  // first must not make the reader give up early.
  ExpectFields({
      {"whole stored body", header + stored, {2, l, 10, 0, 550, 0, 400, 550, 400, 12, 300}},
      {"stored after empty blocks",
       header + StoredZlib(Body(m), 1000),
       {2, l, 10, 0, 550, 0, 400, 550, 400, 12, 300}},
      {"cut after the rate",
       header + stored.substr(0, zlib_and_block_header + 9 + 2),
       {2, l, 10, 0, 550, 0, 400, 550, 400, 12, 0}},
      {"cut after the zlib header",
       header + stored.substr(0, 2),
       {2, l, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"cut default-compressed body",
       header + Compress(Body(m)).substr(0, 2),
       {2, l, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"no body", header, {2, l, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"not zlib", header + corrupt, {2, l, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
  });
}

TEST(SwfHeader, ShortFilesReadAsZeroPastTheirEnd) {
  const Movie& m = kStage550x400;
  // Missing bytes read as zero. "FWS" alone gives format 1 and nothing else, and one length byte
  // of 0x10 gives length 16. A cut after 8 + 9 + 3 keeps the count's low byte, 1, which is the
  // whole count here.
  ExpectFields({
      {"empty", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"two bytes", "FW", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"signature only", "FWS", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"part of the length", std::string("FWS\x0A\x10", 5), {1, 16, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"header only", Header("FWS", 10, 8), {1, 8, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"cut in Xmax", Fws(m).substr(0, 8 + 3), {1, TrueLength(m), 10, 0, 512, 0, 0, 512, 0, 0, 0}},
      {"cut in the count",
       Fws(m).substr(0, 8 + 9 + 3),
       {1, TrueLength(m), 10, 0, 550, 0, 400, 550, 400, 12, 1}},
  });
}

TEST(SwfHeader, UnknownSignaturesAreNotSwfFiles) {
  const std::string body = Body(kStage550x400);
  // Only the exact upper-case FWS, CWS and ZWS count. Any other signature leaves every field 0.
  ExpectFields({
      {"ZWX", Header("ZWX", 13, 100) + body, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"lower-case LZMA", Header("zws", 13, 100) + body, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"lower case", Header("fws", 10, 100) + body, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"FWX", Header("FWX", 10, 100) + body, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"CFS", Header("CFS", 10, 100) + body, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  });
}

TEST(SwfHeader, JpegNamedSwfIsNotASwfFile) {
  const std::string jpeg(
      "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
      "\xFF\xDB\x00\x43\x00\x08\x06\x06\x07\x06\x05\x08\x07\x07\x07\x09\x09\x08\x0A\x0C"
      "\xFF\xD9",
      42);
  TempDir dir;
  const std::string path = dir.WriteFile("photo.swf", jpeg);
  SwfHeader info = Garbage();
  std::string error;
  // Reading a JPEG is still a success; it only leaves every field 0.
  ASSERT_TRUE(ReadSwfHeader(SystemFileSystem(), path, &info, &error)) << error;
  EXPECT_EQ(Describe(info), Describe(SwfHeader{}));
}

// ------------------------------------------------------------------ real movies

struct RealMovie {
  const char* file;
  SwfHeader expected;
};

// Each figure set belongs to a compressed sample file.
const RealMovie kRealMovies[] = {
    {"SoundManager2__swf_soundmanager2.swf", {2, 6754, 8, 0, 16, 0, 16, 16, 16, 30, 1}},
    {"SoundManager2__swf_soundmanager2_debug.swf", {2, 7599, 8, 0, 16, 0, 16, 16, 16, 30, 1}},
    {"SoundManager2__swf_soundmanager2_flash9.swf",
     {2, 16000, 14, 0, 500, 0, 375, 500, 375, 24, 1}},
    {"SoundManager2__swf_soundmanager2_flash9_debug.swf",
     {2, 31070, 14, 0, 500, 0, 375, 500, 375, 24, 1}},
    {"jPlayer__dist_jplayer_jquery.jplayer.swf", {2, 28373, 14, 0, 500, 0, 375, 500, 375, 24, 1}},
    {"swfobject__swfobject_expressInstall.swf", {2, 1331, 6, 0, 310, 0, 130, 310, 130, 12, 1}},
    {"swfobject__swfobject_test.swf", {2, 8890, 6, 0, 300, 0, 120, 300, 120, 12, 1}},
};

TEST(SwfHeader, RealMoviesGiveTheirPublishedFigures) {
  for (const RealMovie& movie : kRealMovies) {
    SwfHeader info = Garbage();
    std::string error;
    ASSERT_TRUE(ReadSwfHeader(SystemFileSystem(), SamplePath(movie.file), &info, &error)) << error;
    EXPECT_EQ(Describe(info), Describe(movie.expected)) << movie.file;
  }
}

// Inflates everything after the 8-byte header into a buffer of body_size, which is FileLength less
// 8, and expects zlib to report success.
std::string InflateWholeBody(const std::string& cws, std::size_t body_size) {
  std::string body(body_size, '\0');
  uLongf size = body_size;
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(&body[0]), &size,
                       reinterpret_cast<const Bytef*>(cws.data() + 8), cws.size() - 8),
            Z_OK);
  body.resize(size);
  return body;
}

TEST(SwfHeader, RealMoviesStoredPlainGiveTheSameFigures) {
  for (const RealMovie& movie : kRealMovies) {
    const std::string cws = ReadWholeFile(SamplePath(movie.file));
    ASSERT_GT(cws.size(), 8u) << movie.file;
    // Keeps the version and length bytes, 3 to 7, swaps the signature for FWS and appends the
    // inflated body, giving the same movie uncompressed.
    const std::string fws =
        "FWS" + cws.substr(3, 5) +
        InflateWholeBody(cws, static_cast<std::size_t>(movie.expected.FileLength) - 8);
    SwfHeader expected = movie.expected;
    expected.Format = 1;
    EXPECT_EQ(Describe(ReadBytes(fws)), Describe(expected)) << movie.file;
  }
}

// ------------------------------------------------------------------ reading the file

TEST(SwfHeader, FileThatCannotBeOpenedFailsWithItsPathAndTheReason) {
  FakeFileSystem files;
  SwfHeader info = Garbage();
  std::string error;
  EXPECT_FALSE(ReadSwfHeader(files, "C:\\Slides\\gone.swf", &info, &error));
  // A failed open still resets the record to zeros instead of leaving the garbage in place.
  EXPECT_EQ(Describe(info), Describe(SwfHeader{}));
  EXPECT_NE(error.find("C:\\Slides\\gone.swf"), std::string::npos) << error;
  EXPECT_NE(error.find("The system cannot find the file specified"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;

  TempDir dir;
  const std::string missing = dir.path() + "missing.swf";
  info = Garbage();
  error.clear();
  EXPECT_FALSE(ReadSwfHeader(SystemFileSystem(), missing, &info, &error));
  EXPECT_EQ(Describe(info), Describe(SwfHeader{}));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
  // Being longer than the path plus four characters shows that some reason follows the path.
  EXPECT_GT(error.size(), missing.size() + 4) << "no reason given: " << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(SwfHeader, ReadErrorFailsWithItsPathAndTheReason) {
  // 12 good bytes, then a failing read. Even with part of the header read, the record ends as
  // zeros and the call fails.
  FailingReadFileSystem files(Fws(kStage550x400).substr(0, 12));
  SwfHeader info = Garbage();
  std::string error;
  EXPECT_FALSE(ReadSwfHeader(files, "E:\\movie.swf", &info, &error));
  EXPECT_EQ(Describe(info), Describe(SwfHeader{}));
  EXPECT_NE(error.find("E:\\movie.swf"), std::string::npos) << error;
  EXPECT_NE(error.find("The device is not ready"), std::string::npos) << error;
}

TEST(SwfHeader, ReadsAFileThatDeliversOneByteAtATime) {
  const SwfHeader expected = {0, TrueLength(kStage550x400), 10, 0, 550, 0, 400, 550, 400, 12, 1};
  // The ZWS copy uses version 10, like the others, so only Format differs among the three.
  const std::string zws = ZwsOfBody(10, TrueLength(kStage550x400), Body(kStage550x400));
  for (const std::string& bytes : {Fws(kStage550x400), Cws(kStage550x400), zws}) {
    ChunkedFile file(bytes, 1);
    SwfHeader info = Garbage();
    ReadSwfHeaderFrom(file, &info);
    SwfHeader want = expected;
    // F, C and anything else map to formats 1, 2 and 3.
    want.Format = bytes[0] == 'F' ? 1 : bytes[0] == 'C' ? 2 : 3;
    EXPECT_EQ(Describe(info), Describe(want));
  }
}

TEST(SwfHeader, ReadsOnlyTheStartOfALongBody) {
  // 1 MiB of filler follows a whole header, and the file hands it all over at once. The reader
  // must still stop within its first 4096 bytes in each format.
  const std::string body = Body(kStage550x400) + std::string(1 << 20, '\x33');
  const int32_t length = static_cast<int32_t>(8 + body.size());
  struct Case {
    const char* name;
    std::string bytes;
    int32_t format;
  };
  const Case cases[] = {
      {"FWS", Header("FWS", 10, length) + body, 1},
      {"CWS stored", Header("CWS", 10, length) + StoredZlib(body), 2},
      {"CWS compressed", Header("CWS", 10, length) + Compress(body), 2},
      {"ZWS", ZwsOfBody(10, length, body), 3},
  };
  for (const Case& c : cases) {
    ChunkedFile file(c.bytes, c.bytes.size());
    SwfHeader info;
    ReadSwfHeaderFrom(file, &info);
    EXPECT_EQ(Describe(info), Describe({c.format, length, 10, 0, 550, 0, 400, 550, 400, 12, 1}))
        << c.name;
    EXPECT_LT(file.consumed(), 4096u) << c.name;
  }
}

TEST(SwfHeader, GivesUpOnACompressedBodyThatYieldsNothing) {
  // 64 MiB of empty stored blocks inflate to nothing. The reader must give up before 1 MiB,
  // reporting the header's version 9 and length INT32_MAX with no frame.
  EmptyBlocksFile file(std::size_t{64} << 20);
  SwfHeader info;
  ReadSwfHeaderFrom(file, &info);
  EXPECT_EQ(Describe(info), Describe({2, INT32_MAX, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_LT(file.consumed(), std::size_t{1} << 20);
}

}  // namespace

// ------------------------------------------------------------------ LZMA movies

namespace {

TEST(SwfHeader, OneMovieGivesTheSameFieldsInEachFormat) {
  const Movie truncating = {15, 0, 10010, 0, 10019, 0, 25, 3, kLzmaVersion};
  const Movie largest = {31, -(1 << 30), (1 << 30) - 1, -1, 20000, 0, 60, 65535, kLzmaVersion};
  // Edges of 7 bits that sign-extend to -40 twips: a frame of -2 x -2 pixels, whole.
  const Movie below_zero = {7, 0, -40, 0, -40, 0, 24, 1, kLzmaVersion};
  // Each movie read as FWS is the reference. CWS and ZWS must give the same fields apart from the
  // format, and must hold a whole rectangle.
  for (const Movie& m : {truncating, largest, below_zero}) {
    const SwfHeader plain = ReadBytes(Fws(m));
    SwfHeader want = plain;
    for (const auto& [format, bytes] : {std::pair{2, Cws(m)}, std::pair{3, Zws(m)}}) {
      want.Format = format;
      const SwfHeader info = ReadBytes(bytes);
      EXPECT_EQ(Describe(info), Describe(want)) << "format " << format;
      EXPECT_TRUE(HoldsFrameRectangle(info)) << "format " << format;
    }
  }
  const SwfHeader negative = ReadBytes(Zws(below_zero));
  EXPECT_EQ(negative.Width, -2);
  EXPECT_EQ(negative.Height, -2);
}

TEST(SwfHeader, LzmaBodyCutShortKeepsWhatDecoded) {
  const Movie& m = kStage550x400;
  const int32_t l = TrueLength(m);
  const std::string zws = Zws(m);
  std::string corrupt = zws;
  corrupt[kZwsPreamble] = 1;  // the range coder's first byte is always 0
  struct Case {
    const char* name;
    std::string bytes;
    SwfHeader expected;
    bool whole_rectangle;
  };
  // A stream that ends within its properties, or whose first stream byte is wrong, decodes
  // nothing. The header fields stay, the frame reads 0 and HoldsFrameRectangle is false.
  const Case cases[] = {
      {"whole", zws, {3, l, 13, 0, 550, 0, 400, 550, 400, 12, 1}, true},
      {"properties only", zws.substr(0, kZwsPreamble), {3, l, 13, 0, 0, 0, 0, 0, 0, 0, 0}, false},
      {"cut in the properties", zws.substr(0, kZwsPreamble - 2), {3, l, 13, 0, 0, 0, 0, 0, 0, 0, 0}, false},
      {"header only", zws.substr(0, 8), {3, l, 13, 0, 0, 0, 0, 0, 0, 0, 0}, false},
      {"corrupt stream", corrupt, {3, l, 13, 0, 0, 0, 0, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    const SwfHeader info = ReadBytes(c.bytes);
    EXPECT_EQ(Describe(info), Describe(c.expected)) << c.name;
    EXPECT_EQ(HoldsFrameRectangle(info), c.whole_rectangle) << c.name;
  }
}

// Where the range coder's bytes end is the encoder's business, so every cut is tried:
// the rectangle is either whole and right or reported as not whole, and some cut gives
// the rectangle without the count.
TEST(SwfHeader, LzmaBodyCutAnywhereNeverGivesAWrongRectangle) {
  const std::string zws = Zws(kStage550x400);
  bool rectangle_without_count = false;
  for (std::size_t cut = 0; cut < zws.size(); ++cut) {
    const SwfHeader info = ReadBytes(zws.substr(0, cut));
    if (!HoldsFrameRectangle(info)) continue;
    EXPECT_EQ(info.Width, 550) << "cut at " << cut;
    EXPECT_EQ(info.Height, 400) << "cut at " << cut;
    if (info.FrameCount == 0) rectangle_without_count = true;
  }
  EXPECT_TRUE(rectangle_without_count);
  // Two stream bytes are too few for a whole rectangle.
  EXPECT_FALSE(HoldsFrameRectangle(ReadBytes(zws.substr(0, kZwsPreamble + 2))));
}

TEST(SwfHeader, HostileLzmaHeadersAreAnsweredFromWhatTheFileHolds) {
  const Movie& m = kStage550x400;
  const std::string body = Body(m);
  const int32_t l = TrueLength(m);
  std::string bad_properties = Zws(m);
  bad_properties[12] = static_cast<char>(225);  // 9 * 5 * 5: no lc, lp and pb make it
  std::string huge_dictionary = Zws(m);
  for (int i = 13; i < 17; ++i) huge_dictionary[i] = '\xff';  // claims 4 GiB
  std::string long_data_length = Zws(m);
  // The data length claims 0x7F7F7F7F bytes, far past the end of the file.
  for (int i = 8; i < 12; ++i) long_data_length[i] = '\x7f';
  struct Case {
    const char* name;
    std::string bytes;
    SwfHeader expected;
  };
  // Length fields that leave no body decode nothing. A claimed data length past the end, or a 4
  // GiB dictionary, still decodes the rectangle from the bytes present. Invalid properties, and lc
  // 8 with lp 4, are refused, while lc 8 with lp 0 is read.
  const Case cases[] = {
      {"length 0xFFFFFFFF", ZwsOfBody(13, 0xFFFFFFFF, body), {3, -1, 13, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"length 7", ZwsOfBody(13, 7, body), {3, 7, 13, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"length claims 2 GiB", ZwsOfBody(13, 0x7FFFFFFF, body), {3, INT32_MAX, 13, 0, 550, 0, 400, 550, 400, 12, 1}},
      {"data length past the end", long_data_length, {3, l, 13, 0, 550, 0, 400, 550, 400, 12, 1}},
      {"dictionary of 4 GiB", huge_dictionary, {3, l, 13, 0, 550, 0, 400, 550, 400, 12, 1}},
      {"first property byte 225", bad_properties, {3, l, 13, 0, 0, 0, 0, 0, 0, 0, 0}},
      // lc + lp = 12 would take 6 MiB of tables; 8 takes 388 KiB and is read.
      {"lc 8 + lp 4", ZwsOfBody(13, l, body, 8, 4), {3, l, 13, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"lc 8 + lp 0", ZwsOfBody(13, l, body, 8, 0), {3, l, 13, 0, 550, 0, 400, 550, 400, 12, 1}},
  };
  for (const Case& c : cases) {
    ChunkedFile file(c.bytes, c.bytes.size());
    SwfHeader info = Garbage();
    ReadSwfHeaderFrom(file, &info);
    EXPECT_EQ(Describe(info), Describe(c.expected)) << c.name;
    // In these cases a zero Width marks exactly those without a whole rectangle.
    EXPECT_EQ(HoldsFrameRectangle(info), c.expected.Width != 0) << c.name;
  }
}

TEST(SwfHeader, NotAMovieOrAMovieCutInItsRectangleHoldsNoFrame) {
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01", 18);
  const std::string fws = Fws(kStage550x400);
  const Movie no_size = {0, 0, 0, 0, 0, 0, 30, 7, 5};
  struct Case {
    const char* name;
    std::string bytes;
    bool whole_rectangle;
  };
  // A rectangle is whole once all its 5 + 4n bits are present. 8 + 9 bytes is enough for n = 15, 8
  // + 3 is not, and a CWS length of 8 leaves no body at all.
  const Case cases[] = {
      {"JPEG", jpeg, false},
      {"FWS whole", fws, true},
      {"FWS cut in Xmax", fws.substr(0, 8 + 3), false},
      {"FWS cut after the rectangle", fws.substr(0, 8 + 9), true},
      {"FWS header only", fws.substr(0, 8), false},
      // A rectangle of n = 0 is one byte, and whole; its size of 0 is the caller's to judge.
      {"FWS n = 0", Fws(no_size), true},
      {"CWS length 8", CwsWithLength(kStage550x400, 8), false},
  };
  for (const Case& c : cases) EXPECT_EQ(HoldsFrameRectangle(ReadBytes(c.bytes)), c.whole_rectangle) << c.name;
}

// The project's own movies, compressed anew with LZMA under a version that has it.
TEST(SwfHeader, OwnMoviesRecompressedWithLzmaGiveTheirFields) {
  for (const char* name : {"SWFPlayer.swf", "Clock12.swf", "Album.swf"}) {
    // VANTORELLE_BUILT_MOVIES names the build's own compressed movies, and each must start with
    // CWS.
    const std::string path = std::string(VANTORELLE_BUILT_MOVIES) + kPathSeparator + name;
    const std::string cws = ReadWholeFile(path);
    ASSERT_EQ(cws.substr(0, 3), "CWS") << name;
    // The CWS read is the reference. Rewritten as ZWS at version 17, only Format and Version
    // should change.
    SwfHeader want = ReadBytes(cws);
    const std::string body =
        InflateWholeBody(cws, static_cast<std::size_t>(want.FileLength) - 8);
    want.Format = 3;
    want.Version = 17;
    const SwfHeader info = ReadBytes(ZwsOfBody(17, want.FileLength, body));
    EXPECT_EQ(Describe(info), Describe(want)) << name;
    // A positive width makes sure the match is not between two empty records.
    EXPECT_GT(info.Width, 0) << name;
  }
}

}  // namespace
