/*
 * Makes late-bound automation calls by member name. Each public call goes through Invoke, which
 * clears `error`, and then InvokeByName, which looks up the DISPID, reverses the arguments into
 * DISPPARAMS, marks property puts and unpacks DISP_E_EXCEPTION through TakeException. Invoke then
 * stores the final HRESULT in `error->code`. DispatchGetObject builds on DispatchGet and also
 * checks that the value holds an object.
 */
#include "platform/win32/com/dispatch.h"

#include "platform/win32/com/bstr.h"
#include "platform/win32/com/result_macros.h"

namespace {

// A null object returns E_POINTER before any call. The ANSI name is widened through Bstr and
// looked up as a single name.
HRESULT IdOf(IDispatch* object, const char* name, DISPID* id) {
  if (!object) return E_POINTER;
  Bstr wide(name);
  LPOLESTR names[] = {wide.get()};
  return object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id);
}

// The text and code of an automation exception, which Invoke reports as
// DISP_E_EXCEPTION with the real code inside.
HRESULT TakeException(EXCEPINFO* info, DispatchError* error) {
  // The deferred fill-in has to run before `scode` or the description is read, since it is what
  // fills them. The three BSTRs belong to the caller and are freed here whether or not `error` was
  // given.
  if (info->pfnDeferredFillIn) info->pfnDeferredFillIn(info);
  // When only `wCode` is set, `scode` is 0. Falling back to DISP_E_EXCEPTION keeps that failure
  // from reading as success.
  HRESULT code = info->scode != 0 ? info->scode : DISP_E_EXCEPTION;
  if (error) error->description = Bstr::ToAnsi(info->bstrDescription);
  SysFreeString(info->bstrSource);
  SysFreeString(info->bstrDescription);
  SysFreeString(info->bstrHelpFile);
  return code;
}

HRESULT InvokeByName(IDispatch* object, const char* name, WORD flags,
                     const std::vector<Variant>& args, Variant* result, DispatchError* error) {
  DISPID id = DISPID_UNKNOWN;
  RETURN_IF_FAILED(IdOf(object, name, &id));
  // Invoke takes the arguments last to first.
  std::vector<VARIANTARG> reversed;
  // For example, args (a, b, c) become rgvarg {c, b, a}. These are plain struct copies that own
  // nothing; the Variants in `args` keep ownership for the whole Invoke.
  for (auto it = args.rbegin(); it != args.rend(); ++it) reversed.push_back(it->get());
  DISPID put_id = DISPID_PROPERTYPUT;
  DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  // Automation requires a property put to name its one argument DISPID_PROPERTYPUT.
  if (flags & DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &put_id;
    params.cNamedArgs = 1;
  }
  EXCEPINFO exception = {};
  UINT bad_argument = 0;
  // `put()` clears any old value in `result` before Invoke writes into it.
  const HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    result ? result->put() : nullptr, &exception, &bad_argument);
  return hr == DISP_E_EXCEPTION ? TakeException(&exception, error) : hr;
}

HRESULT Invoke(IDispatch* object, const char* name, WORD flags, std::vector<Variant> args,
               Variant* result, DispatchError* error) {
  // The error is reset so that no description from an earlier call is left behind. `code` is
  // written even when the call succeeds.
  if (error) *error = DispatchError{};
  const HRESULT hr = InvokeByName(object, name, flags, args, result, error);
  if (error) error->code = hr;
  return hr;
}

}  // namespace

HRESULT DispatchGet(IDispatch* object, const char* name, Variant* result,
                    const std::vector<Variant>& args, DispatchError* error) {
  // Both flags are passed, so a property and a method that takes no arguments are read the same
  // way.
  return Invoke(object, name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args, result, error);
}

HRESULT DispatchPut(IDispatch* object, const char* name, const Variant& value,
                    DispatchError* error) {
  return Invoke(object, name, DISPATCH_PROPERTYPUT, {value}, nullptr, error);
}

HRESULT DispatchCall(IDispatch* object, const char* name, const std::vector<Variant>& args,
                     Variant* result, DispatchError* error) {
  Variant ignored;
  // Invoke always gets somewhere to put a result; a returned value the caller did not ask for is
  // released when `ignored` goes out of scope.
  return Invoke(object, name, DISPATCH_METHOD, args, result ? result : &ignored, error);
}

HRESULT DispatchGetObject(IDispatch* object, const char* name, ComPtr<IDispatch>* result,
                          const std::vector<Variant>& args, DispatchError* error) {
  // Reset first, so on every failure path the caller is left holding no object.
  result->reset();
  Variant value;
  RETURN_IF_FAILED(DispatchGet(object, name, &value, args, error));
  // A value that is not VT_DISPATCH, or is a null object, gives DISP_E_TYPEMISMATCH.
  return value.ToDispatch(result) ? S_OK : DISP_E_TYPEMISMATCH;
}
