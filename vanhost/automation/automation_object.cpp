/*
 * Implements IDispatch over a table of named members. OnGet, OnPut and OnCall fill entries that
 * are created on first mention. GetIDsOfNames maps a name to its entry's index plus one, and
 * Invoke uses that DISPID to pick the setter, method or getter, logging each use in calls_.
 * QueryInterface consults per-IID callbacks first, then exposed parts, then the IIDs this object
 * answers for itself.
 */
#include "vanhost/automation/automation_object.h"

#include "common/ascii.h"
#include "platform/win32/wide_text.h"

// This is a linear, case-insensitive search. An unknown name appends an empty entry, and because
// entries are only appended, each name's DISPID stays fixed for the object's life.
AutomationObject::Entry& AutomationObject::EntryFor(const std::string& name) {
  for (Entry& entry : entries_)
    if (EqualsIgnoringAsciiCase(entry.name, name)) return entry;
  entries_.push_back({name, nullptr, nullptr, nullptr});
  return entries_.back();
}

AutomationObject& AutomationObject::OnGet(const std::string& name, Member member) {
  EntryFor(name).get = std::move(member);
  return *this;
}

AutomationObject& AutomationObject::OnPut(const std::string& name,
                                  std::function<HRESULT(const Variant&)> member) {
  EntryFor(name).put = std::move(member);
  return *this;
}

AutomationObject& AutomationObject::OnCall(const std::string& name, Member member) {
  EntryFor(name).call = std::move(member);
  return *this;
}

HRESULT AutomationObject::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  // Query callbacks come before parts and accepted IIDs, so an OnQuery for IID_IDispatch would
  // take over the object's own answer.
  for (auto& query : queries_) {
    if (iid == query.first) {
      *out = nullptr;
      return query.second(out);
    }
  }
  for (auto& part : parts_) {
    if (iid == part.first) {
      part.second->AddRef();
      *out = part.second.get();
      return S_OK;
    }
  }
  // IUnknown and IDispatch resolve to this object unless a query or part claimed them above.
  bool accepted = iid == IID_IUnknown || iid == IID_IDispatch;
  for (const IID& extra : accepted_) accepted = accepted || iid == extra;
  if (!accepted) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  *out = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

ULONG AutomationObject::Release() {
  ULONG left = --refs_;
  // Deletion goes through the protected virtual destructor, so derived objects are destroyed
  // whole.
  if (left == 0) delete this;
  return left;
}

HRESULT AutomationObject::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

HRESULT AutomationObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT AutomationObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  // Only single-name lookups are served; a request that also names arguments is refused.
  if (count != 1) return DISP_E_UNKNOWNNAME;
  // Callers may pass plain strings, not BSTRs: no length prefix to rely on.
  const std::string name = names[0] ? BytesFromWide(names[0], CP_ACP) : std::string();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (EqualsIgnoringAsciiCase(entries_[i].name, name)) {
      // For example, the third name ever registered gets DISPID 3.
      ids[0] = static_cast<DISPID>(i + 1);
      return S_OK;
    }
  }
  ids[0] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT AutomationObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                             VARIANT* result, EXCEPINFO*, UINT*) {
  if (id < 1 || static_cast<std::size_t>(id) > entries_.size()) return DISP_E_MEMBERNOTFOUND;
  Entry& entry = entries_[static_cast<std::size_t>(id - 1)];
  std::vector<Variant> args;
  // rgvarg holds arguments last-first. Walking from cArgs down to 1 restores natural order, so
  // Add(a, b) arrives as {b, a} and becomes args {a, b}.
  for (UINT i = params->cArgs; i > 0; --i) {
    Variant arg;
    VariantCopy(arg.put(), &params->rgvarg[i - 1]);
    args.push_back(arg);
  }
  if (flags & DISPATCH_PROPERTYPUT) {
    // A put needs a registered setter and exactly one argument; anything else reports the member
    // as not found.
    if (!entry.put || args.size() != 1) return DISP_E_MEMBERNOTFOUND;
    calls_.push_back("Put " + entry.name);
    return entry.put(args[0]);
  }
  // A method call uses the call member when one exists, else the getter, so a property read with
  // parentheses still works. A plain get uses only the getter.
  Member& member = (flags & DISPATCH_METHOD) && entry.call ? entry.call : entry.get;
  if (!member) return DISP_E_MEMBERNOTFOUND;
  // The log tells a call from a get by which member was actually chosen, compared by address.
  calls_.push_back((&member == &entry.call ? "Call " : "Get ") + entry.name);
  Variant value;
  HRESULT hr = member(args, &value);
  // The value is copied out only on success and only when the caller supplied a result slot.
  if (SUCCEEDED(hr) && result) VariantCopy(result, const_cast<VARIANT*>(&value.get()));
  return hr;
}
