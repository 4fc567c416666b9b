#pragma once

#include "dialog/presenter/main_window_data.h"

// Whether the active page has its required input, which is when OK is enabled: a file
// name, text or address that is not empty once the characters of code 32 or lower are
// trimmed from both ends; at least one album picture; a clock list with clocks. Only
// presence counts here; OK itself tests that files exist.
bool RequiredInputPresent(const MainWindowData& data);
