#pragma once

// The add-in's command on the ribbon of PowerPoint 2007 and later: a group "Vantorelle"
// at the end of the built-in Insert tab, beside PowerPoint's own media group, with one
// large button per row of kRibbonButtons. Office reads the group from the customUI XML
// the add-in hands it and calls the buttons' callbacks by name through the add-in's
// IDispatch; a new button is one more row here.

#include <string>
#include <vector>

#include "addin/command_ui.h"
#include "common/language_keys.h"

// The only ribbon of PowerPoint that the add-in adds to.
constexpr char kPowerPointRibbonId[] = "Microsoft.PowerPoint.Presentation";
// Office 2007's customUI namespace, which Office 2010 reads too.
constexpr char kCustomUiNamespace[] = "http://schemas.microsoft.com/office/2006/01/customui";
constexpr char kInsertTabIdMso[] = "TabInsert";
constexpr char kRibbonGroupId[] = "VantorelleGroup";
constexpr char kRibbonGroupLabel[] = "Vantorelle";
// Every button shows the product icon, which Office asks for through this callback.
constexpr char kRibbonImageCallback[] = "VantorelleGetImage";

// What a button's onAction runs.
enum class RibbonCommand { kInsert };

struct RibbonButton {
  const char* id;
  const char* label;
  const char* screentip;
  LanguageKey supertip;   // from the language file, in its code page
  const char* on_action;  // the callback's name
  RibbonCommand command;
};

inline constexpr RibbonButton kRibbonButtons[] = {
    {"VantorelleInsert", kCommandCaption, kCommandTooltip, kRibbonSupertip,
     "VantorelleInsertClick", RibbonCommand::kInsert},
};
inline constexpr std::size_t kRibbonButtonCount = sizeof kRibbonButtons / sizeof kRibbonButtons[0];

// The customUI XML in UTF-8, given each button's supertip in UTF-8 (in the order of
// kRibbonButtons; a missing one is left out). Every text is escaped for an attribute.
std::string RibbonXml(const std::vector<std::string>& supertips);
