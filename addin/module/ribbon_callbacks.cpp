/*
 * Answers Office's ribbon callbacks through IDispatch. RibbonCallbackIds maps a callback name to a
 * DISPID: the image callback gets a fixed id, and each button's onAction gets an id from its row.
 * InvokeRibbonCallback maps the id back to a callback and checks the call's shape. It then runs
 * the button's command or builds the image, and turns any C++ exception into DISP_E_EXCEPTION with
 * filled exception information.
 */
#include "addin/module/ribbon_callbacks.h"

#include <cctype>
#include <cwctype>
#include <exception>
#include <string>

namespace {

// Each button's onAction is kFirstActionId plus its row; the image callback has its own.
constexpr DISPID kFirstActionId = 0x100;
// Lies below kFirstActionId, so it never collides with a button's id; row 3, for example, gets
// 0x103.
constexpr DISPID kImageId = 0x80;

struct Callback {
  const RibbonButton* button;  // null for the image callback
};

bool SameName(const wchar_t* asked, const char* name) {
  // Compares one character at a time without regard to case; both names must end together to
  // match.
  for (; *asked && *name; ++asked, ++name)
    if (std::towlower(*asked) != static_cast<wchar_t>(std::tolower(*name))) return false;
  return *asked == 0 && *name == 0;
}

DISPID IdOfName(const wchar_t* name) {
  if (!name) return DISPID_UNKNOWN;
  if (SameName(name, kRibbonImageCallback)) return kImageId;
  for (std::size_t row = 0; row < kRibbonButtonCount; ++row)
    if (SameName(name, kRibbonButtons[row].on_action))
      return kFirstActionId + static_cast<DISPID>(row);
  return DISPID_UNKNOWN;
}

bool FindCallback(DISPID id, Callback* callback) {
  if (id == kImageId) return *callback = {nullptr}, true;
  const DISPID row = id - kFirstActionId;
  // An id below kFirstActionId, such as 0xFF, gives a negative row and is rejected, as is any row
  // past the table.
  if (row < 0 || row >= static_cast<DISPID>(kRibbonButtonCount)) return false;
  *callback = {&kRibbonButtons[row]};
  return true;
}

bool IsControl(const VARIANT& argument) {
  if (argument.vt == VT_DISPATCH) return true;
  // A by-reference control is accepted only when the reference pointer is not null.
  return argument.vt == (VT_DISPATCH | VT_BYREF) && argument.ppdispVal != nullptr;
}

HRESULT CheckArguments(WORD flags, const DISPPARAMS* params, UINT* argument_error) {
  // Property gets and puts are not callbacks.
  if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
  if (!params) return DISP_E_BADPARAMCOUNT;
  if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  if (params->cArgs != 1 || !params->rgvarg) return DISP_E_BADPARAMCOUNT;
  if (IsControl(params->rgvarg[0])) return S_OK;
  // Index 0 names the only argument.
  if (argument_error) *argument_error = 0;
  return DISP_E_TYPEMISMATCH;
}

HRESULT Run(RibbonTarget& target, const Callback& callback, VARIANT* result) {
  if (callback.button) {
    target.RunRibbonCommand(callback.button->command);
    return S_OK;
  }
  IDispatch* picture = nullptr;
  const HRESULT hr = target.MakeRibbonImage(&picture);
  if (FAILED(hr)) return hr;
  // When the caller wants no result, the picture's reference is released here.
  if (!result) {
    if (picture) picture->Release();
    return S_OK;
  }
  result->vt = VT_DISPATCH;
  // The reference from MakeRibbonImage passes to the caller through `result`.
  result->pdispVal = picture;
  return S_OK;
}

HRESULT Raised(EXCEPINFO* exception, const char* what) {
  if (exception) {
    *exception = EXCEPINFO();
    exception->bstrSource = SysAllocString(L"Vantorelle");
    // Widens each byte to one wide character, so only ASCII text keeps its meaning.
    const std::wstring description(what, what + std::char_traits<char>::length(what));
    exception->bstrDescription = SysAllocString(description.c_str());
    exception->scode = E_UNEXPECTED;
  }
  return DISP_E_EXCEPTION;
}

}  // namespace

HRESULT RibbonCallbackIds(LPOLESTR* names, UINT count, DISPID* ids) {
  if (!ids || (count > 0 && !names)) return E_POINTER;
  if (count == 0) return S_OK;
  // The callbacks take no named arguments: any name after the member's is unknown.
  ids[0] = IdOfName(names[0]);
  for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  // With two names and a valid first one, ids[0] is still set, but the call returns
  // DISP_E_UNKNOWNNAME.
  return ids[0] != DISPID_UNKNOWN && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT InvokeRibbonCallback(RibbonTarget& target, DISPID id, WORD flags, DISPPARAMS* params,
                             VARIANT* result, EXCEPINFO* exception, UINT* argument_error) {
  Callback callback;
  // An unknown id is rejected before its arguments are looked at.
  if (!FindCallback(id, &callback)) return DISP_E_MEMBERNOTFOUND;
  const HRESULT checked = CheckArguments(flags, params, argument_error);
  if (FAILED(checked)) return checked;
  // Initialized before running, so `result` stays empty when the callback throws.
  if (result) VariantInit(result);
  // Nothing may reach PowerPoint as a crash from inside a callback.
  try {
    return Run(target, callback, result);
  } catch (const std::exception& error) {
    return Raised(exception, error.what());
  } catch (...) {
    return Raised(exception, "unexpected error");
  }
}
