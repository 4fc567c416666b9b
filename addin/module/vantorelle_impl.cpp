#include "addin/module/vantorelle_impl.h"

#include <new>

#include "addin/insert_command.h"
#include "addin/media_check_command.h"
#include "addin/module/button_faces.h"
#include "addin/module/module_lock.h"
#include "addin/module/ribbon_picture.h"
#include "addin/win32/command_bars_dispatch.h"
#include "addin/win32/office_dispatch.h"
#include "common/language_choice.h"
#include "common/language_reader.h"
#include "platform/win32/com/result_macros.h"
#include "platform/win32/wide_text.h"

namespace {

// PowerPoint's _Application, {91493442-5A91-11CF-8700-00AA0060263B}.
const IID kIidPowerPointApplication = {0x91493442, 0x5A91, 0x11CF,
                                       {0x87, 0x00, 0x00, 0xAA, 0x00, 0x60, 0x26, 0x3B}};

// The seconds of the local time, enough to start a new sequence at every start.
uint32_t SecondsOf(const LocalTime& time) {
  const uint32_t days = (static_cast<uint32_t>(time.year) * 12 + time.month) * 31 + time.day;
  return ((days * 24 + time.hour) * 60 + time.minute) * 60 + time.second;
}

HRESULT NoTypeInfo(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT NoTypeInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT NoNames(UINT count, DISPID* ids) {
  if (!ids) return E_POINTER;
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

}  // namespace

HRESULT TVantorelleImpl::Create(const AddinBuild& build, const AddinPorts& ports,
                                IUnknown* outer, REFIID riid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer && !IsEqualIID(riid, IID_IUnknown)) return CLASS_E_NOAGGREGATION;
  auto* object = new (std::nothrow) TVantorelleImpl(build, ports, outer);
  if (!object) return E_OUTOFMEMORY;
  // The request holds the object alive; when it fails, the object goes with it.
  IUnknown* own = &object->own_unknown_;
  own->AddRef();
  const HRESULT hr = own->QueryInterface(riid, out);
  own->Release();
  return hr;
}

TVantorelleImpl::TVantorelleImpl(const AddinBuild& build, const AddinPorts& ports,
                                 IUnknown* outer)
    : build_(build),
      ports_(ports),
      controlling_(outer ? outer : &own_unknown_),
      checker_(ports.prompt, ports.error_text, ports.debugger) {
  LockModule();
}

TVantorelleImpl::~TVantorelleImpl() {
  // The sinks let go of the controls before the controls go.
  sinks_.DisconnectAll();
  controls_.check_media_item.reset();
  controls_.menu_item.reset();
  controls_.button.reset();
  application_.reset();
  UnlockModule();
}

// In the order of lookup: IUnknown, _IDTExtensibility2, IDispatch (which is
// _IDTExtensibility2), IRibbonExtensibility (the ribbon builds only), IVantorelle.
STDMETHODIMP TVantorelleImpl::OwnUnknown::QueryInterface(REFIID riid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (IsEqualIID(riid, IID_IUnknown)) {
    *out = static_cast<IUnknown*>(this);
  } else if (IsEqualIID(riid, IID__IDTExtensibility2) || IsEqualIID(riid, IID_IDispatch)) {
    *out = static_cast<_IDTExtensibility2*>(&object_);
  } else if (IsEqualIID(riid, IID_IRibbonExtensibility) && object_.build_.has_ribbon) {
    *out = static_cast<IRibbonExtensibility*>(&object_);
  } else if (IsEqualIID(riid, object_.build_.interface_id)) {
    *out = static_cast<IDispatch*>(&object_.own_interface_);
  } else {
    return E_NOINTERFACE;
  }
  static_cast<IUnknown*>(*out)->AddRef();
  return S_OK;
}

// Plain counts: the object lives in a single-threaded apartment.
STDMETHODIMP_(ULONG) TVantorelleImpl::OwnUnknown::AddRef() { return ++object_.references_; }

STDMETHODIMP_(ULONG) TVantorelleImpl::OwnUnknown::Release() {
  const ULONG left = --object_.references_;
  if (left == 0) delete &object_;
  return left;
}

STDMETHODIMP TVantorelleImpl::QueryInterface(REFIID riid, void** out) {
  return controlling_->QueryInterface(riid, out);
}
STDMETHODIMP_(ULONG) TVantorelleImpl::AddRef() { return controlling_->AddRef(); }
STDMETHODIMP_(ULONG) TVantorelleImpl::Release() { return controlling_->Release(); }

STDMETHODIMP TVantorelleImpl::GetTypeInfoCount(UINT* count) { return NoTypeInfo(count); }
STDMETHODIMP TVantorelleImpl::GetTypeInfo(UINT, LCID, ITypeInfo** info) { return NoTypeInfo(info); }
STDMETHODIMP TVantorelleImpl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) {
  if (build_.has_ribbon) return RibbonCallbackIds(names, count, ids);
  return NoNames(count, ids);
}
STDMETHODIMP TVantorelleImpl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument_error) {
  if (!build_.has_ribbon) return DISP_E_MEMBERNOTFOUND;
  return InvokeRibbonCallback(*this, id, flags, params, result, exception, argument_error);
}

