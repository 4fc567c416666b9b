/*
 * Tests ReadJpegSize, which takes a byte pointer and a count and gives the width and height from a
 * JPEG frame header, or nothing. Two helpers build a JPEG start and a frame header byte by byte,
 * so each case can place, cut or damage markers exactly. Table-driven cases then check the sizes
 * read and the inputs that must give no size. A last test reads one picture file written by a real
 * encoder.
 */
#include "dialog/presenter/jpeg_size.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// A JPEG's start: SOI, an APP0 segment of 4 bytes' payload, then the frame header that
// `frame` names (marker, length and body as given).
std::string Jpeg(const std::string& frame) {
  // The explicit length of 10 is needed because the literal holds a zero byte, and building from a
  // plain char pointer would stop there; the APP0 length 6 counts its own two bytes plus the four
  // of JFIF.
  return std::string("\xFF\xD8\xFF\xE0\x00\x06JFIF", 10) + frame;
}

// A baseline frame header of `width` x `height`, three components.
std::string Frame(unsigned char marker, int width, int height) {
  // Length 17 counts its two bytes, one precision byte, four size bytes, the component count and 9
  // component bytes; height comes before width, and 640 is written as 0x02 0x80.
  const char body[] = {'\xFF', static_cast<char>(marker), 0, 17, 8,
                       static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
                       static_cast<char>(width >> 8), static_cast<char>(width & 0xFF), 3};
  // sizeof body is 10, so each frame is 19 bytes and a whole Jpeg(Frame(...)) is 29.
  return std::string(body, sizeof body) + std::string(9, '\x11');
}

std::optional<JpegSize> Read(const std::string& bytes) {
  return ReadJpegSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(JpegSize, TheFrameHeaderGivesWidthAndHeight) {
  const struct {
    const char* what;
    std::string bytes;
    std::uint32_t width, height;
  } cases[] = {
      {"baseline", Jpeg(Frame(0xC0, 640, 480)), 640, 480},
      {"progressive", Jpeg(Frame(0xC2, 4000, 3000)), 4000, 3000},
      {"the largest size", Jpeg(Frame(0xC1, 65535, 65535)), 65535, 65535},
      {"tables before the frame", Jpeg(std::string("\xFF\xC4\x00\x03\x00", 5) + Frame(0xC0, 3, 2)),
       3, 2},
      {"fill bytes before a marker", Jpeg("\xFF\xFF\xFF" + Frame(0xC0, 10, 20).substr(1)), 10, 20},
      {"a restart marker alone", Jpeg(std::string("\xFF\xD0", 2) + Frame(0xC0, 5, 6)), 5, 6},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const std::optional<JpegSize> size = Read(test.bytes);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, test.width);
    EXPECT_EQ(size->height, test.height);
  }
}

TEST(JpegSize, OtherDamagedOrTruncatedBytesGiveNoSize) {
  // whole is 29 bytes: cutting it to 17 keeps the height but not the width, and cutting it to 28
  // keeps the whole size but drops the last component byte, which must still give no size.
  const std::string whole = Jpeg(Frame(0xC0, 640, 480));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"one byte", "\xFF"},
      {"junk", "this is not a picture at all"},
      {"a PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
      {"only the start of image", std::string("\xFF\xD8", 2)},
      {"cut inside a segment's length", whole.substr(0, 5)},
      {"cut inside a segment", whole.substr(0, 8)},
      {"cut inside the frame header's size", whole.substr(0, whole.size() - 12)},
      {"cut after the frame header's size", whole.substr(0, whole.size() - 1)},
      {"a length shorter than itself", Jpeg(std::string("\xFF\xE1\x00\x01", 4) + Frame(0xC0, 1, 1))},
      {"a frame header too short for a size", Jpeg(std::string("\xFF\xC0\x00\x05\x08\x00\x10", 7))},
      {"data where a marker belongs", Jpeg("junk" + Frame(0xC0, 1, 1))},
      {"the scan before any frame", Jpeg(std::string("\xFF\xDA\x00\x02", 4) + Frame(0xC0, 1, 1))},
      {"the end before any frame", Jpeg(std::string("\xFF\xD9", 2))},
      {"a height left to a DNL marker", Jpeg(Frame(0xC0, 640, 0))},
      {"no width", Jpeg(Frame(0xC0, 0, 480))},
      {"Huffman tables are no frame", Jpeg(Frame(0xC4, 640, 480))},
      {"fill bytes to the end", Jpeg(std::string(6, '\xFF'))},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_FALSE(Read(test.bytes).has_value());
  }
  // A null pointer gives nothing even with a nonzero count.
  EXPECT_FALSE(ReadJpegSize(nullptr, 10).has_value());
}

TEST(JpegSize, APictureMadeByAnEncoder) {
  std::ifstream file(std::string(VANTORELLE_TEST_DATA) + "/pictures/red.jpg", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(bytes.empty());
  const std::optional<JpegSize> size = Read(bytes);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 64u);
  EXPECT_EQ(size->height, 48u);
}

}  // namespace
