#pragma once

// Office's command bars, as the add-in's toolbar button and menu item use them. Like the
// rest of the Office model, every call can fail and objects come back through
// out-parameters, owned by the caller.

#include <cstdint>
#include <memory>
#include <string>

#include "addin/office/office_model.h"

namespace office {

class CommandBarControls;

// A control of a bar or menu: CommandBarControl, with the members of _CommandBarButton
// and CommandBarPopup that the add-in uses.
class CommandBarControl {
 public:
  virtual ~CommandBarControl() = default;
  virtual HResult SetCaption(const std::string& caption) = 0;
  virtual HResult SetTooltipText(const std::string& text) = 0;
  virtual HResult SetTag(const std::string& tag) = 0;
  virtual HResult SetVisible(bool visible) = 0;
  virtual HResult SetEnabled(bool enabled) = 0;
  // _CommandBarButton.Style; 3 shows the icon and the caption.
  virtual HResult SetStyle(int32_t style) = 0;
  // _CommandBarButton.PasteFace: the button's picture from the clipboard.
  virtual HResult PasteFace() = 0;
  // CommandBarControl.Control: the control's own automation object.
  virtual HResult GetControl(std::unique_ptr<CommandBarControl>* control) = 0;
  // CommandBarPopup.Controls: the items of a menu.
  virtual HResult GetControls(std::unique_ptr<CommandBarControls>* controls) = 0;
  // Whether the control is a menu (CommandBarPopup), whose items GetControls reaches.
  virtual bool IsPopup() = 0;
};

constexpr int32_t kButtonControlType = 1;       // msoControlButton
constexpr int32_t kIconAndCaptionStyle = 3;     // msoButtonIconAndCaption

class CommandBarControls {
 public:
  virtual ~CommandBarControls() = default;
  virtual HResult Count(int32_t* count) = 0;
  // The control at a 1-based position.
  virtual HResult Item(int32_t position, std::unique_ptr<CommandBarControl>* control) = 0;
  // A new control of `type` at the end, with Id, Parameter and Before left out.
  virtual HResult Add(int32_t type, bool temporary, std::unique_ptr<CommandBarControl>* control) = 0;
};

class CommandBar {
 public:
  virtual ~CommandBar() = default;
  virtual HResult Name(std::string* name) = 0;
  virtual HResult GetControls(std::unique_ptr<CommandBarControls>* controls) = 0;
  virtual HResult SetVisible(bool visible) = 0;
};

class CommandBars {
 public:
  virtual ~CommandBars() = default;
  virtual HResult Count(int32_t* count) = 0;
  // The bar at a 1-based index.
  virtual HResult Item(int32_t index, std::unique_ptr<CommandBar>* bar) = 0;
  virtual HResult ActiveMenuBar(std::unique_ptr<CommandBar>* bar) = 0;
};

}  // namespace office
