/*
 * Keeps one class factory for the module, created on first request and cached in a global guarded
 * by an SRW lock. GetAddinClassObject hands out interfaces from it, and ReleaseAddinClassObject
 * drops the cache's reference at unload. CreateInstance builds the add-in object from this build
 * and the system ports. LockServer moves the module lock count that DllCanUnloadNow reads.
 */
#include "addin/module/class_factory.h"

#include <new>

#include "addin/module/addin_ports.h"
#include "addin/module/module_lock.h"
#include "addin/module/this_build.h"
#include "addin/module/vantorelle_impl.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/result_macros.h"

namespace {

// The factory's own references do not keep the module loaded; LockServer does.
class ClassFactory final : public IClassFactory {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory))
      return E_NOINTERFACE;
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  // The count starts at zero; the first reference comes from QueryTo in CachedFactory.
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = InterlockedDecrement(&references_);
    // The cache holds one reference, so deletion happens only after ReleaseAddinClassObject and
    // after every caller has released.
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    return TVantorelleImpl::Create(kThisBuild, SystemAddinPorts(), outer, riid, out);
  }
  STDMETHODIMP LockServer(BOOL lock) override {
    if (lock) {
      LockModule();
    } else {
      UnlockModule();
    }
    return S_OK;
  }

 private:
  volatile LONG references_ = 0;
};

SRWLOCK factory_lock = SRWLOCK_INIT;
IUnknown* cached_factory = nullptr;

// The cached factory with a reference for the caller, made under the lock so that
// concurrent first requests make one.
HRESULT CachedFactory(ComPtr<IUnknown>* factory) {
  AcquireSRWLockExclusive(&factory_lock);
  if (!cached_factory) {
    ComPtr<IUnknown> made;
    // With nothrow new, a failed allocation leaves `made` empty; the cache then stays null and a
    // later request tries again.
    if (auto* factory = new (std::nothrow) ClassFactory) QueryTo(factory, &made);
    // Moves the factory's one reference into the cache.
    cached_factory = made.detach();
  }
  *factory = ComPtr<IUnknown>(cached_factory);
  ReleaseSRWLockExclusive(&factory_lock);
  // Null only when the factory could not be made.
  return *factory ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT GetAddinClassObject(REFCLSID class_id, REFIID riid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(class_id, kThisBuild.class_id)) return CLASS_E_CLASSNOTAVAILABLE;
  ComPtr<IUnknown> factory;
  RETURN_IF_FAILED(CachedFactory(&factory));
  // The caller's reference comes from this QueryInterface, which also rejects interfaces other
  // than IUnknown and IClassFactory.
  return factory->QueryInterface(riid, out);
}

void ReleaseAddinClassObject() {
  AcquireSRWLockExclusive(&factory_lock);
  // The pointer is taken and cleared under the lock, but Release runs after the lock is dropped,
  // so a deleting Release never runs while the lock is held.
  IUnknown* factory = cached_factory;
  cached_factory = nullptr;
  ReleaseSRWLockExclusive(&factory_lock);
  if (factory) factory->Release();
}
