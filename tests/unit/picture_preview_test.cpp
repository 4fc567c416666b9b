/*
 * Checks the picture preview. PreviewReadsFile bounds the size of file that is read, PreviewOfFile
 * decides from a JPEG's frame header whether to decode it, and FitPicture places the picture in
 * the preview area. JpegHeader builds just enough of a JPEG for the size check.
 */
#include "dialog/presenter/picture_preview.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The start of a baseline JPEG of `width` x `height`, up to its frame header: all the
// preview reads before it decodes.
std::string JpegHeader(int width, int height) {
  // Height comes before width, each written as a high byte and a low byte: 3264 becomes 0x0C,
  // 0xC0.
  const char bytes[] = {'\xFF', '\xD8', '\xFF', '\xC0', 0, 17, 8,
                        static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
                        static_cast<char>(width >> 8), static_cast<char>(width & 0xFF), 3};
  // Nine more bytes make the segment as long as its length byte of 17 says: 2 + 1 + 4 + 1 + 9.
  return std::string(bytes, sizeof bytes) + std::string(9, '\x11');
}

PreviewShows Shows(const std::string& bytes) {
  return PreviewOfFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// The limit of 16 MiB is inclusive. Truncated to 32 bits, 5 << 32 would be 0 and would pass, so
// the check has to use the full 64-bit size.
TEST(PicturePreview, FilesBeyondTheSizeLimitAreNotRead) {
  EXPECT_TRUE(PreviewReadsFile(0));
  EXPECT_TRUE(PreviewReadsFile(16u * 1024 * 1024));
  EXPECT_FALSE(PreviewReadsFile(16u * 1024 * 1024 + 1));
  EXPECT_FALSE(PreviewReadsFile(std::uint64_t{5} << 32));  // beyond what 32 bits count
}

// The limit is on width times height. 8000 × 5000 = 40,000,000 is decoded, 8000 × 5001 =
// 40,008,000 is not, and 65535 × 600 = 39,321,000 passes despite its width. An 8-byte cut lacks
// the height's low byte and the whole width.
TEST(PicturePreview, OnlyAJpegWithinThePixelLimitIsDecoded) {
  const struct {
    const char* what;
    std::string bytes;
    PreviewShows expected;
  } cases[] = {
      {"a holiday photo", JpegHeader(3264, 2448), PreviewShows::kPicture},
      {"one pixel", JpegHeader(1, 1), PreviewShows::kPicture},
      {"exactly 40 megapixels", JpegHeader(8000, 5000), PreviewShows::kPicture},
      {"one row more", JpegHeader(8000, 5001), PreviewShows::kNoPreview},
      {"the largest a JPEG says", JpegHeader(65535, 65535), PreviewShows::kNoPreview},
      {"a long thin strip within the limit", JpegHeader(65535, 600), PreviewShows::kPicture},
      {"junk named .jpg", "\x01\x02 junk bytes, no picture", PreviewShows::kNoPreview},
      {"an empty file", "", PreviewShows::kNoPreview},
      {"cut before its size", JpegHeader(640, 480).substr(0, 8), PreviewShows::kNoPreview},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Shows(test.bytes), test.expected);
  }
}

// The picture shrinks by the smaller ratio but is never enlarged, and it is centred with fractions
// dropped. For example, 400 × 300 into 100 × 300 becomes 100 × 75 at top (300 − 75) / 2 = 112. The
// panorama keeps one row at top 99, and a zero or negative side gives an empty box.
TEST(PicturePreview, PicturesFitTheAreaWithTheirProportionsKept) {
  const struct {
    const char* what;
    int width, height, area_width, area_height;
    PreviewBox expected;
  } cases[] = {
      {"landscape into a square", 400, 300, 200, 200, {0, 25, 200, 150}},
      {"portrait into a square", 300, 400, 200, 200, {25, 0, 150, 200}},
      {"wide area, the height bounds", 400, 300, 300, 150, {50, 0, 200, 150}},
      {"tall area, the width bounds", 400, 300, 100, 300, {0, 112, 100, 75}},
      {"a small picture is centred, not enlarged", 64, 48, 200, 200, {68, 76, 64, 48}},
      {"the same size", 200, 150, 200, 150, {0, 0, 200, 150}},
      {"a panorama keeps a row", 65535, 10, 200, 200, {0, 99, 200, 1}},
      {"a huge picture", 65535, 65535, 180, 240, {0, 30, 180, 180}},
      {"no picture", 0, 300, 200, 200, {0, 0, 0, 0}},
      {"no area", 400, 300, 0, 200, {0, 0, 0, 0}},
      {"a negative area", 400, 300, 200, -5, {0, 0, 0, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const PreviewBox box = FitPicture(test.width, test.height, test.area_width, test.area_height);
    EXPECT_EQ(box.left, test.expected.left);
    EXPECT_EQ(box.top, test.expected.top);
    EXPECT_EQ(box.width, test.expected.width);
    EXPECT_EQ(box.height, test.expected.height);
  }
}

}  // namespace
