/*
 * Checks two placement helpers against tables of cases. PlaceHint widens a text rectangle by 10 on
 * each side and 5 above and below, then shifts it without resizing so that it lies on the given
 * desktop; when it is too wide, the left edge wins. PageEntryAt turns a pointer's y into the index
 * of the entry under it, or -1.
 */
#include "dialog/presenter/hint_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(HintPlacement, TheWidenedHintIsMovedOntoTheDesktopKeepingItsSize) {
  const ScreenRect desktop{0, 0, 1024, 768};
  // Trace of the right-edge case: {980, 200, 1060, 216} widens to {970, 195, 1070, 221}, which is
  // 46 past the right edge at 1024, so it moves 46 left. Offset desktops check that the shift uses
  // the given desktop and not the origin.
  const struct {
    const char* what;
    ScreenRect text;
    ScreenRect desktop;
    ScreenRect expected;
  } cases[] = {
      {"room enough: only widened", {100, 200, 180, 216}, desktop, {90, 195, 190, 221}},
      {"near the right edge: moved left", {980, 200, 1060, 216}, desktop, {924, 195, 1024, 221}},
      {"near the bottom edge: moved up", {100, 760, 180, 776}, desktop, {90, 742, 190, 768}},
      {"in the bottom right corner: moved up and left", {1000, 760, 1080, 776}, desktop,
       {924, 742, 1024, 768}},
      {"just fitting at the right edge: not moved", {934, 200, 1014, 216}, desktop,
       {924, 195, 1024, 221}},
      {"past the left edge: moved right", {5, 200, 85, 216}, desktop, {0, 195, 100, 221}},
      {"wider than the desktop: starts at its left edge", {50, 200, 1100, 216}, desktop,
       {0, 195, 1070, 221}},
      {"a desktop left of the primary screen", {-60, 200, 20, 216}, {-1280, 0, 0, 1024},
       {-100, 195, 0, 221}},
      {"a desktop below the primary screen", {100, 1500, 180, 1516}, {0, 768, 1024, 1504},
       {90, 1478, 190, 1504}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const ScreenRect placed = PlaceHint(test.text, test.desktop);
    EXPECT_EQ(placed, test.expected) << placed.left << ", " << placed.top << ", " << placed.right
                                     << ", " << placed.bottom;
    EXPECT_EQ(placed.width(), test.text.width() + 20);
    EXPECT_EQ(placed.height(), test.text.height() + 10);
  }
}

TEST(HintPlacement, ThePointerFindsTheEntryUnderItAndNoneBelowTheLast) {
  const struct {
    int y;
    int top_index;
    int expected;
  } cases[] = {
      {0, 0, 0}, {49, 0, 0}, {50, 0, 1}, {399, 0, 7}, {400, 0, -1}, {-1, 0, -1},
      {0, 2, 2}, {299, 2, 7}, {300, 2, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "y " << test.y << ", top " << test.top_index);
    // The cases fit rows 50 high and 8 entries. With top 0, y 399 gives 399 / 50 = 7, and y 400
    // would be entry 8, past the last, so -1. With top 2, y 299 gives 2 + 5 = 7.
    EXPECT_EQ(PageEntryAt(test.y, test.top_index, 8, 50), test.expected);
  }
}

}  // namespace
