#pragma once

// The add-in's command in PowerPoint's own command bars: a button on the "Standard"
// toolbar (PowerPoint 2000 to 2003, which show toolbars) and an item at the end of the
// fourth menu of the menu bar (every version) with "Check media" after it, all temporary, so they go when
// PowerPoint closes. Each connection adds its own pair; nothing is searched or deleted.

#include <memory>
#include <string>

#include "addin/office/command_bars.h"

// What a click on one of the add-in's controls runs.
enum class AddinCommand { kInsert, kCheckMedia };

constexpr char kCommandCaption[] = "Vantorelle";
// "Check media" where the language file has no caption for it.
constexpr char kCheckMediaFallbackCaption[] = "Check media";
constexpr char kCheckMediaMenuTag[] = "VantorelleMenu2";
constexpr char kCommandTooltip[] = "Insert Flash, Player or Explorer";
constexpr char kButtonTag[] = "VantorelleButton1";
constexpr char kMenuItemTag[] = "VantorelleMenu1";
constexpr char kStandardBarName[] = "Standard";
constexpr int32_t kInsertMenuPosition = 4;

// Puts the add-in's picture on a new control. How depends on the host: the versions
// that know _CommandBarButton.Picture take it there; PowerPoint 2000 pastes it from the
// clipboard.
class ButtonFace {
 public:
  virtual ~ButtonFace() = default;
  virtual office::HResult Apply(office::CommandBarControl& control) = 0;
};

// Which click sink listens to a control: 1 for the first control made, 2 for the menu
// item of the builds that also make a button, kCheckMediaSink for "Check media".
class ClickSinks {
 public:
  virtual ~ClickSinks() = default;
  virtual void Connect(int sink, office::CommandBarControl& control) = 0;
};

constexpr int kCheckMediaSink = 3;

struct CommandControls {
  std::unique_ptr<office::CommandBarControl> button;
  std::unique_ptr<office::CommandBarControl> menu_item;
  std::unique_ptr<office::CommandBarControl> check_media_item;
};

// Makes the controls and connects their sinks: the button, the menu item "Vantorelle"
// and after it "Check media" with `check_media_caption` (in the system code page). What
// it made is in `controls` even when it fails part way. Fails with the code of the
// button's face or of ActiveMenuBar. A guarded call abandoned by the user throws
// CommandAbandoned.
office::HResult AddCommandControls(office::CommandBars& bars, bool with_toolbar_button,
                                   const std::string& check_media_caption, ButtonFace& face,
                                   ClickSinks& sinks, CommandControls* controls);
