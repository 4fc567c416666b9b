#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/variant.h"

// Late-bound automation calls by member name (GetIDsOfNames + Invoke), so one build
// drives every version of an object model. Arguments are given in their natural order.
// A call that raised an automation exception returns the exception's own code;
// `error`, when given, receives its description.
struct DispatchError {
  HRESULT code = S_OK;
  std::string description;
};

HRESULT DispatchGet(IDispatch* object, const char* name, Variant* result,
                    const std::vector<Variant>& args = {}, DispatchError* error = nullptr);
HRESULT DispatchPut(IDispatch* object, const char* name, const Variant& value,
                    DispatchError* error = nullptr);
HRESULT DispatchCall(IDispatch* object, const char* name, const std::vector<Variant>& args,
                     Variant* result = nullptr, DispatchError* error = nullptr);

// The object a property holds, e.g. Application.ActivePresentation.
HRESULT DispatchGetObject(IDispatch* object, const char* name, ComPtr<IDispatch>* result,
                          const std::vector<Variant>& args = {}, DispatchError* error = nullptr);
