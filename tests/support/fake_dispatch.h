#pragma once

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "addin/win32/com/variant.h"

// An automation object for tests, built from a table of members: stands in for
// PowerPoint, its shapes and the ActiveX controls, so the late-bound adapters run for
// real (GetIDsOfNames + Invoke, as the real servers are reached) without Office.
class FakeDispatch : public IDispatch {
 public:
  // Arguments in their natural order (the first one first). The result, for a getter or
  // a method, goes to *result.
  using Member = std::function<HRESULT(const std::vector<Variant>& args, Variant* result)>;

  // New objects start with one reference, owned by the caller.
  FakeDispatch() = default;

  // A property's getter and setter, or a method; names are matched without regard to
  // case, as automation does.
  FakeDispatch& OnGet(const std::string& name, Member member);
  FakeDispatch& OnPut(const std::string& name, std::function<HRESULT(const Variant&)> member);
  FakeDispatch& OnCall(const std::string& name, Member member);

  // Answers QueryInterface for `iid` too (a control's own dual interface).
  FakeDispatch& AcceptInterface(const IID& iid) {
    accepted_.push_back(iid);
    return *this;
  }

  // Answers QueryInterface for `iid` with another object of the test's (one that this
  // object holds a reference to), as a COM object may hand out a separate part of itself.
  FakeDispatch& Expose(const IID& iid, IUnknown* part) {
    part->AddRef();
    parts_.push_back({iid, part});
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

 private:
  virtual ~FakeDispatch() {
    for (auto& part : parts_) part.second->Release();
  }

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
  std::vector<std::pair<IID, IUnknown*>> parts_;
};
