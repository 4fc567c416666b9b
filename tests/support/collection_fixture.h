/*
 * Builds a fake disk with a presentation folder C:\talks, its own media, and files of the same
 * names in other folders. Each test appends Flash or Media Player objects to a media list, checks
 * them against a folder and plans a collection into a target folder. Tests write paths with
 * backslashes: P turns them into the running system's separator on the way in, and Copies turns
 * plan paths back on the way out. Plan runs Check first, so every plan is made from a checked
 * list.
 */
#pragma once

// A presentation in C:\talks on the fake disk, files of its own and from elsewhere,
// and the list of its objects, checked as the add-in checks them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "common/collection_plan.h"
#include "common/media_list.h"
#include "common/path.h"
#include "fakes/fake_code_page_converter.h"
#include "fakes/fake_file_system.h"

// Paths written the Windows way, given the running system's separator.
inline std::string P(std::string path) {
  // Where the system separator is already a backslash the path comes back unchanged; with '/' as
  // separator, "C:\talks\Talk.ppt" becomes "C:/talks/Talk.ppt".
  std::replace(path.begin(), path.end(), '\\', kPathSeparator);
  return path;
}

// An images.xml text naming one picture, so that each images001 folder lists the picture lying
// beside it.
inline std::string PictureList(const std::string& name) {
  return "<images>\r\n  <image name=\"" + name + "\"></image>\r\n</images>\r\n";
}

class CollectionFixture : public ::testing::Test {
 protected:
  static constexpr unsigned kCodePage = 1252;

  CollectionFixture() {
    // Each file added below lies in one of these folders; C:\out is left empty as the default
    // collection target.
    for (const char* folder : {"C:\\talks", "C:\\talks\\media", "C:\\talks\\images001",
                               "C:\\elsewhere", "C:\\other", "C:\\lib", "C:\\lib\\images001",
                               "C:\\videos", "C:\\out"})
      disk_.AddDirectory(P(folder));
    Add("C:\\talks\\Talk.ppt", "deck");
    Add("C:\\talks\\movie.swf", "own movie");
    Add("C:\\talks\\Album.swf", "own album player");
    Add("C:\\talks\\media\\FLVPlayer.swf", "own player");
    Add("C:\\talks\\media\\clip.flv", "own clip");
    Add("C:\\talks\\images001\\images.xml", PictureList("Pic1.jpg"));
    Add("C:\\talks\\images001\\Pic1.jpg", "own picture");
    // Same names as the files in C:\talks but different contents, so a test can tell by the
    // contents which of the copies a plan took.
    Add("C:\\elsewhere\\movie.swf", "elsewhere movie");
    Add("C:\\elsewhere\\FLVPlayer.swf", "elsewhere player");
    Add("C:\\elsewhere\\clip.flv", "elsewhere clip");
    Add("C:\\other\\movie.swf", "other movie");
    Add("C:\\lib\\Album.swf", "lib album player");
    Add("C:\\lib\\images001\\images.xml", PictureList("Pic1.jpg"));
    Add("C:\\lib\\images001\\Pic1.jpg", "lib picture");
    Add("C:\\lib\\images001\\song.mp3", "lib song");
    Add("C:\\videos\\talk.wmv", "video");
  }

  void Add(const std::string& path, std::string contents) { disk_.AddFile(P(path), std::move(contents)); }

  void Flash(const std::string& movie, const std::string& base = "") {
    MediaObject object;
    // The slide number is one past the list's current length, counting Player objects too: after
    // one Player call, the next Flash object lands on slide 2 and is named "Shockwave Flash Object
    // 2".
    object.place = {ObjectPlaceKind::kSlide, static_cast<int>(list_.size()) + 1, ""};
    object.control = MediaControl::kShockwaveFlash;
    object.shape_name = "Shockwave Flash Object " + std::to_string(list_.size() + 1);
    object.properties.movie = movie;
    object.properties.base = base;
    list_.push_back(object);
  }
  void Player(const std::string& url) {
    MediaObject object;
    // Media Player objects sit on the master, so their place carries no slide number.
    object.place = {ObjectPlaceKind::kMaster, 0, ""};
    object.control = MediaControl::kMediaPlayer;
    object.shape_name = "Windows Media Player";
    object.properties.url = url;
    list_.push_back(object);
  }

  void Check(const std::string& folder = "C:\\talks") {
    // The list is checked against `folder`, C:\talks unless another is given, in code page 1252.
    NeedsContext context{disk_, converter_, P(folder), kCodePage};
    CheckMediaList(list_, context);
  }

  CollectionRequest Request(const std::string& target = "C:\\out") const {
    return {P("C:\\talks\\Talk.ppt"), P(target), kCodePage};
  }

  CollectionPlan Plan(const std::string& target = "C:\\out") {
    // Every plan is checked against C:\talks, even when a test already ran Check with another
    // folder.
    Check();
    return PlanCollection(list_, Request(target), disk_, converter_);
  }

  // Destination -> source, both as written in the tests (backslashes).
  static std::map<std::string, std::string> Copies(const CollectionPlan& plan) {
    std::map<std::string, std::string> copies;
    for (const PlannedCopy& copy : plan.copies) {
      std::string destination = copy.destination, source = copy.source;
      // Turning separators back lets tests look up keys such as "C:\out\movie.swf" on any system;
      // two copies with the same destination keep only the last source.
      std::replace(destination.begin(), destination.end(), kPathSeparator, '\\');
      std::replace(source.begin(), source.end(), kPathSeparator, '\\');
      copies[destination] = source;
    }
    return copies;
  }

  FakeFileSystem disk_;
  FakeCodePageConverter converter_;
  MediaList list_;
};
