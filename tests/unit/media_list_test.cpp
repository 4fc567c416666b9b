/*
 * Tests that Check fills the needs of each listed object and that SummarizeMediaList counts the
 * objects, files and file states. ObjectPlaceText is checked for the text it gives each place.
 */
#include "common/media_list.h"

#include <gtest/gtest.h>

#include "support/collection_fixture.h"

namespace {

class MediaListTest : public CollectionFixture {};

// Seven files: movie.swf, gone.swf, the FLV player's two, gone.wmv, up.swf and the folder. Found
// counts files inside the folder and outside it, so movie.swf plus the FLV player's two make
// three. The web address is no file, and the broken object adds none.
TEST_F(MediaListTest, ChecksEveryReadableObjectAndCountsItsFiles) {
  Flash("movie.swf");                                  // found
  Flash("gone.swf?x=1");                               // missing
  Flash("FLVPlayer.swf?file=clip.flv", "C:\\elsewhere");  // two found outside
  Player("C:\\videos\\gone.wmv");                      // missing outside
  Flash("..\\up.swf");                                 // refused
  Flash("http://example.com/movie.swf");               // the web
  Flash("C:\\talks\\media");                           // a folder where a movie belongs
  MediaObject broken;
  broken.control = MediaControl::kShockwaveFlash;
  broken.readable = false;
  broken.unreadable_reason = "Class not registered";
  broken.properties.movie = "movie.swf";  // never looked at: the control gave nothing
  list_.push_back(broken);
  Check();

  EXPECT_EQ(list_[0].needs.files.at(0).state, NeedState::kFound);
  EXPECT_EQ(list_[2].needs.files.size(), 2u);
  // The object that was not read has no files but still names its control.
  EXPECT_TRUE(list_.back().needs.files.empty());
  EXPECT_EQ(list_.back().needs.control, MediaControl::kShockwaveFlash);

  const MediaSummary summary = SummarizeMediaList(list_);
  EXPECT_EQ(summary.objects, 8u);
  EXPECT_EQ(summary.unreadable_objects, 1u);
  EXPECT_EQ(summary.files, 7u);
  EXPECT_EQ(summary.found, 3u);
  EXPECT_EQ(summary.missing, 2u);
  EXPECT_EQ(summary.outside, 3u);
  EXPECT_EQ(summary.refused, 1u);
  EXPECT_EQ(summary.unreadable_files, 1u);
  EXPECT_EQ(summary.web_addresses, 1u);
  EXPECT_FALSE(summary.AllFound());
}

TEST_F(MediaListTest, AllFoundOnlyWhenEveryObjectWasReadAndEveryFileFound) {
  Flash("movie.swf");
  Flash("C:\\elsewhere\\movie.swf");
  Check();
  EXPECT_TRUE(SummarizeMediaList(list_).AllFound());
  // The second Check runs after the object is marked unreadable, so AllFound goes false with every
  // file still found.
  list_[1].readable = false;
  Check();
  EXPECT_FALSE(SummarizeMediaList(list_).AllFound()) << "an object that was not read";
}

// Each place is lower-case. Slides carry their number, and a name is added after a space only when
// one is given.
TEST(ObjectPlaceText, NamesEachPlace) {
  EXPECT_EQ(ObjectPlaceText({ObjectPlaceKind::kSlide, 3, ""}), "slide 3");
  EXPECT_EQ(ObjectPlaceText({ObjectPlaceKind::kMaster, 0, ""}), "master");
  EXPECT_EQ(ObjectPlaceText({ObjectPlaceKind::kMaster, 0, "Ocean"}), "master Ocean");
  EXPECT_EQ(ObjectPlaceText({ObjectPlaceKind::kTitleMaster, 0, ""}), "title master");
  EXPECT_EQ(ObjectPlaceText({ObjectPlaceKind::kLayout, 0, "Title Only"}), "layout Title Only");
}

}  // namespace
