/*
 * Implements the IRibbonControl object that ribbon callbacks receive: a reference-counted COM
 * object holding a control's id, its tag and its context window. Callers reach the properties
 * either through the interface's getters or late-bound through IDispatch. GetIDsOfNames maps Id,
 * Context and Tag, in any case, to fixed DISPIDs, and Invoke sends property gets on to the same
 * getters. MakeRibbonControl creates the object with its single starting reference.
 */
#include "vanhost/ribbon_control.h"

#include <cwctype>

#include "platform/win32/wide_text.h"

namespace {

// Fixed DISPIDs for the three properties. No type information is offered, so GetIDsOfNames and
// Invoke are the only late-bound path.
enum Member : DISPID { kId = 1, kContext = 2, kTag = 3 };

struct MemberName {
  const wchar_t* name;
  DISPID id;
};
constexpr MemberName kMembers[] = {{L"Id", kId}, {L"Context", kContext}, {L"Tag", kTag}};

// Compares two null-terminated wide strings without regard to case. They are equal only when both
// end together, so "Id" does not match "Ids".
bool SameName(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b)
    if (std::towlower(*a) != std::towlower(*b)) return false;
  return *a == *b;
}

// Converts UTF-8 text into a newly allocated BSTR that the caller frees. A failed allocation
// reports E_OUTOFMEMORY.
HRESULT Text(const std::string& utf8, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocString(WideFromBytes(utf8, CP_UTF8).c_str());
  return *out ? S_OK : E_OUTOFMEMORY;
}

class RibbonControl final : public IRibbonControl {
 public:
  RibbonControl(std::string id, std::string tag, IDispatch* context)
      : id_(std::move(id)), tag_(std::move(tag)), context_(context) {}

  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) &&
        !IsEqualIID(riid, IID_IRibbonControl))
      return E_NOINTERFACE;
    *out = static_cast<IRibbonControl*>(this);
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (!names || !ids) return E_POINTER;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < count; ++i) {
      ids[i] = DISPID_UNKNOWN;
      for (const MemberName& member : kMembers)
        if (i == 0 && SameName(names[i], member.name)) ids[i] = member.id;
      if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO*, UINT*) override {
    // Only property gets with no arguments are served; a method call or a put gets
    // DISP_E_MEMBERNOTFOUND.
    if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    if (params && params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
    if (!result) return E_POINTER;
    VariantInit(result);
    if (id == kContext) {
      result->vt = VT_DISPATCH;
      // The getter adds a reference, which the caller drops when it clears the VARIANT. A null
      // context gives VT_DISPATCH with a null pointer.
      return get_Context(&result->pdispVal);
    }
    if (id != kId && id != kTag) return DISP_E_MEMBERNOTFOUND;
    result->vt = VT_BSTR;
    return id == kId ? get_Id(&result->bstrVal) : get_Tag(&result->bstrVal);
  }

  STDMETHODIMP get_Id(BSTR* id) override { return Text(id_, id); }
  STDMETHODIMP get_Tag(BSTR* tag) override { return Text(tag_, tag); }
  STDMETHODIMP get_Context(IDispatch** context) override {
    if (!context) return E_POINTER;
    *context = context_.get();
    if (*context) (*context)->AddRef();
    return S_OK;
  }

 private:
  // Private, so the object is freed only by the Release that drops the last reference.
  ~RibbonControl() = default;

  // Starts at one, counting the creator's reference.
  ULONG references_ = 1;
  std::string id_;
  std::string tag_;
  ComPtr<IDispatch> context_;
};

}  // namespace

ComPtr<IRibbonControl> MakeRibbonControl(const std::string& id, const std::string& tag,
                                         IDispatch* context) {
  ComPtr<IRibbonControl> control;
  control.attach(new RibbonControl(id, tag, context));
  return control;
}
