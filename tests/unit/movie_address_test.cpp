#include "common/movie_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/path.h"
#include "fakes/fake_code_page_converter.h"

namespace {

// The players undo each escape once, read a run of escapes as UTF-8 when it is, else
// byte for byte, and keep a "%" that starts no escape; the fake converter spells
// U+0000 to U+00FF, as code page 28591 would.
TEST(DecodeQueryValue, UndoesEscapesAsThePlayersDo) {
  const struct {
    const char* value;
    std::optional<std::string> decoded;
  } cases[] = {
      {"clip.flv", "clip.flv"},
      {"a%26b%23c%25d%2Be", "a&b#c%d+e"},
      {"a+b", "a+b"},
      {"%2541", "%41"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz", "%zz"},
      {"%c3%a9t%C3%A9", "\xE9t\xE9"},
      {"%E9t%E9", "\xE9t\xE9"},
      {"%C0%AF", "\xC0\xAF"},  // an overlong "/" is no UTF-8: two bytes, not a separator
      {"%E4%B8%AD", std::nullopt},
      {"\x95\x5C", "\x95\x5C"},
  };
  FakeCodePageConverter converter;
  for (const auto& test : cases)
    EXPECT_EQ(DecodeQueryValue(test.value, converter, 28591), test.decoded) << test.value;
}

TEST(SplitMovieAddress, TakesTheFirstOfEachNameUpToAFragment) {
  const MovieAddress address =
      SplitMovieAddress("Album.swf?folder=a&&music&%66older=b&x=1=2#&trans=3");
  EXPECT_EQ(address.movie, "Album.swf");
  EXPECT_EQ(address.encoded.at("folder"), "a");
  EXPECT_EQ(address.encoded.at("music"), "");
  EXPECT_EQ(address.encoded.at("x"), "1=2");
  EXPECT_EQ(address.encoded.count("trans"), 0u);

  EXPECT_EQ(SplitMovieAddress("movie.swf").movie, "movie.swf");
  EXPECT_TRUE(SplitMovieAddress("movie.swf").encoded.empty());
}

TEST(AddressScheme, TellsSchemesFromDrives) {
  EXPECT_EQ(AddressScheme("http://example.com/"), "http");
  EXPECT_EQ(AddressScheme("FILE:///C:/a.htm"), "FILE");
  EXPECT_EQ(AddressScheme("C:\\a.htm"), "");
  EXPECT_EQ(AddressScheme("C:a.htm"), "");
  EXPECT_EQ(AddressScheme("a b:c"), "");
  EXPECT_EQ(AddressScheme("Browser001.htm"), "");
}

TEST(FileAddressPath, GivesThePathABrowserOpens) {
  const std::string sep(1, kPathSeparator);
  const struct {
    const char* address;
    std::string path;
  } cases[] = {
      {"file:///C:/Pages/a%20b.htm", "C:" + sep + "Pages" + sep + "a b.htm"},
      {"file://C:\\Pages\\a.htm", "C:" + sep + "Pages" + sep + "a.htm"},
      {"file://server/share/a.htm", sep + sep + "server" + sep + "share" + sep + "a.htm"},
  };
  FakeCodePageConverter converter;
  for (const auto& test : cases)
    EXPECT_EQ(FileAddressPath(test.address, converter, 1252), test.path) << test.address;
  EXPECT_EQ(FileAddressPath("file:///C:/%E4%B8%AD.htm", converter, 1252), std::nullopt);
}

}  // namespace
