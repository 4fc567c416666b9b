/*
 * Maps each file picker to its filter's language key and to the extensions it accepts. An
 * extension is taken from the name after the last folder separator and compared without regard to
 * ASCII case. The album's music shares the MP3 filter and its test, the media file accepts any
 * file, and the album's pictures use the image filter.
 */
#include "dialog/presenter/file_pickers.h"

#include <initializer_list>

#include "common/ascii.h"
#include "common/path.h"

namespace {

bool ExtensionIsOneOf(const std::string& path, unsigned code_page,
                      std::initializer_list<const char*> extensions) {
  const std::string extension = FileExtension(path, code_page);
  for (const char* accepted : extensions)
    if (EqualsIgnoringAsciiCase(extension, accepted)) return true;
  return false;
}

}  // namespace

const LanguageKey& PickerFilterKey(FilePicker picker) {
  switch (picker) {
    case FilePicker::kFlashMovie: return kFlashFilter;
    case FilePicker::kFlvVideo: return kFlvFilter;
    case FilePicker::kMp3Sound:
    case FilePicker::kAlbumMusic: return kMp3Filter;
    case FilePicker::kMediaFile: return kMediaFilter;
    case FilePicker::kAlbumPictures: break;
  }
  // The album pictures' case breaks out to here, as would any value outside the enum.
  return kImageFilter;
}

std::string FileExtension(const std::string& path, unsigned code_page) {
  const std::string name = SplitFolderAndName(path, code_page).name;
  // A dot is never the second byte of a double-byte character, so the last one is found
  // by bytes.
  const std::size_t dot = name.rfind('.');
  // Example: "C:\a.b\clip" gives an empty extension, while "C:\dir\Movie.SWF" gives ".SWF", with
  // its dot kept.
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool PickerAccepts(FilePicker picker, const std::string& path, unsigned code_page) {
  switch (picker) {
    case FilePicker::kFlashMovie: return ExtensionIsOneOf(path, code_page, {".swf"});
    case FilePicker::kFlvVideo: return ExtensionIsOneOf(path, code_page, {".flv", ".f4v"});
    case FilePicker::kMp3Sound:
    case FilePicker::kAlbumMusic: return ExtensionIsOneOf(path, code_page, {".mp3"});
    case FilePicker::kMediaFile: return true;
    case FilePicker::kAlbumPictures: return ExtensionIsOneOf(path, code_page, {".jpg", ".jpeg"});
  }
  return false;
}
