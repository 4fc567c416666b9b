#pragma once

#include "vanhost/automation/automation_object.h"

// The tests' stand-ins of PowerPoint, its shapes and the ActiveX controls are automation
// objects of the same kind as the PowerPoint stand-in's, so the late-bound adapters run
// for real (GetIDsOfNames + Invoke, as the real servers are reached) without Office.
using FakeDispatch = AutomationObject;
