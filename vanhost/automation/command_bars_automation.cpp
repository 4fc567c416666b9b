/*
 * Presents a CommandBarModel to automation as CommandBars, CommandBar, Controls and control
 * objects built from AutomationObject. Each object is made lazily and cached in objects_, keyed by
 * the model address it represents, so repeated requests return the same COM object. Setters and
 * several calls pass through Observe first, and its failure aborts the change. Buttons get a
 * ButtonEvents connection point, kept in events_ by control id, which Click fires. Face bitmaps
 * from Picture or PasteFace are owned in faces_ by control id until they are replaced or this
 * object is destroyed.
 */
#include "vanhost/automation/command_bars_automation.h"

#include <olectl.h>

#include <string>
#include <vector>

#include "platform/win32/com/result_macros.h"
#include "vanhost/automation/automation_object.h"
#include "vanhost/automation/button_events.h"

const IID kCommandBarButtonInterface = {0x000C030E, 0x0000, 0x0000,
                                        {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kCommandBarPopupInterface = {0x000C030A, 0x0000, 0x0000,
                                       {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

using Args = std::vector<Variant>;

// An optional argument that the caller passed: not left out, as automation marks it.
bool Given(const Args& args, std::size_t index) {
  if (index >= args.size()) return false;
  const VARIANT& value = args[index].get();
  // A left-out optional argument arrives as VT_ERROR carrying DISP_E_PARAMNOTFOUND. An empty
  // variant counts as left out too.
  return !(value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND) && value.vt != VT_EMPTY;
}

AutomationObject::Member Returning(std::function<Variant()> value) {
  // The value is produced on each read, so a getter reports the model's current state, not the
  // state at registration.
  return [value](const Args&, Variant* result) {
    *result = value();
    return S_OK;
  };
}

std::function<HRESULT(const Variant&)> Setting(std::string* text) {
  return [text](const Variant& value) {
    return value.ToAnsi(text) ? S_OK : DISP_E_TYPEMISMATCH;
  };
}

std::function<HRESULT(const Variant&)> Setting(bool* flag) {
  return [flag](const Variant& value) { return value.ToBool(flag) ? S_OK : DISP_E_TYPEMISMATCH; };
}

std::string ValueText(const Variant& value) {
  // Booleans are written as true or false, so Observe sees text such as "Standard.Visible=false".
  // Other types go through ToAnsi.
  if (value.type() == VT_BOOL) return value.get().boolVal ? "true" : "false";
  std::string text;
  value.ToAnsi(&text);
  return text;
}

// Add's arguments as Office declares them: Type 1, Id, Parameter and Before left out,
// Temporary as a 2-byte integer.
bool DeclaredAddArguments(const Args& args) {
  // For example, Add(1, missing, missing, missing, a 2-byte True) matches. Passing Temporary as
  // VT_BOOL or as a 4-byte integer does not match, which only changes the logged text.
  return args.size() == 5 && args[0].type() == VT_I4 && !Given(args, 1) && !Given(args, 2) &&
         !Given(args, 3) && args[4].type() == VT_I2;
}

// A copy of the picture's bitmap, which the caller owns; null for anything else.
HBITMAP BitmapOfPicture(const Variant& value) {
  ComPtr<IDispatch> object;
  ComPtr<IPicture> picture;
  // Only pictures of bitmap type qualify; icons, metafiles and values that are not pictures yield
  // null.
  if (!value.ToDispatch(&object) || FAILED(object.query_to(&picture))) return nullptr;
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP ||
      FAILED(picture->get_Handle(&handle)))
    return nullptr;
  return static_cast<HBITMAP>(
      CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP, 0, 0, 0));
}

// A copy of the bitmap on the clipboard, as PasteFace takes it; null when there is none.
HBITMAP BitmapOnClipboard() {
  bool open = false;
  // Another program may hold the clipboard open, so this makes up to 20 tries 10 ms apart, about
  // 200 ms in all, before giving up.
  for (int attempt = 0; attempt < 20 && !(open = OpenClipboard(nullptr)); ++attempt) Sleep(10);
  if (!open) return nullptr;
  HBITMAP copy = nullptr;
  if (HANDLE bitmap = GetClipboardData(CF_BITMAP))
    copy = static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0));
  CloseClipboard();
  return copy;
}

}  // namespace

