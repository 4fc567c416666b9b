/*
 * Checks, on Windows only, that the system error text port gives a known code's message with its
 * trailing line break removed, and an empty string for a code the system cannot describe.
 */
#include "common/ports/error_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

#ifdef _WIN32
TEST(ErrorText, AKnownCodeGetsTheSystemsTextWithoutItsLineBreak) {
  const std::string text = SystemErrorText().MessageFor(static_cast<int32_t>(0x80004005u));
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), '\n');
  EXPECT_NE(text.back(), '\r');
}

TEST(ErrorText, ACodeTheSystemDoesNotKnowGetsNoText) {
  EXPECT_EQ(SystemErrorText().MessageFor(static_cast<int32_t>(0x8FFF1234u)), "");
}
#endif

}  // namespace
