#include "addin/win32/command_bars_dispatch.h"

#include <ocidl.h>

#include <string>

#include "addin/win32/com/com_ptr.h"
#include "addin/win32/com/dispatch.h"
#include "addin/win32/com/result_macros.h"

// {000C0351-0000-0000-C000-000000000046}
const IID kDiidCommandBarButtonEvents = {0x000C0351, 0x0000, 0x0000,
                                         {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

using office::HResult;

// The object a property or method returned, wrapped in `Wrapper`; nothing when the
// server reported success without an object.
template <class Wrapper, class Interface>
HResult Give(HRESULT hr, const Variant& value, std::unique_ptr<Interface>* out,
             GuardedCallChecker& checker) {
  out->reset();
  if (FAILED(hr)) return hr;
  ComPtr<IDispatch> object;
  if (!value.ToDispatch(object.put())) return hr;
  *out = std::make_unique<Wrapper>(object.get(), checker);
  return hr;
}

class ControlsAdapter;

class ControlAdapter : public office::CommandBarControl {
 public:
  ControlAdapter(IDispatch* object, GuardedCallChecker& checker)
      : object_(object), checker_(checker) {}
  IDispatch* object() const { return object_.get(); }

  HResult SetCaption(const std::string& caption) override { return Put("Caption", caption); }
  HResult SetTooltipText(const std::string& text) override { return Put("TooltipText", text); }
  HResult SetTag(const std::string& tag) override { return Put("Tag", tag); }
  HResult SetVisible(bool visible) override { return Put("Visible", visible); }
  HResult SetEnabled(bool enabled) override { return Put("Enabled", enabled); }
  HResult SetStyle(int32_t style) override { return Put("Style", style); }
  HResult PasteFace() override { return DispatchCall(object(), "PasteFace", {}); }
  HResult GetControl(std::unique_ptr<office::CommandBarControl>* control) override {
    Variant value;
    HRESULT hr = VANTORELLE_GUARDED(checker_, "this->get_Control((LPDISPATCH*)&ppidisp)",
                                    DispatchGet(object(), "Control", &value));
    return Give<ControlAdapter>(hr, value, control, checker_);
  }
  HResult GetControls(std::unique_ptr<office::CommandBarControls>* controls) override;

 private:
  HResult Put(const char* name, const Variant& value) { return DispatchPut(object(), name, value); }
  ComPtr<IDispatch> object_;
  GuardedCallChecker& checker_;
};

class ControlsAdapter : public office::CommandBarControls {
 public:
  ControlsAdapter(IDispatch* object, GuardedCallChecker& checker)
      : object_(object), checker_(checker) {}

  HResult Item(int32_t position, std::unique_ptr<office::CommandBarControl>* control) override {
    Variant value;
    HRESULT hr = VANTORELLE_GUARDED(
        checker_, "this->get_Item(Index, (Office_tlb::CommandBarControl**)&ppcbc)",
        DispatchGet(object_.get(), "Item", &value, {Variant(position)}));
    return Give<ControlAdapter>(hr, value, control, checker_);
  }
  HResult Add(int32_t type, bool temporary,
              std::unique_ptr<office::CommandBarControl>* control) override {
    Variant value;
    HRESULT hr = VANTORELLE_GUARDED(
        checker_,
        "this->Add(Type, Id, Parameter, Before, Temporary, (Office_tlb::CommandBarControl**)&ppcbc)",
        DispatchCall(object_.get(), "Add",
                     {Variant(type), Variant::Missing(), Variant::Missing(), Variant::Missing(),
                      Variant(temporary)},
                     &value));
    return Give<ControlAdapter>(hr, value, control, checker_);
  }

 private:
  ComPtr<IDispatch> object_;
  GuardedCallChecker& checker_;
};

// CommandBar.Controls and CommandBarPopup.Controls are the same guarded call.
HResult GetControlsOf(IDispatch* object, GuardedCallChecker& checker,
                      std::unique_ptr<office::CommandBarControls>* controls) {
  Variant value;
  HRESULT hr = VANTORELLE_GUARDED(checker, "this->get_Controls(&ppcbcs)",
                                  DispatchGet(object, "Controls", &value));
  return Give<ControlsAdapter>(hr, value, controls, checker);
}

HResult ControlAdapter::GetControls(std::unique_ptr<office::CommandBarControls>* controls) {
  return GetControlsOf(object(), checker_, controls);
}

class BarAdapter : public office::CommandBar {
 public:
  BarAdapter(IDispatch* object, GuardedCallChecker& checker) : object_(object), checker_(checker) {}

  HResult Name(std::string* name) override {
    Variant value;
    HRESULT hr = VANTORELLE_GUARDED(checker_, "this->get_Name((BSTR*)&pbstrName)",
                                    DispatchGet(object_.get(), "Name", &value));
    if (FAILED(hr)) return hr;
    return value.ToAnsi(name) ? hr : DISP_E_TYPEMISMATCH;
  }
  HResult GetControls(std::unique_ptr<office::CommandBarControls>* controls) override {
    return GetControlsOf(object_.get(), checker_, controls);
  }
  HResult SetVisible(bool visible) override {
    return DispatchPut(object_.get(), "Visible", Variant(visible));
  }

 private:
  ComPtr<IDispatch> object_;
  GuardedCallChecker& checker_;
};

class BarsAdapter : public office::CommandBars {
 public:
  BarsAdapter(IDispatch* object, GuardedCallChecker& checker) : object_(object), checker_(checker) {}

  HResult Count(int32_t* count) override {
    Variant value;
    HRESULT hr = VANTORELLE_GUARDED(checker_, "this->get_Count((int*)&pcToolbars)",
                                    DispatchGet(object_.get(), "Count", &value));
    if (FAILED(hr)) return hr;
    return value.ToInt32(count) ? hr : DISP_E_TYPEMISMATCH;
  }
  HResult Item(int32_t index, std::unique_ptr<office::CommandBar>* bar) override {
    Variant value;
    HRESULT hr = DispatchGet(object_.get(), "Item", &value, {Variant(index)});
    return Give<BarAdapter>(hr, value, bar, checker_);
  }
  HResult ActiveMenuBar(std::unique_ptr<office::CommandBar>* bar) override {
    Variant value;
    HRESULT hr = DispatchGet(object_.get(), "ActiveMenuBar", &value);
    return Give<BarAdapter>(hr, value, bar, checker_);
  }

 private:
  ComPtr<IDispatch> object_;
  GuardedCallChecker& checker_;
};

HRESULT ButtonEventsPoint(office::CommandBarControl& button, ComPtr<IConnectionPoint>* point) {
  auto* adapter = dynamic_cast<ControlAdapter*>(&button);
  if (!adapter) return E_INVALIDARG;
  ComPtr<IConnectionPointContainer> container;
  RETURN_IF_FAILED(adapter->object()->QueryInterface(
      IID_IConnectionPointContainer, reinterpret_cast<void**>(container.put())));
  return container->FindConnectionPoint(kDiidCommandBarButtonEvents, point->put());
}

}  // namespace

HResult DispatchCommandBars(IDispatch* application, GuardedCallChecker& checker,
                            std::unique_ptr<office::CommandBars>* bars) {
  Variant value;
  HRESULT hr = DispatchGet(application, "CommandBars", &value);
  return Give<BarsAdapter>(hr, value, bars, checker);
}

HRESULT AdviseButtonEvents(office::CommandBarControl& button, IUnknown* sink, DWORD* cookie) {
  ComPtr<IConnectionPoint> point;
  RETURN_IF_FAILED(ButtonEventsPoint(button, &point));
  return point->Advise(sink, cookie);
}

HRESULT UnadviseButtonEvents(office::CommandBarControl& button, DWORD cookie) {
  ComPtr<IConnectionPoint> point;
  RETURN_IF_FAILED(ButtonEventsPoint(button, &point));
  return point->Unadvise(cookie);
}
