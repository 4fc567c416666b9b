#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Office's command bars in memory, as the PowerPoint stand-in shows them: bars of
// controls, menus (popups) holding items, and what an add-in sets on the controls it
// adds. It holds state only; the stand-in's automation objects change it and its window
// draws it.
struct CommandBarControlState {
  int id = 0;              // unique within the model, from 1
  std::string name;        // its caption without "&"; "control1", "control2", ... when added
  int32_t type = 1;        // msoControlButton; a menu is a popup (10)
  std::string caption;     // ANSI, as the rest of the Office model
  std::string tooltip;
  std::string tag;
  int32_t style = 0;
  bool visible = true;
  bool enabled = true;
  bool temporary = false;
  bool added = false;      // made by Controls.Add, not there from the start
  int face_width = 0;      // the face picture's size; 0 x 0 without one
  int face_height = 0;
  std::vector<std::shared_ptr<CommandBarControlState>> items;  // a popup's

  bool is_popup() const { return type == kPopupType; }
  bool has_face() const { return face_width > 0 && face_height > 0; }

  static constexpr int32_t kPopupType = 10;  // msoControlPopup
};

using CommandBarControls = std::vector<std::shared_ptr<CommandBarControlState>>;

struct CommandBarState {
  std::string name;
  bool visible = true;
  CommandBarControls controls;
};

// A control that an add-in added, with where it lies: "Standard", or the menu bar's name
// and the menu's caption ("Menu Bar/Insert").
struct AddedControl {
  std::string bar;
  std::shared_ptr<CommandBarControlState> control;
};

class CommandBarModel {
 public:
  // PowerPoint's bars: the menu bar (File, Edit, View, Insert, ...: the fourth menu is
  // Insert), then "Standard", "Formatting" and "Drawing".
  static std::shared_ptr<CommandBarModel> PowerPointBars();

  std::vector<std::shared_ptr<CommandBarState>>& bars() { return bars_; }
  std::shared_ptr<CommandBarState> menu_bar() const { return menu_bar_; }

  // A new control of `type` at the end of `controls`.
  std::shared_ptr<CommandBarControlState> Add(CommandBarControls& controls, int32_t type,
                                              bool temporary);
  // Every control added, bars first in their order, then the menus'.
  std::vector<AddedControl> AddedControls() const;
  std::shared_ptr<CommandBarControlState> Find(int id) const;

 private:
  std::shared_ptr<CommandBarControlState> Make(int32_t type, const std::string& caption);
  int added_ = 0;

  std::vector<std::shared_ptr<CommandBarState>> bars_;
  std::shared_ptr<CommandBarState> menu_bar_;
  int last_id_ = 0;
};
