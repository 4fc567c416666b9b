#pragma once

#include "common/insert_request.h"
#include "dialog/preparation/page_values.h"
#include "dialog/preparation/preparation.h"

// The work of the OK button, apart from any window. `Confirmed` is set first, whatever
// follows. The active page's files are then written into the presentation folder;
// only once all of them are written do `Kind` and the kind's fields reach the request.
// On a refusal or a failure the request keeps everything but `Confirmed` (so `Kind`
// stays as the window's reset left it), and files written before the stop stay in the
// folder. On kPrepared the window closes.
OkResult PressOk(const ActivePage& page, Preparation& prep, TInsertRequest& request);
