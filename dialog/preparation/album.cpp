/*
 * Prepares an album in four stages: it picks the next free "Images###" folder, plans the music
 * copy and the player template, and checks that the paths fit the request's fields, all before
 * anything is written. Only then does it make the folder, copy the pictures under "Pic" names,
 * write the UTF-8 picture list, bring the music in and extract the template. AlbumFolder carries
 * the folder's name, path and separator-ended path through these steps. `staged` is filled only
 * after the last write succeeds.
 */
#include "dialog/preparation/album.h"

#include "common/path.h"
#include "common/ports/file_system.h"
#include "dialog/preparation/generated_file.h"
#include "dialog/preparation/media_copy.h"
#include "dialog/preparation/numbered_names.h"
#include "dialog/preparation/preparation_messages.h"
#include "dialog/preparation/request_fields.h"
#include "dialog/preparation/template_extraction.h"

namespace {

// The picture list, written inside the album folder once every picture has been copied there.
constexpr char kPictureList[] = "images.xml";

// Filled in by Prepare before any file is written; the later steps read all three fields.
struct AlbumFolder {
  std::string name;    // Images001
  std::string path;    // the presentation folder + name, as the messages show it
  std::string inside;  // the path with its separator, ready for a name
};

// Asks for no error detail; a failure becomes the folder message, which names the album's path.
OkResult CreateAlbumFolder(Preparation& prep, const AlbumFolder& album) {
  if (prep.files.CreateFolder(album.path, nullptr)) return Prepared();
  return TellFolderNotCreated(prep, album.path);
}

// Stops at the first picture that cannot be copied; the ones before it stay.
OkResult CopyPictures(Preparation& prep, const AlbumFolder& album,
                      const std::vector<std::string>& pictures,
                      const std::vector<std::string>& names) {
  // `names` has one entry per picture in the same order, because Prepare builds it from
  // `pictures`.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const CopyError error =
        prep.files.CopyReplacing(pictures[i], album.inside + names[i], nullptr);
    if (error != CopyError::kNone) {
      // The message names the picture by its file name alone, split under the presentation's code
      // page, together with the album folder.
      return TellAlbumCopyFailed(prep, SplitFolderAndName(pictures[i], prep.code_page).name,
                                 album.path);
    }
  }
  return Prepared();
}

}  // namespace

std::string AlbumPictureName(const std::string& picture_path, int number, unsigned code_page) {
  const std::string name = SplitFolderAndName(picture_path, code_page).name;
  // A dot is never the second byte of a double-byte character, so the last one found
  // byte by byte is the last character.
  const std::size_t dot = name.rfind('.');
  // The extension is taken from the name only, so a dot in a folder is never used;
  // "C:\Photos\beach.JPEG" with number 10 gives "Pic10.JPEG", and "scan" with 3 gives "Pic3".
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  return "Pic" + std::to_string(number) + extension;
}

std::string PictureListText(const std::vector<std::string>& picture_names) {
  // For {"Pic1.jpg"} the text is "<images>", then "  <image name="Pic1.jpg"></image>", then
  // "</images>", each line ended by CR LF.
  std::string text = "<images>\r\n";
  for (const std::string& name : picture_names)
    text += "  <image name=\"" + name + "\"></image>\r\n";
  return text + "</images>\r\n";
}

OkResult Prepare(const AlbumPage& page, Preparation& prep, TInsertRequest& staged) {
  AlbumFolder album;
  TemplateExtraction player;
  MediaCopy music;
  // Takes the lowest of Images001 to Images999 under which neither a file nor a folder lies.
  RETURN_IF_STOPPED(ChooseNumberedName(prep, kAlbumFolders, &album.name));
  album.path = prep.folder + album.name;
  album.inside = WithTrailingSeparator(album.path, prep.code_page);
  // Music that names no file is no music, and no fault.
  const bool has_music = PlanCopyInto(prep, page.music, album.inside, &music);
  RETURN_IF_STOPPED(PlanTemplate(prep, PlayerTemplate(Album), &player));
  RETURN_IF_STOPPED(RequireFits(prep, player.path, kPathFieldSize));
  // The music's path is checked only when there is music; it is the album-folder target unless the
  // source already lies there.
  if (has_music) RETURN_IF_STOPPED(RequireFits(prep, music.media_path, kPathFieldSize));

  std::vector<std::string> names;
  // Numbering starts at 1, so the first picture becomes Pic1 and the tenth Pic10.
  for (std::size_t i = 0; i < page.pictures.size(); ++i)
    names.push_back(AlbumPictureName(page.pictures[i], static_cast<int>(i) + 1, prep.code_page));
  // Everything above can refuse without writing anything; from here on, a stop leaves the files
  // already written in place.
  RETURN_IF_STOPPED(CreateAlbumFolder(prep, album));
  RETURN_IF_STOPPED(CopyPictures(prep, album, page.pictures, names));
  RETURN_IF_STOPPED(WriteGeneratedFile(prep, album.inside + kPictureList,
                                       Utf8WithBom(prep, PictureListText(names))));
  if (has_music) RETURN_IF_STOPPED(BringMusicIntoAlbum(prep, music));
  RETURN_IF_STOPPED(ExtractTemplate(prep, player));
  staged.Kind = Album;
  // MediaPath receives only the folder's name, such as "Images001", not its full path.
  SetField(staged.MediaPath, album.name);
  SetField(staged.PlayerPath, player.path);
  if (has_music) SetField(staged.MusicPath, music.media_path);
  staged.Transition = page.transition;
  staged.Interval = page.interval;
  // The two loop flags are stored as 0 or 1.
  staged.MusicLoop = page.music_loop ? 1 : 0;
  staged.PhotoLoop = page.photo_loop ? 1 : 0;
  return Prepared();
}
