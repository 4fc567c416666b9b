/*
 * Decides from a file's byte count and its JPEG frame size whether the album picker's preview
 * decodes it, and centres the decoded picture in the preview area, shrunk to fit but never
 * enlarged.
 */
#include "dialog/presenter/picture_preview.h"

#include <algorithm>

#include "dialog/presenter/jpeg_size.h"

bool PreviewReadsFile(std::uint64_t file_bytes) { return file_bytes <= kPreviewMaxFileBytes; }

PreviewShows PreviewOfFile(const unsigned char* bytes, std::size_t size) {
  if (!PreviewReadsFile(size)) return PreviewShows::kNoPreview;
  const std::optional<JpegSize> picture = ReadJpegSize(bytes, size);
  if (!picture) return PreviewShows::kNoPreview;
  // The pixel count is taken in 64 bits so that large frame sizes cannot overflow it.
  const std::uint64_t pixels = std::uint64_t{picture->width} * picture->height;
  return pixels <= kPreviewMaxPixels ? PreviewShows::kPicture : PreviewShows::kNoPreview;
}

PreviewBox FitPicture(int width, int height, int area_width, int area_height) {
  if (width <= 0 || height <= 0 || area_width <= 0 || area_height <= 0) return {};
  std::int64_t shown_width = std::min(width, area_width);
  // For 800x600 in a 200x200 area the width gives 200x150, placed 25 down; for 300x600 it would
  // give 200x400, too tall, so the height gives 100x200, placed 50 across.
  std::int64_t shown_height = std::int64_t{height} * shown_width / width;
  if (shown_height > area_height) {  // the height bounds it instead
    shown_height = std::min(height, area_height);
    shown_width = std::int64_t{width} * shown_height / height;
  }
  // A sliver of a picture still shows as one pixel rather than vanishing.
  shown_width = std::max<std::int64_t>(shown_width, 1);
  shown_height = std::max<std::int64_t>(shown_height, 1);
  return PreviewBox{static_cast<int>((area_width - shown_width) / 2),
                    static_cast<int>((area_height - shown_height) / 2),
                    static_cast<int>(shown_width), static_cast<int>(shown_height)};
}
