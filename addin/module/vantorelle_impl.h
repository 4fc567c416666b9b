#pragma once

#include <windows.h>
#include <oaidl.h>

#include <memory>

#include "addin/command_ui.h"
#include "addin/guarded_call.h"
#include "addin/module/addin_ports.h"
#include "addin/module/click_sink.h"
#include "addin/module/ribbon_callbacks.h"
#include "addin/module/this_build.h"
#include "common/seeded_random.h"
#include "extensibility.h"
#include "platform/win32/com/com_ptr.h"

// The add-in object, coclass Vantorelle: what PowerPoint creates and connects through
// _IDTExtensibility2. Connected, it holds PowerPoint's application, has placed its button
// and menu item (command_ui.h), and runs the insert command on each click.
//
// The builds for PowerPoint 2007 and later also answer IRibbonExtensibility with their
// group on the Insert tab (ribbon_ui.h), whose callbacks Office calls by name through
// the object's IDispatch; in the other builds that IDispatch answers no names.
//
// It may be made as part of an outer object (aggregation): then its own IUnknown, handed
// to the outer object alone, counts its life, and every other interface delegates to the
// outer object. Each object holds one lock on the module for as long as it lives.
class TVantorelleImpl final : public _IDTExtensibility2,
                              public IRibbonExtensibility,
                              private ClickTarget,
                              private RibbonTarget {
 public:
  // Makes an object and asks it for `riid`; the object is gone again when that fails.
  // With an outer object only IUnknown may be asked for.
  static HRESULT Create(const AddinBuild& build, const AddinPorts& ports, IUnknown* outer,
                        REFIID riid, void** out);

  // IUnknown, delegating.
  STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;

  // PowerPoint calls _IDTExtensibility2 and IRibbonExtensibility through their tables:
  // the dispatch members, which both share, describe nothing and answer the ribbon's
  // callbacks alone.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                      VARIANT* result, EXCEPINFO* exception, UINT* argument_error) override;

  STDMETHODIMP OnConnection(IDispatch* application, ext_ConnectMode mode, IDispatch* addin,
                            SAFEARRAY** custom) override;
  STDMETHODIMP OnDisconnection(ext_DisconnectMode mode, SAFEARRAY** custom) override;
  STDMETHODIMP OnAddInsUpdate(SAFEARRAY** custom) override;
  STDMETHODIMP OnStartupComplete(SAFEARRAY** custom) override;
  STDMETHODIMP OnBeginShutdown(SAFEARRAY** custom) override;

  // The group for PowerPoint's ribbon, and a null string for any other. Needs nothing of
  // the connection: Office may ask before OnConnection.
  STDMETHODIMP GetCustomUI(BSTR ribbon_id, BSTR* ribbon_xml) override;

 private:
  // The object's own identity and reference count.
  class OwnUnknown final : public IUnknown {
   public:
    explicit OwnUnknown(TVantorelleImpl& object) : object_(object) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

   private:
    TVantorelleImpl& object_;
  };

  // IVantorelle: the add-in's own dispatch interface, which has no members.
  class OwnInterface final : public IDispatch {
   public:
    explicit OwnInterface(TVantorelleImpl& object) : object_(object) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argument_error) override;

   private:
    TVantorelleImpl& object_;
  };

  // Sink 1 listens to the first control made, sink 2 to the menu item of the builds
  // that also make a button; both insert. The third listens to "Check media".
  class Sinks final : public ClickSinks {
   public:
    explicit Sinks(ClickTarget& target)
        : first_(target, AddinCommand::kInsert),
          second_(target, AddinCommand::kInsert),
          check_media_(target, AddinCommand::kCheckMedia) {}
    void Connect(int sink, office::CommandBarControl& control) override {
      (sink == kCheckMediaSink ? check_media_ : sink == 1 ? first_ : second_).Connect(control);
    }
    void DisconnectAll() {
      first_.Disconnect();
      second_.Disconnect();
      check_media_.Disconnect();
    }

   private:
    ClickSink first_;
    ClickSink second_;
    ClickSink check_media_;
  };

  TVantorelleImpl(const AddinBuild& build, const AddinPorts& ports, IUnknown* outer);
  ~TVantorelleImpl() override;

  void OnClick(AddinCommand command) override;
  void RunCommand(AddinCommand command);
  std::string CheckMediaCaption();
  void RunRibbonCommand(RibbonCommand command) override;
  HRESULT MakeRibbonImage(IDispatch** picture) override;
  std::wstring RibbonXmlText();

  const AddinBuild& build_;
  AddinPorts ports_;
  OwnUnknown own_unknown_{*this};
  OwnInterface own_interface_{*this};
  IUnknown* const controlling_;  // the outer object, or our own IUnknown
  ULONG references_ = 0;

  GuardedCallChecker checker_;
  std::shared_ptr<SeededRandom> random_;  // a command in progress keeps its own
  ComPtr<IDispatch> application_;  // PowerPoint's _Application
  CommandControls controls_;
  Sinks sinks_{*this};
  bool command_running_ = false;
};
