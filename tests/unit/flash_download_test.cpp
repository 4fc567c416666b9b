/*
 * Checks that IsWebAddress accepts only http and https addresses, in any case, that have a host
 * right after the slashes, and that the built-in download address passes.
 */
#include "dialog/presenter/flash_download.h"

#include <gtest/gtest.h>

namespace {

// Even with a web scheme, an empty host, a third slash or a space before the host is refused, as
// is every other scheme and a bare file path.
TEST(FlashDownload, OnlyWebAddressesAreOpened) {
  const struct {
    const char* address;
    bool expected;
  } cases[] = {
      {"https://example.org/flash", true},
      {"http://example.org/", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http:// example.org", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"C:\\Windows\\notepad.exe", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.address);
    EXPECT_EQ(IsWebAddress(test.address), test.expected);
  }
}

TEST(FlashDownload, TheBuiltInAddressIsAWebAddress) {
  EXPECT_TRUE(IsWebAddress(kFlashDownloadAddress));
}

}  // namespace
