/*
 * Pins the binary layout of TInsertRequest and the table of kind names. The layout test sets each
 * field's offsetof result beside a fixed expected offset, reports any mismatch under the field's
 * name, then checks the total size. The kind test walks every value from 0 to 8 against a name
 * table and probes one value past each end.
 */
#include "common/insert_request.h"

#include <gtest/gtest.h>

#include <cstddef>

// Both DLLs read the record through this declaration; a field that moves breaks the
// contract between them silently, so the layout is checked where the tests run too
// (natively and as the 32-bit Windows build).
TEST(InsertRequest, LayoutMatchesTheContract) {
  struct Field {
    const char* name;
    std::size_t offset;
    std::size_t expected;
  };
  // The gaps give the sizes: MediaPath, PlayerPath and MusicPath each span 260 bytes (264 - 4, 524
  // - 264, 784 - 524), FontName 64 (849 - 785), and FontSize starts at 852, two bytes past Italic
  // at 850.
  const Field fields[] = {
      {"Kind", offsetof(TInsertRequest, Kind), 0},
      {"MediaPath", offsetof(TInsertRequest, MediaPath), 4},
      {"PlayerPath", offsetof(TInsertRequest, PlayerPath), 264},
      {"MusicPath", offsetof(TInsertRequest, MusicPath), 524},
      {"Embed", offsetof(TInsertRequest, Embed), 784},
      {"FontName", offsetof(TInsertRequest, FontName), 785},
      {"Bold", offsetof(TInsertRequest, Bold), 849},
      {"Italic", offsetof(TInsertRequest, Italic), 850},
      {"FontSize", offsetof(TInsertRequest, FontSize), 852},
      {"Leading", offsetof(TInsertRequest, Leading), 856},
      {"TextColor", offsetof(TInsertRequest, TextColor), 860},
      {"Transition", offsetof(TInsertRequest, Transition), 864},
      {"Interval", offsetof(TInsertRequest, Interval), 868},
      {"MusicLoop", offsetof(TInsertRequest, MusicLoop), 872},
      {"PhotoLoop", offsetof(TInsertRequest, PhotoLoop), 873},
      {"Confirmed", offsetof(TInsertRequest, Confirmed), 874},
  };
  for (const Field& f : fields) EXPECT_EQ(f.offset, f.expected) << f.name;
  // Confirmed sits at 874, so the 876-byte record ends two bytes after it.
  EXPECT_EQ(sizeof(TInsertRequest), 876u);
}

TEST(InsertRequest, KindNamesFollowTheirValues) {
  const char* const names[] = {"None",          "FlashMovie", "FlvPlayer",
                               "Mp3Player",     "ScrollingText", "Album",
                               "Clock",         "MediaPlayer",   "WebPage"};
  // names[kind] is the name for value kind, so the array's order is the contract; -1 and 9 give
  // null.
  for (int kind = 0; kind <= 8; ++kind) EXPECT_STREQ(InsertKindName(kind), names[kind]);
  EXPECT_EQ(InsertKindName(-1), nullptr);
  EXPECT_EQ(InsertKindName(9), nullptr);
}
