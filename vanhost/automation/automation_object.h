#pragma once

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/variant.h"

// An automation object built from a table of members, reached by name through
// GetIDsOfNames + Invoke as Office's objects are. The PowerPoint stand-in is made of
// them, and the tests build their own stand-ins of PowerPoint and the controls from it.
class AutomationObject : public IDispatch {
 public:
  // Arguments in their natural order (the first one first). The result, for a getter or
  // a method, goes to *result.
  using Member = std::function<HRESULT(const std::vector<Variant>& args, Variant* result)>;
  // Answers a QueryInterface with a new reference in *out.
  using Query = std::function<HRESULT(void** out)>;

  // New objects start with one reference, owned by the caller: made by MakeCom.
  AutomationObject() = default;

  // A property's getter and setter, or a method; names are matched without regard to
  // case, as automation does.
  AutomationObject& OnGet(const std::string& name, Member member);
  AutomationObject& OnPut(const std::string& name, std::function<HRESULT(const Variant&)> member);
  AutomationObject& OnCall(const std::string& name, Member member);

  // Answers QueryInterface for `iid` too (a control's own dual interface).
  AutomationObject& AcceptInterface(const IID& iid) {
    accepted_.push_back(iid);
    return *this;
  }

  // Answers QueryInterface for `iid` with another object (one that this object holds a
  // reference to), as a COM object may hand out a separate part of itself.
  AutomationObject& Expose(const IID& iid, IUnknown* part) {
    parts_.push_back({iid, ComPtr<IUnknown>(part)});
    return *this;
  }

  // Answers QueryInterface for `iid` with whatever `query` makes at the time, or with
  // its failure: a control asked for the interface of the class it may not be.
  AutomationObject& OnQuery(const IID& iid, Query query) {
    queries_.push_back({iid, std::move(query)});
    return *this;
  }

  // "Get Name", "Put Name", "Call Name", in the order they came.
  const std::vector<std::string>& calls() const { return calls_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO*, UINT*) override;

 protected:
  virtual ~AutomationObject() = default;

 private:
  struct Entry {
    std::string name;
    Member get;
    std::function<HRESULT(const Variant&)> put;
    Member call;
  };
  Entry& EntryFor(const std::string& name);

  ULONG refs_ = 1;
  std::vector<Entry> entries_;  // DISPID = index + 1
  std::vector<std::string> calls_;
  std::vector<IID> accepted_;
  std::vector<std::pair<IID, ComPtr<IUnknown>>> parts_;
  std::vector<std::pair<IID, Query>> queries_;
};
