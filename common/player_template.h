#pragma once

#include <string>

#include "common/insert_request.h"

// The name of a kind's player template, as the file written for it is spelled. A kind
// of numbered templates takes the style: its stem, then the style in two digits or more
// (MP3Player05, MP3Player10, Clock12); the others ignore it.
std::string PlayerTemplate(InsertKind kind, int style = 0);

// The kind whose player template a movie file is ("FLVPlayer.swf", "mp3player03.swf"),
// compared without regard to case; None for any other name.
InsertKind KindOfPlayerFile(const std::string& file_name);
