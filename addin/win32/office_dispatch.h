#pragma once

#include <windows.h>
#include <oaidl.h>

#include <memory>

#include "addin/guarded_call.h"
#include "addin/office/office_model.h"

// The add-in's Office model over the real PowerPoint, reached by late binding so that
// one build serves PowerPoint 2000 to 2010. `checker` guards the calls that the add-in
// wants to hear about at once; it must outlive the objects.
std::unique_ptr<office::Application> DispatchApplication(IDispatch* application,
                                                         GuardedCallChecker& checker);

// The interfaces of the two controls, as their makers publish them. Both are dual
// interfaces, so what comes back is driven through IDispatch as well.
extern const IID kIidShockwaveFlash;
extern const IID kIidWmpPlayer4;
