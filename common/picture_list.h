#pragma once

// An album's "images.xml" read as the album reads it: the "name" attribute of every
// child element of the root element, in order; a child without a name, or with an
// empty one, names no picture.

#include <optional>
#include <string>
#include <vector>

// The largest list an album is read from: far more than any album the dialog writes
// (about 40 bytes a picture), small enough that a hostile file is not read on and on.
constexpr std::size_t kMaxPictureListBytes = 1 << 20;

// The picture names (UTF-8, entities undone) of the list's text, from the first element
// as the album takes them; nothing when the text holds no element or its tags are not
// well formed (not closed, closed in the wrong order, an attribute without its quoted
// value), which the album reads as no picture at all. A leading byte order mark is
// skipped.
std::optional<std::vector<std::string>> ParsePictureList(const std::string& utf8);