CommandBarsAutomation::CommandBarsAutomation(std::shared_ptr<CommandBarModel> model)
    : model_(std::move(model)) {}

CommandBarsAutomation::~CommandBarsAutomation() {
  // Drops this class's references to every cached object and connection point, then deletes each
  // face bitmap it owns.
  bars_.reset();
  objects_.clear();
  events_.clear();
  for (auto& face : faces_) DeleteObject(face.second);
}

ComPtr<IDispatch> CommandBarsAutomation::Bars() {
  // The collection object is built once and reused for every request.
  if (bars_) return bars_;
  auto bars = MakeCom<AutomationObject>();
  bars->OnGet("Count", Returning([this] { return Variant(int32_t(model_->bars().size())); }))
      .OnGet("Item",
             [this](const Args& args, Variant* result) {
               if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
               std::string name;
               int32_t index = 0;
               // A string argument is matched exactly against bar names, with case counting.
               // Anything else is taken as a 1-based index, so Item(1) is bars()[0].
               if (args[0].type() == VT_BSTR && args[0].ToAnsi(&name)) {
                 for (const auto& bar : model_->bars())
                   if (bar->name == name) return *result = Variant(BarObject(bar).get()), S_OK;
                 return E_INVALIDARG;
               }
               if (!args[0].ToInt32(&index)) return DISP_E_TYPEMISMATCH;
               if (index < 1 || index > static_cast<int32_t>(model_->bars().size()))
                 return E_INVALIDARG;
               *result = Variant(BarObject(model_->bars()[index - 1]).get());
               return S_OK;
             })
      .OnGet("ActiveMenuBar", [this](const Args&, Variant* result) {
        // The read is logged first; when the model has no menu bar, it fails.
        RETURN_IF_FAILED(Observe("ActiveMenuBar"));
        if (!model_->menu_bar()) return E_FAIL;
        *result = Variant(BarObject(model_->menu_bar()).get());
        return S_OK;
      });
  bars_ = bars;
  return bars_;
}

ComPtr<IDispatch> CommandBarsAutomation::BarObject(const std::shared_ptr<CommandBarState>& bar) {
  // This reference into objects_ is filled at the end, so the next request for the same bar
  // returns the same object.
  ComPtr<IDispatch>& object = objects_[bar.get()];
  if (object) return object;
  // The Controls getter captures the shared pointer, which keeps the bar alive while this object
  // exists. The other members use the raw pointer.
  CommandBarState* state = bar.get();
  auto made = MakeCom<AutomationObject>();
  made->OnGet("Name", Returning([state] { return Variant(state->name); }))
      .OnGet("NameLocal", Returning([state] { return Variant(state->name); }))
      .OnGet("Controls", [this, bar](const Args&, Variant* result) {
        *result = Variant(ControlsObject(bar, &bar->controls, bar->name).get());
        return S_OK;
      })
      .OnGet("Visible", Returning([state] { return Variant(state->visible); }))
      .OnPut("Visible", Observed(state->name + ".Visible", Setting(&state->visible)));
  object = made;
  return object;
}

