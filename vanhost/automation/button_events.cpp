/*
 * Serves as both the connection point container and its single connection point for
 * _CommandBarButtonEvents. Advise stores each sink's IDispatch under an increasing cookie in an
 * ordered map, and Unadvise erases it. FireClick invokes Click on every sink in cookie order,
 * which is the order they advised. Enumeration of points and connections is not provided.
 */
#include "vanhost/automation/button_events.h"

#include <vector>

const IID kButtonEventsInterface = {0x000C0351, 0x0000, 0x0000,
                                    {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {
constexpr DISPID kClick = 1;
}

void ButtonEvents::FireClick(IDispatch* control, VARIANT_BOOL* cancel_default) {
  AddRef();  // a sink may let go of the last reference while it runs
  // The cookies are snapshotted first because a sink may Unadvise during its Invoke and erase from
  // sinks_. Each one is looked up again before use.
  std::vector<DWORD> cookies;
  for (const auto& sink : sinks_) cookies.push_back(sink.first);
  for (DWORD cookie : cookies) {
    auto sink = sinks_.find(cookie);
    if (sink == sinks_.end()) continue;
    // This local reference keeps the sink alive through its call even if its entry is erased
    // meanwhile.
    ComPtr<IDispatch> target = sink->second;
    VARIANT args[2];  // in reverse order: CancelDefault, then Ctrl
    VariantInit(&args[0]);
    // CancelDefault is passed by reference, so a sink's write lands in *cancel_default and the
    // next sink sees it.
    args[0].vt = VT_BYREF | VT_BOOL;
    args[0].pboolVal = cancel_default;
    VariantInit(&args[1]);
    args[1].vt = VT_DISPATCH;
    args[1].pdispVal = control;
    DISPPARAMS params = {args, nullptr, 2, 0};
    // The result of Invoke is ignored, so one failing sink does not stop the rest.
    target->Invoke(kClick, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                   nullptr, nullptr);
  }
  Release();
}

HRESULT ButtonEvents::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IConnectionPointContainer) {
    *out = static_cast<IConnectionPointContainer*>(this);
  } else if (iid == IID_IConnectionPoint) {
    *out = static_cast<IConnectionPoint*>(this);
  } else {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG ButtonEvents::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT ButtonEvents::EnumConnectionPoints(IEnumConnectionPoints** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

HRESULT ButtonEvents::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  // Only the button events' IID is offered; any other gets no connection.
  if (iid != kButtonEventsInterface) return CONNECT_E_NOCONNECTION;
  *point = this;
  AddRef();
  return S_OK;
}

HRESULT ButtonEvents::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = kButtonEventsInterface;
  return S_OK;
}

HRESULT ButtonEvents::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  *out = this;
  AddRef();
  return S_OK;
}

// A sink must answer for the events' interface or for IDispatch, through which they
// come.
HRESULT ButtonEvents::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  ComPtr<IDispatch> events;
  // The events interface is preferred, with plain IDispatch as the fallback. Either way it is held
  // as IDispatch, since events arrive through Invoke.
  if (FAILED(QueryTo(sink, kButtonEventsInterface, &events)) && FAILED(QueryTo(sink, &events)))
    return CONNECT_E_CANNOTCONNECT;
  *cookie = ++last_cookie_;
  sinks_[*cookie] = events;
  return S_OK;
}

HRESULT ButtonEvents::Unadvise(DWORD cookie) {
  // erase returns how many entries went, so an unknown or already removed cookie fails.
  return sinks_.erase(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT ButtonEvents::EnumConnections(IEnumConnections** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}
