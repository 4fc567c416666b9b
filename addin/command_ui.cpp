#include "addin/command_ui.h"

#include <string>

namespace {

using office::HResult;

// The first bar named "Standard" (Name, not the localised NameLocal); the count is read
// again before every pass, as bars may come and go.
std::unique_ptr<office::CommandBar> FindStandardBar(office::CommandBars& bars) {
  for (int32_t index = 1;; ++index) {
    int32_t count = 0;
    if (office::Failed(bars.Count(&count)) || index > count) return nullptr;
    std::unique_ptr<office::CommandBar> bar;
    if (!office::Gave(bars.Item(index, &bar), bar)) continue;
    std::string name;
    if (!office::Failed(bar->Name(&name)) && name == kStandardBarName) return bar;
  }
}

std::unique_ptr<office::CommandBarControl> AddButtonTo(office::CommandBarControls& controls) {
  std::unique_ptr<office::CommandBarControl> control;
  if (!office::Gave(controls.Add(office::kButtonControlType, true, &control), control))
    return nullptr;
  return control;
}

// Steps 5 to 9 of the toolbar: the face first, then the texts; the bar is shown even if
// the user had hidden it.
HResult AddToolbarButton(office::CommandBar& bar, ButtonFace& face, ClickSinks& sinks,
                         CommandControls* made) {
  std::unique_ptr<office::CommandBarControls> controls;
  if (!office::Gave(bar.GetControls(&controls), controls)) return office::kOk;
  made->button = AddButtonTo(*controls);
  if (!made->button) return office::kOk;
  office::CommandBarControl& button = *made->button;
  button.SetStyle(office::kIconAndCaptionStyle);
  const HResult face_status = face.Apply(button);
  if (office::Failed(face_status)) return face_status;
  button.SetVisible(true);
  button.SetCaption(kCommandCaption);
  button.SetTooltipText(kCommandTooltip);
  button.SetTag(kButtonTag);
  button.SetEnabled(true);
  button.SetVisible(true);
  bar.SetVisible(true);
  sinks.Connect(1, button);
  return office::kOk;
}

// The items of the menu bar's fourth control, when it is a menu; else nothing.
std::unique_ptr<office::CommandBarControls> FourthMenu(office::CommandBar& menu_bar) {
  std::unique_ptr<office::CommandBarControls> menus;
  if (!office::Gave(menu_bar.GetControls(&menus), menus)) return nullptr;
  int32_t count = 0;
  if (office::Failed(menus->Count(&count)) || count < kInsertMenuPosition) return nullptr;
  std::unique_ptr<office::CommandBarControl> menu, popup;
  if (!office::Gave(menus->Item(kInsertMenuPosition, &menu), menu)) return nullptr;
  if (!office::Gave(menu->GetControl(&popup), popup) || !popup->IsPopup()) return nullptr;
  std::unique_ptr<office::CommandBarControls> items;
  if (!office::Gave(popup->GetControls(&items), items)) return nullptr;
  return items;
}

struct MenuItemTexts {
  std::string caption;
  std::string tooltip;
  const char* tag;
};

void AddMenuItem(office::CommandBarControls& items, const MenuItemTexts& texts, ButtonFace& face,
                 ClickSinks& sinks, int sink, std::unique_ptr<office::CommandBarControl>* made) {
  *made = AddButtonTo(items);
  if (!*made) return;
  office::CommandBarControl& item = **made;
  item.SetCaption(texts.caption);
  item.SetTooltipText(texts.tooltip);
  item.SetTag(texts.tag);
  item.SetEnabled(true);
  item.SetVisible(true);
  item.SetStyle(office::kIconAndCaptionStyle);
  face.Apply(item);
  item.SetVisible(true);
  sinks.Connect(sink, item);
}

}  // namespace

HResult AddCommandControls(office::CommandBars& bars, bool with_toolbar_button,
                           const std::string& check_media_caption, ButtonFace& face,
                           ClickSinks& sinks, CommandControls* controls) {
  if (with_toolbar_button) {
    // Without a "Standard" bar there is no button, but the menu item still comes.
    if (std::unique_ptr<office::CommandBar> bar = FindStandardBar(bars)) {
      const HResult status = AddToolbarButton(*bar, face, sinks, controls);
      if (office::Failed(status)) return status;
    }
  }
  std::unique_ptr<office::CommandBar> menu_bar;
  const HResult status = bars.ActiveMenuBar(&menu_bar);
  if (office::Failed(status)) return status;
  if (!menu_bar) return office::kOk;
  // A menu bar without a fourth menu leaves the button alone as the way in.
  std::unique_ptr<office::CommandBarControls> items = FourthMenu(*menu_bar);
  if (!items) return office::kOk;
  AddMenuItem(*items, {kCommandCaption, kCommandTooltip, kMenuItemTag}, face, sinks,
              with_toolbar_button ? 2 : 1, &controls->menu_item);
  // "Check media" follows, on a sink of its own.
  AddMenuItem(*items, {check_media_caption, check_media_caption, kCheckMediaMenuTag}, face,
              sinks, kCheckMediaSink, &controls->check_media_item);
  return office::kOk;
}