ComPtr<IDispatch> CommandBarsAutomation::ControlsObject(std::shared_ptr<void> owner,
                                                        CommandBarControls* controls,
                                                        std::string owner_name) {
  // Collections are keyed by the address of the list, so each bar and each popup gets its own
  // Controls object.
  ComPtr<IDispatch>& object = objects_[controls];
  if (object) return object;
  auto made = MakeCom<AutomationObject>();
  made->OnGet("Count", Returning([controls] { return Variant(int32_t(controls->size())); }))
      .OnGet("Item",
             [this, controls](const Args& args, Variant* result) {
               int32_t position = 0;
               if (args.size() != 1) return DISP_E_BADPARAMCOUNT;
               if (!args[0].ToInt32(&position)) return DISP_E_TYPEMISMATCH;
               if (position < 1 || position > static_cast<int32_t>(controls->size()))
                 return E_INVALIDARG;
               *result = Variant(ControlObject((*controls)[position - 1]).get());
               return S_OK;
             })
      // Add(Type, Id, Parameter, Before, Temporary): only new buttons and menus at the
      // end are made; Id, Parameter and Before are not modelled.
      .OnCall("Add", [this, owner, controls, owner_name](const Args& args, Variant* result) {
        RETURN_IF_FAILED(Observe(owner_name + ".Add" +
                                 (DeclaredAddArguments(args) ? "" : " with odd arguments")));
        // When left out, Type defaults to 1, a button; kPopupType is the only other value
        // accepted.
        int32_t type = 1;
        if (Given(args, 0) && !args[0].ToInt32(&type)) return DISP_E_TYPEMISMATCH;
        if (type != 1 && type != CommandBarControlState::kPopupType) return E_INVALIDARG;
        // A Before position is refused instead of ignored, since new controls only go at the end.
        if (Given(args, 3)) return E_NOTIMPL;
        bool temporary = false;
        if (Given(args, 4) && !args[4].ToBool(&temporary)) return DISP_E_TYPEMISMATCH;
        auto control = model_->Add(*controls, type, temporary);
        *result = Variant(ControlObject(control).get());
        return S_OK;
      });
  object = made;
  return object;
}

ComPtr<IDispatch> CommandBarsAutomation::ControlObject(
    const std::shared_ptr<CommandBarControlState>& control) {
  ComPtr<IDispatch>& object = objects_[control.get()];
  if (object) return object;
  auto made = MakeCom<AutomationObject>();
  // The common members go on first, then either the popup members or the button members, never
  // both.
  AddControlMembers(*made.get(), control.get());
  if (control->is_popup())
    AddPopupMembers(*made.get(), control);
  else
    AddButtonMembers(*made.get(), control.get());
  // The control's own automation object (CommandBarControl.Control): itself, which it
  // cannot hold a reference to without keeping itself alive.
  AutomationObject* self = made.get();
  made->OnGet("Control", [self](const Args&, Variant* result) {
    *result = Variant(static_cast<IDispatch*>(self));
    return S_OK;
  });
  object = made;
  return object;
}

void CommandBarsAutomation::AddControlMembers(AutomationObject& made,
                                              CommandBarControlState* state) {
  const std::string& name = state->name;
  made.OnGet("Caption", Returning([state] { return Variant(state->caption); }))
      .OnPut("Caption", Observed(name + ".Caption", Setting(&state->caption)))
      .OnGet("TooltipText", Returning([state] { return Variant(state->tooltip); }))
      .OnPut("TooltipText", Observed(name + ".TooltipText", Setting(&state->tooltip)))
      .OnGet("Tag", Returning([state] { return Variant(state->tag); }))
      .OnPut("Tag", Observed(name + ".Tag", Setting(&state->tag)))
      .OnGet("Visible", Returning([state] { return Variant(state->visible); }))
      .OnPut("Visible", Observed(name + ".Visible", Setting(&state->visible)))
      .OnGet("Enabled", Returning([state] { return Variant(state->enabled); }))
      .OnPut("Enabled", Observed(name + ".Enabled", Setting(&state->enabled)))
      .OnGet("Type", Returning([state] { return Variant(state->type); }))
      .OnGet("Id", Returning([state] { return Variant(int32_t(state->id)); }));
}

void CommandBarsAutomation::AddPopupMembers(
    AutomationObject& made, const std::shared_ptr<CommandBarControlState>& control) {
  made.AcceptInterface(kCommandBarPopupInterface)
      .OnGet("Controls", [this, control](const Args&, Variant* result) {
        *result = Variant(ControlsObject(control, &control->items, control->name).get());
        return S_OK;
      });
}

