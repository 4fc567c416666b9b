#include "common/placeholders.h"

#include <gtest/gtest.h>

namespace {

TEST(Placeholders, XxxIsReplacedOnceWhereItFirstStands) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Copyright [xxx] Quillmere", "Copyright 2024 Quillmere"},
      {"[xxx] and [xxx]", "2024 and [xxx]"},
      {"[XXX] and [Xxx]", "[XXX] and [Xxx]"},
      {"No placeholder", "No placeholder"},
      {"", ""},
      {"[xxx][yyy]", "2024[yyy]"},
      {"[xx] [xxx", "[xx] [xxx"},
      {"[[xxx]]", "[2024]"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, "2024"), c.expected) << c.text;
}

TEST(Placeholders, XxxAndYyyEachReplacedOnce) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Cannot copy [xxx] to [yyy].", "Cannot copy a.swf to C:\\Talk\\."},
      {"[yyy] before [xxx]", "C:\\Talk\\ before a.swf"},
      {"[xxx] [yyy] [xxx] [yyy]", "a.swf C:\\Talk\\ [xxx] [yyy]"},
      {"Only [yyy]", "Only C:\\Talk\\"},
      {"Only [xxx]", "Only a.swf"},
      {"[YYY] [XXX]", "[YYY] [XXX]"},
      {"Neither", "Neither"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FillPlaceholders(c.text, "a.swf", "C:\\Talk\\"), c.expected) << c.text;
}

// File and folder names may contain brackets; a value is never searched for the other
// placeholder.
TEST(Placeholders, ValuesPutInAreNotFilledAgain) {
  EXPECT_EQ(FillPlaceholders("Cannot copy [xxx] to [yyy].", "a[yyy].jpg", "C:\\Talk\\"),
            "Cannot copy a[yyy].jpg to C:\\Talk\\.");
  EXPECT_EQ(FillPlaceholders("[yyy]: [xxx]", "pic.jpg", "C:\\[xxx]\\"), "C:\\[xxx]\\: pic.jpg");
  EXPECT_EQ(FillPlaceholders("[xxx] [xxx]", "[xxx]"), "[xxx] [xxx]");
}

// The album folder that cannot be created is named in String004, whose "[yyy]" (the
// presentation folder) is then left as written.
TEST(Placeholders, FillingXxxAloneLeavesYyy) {
  EXPECT_EQ(FillPlaceholders("Cannot create [xxx] in [yyy].", "C:\\Talk\\Images001"),
            "Cannot create C:\\Talk\\Images001 in [yyy].");
}

}  // namespace
