#pragma once

#include <cstddef>
#include <cstdint>

// What the album picture picker's preview shows for the entry that has the focus.
enum class PreviewShows {
  kNothing,    // no entry, or a folder: an empty area without text
  kPicture,    // the picture, scaled to fit
  kNoPreview,  // an empty area with the language's short "no preview" text
};

// Beyond these a picture is not decoded: the dialog decodes on its own thread, and a
// user scrolling through a folder must not wait on one huge file. 40 megapixels take
// 160 MB as a 32-bit bitmap, about what a 32-bit host can spare at once.
constexpr std::uint64_t kPreviewMaxFileBytes = 16u * 1024 * 1024;
constexpr std::uint64_t kPreviewMaxPixels = 40'000'000;

// Whether a file of `file_bytes` is read at all; a larger one shows kNoPreview unread.
bool PreviewReadsFile(std::uint64_t file_bytes);

// What a file's bytes show: kPicture for a JPEG whose frame header gives a size within
// the limit, else kNoPreview. The decoder may still refuse the picture, which then
// shows kNoPreview too.
PreviewShows PreviewOfFile(const unsigned char* bytes, std::size_t size);

struct PreviewBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Where a picture of `width` x `height` pixels goes in an area: as large as fits with
// its proportions kept, but never enlarged (a thumbnail blown up tells less than its
// own pixels), centred. Empty when the picture or the area has no size.
PreviewBox FitPicture(int width, int height, int area_width, int area_height);
