#pragma once

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "memory_office/command_bar_model.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/variant.h"

class AutomationObject;
class ButtonEvents;

// Office's command bars as automation objects over the in-memory model: CommandBars,
// CommandBar, CommandBarControls and the controls (buttons, with their Click connection
// point, and menus), by the members the add-in calls. Each bar and control has one
// object for as long as this lives, so what an add-in advises on a control is found
// again when the user clicks it.
class CommandBarsAutomation {
 public:
  explicit CommandBarsAutomation(std::shared_ptr<CommandBarModel> model);
  ~CommandBarsAutomation();
  CommandBarsAutomation(const CommandBarsAutomation&) = delete;
  CommandBarsAutomation& operator=(const CommandBarsAutomation&) = delete;

  // Application.CommandBars.
  ComPtr<IDispatch> Bars();
  CommandBarModel& model() { return *model_; }

  // The face picture an add-in gave the control (PasteFace or Picture); null without one.
  HBITMAP Face(int control_id) const;
  // A user's click: Click to the control's sinks, with the control as Ctrl. False when
  // no control has that id.
  bool Click(int control_id);

  // A user's click as above; *cancel_default is what the sinks left in CancelDefault.
  bool Click(int control_id, VARIANT_BOOL* cancel_default);
  // Whether an add-in listens to the control's clicks.
  bool HasSinks(int control_id) const;
  // Lets go of every sink still advised, as Office does when it unloads an add-in: to be
  // called while the add-in still lives, since a sink may be part of the add-in's object
  // and not counted on its own.
  void DropSinks();

  // Told of every call an add-in makes on the bars, before it takes effect, as
  // "CommandBars", "ActiveMenuBar", "Standard.Add", "control1.Caption=Vantorelle",
  // "control1.Picture", "control1.PasteFace", "Standard.Visible=true" (an Add whose
  // arguments are not as Office declares them is told "... with odd arguments"). A
  // failure it returns is the call's, and the call changes nothing. No observer: every
  // call goes ahead.
  using Observer = std::function<HRESULT(const std::string& call)>;
  void set_observer(Observer observer) { observer_ = std::move(observer); }
  HRESULT Observe(const std::string& call) { return observer_ ? observer_(call) : S_OK; }

 private:
  ComPtr<IDispatch> BarObject(const std::shared_ptr<CommandBarState>& bar);
  ComPtr<IDispatch> ControlsObject(std::shared_ptr<void> owner, CommandBarControls* controls,
                                   std::string owner_name);
  ComPtr<IDispatch> ControlObject(const std::shared_ptr<CommandBarControlState>& control);
  void AddControlMembers(AutomationObject& made, CommandBarControlState* state);
  void AddPopupMembers(AutomationObject& made,
                       const std::shared_ptr<CommandBarControlState>& control);
  void AddButtonMembers(AutomationObject& made, CommandBarControlState* state);
  HRESULT SetFace(CommandBarControlState& control, HBITMAP bitmap);
  // A property set: observed as "<name>.<property>=<value>", then `set`.
  std::function<HRESULT(const Variant&)> Observed(const std::string& call,
                                                  std::function<HRESULT(const Variant&)> set);

  std::shared_ptr<CommandBarModel> model_;
  ComPtr<IDispatch> bars_;
  std::map<const void*, ComPtr<IDispatch>> objects_;  // by the model's part
  std::map<int, ComPtr<ButtonEvents>> events_;        // by control id
  std::map<int, HBITMAP> faces_;
  Observer observer_;
};

// The interfaces a command bar control answers for besides IDispatch.
extern const IID kCommandBarButtonInterface;  // _CommandBarButton
extern const IID kCommandBarPopupInterface;   // CommandBarPopup
