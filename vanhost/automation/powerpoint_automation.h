#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

#include "addin/office/office_model.h"
#include "platform/win32/com/com_ptr.h"

class CommandBarsAutomation;

// PowerPoint's application object as an automation object over an Office model (the
// in-memory one of memory_office): ActivePresentation (Path, Save), ActiveWindow and the
// walk to the current slide's Shapes, AddOLEObject and the shape's OLEFormat, Width and
// Height, the control inside it asked for the Shockwave Flash or Windows Media Player
// interface, CommandBars, and Version ("11.0" for PowerPoint 2003). It answers
// QueryInterface for PowerPoint's _Application.
//
// `office` and `bars` must outlive every object handed out.
ComPtr<IDispatch> PowerPointApplication(office::Application& office, CommandBarsAutomation& bars,
                                        const std::string& version = "11.0");

// PowerPoint's _Application, {91493442-5A91-11CF-8700-00AA0060263B}.
extern const IID kPowerPointApplicationInterface;
