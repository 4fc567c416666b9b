#pragma once

#include <windows.h>
#include <oaidl.h>

#include "addin/command_ui.h"
#include "addin/office/command_bars.h"

class ClickTarget {
 public:
  virtual ~ClickTarget() = default;
  virtual void OnClick(AddinCommand command) = 0;
};

// A listener to one control's _CommandBarButtonEvents. Its calling description is fixed
// here, not read from a type library: Click (dispatch id 1) with the control and
// CancelDefault, which is left as it came. It lives inside the add-in object and does
// not count references: the object ends every connection before it goes.
class ClickSink final : public IDispatch {
 public:
  static constexpr DWORD kNotConnected = 0xFEFEFEFE;
  static constexpr DISPID kClick = 1;

  ClickSink(ClickTarget& target, AddinCommand command) : target_(target), command_(command) {}
  ~ClickSink() { Disconnect(); }
  ClickSink(const ClickSink&) = delete;
  ClickSink& operator=(const ClickSink&) = delete;

  // Listens to `control` (which must outlive the connection); the outcome is not looked
  // at, as nothing could be done about it.
  void Connect(office::CommandBarControl& control);
  void Disconnect();
  bool connected() const { return cookie_ != kNotConnected; }

  STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                      UINT*) override;

 private:
  ClickTarget& target_;
  const AddinCommand command_;
  office::CommandBarControl* control_ = nullptr;
  DWORD cookie_ = kNotConnected;
};
