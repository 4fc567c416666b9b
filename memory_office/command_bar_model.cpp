/*
 * Builds and searches the in-memory command bars: PowerPointBars fills a fresh model, Make numbers
 * every control from one counter, Add appends the controls an add-in creates, and AddedControls
 * and Find walk the bars afterwards. The menu bar is held twice, as menu_bar_ and as the first of
 * bars_, so a change made through either is seen by both.
 */
#include "memory_office/command_bar_model.h"

std::shared_ptr<CommandBarModel> CommandBarModel::PowerPointBars() {
  auto model = std::make_shared<CommandBarModel>();
  model->menu_bar_ = std::make_shared<CommandBarState>(CommandBarState{"Menu Bar", true, {}});
  for (const char* menu :
       {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "Sli&de Show", "&Window",
        "&Help"})
    model->menu_bar_->controls.push_back(model->Make(CommandBarControlState::kPopupType, menu));
  // A few items of PowerPoint's own, so that the add-in's item comes after others.
  CommandBarControls& insert = model->menu_bar_->controls[3]->items;
  // controls[3] is the fourth menu pushed above, Insert.
  for (const char* item : {"New Sli&de", "Du&plicate Slide", "&Picture", "Mo&vies and Sounds"})
    insert.push_back(model->Make(1, item));
  model->bars_.push_back(model->menu_bar_);
  for (const char* bar : {"Standard", "Formatting", "Drawing"})
    model->bars_.push_back(std::make_shared<CommandBarState>(CommandBarState{bar, true, {}}));
  return model;
}

std::shared_ptr<CommandBarControlState> CommandBarModel::Make(int32_t type,
                                                              const std::string& caption) {
  auto control = std::make_shared<CommandBarControlState>();
  // Ids come from one counter for the whole model, so the first control is 1. After PowerPointBars
  // has made 9 menus and 4 items, the next Make gives 14.
  control->id = ++last_id_;
  control->type = type;
  control->caption = caption;
  // The name drops every '&': "Sli&de Show" becomes "Slide Show".
  for (char c : caption)
    if (c != '&') control->name += c;
  return control;
}

std::shared_ptr<CommandBarControlState> CommandBarModel::Add(CommandBarControls& controls,
                                                             int32_t type, bool temporary) {
  auto control = Make(type, "");
  control->temporary = temporary;
  control->added = true;
  // Added controls are named from their own count, kept apart from ids: the first Add after
  // PowerPointBars gives id 14 and the name "control1".
  control->name = "control" + std::to_string(++added_);
  controls.push_back(control);
  return control;
}

namespace {

void CollectAdded(const std::string& bar, const CommandBarControls& controls,
                  std::vector<AddedControl>* added) {
  for (const auto& control : controls)
    if (control->added) added->push_back({bar, control});
}

}  // namespace

std::vector<AddedControl> CommandBarModel::AddedControls() const {
  std::vector<AddedControl> added;
  for (const auto& bar : bars_) CollectAdded(bar->name, bar->controls, &added);
  // A second pass goes only one level down, so items added inside a popup's items are not listed.
  for (const auto& bar : bars_)
    for (const auto& menu : bar->controls)
      if (menu->is_popup()) CollectAdded(bar->name + "/" + menu->name, menu->items, &added);
  return added;
}

namespace {

// Searches depth first through items at any depth, and the first control with the id wins.
std::shared_ptr<CommandBarControlState> FindIn(const CommandBarControls& controls, int id) {
  for (const auto& control : controls) {
    if (control->id == id) return control;
    if (auto found = FindIn(control->items, id)) return found;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<CommandBarControlState> CommandBarModel::Find(int id) const {
  for (const auto& bar : bars_)
    if (auto found = FindIn(bar->controls, id)) return found;
  return nullptr;
}
