/*
 * Tests the album list edits. AddAlbumPicture appends an entry with its own icon, and the move and
 * delete helpers act on list.selected. Each case starts from FourPictures and applies one edit
 * through Apply. It then checks the order by the captions' first letters, the selection
 * afterwards, and that icons, image indices and paths still line up.
 */
#include "dialog/presenter/album_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Four pictures whose icons differ, so that an icon left at another entry's position
// shows: each entry's icon is that of its own extension.
AlbumList FourPictures(int selected) {
  // The four extensions differ only in spelling or case, so a swapped icon shows as a mismatch.
  AlbumList list;
  AddAlbumPicture(list, "C:\\p\\a.jpg", "a.jpg", ".jpg");
  AddAlbumPicture(list, "C:\\p\\b.jpeg", "b.jpeg", ".jpeg");
  AddAlbumPicture(list, "C:\\p\\c.JPG", "c.JPG", ".JPG");
  AddAlbumPicture(list, "C:\\p\\d.JPEG", "d.JPEG", ".JPEG");
  list.selected = selected;
  return list;
}

std::string Captions(const AlbumList& list) {
  std::string captions;
  // The first letters give the order, for example "abcd".
  for (const AlbumEntry& entry : list.entries) captions += entry.caption.substr(0, 1);
  return captions;
}

// Every entry shows the icon at its own position, and that icon is its own.
void ExpectIconsMatchPositions(const AlbumList& list) {
  ASSERT_EQ(list.icons.size(), list.entries.size());
  for (std::size_t at = 0; at < list.entries.size(); ++at) {
    const AlbumEntry& entry = list.entries[at];
    EXPECT_EQ(entry.image_index, static_cast<int>(at)) << entry.caption;
    // The extension runs from the caption's first dot, so "a.jpg" gives ".jpg".
    const std::string extension = entry.caption.substr(entry.caption.find('.'));
    EXPECT_EQ(list.icons[entry.image_index], extension) << entry.caption;
    // The path must still be the folder plus the caption, which shows the path moved with its
    // entry.
    EXPECT_EQ(entry.path, "C:\\p\\" + entry.caption);
  }
}

enum class Edit { kUp, kDown, kDelete };

void Apply(Edit edit, AlbumList& list) {
  switch (edit) {
    case Edit::kUp: return MoveSelectedAlbumPictureUp(list);
    case Edit::kDown: return MoveSelectedAlbumPictureDown(list);
    case Edit::kDelete: return DeleteSelectedAlbumPicture(list);
  }
}

// A move carries the selection with the entry. A selection of -1 or one past the end makes the
// edit do nothing. A delete clears the selection to -1.
TEST(AlbumList, EditsMoveOrDeleteTheSelectedEntryWithItsIcon) {
  const struct {
    const char* what;
    int selected;
    Edit edit;
    const char* captions;  // first letters, in list order
    int selected_after;
  } cases[] = {
      {"first up does nothing", 0, Edit::kUp, "abcd", 0},
      {"last down does nothing", 3, Edit::kDown, "abcd", 3},
      {"nothing selected, up", -1, Edit::kUp, "abcd", -1},
      {"nothing selected, down", -1, Edit::kDown, "abcd", -1},
      {"nothing selected, delete", -1, Edit::kDelete, "abcd", -1},
      {"a selection past the end, down", 7, Edit::kDown, "abcd", 7},
      {"last but one down becomes the last", 2, Edit::kDown, "abdc", 3},
      {"first down", 0, Edit::kDown, "bacd", 1},
      {"second up becomes the first", 1, Edit::kUp, "bacd", 0},
      {"last up", 3, Edit::kUp, "abdc", 2},
      {"delete the first", 0, Edit::kDelete, "bcd", -1},
      {"delete from the middle", 1, Edit::kDelete, "acd", -1},
      {"delete the last", 3, Edit::kDelete, "abc", -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    AlbumList list = FourPictures(test.selected);
    Apply(test.edit, list);
    EXPECT_EQ(Captions(list), test.captions);
    EXPECT_EQ(list.selected, test.selected_after);
    ExpectIconsMatchPositions(list);
  }
}

TEST(AlbumList, IconsStayWithTheirPicturesThroughASeriesOfEdits) {
  AlbumList list = FourPictures(0);
  // Trace: abcd(0), then bacd(1), bcad(2), bcda(3), and up gives bcad(2).
  for (Edit edit : {Edit::kDown, Edit::kDown, Edit::kDown, Edit::kUp}) Apply(edit, list);
  EXPECT_EQ(Captions(list), "bcad");
  list.selected = 0;
  // Deleting b gives cad and adding e gives cade; moving e (at 3) up gives caed.
  DeleteSelectedAlbumPicture(list);
  AddAlbumPicture(list, "C:\\p\\e.jpg", "e.jpg", ".jpg");
  list.selected = 3;
  MoveSelectedAlbumPictureUp(list);
  EXPECT_EQ(Captions(list), "caed");
  ExpectIconsMatchPositions(list);
}

// Duplicates are kept, and each gets its own icon slot.
TEST(AlbumList, TheSamePictureMayBeAddedTwice) {
  AlbumList list;
  AddAlbumPicture(list, "C:\\p\\a.jpg", "a.jpg", ".jpg");
  AddAlbumPicture(list, "C:\\p\\a.jpg", "a.jpg", ".jpg");
  EXPECT_EQ(Captions(list), "aa");
  ExpectIconsMatchPositions(list);
}

}  // namespace
