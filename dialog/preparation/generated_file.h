#pragma once

#include <string>

#include "dialog/preparation/preparation.h"

// The files that OK makes itself rather than copies: the scrolling text, the album's
// picture list, the forwarding web page.

// A file that the templates read as UTF-8: the byte order mark EF BB BF, then
// `ansi_text` converted from the presentation's code page.
std::string Utf8WithBom(Preparation& prep, const std::string& ansi_text);

// Writes `bytes` as the whole file at `path`, replacing one already there. A failure
// is not the user's to correct, so it is not a message but the error the dialog shows
// in its error box.
OkResult WriteGeneratedFile(Preparation& prep, const std::string& path, const std::string& bytes);
