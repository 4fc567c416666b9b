#pragma once

#include <memory>

#include "dialog/win32/page_view.h"

// The view of `page`, not yet made: the one place that knows which class shows which
// page. A page without its view does not compile.
std::unique_ptr<PageView> MakePageView(Page page, PageHost& host);