void CommandBarsAutomation::AddButtonMembers(AutomationObject& made,
                                             CommandBarControlState* state) {
  made.AcceptInterface(kCommandBarButtonInterface)
      .OnGet("Style", Returning([state] { return Variant(state->style); }))
      .OnPut("Style", Observed(state->name + ".Style",
                               [state](const Variant& value) {
                                 // ToInt32 writes straight into state->style.
                                 return value.ToInt32(&state->style) ? S_OK
                                                                     : DISP_E_TYPEMISMATCH;
                               }))
      .OnPut("Picture",
             [this, state](const Variant& value) {
               RETURN_IF_FAILED(Observe(state->name + ".Picture"));
               HBITMAP bitmap = BitmapOfPicture(value);
               // SetFace takes ownership of the copied bitmap. A picture that is not a bitmap is
               // reported as a type mismatch.
               return bitmap ? SetFace(*state, bitmap) : DISP_E_TYPEMISMATCH;
             })
      .OnCall("PasteFace", [this, state](const Args&, Variant*) {
        RETURN_IF_FAILED(Observe(state->name + ".PasteFace"));
        HBITMAP bitmap = BitmapOnClipboard();
        // With no bitmap on the clipboard, PasteFace fails with E_FAIL.
        return bitmap ? SetFace(*state, bitmap) : E_FAIL;
      });
  auto events = MakeCom<ButtonEvents>();
  // Asking the button for IConnectionPointContainer returns the ButtonEvents object, where an
  // add-in Advises for Click. events_ keeps a second reference, keyed by id, for Click to use.
  made.Expose(IID_IConnectionPointContainer, static_cast<IConnectionPointContainer*>(events.get()));
  events_[state->id] = events;
}

HRESULT CommandBarsAutomation::SetFace(CommandBarControlState& control, HBITMAP bitmap) {
  BITMAP size = {};
  // The bitmap's pixel size is read so it can be recorded on the control.
  GetObjectW(bitmap, sizeof size, &size);
  HBITMAP& face = faces_[control.id];
  // Setting a new face deletes the previous bitmap for that control, so each id owns at most one.
  if (face) DeleteObject(face);
  face = bitmap;
  control.face_width = size.bmWidth;
  control.face_height = size.bmHeight;
  return S_OK;
}

std::function<HRESULT(const Variant&)> CommandBarsAutomation::Observed(
    const std::string& call, std::function<HRESULT(const Variant&)> set) {
  return [this, call, set](const Variant& value) {
    // For example, "Btn.Caption=Run" is logged, and a failing Observe leaves the state unchanged.
    RETURN_IF_FAILED(Observe(call + "=" + ValueText(value)));
    return set(value);
  };
}

HBITMAP CommandBarsAutomation::Face(int control_id) const {
  auto face = faces_.find(control_id);
  // The caller does not own the handle; it stays valid until the face is replaced or this object
  // is destroyed.
  return face == faces_.end() ? nullptr : face->second;
}

bool CommandBarsAutomation::Click(int control_id) {
  // CancelDefault starts false, and its final value is discarded.
  VARIANT_BOOL cancel_default = VARIANT_FALSE;
  return Click(control_id, &cancel_default);
}

bool CommandBarsAutomation::Click(int control_id, VARIANT_BOOL* cancel_default) {
  auto events = events_.find(control_id);
  auto control = model_->Find(control_id);
  // Only buttons have events, so a popup's id, or an id the model no longer finds, returns false
  // without firing.
  if (events == events_.end() || !control) return false;
  // The cached control object is used, so sinks receive the same object the add-in got from Add or
  // Item.
  ComPtr<IDispatch> object = ControlObject(control);
  // Kept alive through the click, whatever the sinks do meanwhile.
  ComPtr<ButtonEvents> target = events->second;
  target->FireClick(object.get(), cancel_default);
  return true;
}

void CommandBarsAutomation::DropSinks() {
  // Only the sinks are cleared; the connection points stay, so later Advise calls still work.
  for (auto& events : events_) events.second->DropSinks();
}

bool CommandBarsAutomation::HasSinks(int control_id) const {
  auto events = events_.find(control_id);
  // Returns false for unknown ids and for popups.
  return events != events_.end() && events->second->HasSinks();
}
