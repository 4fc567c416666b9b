#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <map>

#include "platform/win32/com/com_ptr.h"

// The Click connection of one command bar control (_CommandBarButtonEvents): any number
// of sinks, each with its own cookie, told of a click in the order they came.
class ButtonEvents final : public IConnectionPointContainer, public IConnectionPoint {
 public:
  ButtonEvents() = default;

  // Click(Ctrl, CancelDefault) to every sink; `control` is the clicked control. A sink
  // that goes away during the click (the add-in disconnected meanwhile) is not called.
  // CancelDefault starts as *cancel_default and is left as the sinks set it.
  void FireClick(IDispatch* control, VARIANT_BOOL* cancel_default);
  bool HasSinks() const { return !sinks_.empty(); }
  void DropSinks() { sinks_.clear(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** out) override;
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** out) override;

 private:
  ~ButtonEvents() = default;

  ULONG refs_ = 1;
  DWORD last_cookie_ = 0;
  std::map<DWORD, ComPtr<IDispatch>> sinks_;
};

// _CommandBarButtonEvents, {000C0351-0000-0000-C000-000000000046}.
extern const IID kButtonEventsInterface;
