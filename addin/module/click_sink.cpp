/*
 * Connects one button's click events to a ClickTarget. Connect advises the control and keeps its
 * cookie, and Disconnect unadvises with it. Invoke turns each Click into OnClick with the sink's
 * fixed command. The IDispatch side offers no type information and no names.
 */
#include "addin/module/click_sink.h"

#include "addin/win32/command_bars_dispatch.h"

void ClickSink::Connect(office::CommandBarControl& control) {
  // Ends any earlier connection first, so the sink listens to at most one control.
  Disconnect();
  DWORD cookie = 0;
  // On failure the fields stay cleared, so connected() reports false.
  if (SUCCEEDED(AdviseButtonEvents(control, this, &cookie))) {
    control_ = &control;
    cookie_ = cookie;
  }
}

void ClickSink::Disconnect() {
  if (!connected()) return;
  UnadviseButtonEvents(*control_, cookie_);
  control_ = nullptr;
  cookie_ = kNotConnected;
}

STDMETHODIMP ClickSink::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) &&
      !IsEqualIID(riid, kDiidCommandBarButtonEvents))
    return E_NOINTERFACE;
  *out = static_cast<IDispatch*>(this);
  // No AddRef is needed, because reference counting here is fixed at 1.
  return S_OK;
}

STDMETHODIMP ClickSink::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

STDMETHODIMP ClickSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  return DISP_E_BADINDEX;
}

STDMETHODIMP ClickSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
  if (!ids) return E_POINTER;
  // Marks every requested name unknown, since no dispatch names are offered.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

// Events the sink does not know are ignored; Office is told S_OK in every case.
STDMETHODIMP ClickSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                               EXCEPINFO*, UINT*) {
  // Requires exactly two arguments; any other call is ignored.
  if (id == kClick && params && params->cArgs == 2) target_.OnClick(command_);
  return S_OK;
}
