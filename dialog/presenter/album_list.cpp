/*
 * Edits the album list's entries and icons as two parallel vectors of one length, with the
 * selection an index into both. A move or a deletion renumbers each entry's image index to its own
 * position.
 */
#include "dialog/presenter/album_list.h"

#include <utility>

namespace {

bool HasSelection(const AlbumList& list) {
  return list.selected >= 0 && list.selected < static_cast<int>(list.entries.size());
}

void NumberIconsByPosition(AlbumList& list) {
  for (std::size_t at = 0; at < list.entries.size(); ++at)
    list.entries[at].image_index = static_cast<int>(at);
}

// Moves the selected entry and its icon to `to`, a neighbouring position.
void MoveSelectedTo(AlbumList& list, int to) {
  const int from = list.selected;
  // Entries and icons are swapped together, so each index still pairs an entry with its own icon.
  std::swap(list.entries[from], list.entries[to]);
  std::swap(list.icons[from], list.icons[to]);
  list.selected = to;
  NumberIconsByPosition(list);
}

}  // namespace

void AddAlbumPicture(AlbumList& list, const std::string& path, const std::string& caption,
                     const std::string& icon) {
  list.icons.push_back(icon);
  // The new icon goes last, so its index, the size minus one, is also the new entry's position.
  list.entries.push_back({caption, path, static_cast<int>(list.icons.size()) - 1});
}

void DeleteSelectedAlbumPicture(AlbumList& list) {
  if (!HasSelection(list)) return;
  list.entries.erase(list.entries.begin() + list.selected);
  list.icons.erase(list.icons.begin() + list.selected);
  // The selection is cleared rather than kept, because the old index would now name the picture
  // that followed.
  list.selected = -1;
  NumberIconsByPosition(list);
}

void MoveSelectedAlbumPictureUp(AlbumList& list) {
  if (!HasSelection(list) || list.selected == 0) return;
  MoveSelectedTo(list, list.selected - 1);
}

void MoveSelectedAlbumPictureDown(AlbumList& list) {
  if (!HasSelection(list) || list.selected + 1 >= static_cast<int>(list.entries.size())) return;
  MoveSelectedTo(list, list.selected + 1);
}
