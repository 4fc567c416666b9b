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
using RibbonCommand = AddinCommand;

// No language key: the button's label is always its fixed one.
constexpr LanguageKey kFixedLabel{nullptr, nullptr};

struct RibbonButton {
  const char* id;
  const char* label;      // and the screentip's, when the language file has no caption
  LanguageKey caption;    // the label and screentip from the language file, if any
  const char* screentip;  // for a fixed label
  LanguageKey supertip;   // from the language file, in its code page
  const char* on_action;  // the callback's name
  RibbonCommand command;
};

inline constexpr RibbonButton kRibbonButtons[] = {
    {"VantorelleInsert", kCommandCaption, kFixedLabel, kCommandTooltip, kRibbonSupertip,
     "VantorelleInsertClick", AddinCommand::kInsert},
    {"VantorelleCheckMedia", kCheckMediaFallbackCaption, kCheckMediaCaption,
     kCheckMediaFallbackCaption, kCheckMediaSupertip, "VantorelleCheckMediaClick",
     AddinCommand::kCheckMedia},
};

// A button's texts read from the language file, in UTF-8; an empty one is left to the
// button's fixed text (a label) or left out (a supertip).
struct RibbonButtonTexts {
  std::string caption;
  std::string supertip;
};
inline constexpr std::size_t kRibbonButtonCount = sizeof kRibbonButtons / sizeof kRibbonButtons[0];

// The customUI XML in UTF-8, given each button's texts (in the order of kRibbonButtons;
// a missing one is as if empty). Every text is escaped for an attribute.
std::string RibbonXml(const std::vector<RibbonButtonTexts>& texts);
