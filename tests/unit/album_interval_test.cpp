/*
 * Checks the album interval rules. Arrow steps clamp to 2..20, even with deltas at the int limits.
 * Typed text that is an optionally signed whole number with surrounding spaces is clamped to the
 * same range, and anything else keeps the current value.
 */
#include "dialog/presenter/album_interval.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(AlbumInterval, TheArrowsNeverLeaveTwoToTwenty) {
  const struct {
    int current;
    int delta;
    int expected;
  } cases[] = {
      {5, 1, 6}, {5, -1, 4}, {2, -1, 2}, {20, 1, 20}, {19, 1, 20}, {3, -1, 2},
      {5, 100, 20}, {5, -100, 2}, {20, INT_MAX, 20}, {2, INT_MIN, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.current << " by " << test.delta);
    EXPECT_EQ(SteppedInterval(test.current, test.delta), test.expected);
  }
}

TEST(AlbumInterval, TypedWholeNumbersAreBoundedAndOtherTextKeepsThePosition) {
  const struct {
    const char* typed;
    // Overlong digits clamp to 20 rather than being refused. A doubled sign, a decimal point or a
    // suffix keeps 7.
    int expected;  // from 7
  } cases[] = {
      {"5", 5},     {"20", 20},    {"2", 2},        {"21", 20}, {"1", 2},   {"0", 2},
      {"-3", 2},    {"+9", 9},     {" 12 ", 12},    {"", 7},    {"  ", 7},  {"abc", 7},
      {"1.5", 7},   {"9s", 7},     {"-", 7},        {"99999999999999999999", 20},
      {"--4", 7},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    EXPECT_EQ(IntervalFromTypedText(test.typed, 7), test.expected);
  }
}

}  // namespace