STDMETHODIMP TVantorelleImpl::OwnInterface::QueryInterface(REFIID riid, void** out) {
  return object_.controlling_->QueryInterface(riid, out);
}
STDMETHODIMP_(ULONG) TVantorelleImpl::OwnInterface::AddRef() {
  return object_.controlling_->AddRef();
}
STDMETHODIMP_(ULONG) TVantorelleImpl::OwnInterface::Release() {
  return object_.controlling_->Release();
}
STDMETHODIMP TVantorelleImpl::OwnInterface::GetTypeInfoCount(UINT* count) {
  return NoTypeInfo(count);
}
STDMETHODIMP TVantorelleImpl::OwnInterface::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  return NoTypeInfo(info);
}
STDMETHODIMP TVantorelleImpl::OwnInterface::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                                          DISPID* ids) {
  return NoNames(count, ids);
}
STDMETHODIMP TVantorelleImpl::OwnInterface::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*,
                                                   VARIANT*, EXCEPINFO*, UINT*) {
  return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP TVantorelleImpl::OnConnection(IDispatch* application, ext_ConnectMode, IDispatch*,
                                           SAFEARRAY**) {
  random_ = std::make_shared<SeededRandom>(SecondsOf(ports_.clock.Now()));
  // A host that is not PowerPoint is refused before anything is touched.
  if (!application) return E_POINTER;
  ComPtr<IDispatch> powerpoint;
  RETURN_IF_FAILED(QueryTo(application, kIidPowerPointApplication, &powerpoint));
  application_ = powerpoint;

  // A connection after an earlier one adds a new pair; the old controls stay, unheard.
  sinks_.DisconnectAll();
  controls_ = CommandControls();
  std::unique_ptr<office::CommandBars> bars;
  RETURN_IF_FAILED(DispatchCommandBars(application_.get(), checker_, &bars));
  if (!bars) return E_FAIL;
  std::unique_ptr<ButtonFace> face = build_.pastes_face ? MakePastedFace(ports_.picture_module)
                                                        : MakePictureFace(ports_.picture_module);
  try {
    return AddCommandControls(*bars, build_.has_toolbar_button, CheckMediaCaption(), *face,
                              sinks_, &controls_);
  } catch (const CommandAbandoned&) {
    // The user gave up at a failed call: what was made stays, and PowerPoint goes on.
    return E_ABORT;
  }
}

STDMETHODIMP TVantorelleImpl::OnDisconnection(ext_DisconnectMode, SAFEARRAY**) {
  sinks_.DisconnectAll();
  return S_OK;
}

STDMETHODIMP TVantorelleImpl::OnAddInsUpdate(SAFEARRAY**) { return E_NOTIMPL; }
STDMETHODIMP TVantorelleImpl::OnStartupComplete(SAFEARRAY**) { return E_NOTIMPL; }
STDMETHODIMP TVantorelleImpl::OnBeginShutdown(SAFEARRAY**) { return E_NOTIMPL; }

// The dialogs run their own message loop inside the click, so a second click, of either
// command, can arrive while a command runs: it is ignored. The object keeps itself alive
// for the whole command, whatever PowerPoint releases meanwhile.
void TVantorelleImpl::OnClick(AddinCommand command) {
  if (command_running_ || !application_ || !random_) return;
  controlling_->AddRef();
  command_running_ = true;
  RunCommand(command);
  command_running_ = false;
  controlling_->Release();  // may be the last reference: nothing of this object after it
}

void TVantorelleImpl::RunCommand(AddinCommand command) {
  const std::shared_ptr<SeededRandom> random = random_;
  std::unique_ptr<office::Application> application =
      DispatchApplication(application_.get(), checker_);
  switch (command) {
    case AddinCommand::kInsert: {
      InsertCommandContext context{ports_.file_system, ports_.file_remover, ports_.registry,
                                   ports_.locale,      ports_.prompt,       ports_.module_loader,
                                   *random};
      RunInsertCommand(*application, context);
      return;
    }
    case AddinCommand::kCheckMedia: {
      MediaCheckCommandContext context{ports_.file_system, ports_.registry,      ports_.locale,
                                       ports_.prompt,      ports_.module_loader, ports_.converter};
      RunMediaCheckCommand(*application, context);
      return;
    }
  }
}

// The menu's caption in the system code page, which the command bars take: from the
// language chosen now, in its file's code page; the fixed one when it has none.
std::string TVantorelleImpl::CheckMediaCaption() {
  const LanguageReader language =
      OpenChosenLanguage(ports_.file_system, ports_.registry, ports_.locale);
  const std::string caption = language.GetText(kCheckMediaCaption);
  if (caption.empty()) return kCheckMediaFallbackCaption;
  const unsigned code_page =
      CodePageForCharSet(language.CharSet(), ports_.locale.SystemCodePage());
  return BytesFromWide(WideFromBytes(caption, code_page), CP_ACP);
}

STDMETHODIMP TVantorelleImpl::GetCustomUI(BSTR ribbon_id, BSTR* ribbon_xml) {
  if (!ribbon_xml) return E_POINTER;
  *ribbon_xml = nullptr;
  if (!ribbon_id || WideFromBytes(kPowerPointRibbonId, CP_ACP) != ribbon_id) return S_OK;
  try {
    *ribbon_xml = SysAllocString(RibbonXmlText().c_str());
  } catch (const std::exception&) {
    return E_UNEXPECTED;
  }
  return *ribbon_xml ? S_OK : E_OUTOFMEMORY;
}

// The supertips are read now, from the language chosen at this moment, each converted
// from its file's code page.
std::wstring TVantorelleImpl::RibbonXmlText() {
  const LanguageReader language =
      OpenChosenLanguage(ports_.file_system, ports_.registry, ports_.locale);
  const unsigned code_page =
      CodePageForCharSet(language.CharSet(), ports_.locale.SystemCodePage());
  const auto utf8 = [&](const LanguageKey& key) {
    if (!key.section) return std::string();
    return BytesFromWide(WideFromBytes(language.GetText(key), code_page), CP_UTF8);
  };
  std::vector<RibbonButtonTexts> texts;
  for (const RibbonButton& button : kRibbonButtons)
    texts.push_back({utf8(button.caption), utf8(button.supertip)});
  return WideFromBytes(RibbonXml(texts), CP_UTF8);
}

void TVantorelleImpl::RunRibbonCommand(RibbonCommand command) {
  OnClick(command);
}

HRESULT TVantorelleImpl::MakeRibbonImage(IDispatch** picture) {
  return MakeRibbonPicture(ports_.picture_module, picture);
}
