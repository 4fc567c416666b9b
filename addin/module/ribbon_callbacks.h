#pragma once

#include <windows.h>
#include <oaidl.h>

#include "addin/ribbon_ui.h"

// What the ribbon's callbacks reach in the add-in object.
class RibbonTarget {
 public:
  virtual ~RibbonTarget() = default;
  virtual void RunRibbonCommand(RibbonCommand command) = 0;
  // A new IPictureDisp of the buttons' picture, with a reference for the caller.
  virtual HRESULT MakeRibbonImage(IDispatch** picture) = 0;
};

// The ribbon's callbacks as Office calls them, by name through IDispatch: each button's
// onAction (kRibbonButtons) and the image callback, each taking the IRibbonControl as
// its one argument. These are the only names answered, without regard to case.
HRESULT RibbonCallbackIds(LPOLESTR* names, UINT count, DISPID* ids);

// Checks the call against the callback's signature (a method, one VT_DISPATCH argument,
// no named ones) before running it: DISP_E_MEMBERNOTFOUND, DISP_E_NONAMEDARGS,
// DISP_E_BADPARAMCOUNT or DISP_E_TYPEMISMATCH (with `argument_error` 0) otherwise. An
// error inside the callback comes back as DISP_E_EXCEPTION with `exception` filled.
HRESULT InvokeRibbonCallback(RibbonTarget& target, DISPID id, WORD flags, DISPPARAMS* params,
                             VARIANT* result, EXCEPINFO* exception, UINT* argument_error);
