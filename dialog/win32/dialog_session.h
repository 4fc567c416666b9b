#pragma once

#include "common/insert_request.h"

// One opening of the dialog: the main window made, shown and run by its own message
// loop until it closes. Errors are shown, never thrown; the request says what the user
// confirmed.
void RunDialog(const char* folder, TInsertRequest& request);
