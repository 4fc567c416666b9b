#pragma once

#include <string>

#include "dialog/preparation/preparation.h"

// The files that OK makes itself rather than copies: the scrolling text, the album's
// picture list, the forwarding web page.

// A file that the templates read as UTF-8: the byte order mark EF BB BF, then
// `text` converted from `code_page` (the presentation's when it is 0).
std::string Utf8WithBom(Preparation& prep, const std::string& text, unsigned code_page = 0);

// Writes `bytes` as the whole file at `path`, replacing one already there. A failure
// is not the user's to correct, so it is not a message but the error the dialog shows
// in its error box.
OkResult WriteGeneratedFile(Preparation& prep, const std::string& path, const std::string& bytes);
