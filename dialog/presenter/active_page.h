#pragma once

#include "dialog/preparation/page_values.h"
#include "dialog/presenter/main_window_data.h"

// What OK reads: the values of the active page only.
ActivePage ReadActivePage(const MainWindowData& data);
