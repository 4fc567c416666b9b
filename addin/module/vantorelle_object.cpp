/*
 * Implements the coclass Vantorelle as a member-less IDispatch that can be aggregated. Create
 * builds the object and hands out the requested interface. OwnUnknown keeps the only reference
 * count, and deleting the object on its last Release runs the destructor, which frees the module
 * lock taken in the constructor. Every public IUnknown call goes through controlling_, which is
 * either the outer object or OwnUnknown.
 */
#include "addin/module/vantorelle_object.h"

#include <new>

#include "addin/module/module_lock.h"
#include "addin/module/this_build.h"

HRESULT VantorelleObject::Create(IUnknown* outer, REFIID riid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // An outer object must take the inner IUnknown, because any other interface would delegate back
  // to the outer object.
  if (outer && !IsEqualIID(riid, IID_IUnknown)) return CLASS_E_NOAGGREGATION;
  auto* object = new (std::nothrow) VantorelleObject(outer);
  if (!object) return E_OUTOFMEMORY;
  // The request holds the object alive; when it fails, the object goes with it.
  IUnknown* own = &object->own_unknown_;
  own->AddRef();
  const HRESULT hr = own->QueryInterface(riid, out);
  // If QueryInterface failed, the count drops from 1 to 0 here and the object is deleted. On
  // success it goes 1, 2, 1.
  own->Release();
  return hr;
}

VantorelleObject::VantorelleObject(IUnknown* outer)
    : controlling_(outer ? outer : &own_unknown_) {
  LockModule();
}

VantorelleObject::~VantorelleObject() { UnlockModule(); }

STDMETHODIMP VantorelleObject::OwnUnknown::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (IsEqualIID(riid, IID_IUnknown)) {
    *out = static_cast<IUnknown*>(this);
  } else if (IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, kThisBuild.interface_id)) {
    *out = static_cast<IDispatch*>(&object_);
  } else {
    return E_NOINTERFACE;
  }
  // For IDispatch this AddRef goes through controlling_, which raises the outer object's count
  // when aggregated.
  static_cast<IUnknown*>(*out)->AddRef();
  return S_OK;
}

// Plain counts: the object lives in a single-threaded apartment.
STDMETHODIMP_(ULONG) VantorelleObject::OwnUnknown::AddRef() { return ++object_.references_; }

STDMETHODIMP_(ULONG) VantorelleObject::OwnUnknown::Release() {
  const ULONG left = --object_.references_;
  if (left == 0) delete &object_;
  return left;
}

STDMETHODIMP VantorelleObject::QueryInterface(REFIID riid, void** out) {
  return controlling_->QueryInterface(riid, out);
}

STDMETHODIMP_(ULONG) VantorelleObject::AddRef() { return controlling_->AddRef(); }

STDMETHODIMP_(ULONG) VantorelleObject::Release() { return controlling_->Release(); }

STDMETHODIMP VantorelleObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

STDMETHODIMP VantorelleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  return DISP_E_BADINDEX;
}

STDMETHODIMP VantorelleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
  if (!ids) return E_POINTER;
  // Every requested name is marked unknown.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP VantorelleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                      EXCEPINFO*, UINT*) {
  return DISP_E_MEMBERNOTFOUND;
}
