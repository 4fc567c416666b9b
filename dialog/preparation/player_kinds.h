#pragma once

#include "common/insert_request.h"
#include "dialog/preparation/page_values.h"
#include "dialog/preparation/preparation.h"

// The kinds that need no generated data file: the user's file (if any) and a player
// template (the media player has none: its control is Windows Media Player's). Each writes its files and then fills in `staged`; on a refusal or a
// failure `staged` may be half filled and must be thrown away.
OkResult Prepare(const FlashMoviePage& page, Preparation& prep, TInsertRequest& staged);
OkResult Prepare(const FlvPlayerPage& page, Preparation& prep, TInsertRequest& staged);
OkResult Prepare(const Mp3PlayerPage& page, Preparation& prep, TInsertRequest& staged);
OkResult Prepare(const ClockPage& page, Preparation& prep, TInsertRequest& staged);
OkResult Prepare(const MediaPlayerPage& page, Preparation& prep, TInsertRequest& staged);
