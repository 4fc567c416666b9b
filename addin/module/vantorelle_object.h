#pragma once

#include <windows.h>
#include <oaidl.h>

// The add-in object, coclass Vantorelle. It may be made as part of an outer object
// (aggregation): then its own IUnknown, handed to the outer object alone, counts its
// life, and every other interface delegates to the outer object's IUnknown. Each
// object holds one lock on the module for as long as it lives.
class VantorelleObject final : public IDispatch {
 public:
  // Makes an object and asks it for `riid`; the object is gone again when that fails.
  // With an outer object only IUnknown may be asked for.
  static HRESULT Create(IUnknown* outer, REFIID riid, void** out);

  // IUnknown, delegating.
  STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;

  // IVantorelle has no members of its own. PowerPoint reaches the object through its
  // interface table, so the dispatch members report that they describe nothing.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                      VARIANT* result, EXCEPINFO* exception, UINT* argument_error) override;

 private:
  // The object's own identity and reference count.
  class OwnUnknown final : public IUnknown {
   public:
    explicit OwnUnknown(VantorelleObject& object) : object_(object) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

   private:
    VantorelleObject& object_;
  };

  explicit VantorelleObject(IUnknown* outer);
  ~VantorelleObject();

  OwnUnknown own_unknown_{*this};
  IUnknown* const controlling_;  // the outer object, or our own IUnknown
  ULONG references_ = 0;
};
