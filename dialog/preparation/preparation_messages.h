#pragma once

#include <string>

#include "dialog/preparation/preparation.h"

// The messages of OK, each shown through the prompt with the caption [Common]
// "Message" and its text from [Content], placeholders filled in. Each returns the
// refusal that ends the press.

// "String002": the file named on the page does not exist.
OkResult TellFileMissing(Preparation& prep);
// "String003": `path`, a file in the presentation folder, cannot be replaced.
OkResult TellCannotReplace(Preparation& prep, const std::string& path);
// "String004": the file called `name` could not be copied into the presentation folder.
OkResult TellCopyFailed(Preparation& prep, const std::string& name);
// "String004" for a folder that could not be created: its full path, and the presentation
// folder in which it was to be made.
OkResult TellFolderNotCreated(Preparation& prep, const std::string& folder_path);
// "String005": the album file called `name` could not be copied into `to_folder`.
OkResult TellAlbumCopyFailed(Preparation& prep, const std::string& name,
                             const std::string& to_folder);
// "String006": every numbered name from `first_name` to number 999 is taken.
OkResult TellNamesTaken(Preparation& prep, const std::string& first_name);
// "String007": `path` does not fit the field of the insert request it was meant for.
OkResult TellTooLong(Preparation& prep, const std::string& path);
// "String008": the font name `font` does not fit the request's FontName.
OkResult TellFontNameTooLong(Preparation& prep, const std::string& font);
// "String010": the file at `path`, chosen as a Flash movie, is none; the refusal is
// about the file.
OkResult TellNotAMovie(Preparation& prep, const std::string& path);
