// RibbonTest.dll: an add-in with a faulty ribbon, for the stand-in's refusals under Wine.
// It connects and adds nothing to the command bars; its customUI is whatever the file
// named by VANTORELLE_TEST_RIBBON_XML holds (UTF-8); its IDispatch answers one callback,
// "TestAction". Registered for the user as "VantorelleTest.RibbonAddin".
#include <windows.h>
#include <oaidl.h>

#include <fstream>
#include <sstream>
#include <string>

#include "extensibility.h"

namespace {

// The DISPID that GetIDsOfNames gives for "TestAction" and the only one Invoke accepts; any other
// id gets DISP_E_MEMBERNOTFOUND.
constexpr DISPID kAction = 1;

// Reads the named file as raw bytes and widens it from UTF-8. The result is empty when the
// variable is unset (GetEnvironmentVariableW returns 0), when the stream yields no bytes, or when
// MultiByteToWideChar fails and returns 0.
std::wstring CustomUiText() {
  wchar_t path[MAX_PATH] = L"";
  if (!GetEnvironmentVariableW(L"VANTORELLE_TEST_RIBBON_XML", path, MAX_PATH)) return L"";
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  const std::string utf8 = bytes.str();
  // UTF-8 never yields more UTF-16 units than it has bytes, so one unit per byte is always enough.
  // The resize then trims to the count actually written; for example, two-byte "é" leaves one
  // unit.
  std::wstring text(utf8.size(), L'\0');
  text.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                  text.data(), static_cast<int>(text.size())));
  return text;
}

class TestAddin final : public _IDTExtensibility2, public IRibbonExtensibility {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // IUnknown and IDispatch both resolve through the _IDTExtensibility2 base, so every request
    // for them returns the same pointer. IRibbonExtensibility gets its own base's address.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID__IDTExtensibility2))
      *out = static_cast<_IDTExtensibility2*>(this);
    else if (IsEqualIID(riid, IID_IRibbonExtensibility))
      *out = static_cast<IRibbonExtensibility*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // One object lives as long as the module: the host makes one per process.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  // The count never reaches zero and nothing is deleted; the object is the static below.
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  // No type info is offered, so callers must bind by name through GetIDsOfNames.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    // Only a one-name lookup can succeed, and the match ignores case, so "testaction" also maps to
    // kAction.
    const bool known = count == 1 && lstrcmpiW(names[0], L"TestAction") == 0;
    ids[0] = known ? kAction : DISPID_UNKNOWN;
    return known ? S_OK : DISP_E_UNKNOWNNAME;
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                      UINT*) override {
    // Arguments and result are ignored; the call only reports whether the id is known.
    return id == kAction ? S_OK : DISP_E_MEMBERNOTFOUND;
  }
  STDMETHODIMP OnConnection(IDispatch*, ext_ConnectMode, IDispatch*, SAFEARRAY**) override {
    return S_OK;
  }
  STDMETHODIMP OnDisconnection(ext_DisconnectMode, SAFEARRAY**) override { return S_OK; }
  STDMETHODIMP OnAddInsUpdate(SAFEARRAY**) override { return S_OK; }
  STDMETHODIMP OnStartupComplete(SAFEARRAY**) override { return S_OK; }
  STDMETHODIMP OnBeginShutdown(SAFEARRAY**) override { return S_OK; }
  // The ribbon id is ignored, and the file is read again at each call, so a test can change the
  // XML between loads. The caller frees the BSTR.
  STDMETHODIMP GetCustomUI(BSTR, BSTR* xml) override {
    *xml = SysAllocString(CustomUiText().c_str());
    return S_OK;
  }
};

// The single instance that every CreateInstance hands out.
TestAddin addin;

class Factory final : public IClassFactory {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    *out = IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)
               ? static_cast<IClassFactory*>(this)
               : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    // Aggregation is refused; otherwise the static add-in answers for the requested interface.
    if (outer) return CLASS_E_NOAGGREGATION;
    return static_cast<_IDTExtensibility2*>(&addin)->QueryInterface(riid, out);
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

Factory factory;

}  // namespace

// The CLSID is not checked, so any class id gets the one factory.
extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID, REFIID riid,
                                                                 void** out) {
  return factory.QueryInterface(riid, out);
}
