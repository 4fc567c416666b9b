#pragma once

// Whether the Flash movie page's OK asks before the movie goes on the slide: a movie
// that needs a newer Flash Player than the installed control stays blank in the slide
// show.

#include <optional>
#include <string>

#include "common/insert_request.h"
#include "dialog/flash_player_version.h"

class LanguageReader;

// The question in the user's language ("the movie needs Flash Player N, this computer
// has M: insert it anyway?"), or nothing when OK asks none: for the kinds that play
// the project's own players (built for the oldest usable Flash Player, which the Flash
// check already asked for), when no control was found (the check has already told
// the user), and when the control is as new as the movie needs. `swf_version` is the
// version the movie's header declares; `installed` what InstalledFlashPlayerVersion
// found.
std::optional<std::string> NewerMovieQuestion(InsertKind kind, int swf_version,
                                              const std::optional<FlashPlayerVersion>& installed,
                                              const LanguageReader& language);
