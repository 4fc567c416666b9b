#pragma once

#include <string>

#include "common/language_keys.h"

// The file dialogs of the pages. The view runs them; what they accept is decided here.
enum class FilePicker {
  kFlashMovie,     // page 0
  kFlvVideo,       // page 1
  kMp3Sound,       // page 2
  kAlbumMusic,     // the album's background music
  kMediaFile,      // page 6
  kAlbumPictures,  // the album's pictures, several at once
};

// The language key of the picker's filter.
const LanguageKey& PickerFilterKey(FilePicker picker);

// The name's extension from its last dot, dot included ("clip.f4v" -> ".f4v"); empty
// when the file's name has no dot (a dot in a folder's name does not count).
std::string FileExtension(const std::string& path, unsigned code_page);

// Whether a picked file may go into the picker's box. The type is told by the
// extension without regard to case; the media file picker takes any file. The album
// pictures take JPEG files only (".jpg", ".jpeg").
bool PickerAccepts(FilePicker picker, const std::string& path, unsigned code_page);
