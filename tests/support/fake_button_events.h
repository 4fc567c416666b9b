/*
 * One object answers both as the connection point container and as the connection point, so
 * FindConnectionPoint for the command-bar button events returns the object itself. Advise then
 * stores the sink in the public field, where a test can read it, and Unadvise clears it again.
 */
#pragma once

#include <windows.h>
#include <ocidl.h>

#include "addin/win32/command_bars_dispatch.h"

// The Click connection of a button: remembers the sink it was given.
class FakeButtonEvents : public IConnectionPointContainer, public IConnectionPoint {
 public:
  IUnknown* sink = nullptr;
  // Counts go up and down but nothing is ever deleted, so the object's lifetime is the test's.
  ULONG refs = 1;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IConnectionPointContainer || iid == IID_IUnknown)
      *out = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IConnectionPoint)
      *out = static_cast<IConnectionPoint*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
    // Any other event interface is refused with E_INVALIDARG and no point is handed out.
    if (iid != kDiidCommandBarButtonEvents) return E_INVALIDARG;
    *point = this;
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* new_sink, DWORD* cookie) override {
    // Only the latest sink is kept; a second Advise replaces the first.
    sink = new_sink;
    *cookie = 7;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override {
    // Only the cookie that Advise handed out is accepted; any other value leaves the sink in
    // place.
    if (cookie != 7) return E_INVALIDARG;
    sink = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }
};
