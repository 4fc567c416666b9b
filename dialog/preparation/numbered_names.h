#pragma once

#include <optional>
#include <string>

#include "dialog/preparation/preparation.h"

class FileSystem;

// A series of numbered names in the presentation folder: the stem, a number of three
// digits from 001 to 999, the suffix.
struct NumberedSeries {
  const char* stem;
  const char* suffix;
};
constexpr NumberedSeries kTextFiles{"Text", ".txt"};
constexpr NumberedSeries kAlbumFolders{"Images", ""};
constexpr NumberedSeries kWebPages{"Browser", ".htm"};

constexpr int kLastNumber = 999;

// Text001.txt, Images042, Browser100.htm.
std::string NumberedName(const NumberedSeries& series, int number);

// The first name of the series under which nothing lies in `folder`, neither a file
// nor a folder (either would stop the file or folder from being made there); nullopt
// when all 999 are taken.
std::optional<std::string> FirstFreeName(FileSystem& files, const std::string& folder,
                                         const NumberedSeries& series);

// As FirstFreeName in the presentation folder; refuses with "String006" when all are
// taken, so that no other object's file is ever reused.
OkResult ChooseNumberedName(Preparation& prep, const NumberedSeries& series, std::string* name);
