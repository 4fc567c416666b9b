/*
 * Implements the office command-bar interfaces over late-bound IDispatch. Each adapter holds a
 * dispatch object and the guarded-call checker through DispatchAdapter, and reads or writes named
 * properties with DispatchGet and DispatchPut. Wrap turns each returned object into a new adapter
 * that gets the same checker. Calls wrapped in VANTORELLE_GUARDED also hand the checker a text of
 * the call. The free functions reach a button's COM object only by casting back to ControlAdapter,
 * so they work only on controls these adapters made.
 */
#include "addin/win32/command_bars_dispatch.h"

#include <ocidl.h>

#include <string>

#include "addin/win32/dispatch_adapter.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/dispatch.h"
#include "platform/win32/com/result_macros.h"

// {000C0351-0000-0000-C000-000000000046}
const IID kDiidCommandBarButtonEvents = {0x000C0351, 0x0000, 0x0000,
                                         {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// CommandBarPopup, {000C030A-0000-0000-C000-000000000046}
const IID kIidCommandBarPopup = {0x000C030A, 0x0000, 0x0000,
                                 {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

using office::HResult;

class ControlsAdapter;

class ControlAdapter : public office::CommandBarControl, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;

  // Each setter writes the dispatch property of that name, with the argument converted to a
  // Variant, and returns the call's HRESULT.
  HResult SetCaption(const std::string& caption) override { return Put("Caption", caption); }
  HResult SetTooltipText(const std::string& text) override { return Put("TooltipText", text); }
  HResult SetTag(const std::string& tag) override { return Put("Tag", tag); }
  HResult SetVisible(bool visible) override { return Put("Visible", visible); }
  HResult SetEnabled(bool enabled) override { return Put("Enabled", enabled); }
  HResult SetStyle(int32_t style) override { return Put("Style", style); }
  HResult PasteFace() override { return DispatchCall(object(), "PasteFace", {}); }
  HResult GetControl(std::unique_ptr<office::CommandBarControl>* control) override {
    Variant value;
    HRESULT hr = VANTORELLE_GUARDED(checker(), "this->get_Control((LPDISPATCH*)&ppidisp)",
                                    DispatchGet(object(), "Control", &value));
    return Wrap<ControlAdapter>(hr, value, checker(), control);
  }
  // Defined below, once ControlsAdapter is a complete type.
  HResult GetControls(std::unique_ptr<office::CommandBarControls>* controls) override;
  bool IsPopup() override {
    ComPtr<IUnknown> popup;
    // A control counts as a popup when it answers QueryInterface for CommandBarPopup; the
    // interface obtained is released when popup goes out of scope.
    return SUCCEEDED(QueryTo(object(), kIidCommandBarPopup, &popup));
  }

 private:
  HResult Put(const char* name, const Variant& value) { return DispatchPut(object(), name, value); }
};

class ControlsAdapter : public office::CommandBarControls, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;

  HResult Count(int32_t* count) override {
    Variant value;
    RETURN_IF_FAILED(DispatchGet(object(), "Count", &value));
    // A Count that does not convert to int32 is reported as DISP_E_TYPEMISMATCH; this Count call
    // is not guarded.
    return value.ToInt32(count) ? S_OK : DISP_E_TYPEMISMATCH;
  }
  HResult Item(int32_t position, std::unique_ptr<office::CommandBarControl>* control) override {
    Variant value;
    HRESULT hr = VANTORELLE_GUARDED(
        checker(), "this->get_Item(Index, (Office_tlb::CommandBarControl**)&ppcbc)",
        DispatchGet(object(), "Item", &value, {Variant(position)}));
    return Wrap<ControlAdapter>(hr, value, checker(), control);
  }
  HResult Add(int32_t type, bool temporary,
              std::unique_ptr<office::CommandBarControl>* control) override {
    Variant value;
    // Id, Parameter and Before go as missing arguments, so Office applies its defaults. Temporary
    // goes as a short, -1 for true and 0 for false, the COM boolean values.
    HRESULT hr = VANTORELLE_GUARDED(
        checker(),
        "this->Add(Type, Id, Parameter, Before, Temporary, (Office_tlb::CommandBarControl**)&ppcbc)",
        DispatchCall(object(), "Add",
                     {Variant(type), Variant::Missing(), Variant::Missing(), Variant::Missing(),
                      Variant::Short(temporary ? -1 : 0)},
                     &value));
    return Wrap<ControlAdapter>(hr, value, checker(), control);
  }
};

// CommandBar.Controls and CommandBarPopup.Controls are the same guarded call.
HResult GetControlsOf(const DispatchAdapter& of,
                      std::unique_ptr<office::CommandBarControls>* controls) {
  // Shared by BarAdapter and ControlAdapter, so both reach Controls through the same guarded call
  // and get a ControlsAdapter.
  Variant value;
  HRESULT hr = VANTORELLE_GUARDED(of.checker(), "this->get_Controls(&ppcbcs)",
                                  DispatchGet(of.object(), "Controls", &value));
  return Wrap<ControlsAdapter>(hr, value, of.checker(), controls);
}

HResult ControlAdapter::GetControls(std::unique_ptr<office::CommandBarControls>* controls) {
  return GetControlsOf(*this, controls);
}

class BarAdapter : public office::CommandBar, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;

  HResult Name(std::string* name) override {
    Variant value;
    const HRESULT hr = VANTORELLE_GUARDED(checker(), "this->get_Name((BSTR*)&pbstrName)",
                                          DispatchGet(object(), "Name", &value));
    RETURN_IF_FAILED(hr);
    // On success the guarded call's own HRESULT is returned rather than S_OK; a Name that does not
    // convert to an ANSI string gives DISP_E_TYPEMISMATCH.
    return value.ToAnsi(name) ? hr : DISP_E_TYPEMISMATCH;
  }
  HResult GetControls(std::unique_ptr<office::CommandBarControls>* controls) override {
    return GetControlsOf(*this, controls);
  }
  HResult SetVisible(bool visible) override {
    return DispatchPut(object(), "Visible", Variant(visible));
  }
};

class BarsAdapter : public office::CommandBars, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;

  HResult Count(int32_t* count) override {
    Variant value;
    const HRESULT hr = VANTORELLE_GUARDED(checker(), "this->get_Count((int*)&pcToolbars)",
                                          DispatchGet(object(), "Count", &value));
    RETURN_IF_FAILED(hr);
    return value.ToInt32(count) ? hr : DISP_E_TYPEMISMATCH;
  }
  HResult Item(int32_t index, std::unique_ptr<office::CommandBar>* bar) override {
    Variant value;
    // Item and ActiveMenuBar are not guarded; their HRESULT goes straight to Wrap along with the
    // value.
    HRESULT hr = DispatchGet(object(), "Item", &value, {Variant(index)});
    return Wrap<BarAdapter>(hr, value, checker(), bar);
  }
  HResult ActiveMenuBar(std::unique_ptr<office::CommandBar>* bar) override {
    Variant value;
    HRESULT hr = DispatchGet(object(), "ActiveMenuBar", &value);
    return Wrap<BarAdapter>(hr, value, checker(), bar);
  }
};

