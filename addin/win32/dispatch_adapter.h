#pragma once

#include <windows.h>
#include <oaidl.h>

#include <memory>
#include <utility>

#include "addin/guarded_call.h"
#include "addin/office/office_model.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/variant.h"

// The base of every late-bound adapter of the Office model: a counted reference to the
// automation object it stands for, and the checker of the calls the add-in guards,
// which every object it hands out shares.
class DispatchAdapter {
 public:
  DispatchAdapter(const ComPtr<IDispatch>& object, GuardedCallChecker& checker)
      : object_(object), checker_(checker) {}

  IDispatch* object() const { return object_.get(); }
  GuardedCallChecker& checker() const { return checker_; }

 private:
  ComPtr<IDispatch> object_;
  GuardedCallChecker& checker_;
};

// The object a property or method returned, wrapped in `Adapter`. A server may report
// success and return no object: then nothing is handed out, as the model expects.
template <class Adapter, class Interface>
office::HResult Wrap(HRESULT hr, const ComPtr<IDispatch>& object, GuardedCallChecker& checker,
                     std::unique_ptr<Interface>* out) {
  out->reset();
  if (SUCCEEDED(hr) && object) *out = std::make_unique<Adapter>(object, checker);
  return hr;
}

template <class Adapter, class Interface>
office::HResult Wrap(HRESULT hr, const Variant& value, GuardedCallChecker& checker,
                     std::unique_ptr<Interface>* out) {
  ComPtr<IDispatch> object;
  if (SUCCEEDED(hr)) value.ToDispatch(&object);
  return Wrap<Adapter>(hr, object, checker, out);
}
