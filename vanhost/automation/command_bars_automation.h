#pragma once

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <map>
#include <memory>

#include "addin/win32/com/com_ptr.h"
#include "memory_office/command_bar_model.h"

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

  // Called after every change an add-in makes to a bar or control.
  void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }

 private:
  ComPtr<IDispatch> BarObject(const std::shared_ptr<CommandBarState>& bar);
  ComPtr<IDispatch> ControlsObject(std::shared_ptr<void> owner, CommandBarControls* controls);
  ComPtr<IDispatch> ControlObject(const std::shared_ptr<CommandBarControlState>& control);
  HRESULT SetFace(CommandBarControlState& control, HBITMAP bitmap);
  HRESULT Changed(HRESULT status);

  std::shared_ptr<CommandBarModel> model_;
  ComPtr<IDispatch> bars_;
  std::map<const void*, ComPtr<IDispatch>> objects_;  // by the model's part
  std::map<int, ButtonEvents*> events_;               // by control id, one reference each
  std::map<int, HBITMAP> faces_;
  std::function<void()> on_change_;
};

// The interfaces a command bar control answers for besides IDispatch.
extern const IID kCommandBarButtonInterface;  // _CommandBarButton
extern const IID kCommandBarPopupInterface;   // CommandBarPopup
