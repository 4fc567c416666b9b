#pragma once

#include <string>

#include "dialog/presenter/main_window_data.h"

// The album page's picture list. After every edit each entry's icon is the icon at its
// own position, so the list view shows each picture with its own icon.

// Appends a picture with a new icon (that of files with the extension `icon`).
void AddAlbumPicture(AlbumList& list, const std::string& path, const std::string& caption,
                     const std::string& icon);

// Deletes the selected entry and its icon; nothing is selected afterwards. Without a
// selection nothing changes.
void DeleteSelectedAlbumPicture(AlbumList& list);

// Swap the selected entry with the one above (below) it, icons included, and keep it
// selected. The first entry does not move up, the last does not move down, and
// nothing moves without a selection.
void MoveSelectedAlbumPictureUp(AlbumList& list);
void MoveSelectedAlbumPictureDown(AlbumList& list);
