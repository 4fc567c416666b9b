#pragma once

#include <windows.h>

#include <string>

#include "extensibility.h"
#include "platform/win32/com/com_ptr.h"

// The IRibbonControl that Office hands each callback: the control's id and tag as the
// customUI gives them, and the window the ribbon belongs to. Reached through its table
// or by name through IDispatch.
ComPtr<IRibbonControl> MakeRibbonControl(const std::string& id, const std::string& tag,
                                         IDispatch* context);
