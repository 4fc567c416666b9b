#pragma once

#include <string>

#include "dialog/preparation/preparation.h"

// Bringing the user's file (movie, video, music, media) into the presentation folder,
// or the album's music into its album folder. Planned first, so that the request's
// values can be checked before anything is written, then carried out.
struct MediaCopy {
  std::string source;      // as typed or picked on the page
  std::string target;      // the folder + the source's name
  bool in_place = false;   // the source already lies in the folder
  std::string media_path;  // what the request receives
};

// Refuses with "String002" when no file (a folder does not count) is at `source`.
// A source in the presentation folder is left where it is and named as typed; a
// source that is the target under another spelling (short name, link, other drive
// mapping) is left too, and named by its path in the presentation folder.
OkResult PlanMediaCopy(Preparation& prep, const std::string& source, MediaCopy* plan);

// As PlanMediaCopy, into `folder` (ending with a separator), without a message: false
// when no file is at `source`.
bool PlanCopyInto(Preparation& prep, const std::string& source, const std::string& folder,
                  MediaCopy* plan);

// Copies the source over the target unless it is in place. A read-only target is
// made writable first; one that still cannot be replaced is refused with "String003",
// a failed copy with "String004". The old target stays whole until the new copy is
// complete.
OkResult BringIntoFolder(Preparation& prep, const MediaCopy& plan);

// As BringIntoFolder for the album's music, whose failed copy is told by "String005"
// with the presentation folder.
OkResult BringMusicIntoAlbum(Preparation& prep, const MediaCopy& plan);
