/*
 * Plays the Office side of an add-in's ribbon. Load asks for IRibbonExtensibility, takes the
 * customUI XML for PowerPoint's presentation ribbon and parses it, then FetchPictures calls each
 * button's getImage. Picture fetching and Press both go through Call, which looks a callback up by
 * name on the add-in's IDispatch and invokes it with a new IRibbonControl built from the button's
 * id, tag and the stored context. pictures_ is filled in the same group and button order as seen_,
 * so Picture and Press take the same indices. A failed GetCustomUI is recorded in seen_.errors,
 * not returned.
 */
#include "vanhost/host_ribbon.h"

#include <cstdio>

#include "extensibility.h"
#include "platform/win32/wide_text.h"
#include "vanhost/ribbon_control.h"

namespace {

constexpr wchar_t kPowerPointRibbon[] = L"Microsoft.PowerPoint.Presentation";

// Eight upper-case hex digits, e.g. E_NOINTERFACE prints as 0x80004002.
std::string HexCode(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

// What getImage gave, read as Office reads a bitmap picture.
void ReadPicture(IPicture* picture, RibbonButtonSeen* button) {
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  // An icon, a metafile or a failed call leaves the button's picture fields as they were.
  if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP ||
      FAILED(picture->get_Handle(&handle)))
    return;
  DIBSECTION section = {};
  // GetObject returns the bytes it filled: a whole DIBSECTION for a DIB section, only a BITMAP for
  // a device-dependent bitmap, 0 for a bad handle.
  const int size = GetObjectW(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)),
                              sizeof section, &section);
  if (size == 0) return;
  button->picture_width = section.dsBm.bmWidth;
  button->picture_height = section.dsBm.bmHeight;
  // Bits per pixel are kept only when a whole DIBSECTION came back; otherwise 0 is recorded.
  button->picture_bits = size == sizeof section ? section.dsBm.bmBitsPixel : 0;
}

}  // namespace

void HostRibbon::Load(IUnknown* addin, const PowerPointVersion& version, IDispatch* context) {
  ComPtr<IRibbonExtensibility> extensibility;
  // Returns before loaded_ is set, so loaded() stays false for a version without a ribbon, a null
  // add-in or one without IRibbonExtensibility.
  if (!version.has_ribbon() || !addin ||
      FAILED(QueryTo(addin, IID_IRibbonExtensibility, &extensibility)))
    return;
  loaded_ = true;
  context_ = ComPtr<IDispatch>(context);
  // A failure here is tolerated: callbacks_ stays empty and every Call then returns E_NOINTERFACE.
  QueryTo(addin, IID_IDispatch, &callbacks_);
  BSTR ribbon_id = SysAllocString(kPowerPointRibbon);
  BSTR xml = nullptr;
  const HRESULT hr = extensibility->GetCustomUI(ribbon_id, &xml);
  SysFreeString(ribbon_id);
  // Copied with its length before the BSTR is freed, so the text outlives it; a null answer
  // becomes empty.
  const std::wstring text = xml ? std::wstring(xml, SysStringLen(xml)) : L"";
  SysFreeString(xml);
  if (FAILED(hr)) {
    // loaded() is already true, so a failed GetCustomUI gives a loaded ribbon with no groups and
    // one error.
    seen_.errors.push_back("GetCustomUI failed: " + HexCode(hr));
    return;
  }
  // An empty answer adds nothing, and is no error.
  if (text.empty()) return;
  seen_ = ReadRibbon(text, version, callbacks_.get());
  // Runs only after seen_ holds the groups, since pictures_ is sized from them.
  FetchPictures();
}

void HostRibbon::FetchPictures() {
  // One inner vector per group and one entry per button, null where no picture came back, keeping
  // indices aligned with seen_.
  pictures_.assign(seen_.groups.size(), {});
  for (std::size_t g = 0; g < seen_.groups.size(); ++g) {
    for (RibbonButtonSeen& button : seen_.groups[g].buttons) {
      // Initialised so VariantClear is valid even when the call is skipped or fails.
      VARIANT result;
      VariantInit(&result);
      ComPtr<IPicture> picture;
      if (!button.get_image.empty() && SUCCEEDED(Call(button.get_image, button, &result)) &&
          result.vt == VT_DISPATCH && result.pdispVal &&
          SUCCEEDED(QueryTo(result.pdispVal, IID_IPicture, &picture)))
        ReadPicture(picture.get(), &button);
      VariantClear(&result);
      pictures_[g].push_back(picture);
    }
  }
}

HBITMAP HostRibbon::Picture(std::size_t group, std::size_t button) const {
  if (group >= pictures_.size() || button >= pictures_[group].size()) return nullptr;
  const ComPtr<IPicture>& picture = pictures_[group][button];
  OLE_HANDLE handle = 0;
  if (!picture || FAILED(picture->get_Handle(&handle))) return nullptr;
  return reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
}

bool HostRibbon::Press(std::size_t group, std::size_t button, HRESULT* outcome) {
  if (group >= seen_.groups.size() || button >= seen_.groups[group].buttons.size()) return false;
  const RibbonButtonSeen& pressed = seen_.groups[group].buttons[button];
  // A button without onAction counts as no button: false, with outcome left unset.
  if (pressed.on_action.empty()) return false;
  *outcome = Call(pressed.on_action, pressed, nullptr);
  return true;
}

// As Office calls a callback: by name, as a method, with the control as its one argument.
HRESULT HostRibbon::Call(const std::string& callback, const RibbonButtonSeen& button,
                         VARIANT* result) {
  if (!callbacks_) return E_NOINTERFACE;
  std::wstring name = WideFromBytes(callback, CP_UTF8);
  LPOLESTR names[] = {name.data()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = callbacks_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  // A fresh control for each call, held by the ComPtr until Invoke returns.
  ComPtr<IRibbonControl> control = MakeRibbonControl(button.id, button.tag, context_.get());
  VARIANT argument;
  argument.vt = VT_DISPATCH;
  argument.pdispVal = control.get();
  // One positional argument and no named ones: the control is the callback's only parameter.
  DISPPARAMS params = {&argument, nullptr, 1, 0};
  EXCEPINFO exception = {};
  UINT argument_error = 0;
  hr = callbacks_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result,
                          &exception, &argument_error);
  // Invoke may fill these strings on an exception; they are freed and only hr is passed on.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return hr;
}