HRESULT ButtonEventsPoint(office::CommandBarControl& button, ComPtr<IConnectionPoint>* point) {
  // Only a ControlAdapter carries the COM object; any other CommandBarControl gives E_INVALIDARG.
  auto* adapter = dynamic_cast<ControlAdapter*>(&button);
  if (!adapter) return E_INVALIDARG;
  ComPtr<IConnectionPointContainer> container;
  RETURN_IF_FAILED(QueryTo(adapter->object(), &container));
  // The button's object must expose connection points; FindConnectionPoint looks up the Click
  // events interface and fills point.
  return container->FindConnectionPoint(kDiidCommandBarButtonEvents, point->put());
}

}  // namespace

HResult DispatchCommandBars(IDispatch* application, GuardedCallChecker& checker,
                            std::unique_ptr<office::CommandBars>* bars) {
  Variant value;
  // The application's CommandBars property is read unguarded; only the adapters made from it carry
  // the checker.
  HRESULT hr = DispatchGet(application, "CommandBars", &value);
  return Wrap<BarsAdapter>(hr, value, checker, bars);
}

HRESULT SetButtonPicture(office::CommandBarControl& button, IDispatch* picture) {
  auto* adapter = dynamic_cast<ControlAdapter*>(&button);
  if (!adapter) return E_INVALIDARG;
  // picture is wrapped as a dispatch Variant and written to the button's Picture property.
  return DispatchPut(adapter->object(), "Picture", Variant(picture));
}

HRESULT AdviseButtonEvents(office::CommandBarControl& button, IUnknown* sink, DWORD* cookie) {
  ComPtr<IConnectionPoint> point;
  // The connection point is looked up anew on each call. The cookie returned here must be passed
  // back to UnadviseButtonEvents for the same button.
  RETURN_IF_FAILED(ButtonEventsPoint(button, &point));
  return point->Advise(sink, cookie);
}

HRESULT UnadviseButtonEvents(office::CommandBarControl& button, DWORD cookie) {
  ComPtr<IConnectionPoint> point;
  RETURN_IF_FAILED(ButtonEventsPoint(button, &point));
  return point->Unadvise(cookie);
}
