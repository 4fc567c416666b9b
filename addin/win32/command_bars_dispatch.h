#pragma once

#include <windows.h>
#include <oaidl.h>

#include <memory>

#include "addin/guarded_call.h"
#include "addin/office/command_bars.h"

// The command bars of the Office application behind `application` (its CommandBars),
// by late binding. The calls that Office's own wrappers check are guarded by `checker`,
// which must outlive the objects.
office::HResult DispatchCommandBars(IDispatch* application, GuardedCallChecker& checker,
                                    std::unique_ptr<office::CommandBars>* bars);

// The dispinterface through which a command-bar button reports Click.
extern const IID kDiidCommandBarButtonEvents;

// Sets `button`'s face (_CommandBarButton.Picture, from PowerPoint 2002 on) to
// `picture`, an IPictureDisp.
HRESULT SetButtonPicture(office::CommandBarControl& button, IDispatch* picture);

// Connects `sink` to the Click events of `button` (a control these adapters made) and
// returns the connection's cookie; Unadvise ends it.
HRESULT AdviseButtonEvents(office::CommandBarControl& button, IUnknown* sink, DWORD* cookie);
HRESULT UnadviseButtonEvents(office::CommandBarControl& button, DWORD cookie);
