#pragma once

// What one Shockwave Flash or Windows Media Player control needs from the disk: the
// movie or media file it names and every file its player reads, each with its state.
// The names are taken from the control's properties as the players take them (the
// query of a movie address decoded as the players decode it, an album's picture list
// read as the album reads it), so that a presentation can be checked, and collected
// with its files, before it leaves its folder.
//
// Nothing is followed that the object does not name, and a value that would lead
// elsewhere (a parent folder, an absolute path where the player takes a relative one,
// a device, a value too long for a path) is reported, never looked up.

#include <string>
#include <vector>

#include "common/ports/code_page_converter.h"
#include "common/ports/file_system.h"

enum class MediaControl {
  kOther,           // not a control whose files are known
  kShockwaveFlash,  // "ShockwaveFlash.ShockwaveFlash", with or without a version
  kMediaPlayer,     // "WMPlayer.OCX", with or without a version
};

// The control a class name (ProgID) names, without regard to case: installers register
// versioned names, so "ShockwaveFlash.ShockwaveFlash.10" is the Flash control too.
MediaControl ControlOfClass(const std::string& class_name);

// An address of a scheme other than "file" (http:, mailto: ...): no file of this computer.
bool HasNonFileScheme(const std::string& address);

// The properties read from the control, as the control gives them (in the system code
// page). Flash: Movie, Base, EmbedMovie. Media Player: URL.
struct ControlProperties {
  std::string movie;
  std::string base;
  bool embed_movie = false;
  std::string url;
  std::string flash_vars;  // read by the players only when the movie's address has no "?"
};

// What a file is to the object.
enum class NeedRole {
  kMovie,        // the movie the Flash control plays: a player or the user's own movie
  kMedia,        // the file a player plays ("file" of the SWF, FLV and MP3 players)
  kText,         // a scrolling text's text file ("file" of the scrolling text)
  kAlbumFolder,  // an album's folder ("folder")
  kPictureList,  // the album folder's "images.xml"
  kPicture,      // a picture that the picture list names
  kMusic,        // an album's music ("music", inside the album folder)
  kPage,         // a web page's forwarding page, or the file of its "file://" address
  kMediaFile,    // the file the Media Player control plays ("URL")
};

enum class NeedState {
  kFound,           // in the presentation's folder (or below it)
  kMissing,         // belongs in the presentation's folder, and is not there
  kOutsideFound,    // named outside the presentation's folder, and there
  kOutsideMissing,  // named outside the presentation's folder, and not there
  kUnreadable,      // there, but cannot be read or is not what it should be: see reason
  kRefused,         // the name is damaged or would lead elsewhere: not looked up, see reason
};

enum class NeedReason {
  kNone,
  // kUnreadable
  kCannotOpen,           // the system refused to open it (detail: its reason)
  kFolderNotFile,        // a folder where a file belongs
  kFileNotFolder,        // a file where the album's folder belongs
  kPictureListBroken,    // images.xml is not a list the album can read
  kPictureListTooLarge,  // images.xml is larger than any album writes
  // kRefused
  kParentFolder,       // the name climbs out of its folder with ".."
  kAbsolutePath,       // an absolute path where the player takes a name relative to its folder
  kNotFullyQualified,  // "C:movie.swf", "\movie.swf": depends on a current drive or folder
  kDeviceName,         // a device such as CON, NUL or COM1, which is no file
  kBadCharacter,       // a character no file name holds (":" of a stream, "*", "|" ...)
  kTooLong,            // longer than a path may be
  kUnspellable,        // the system code page cannot spell the name
};

// Where the object writes a file's name: what a collector rewrites for a file it moves.
enum class NamePlace {
  kMovieAddress,  // Movie, the address before "?"
  kMovieQuery,    // Movie, the value of the query variable `variable`
  kFlashVars,     // FlashVars, the value of its variable `variable` (the address has no "?")
  kUrl,           // URL of the Media Player control
  kPictureList,   // a name in the album's images.xml: it follows its album folder
  kAlbumFolder,   // made from the album folder ("images.xml", or "music" inside it):
                  // it follows the folder; `variable` names the query variable if any
};

struct NeededFile {
  NeedRole role;
  NeedState state = NeedState::kMissing;
  NeedReason reason = NeedReason::kNone;
  std::string detail;  // kCannotOpen: the system's reason

  // The name as the object writes it, decoded as its player decodes it: "Video003.flv",
  // "images001", "Pic1.jpg", "file:///C:/Pages/a.htm", "C:\Talks\movie.swf".
  std::string written;
  // `written` is in UTF-8, not the code page: a picture list's name the code page cannot
  // spell (refused), kept as the list writes it so that it can be shown.
  bool written_in_utf8 = false;
  NamePlace place;
  std::string variable;  // kMovieQuery (and kAlbumFolder's "music"): the query variable

  // Relative to the presentation folder when inside it (system separators), else the
  // absolute path; empty when refused.
  std::string path;
  // The absolute path that was looked at; empty when refused.
  std::string full_path;
  // True when the name is resolved against the control's Base, so that a collector
  // that sets Base to "." keeps it working by keeping `from_base` beside the copy.
  bool under_base = false;
  std::string from_base;  // under_base: the path relative to the Base folder
};

struct ObjectNeeds {
  MediaControl control = MediaControl::kOther;
  // The player template the Flash movie is ("FLVPlayer.swf"), empty for any other movie.
  std::string player;
  // The folder relative names are looked up in: Base resolved against the presentation
  // folder (the presentation folder itself for "", "." and the Media Player control),
  // ending with a separator; empty when Base is refused or a web address.
  std::string base_folder;
  bool base_outside = false;      // base_folder is not the presentation folder or below it
  std::vector<NeededFile> files;  // in the order the player needs them
  // Addresses the object names that are no files (http:, https:, mailto: ...): not
  // checked, listed so that nothing the object names goes unmentioned.
  std::vector<std::string> web_addresses;

  // True when every file is found (inside or outside the folder).
  bool AllFound() const;
};

struct NeedsContext {
  FileSystem& files;
  CodePageConverter& converter;
  std::string presentation_folder;  // absolute, with or without a trailing separator
  unsigned code_page;               // of the properties and the paths
};

// What the control of `control` with `properties` needs, with the state of each file.
ObjectNeeds FindObjectNeeds(MediaControl control, const ControlProperties& properties,
                            NeedsContext& context);

// Names for the tool and for logs: "found", "outside-missing", "parent-folder" ...
const char* NeedRoleName(NeedRole role);
const char* NeedStateName(NeedState state);
const char* NeedReasonName(NeedReason reason);
const char* NamePlaceName(NamePlace place);
const char* MediaControlName(MediaControl control);
