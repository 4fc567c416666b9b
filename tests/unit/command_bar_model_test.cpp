/*
 * Tests the in-memory command bar model built for the presentation host: its default bars with the
 * menu bar first, and controls added through Add, which AddedControls lists with their place,
 * toolbar bars before menus, and which Find locates by id, even inside a menu.
 */
#include "memory_office/command_bar_model.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandBarModel, PowerPointsFourthMenuIsInsertAndAPopup) {
  auto bars = CommandBarModel::PowerPointBars();
  ASSERT_GE(bars->menu_bar()->controls.size(), 4u);
  EXPECT_EQ(bars->menu_bar()->controls[3]->caption, "&Insert");
  EXPECT_TRUE(bars->menu_bar()->controls[3]->is_popup());
  EXPECT_EQ(bars->bars()[0], bars->menu_bar());
  EXPECT_EQ(bars->bars()[1]->name, "Standard");
  EXPECT_TRUE(bars->AddedControls().empty()) << "PowerPoint's own controls are not added ones";
}

TEST(CommandBarModel, AddedControlsAreFoundWithTheirPlaceBarsBeforeMenus) {
  auto bars = CommandBarModel::PowerPointBars();
  // The last argument sets temporary, as the checks on button and second show.
  auto item = bars->Add(bars->menu_bar()->controls[3]->items, 1, true);
  auto button = bars->Add(bars->bars()[1]->controls, 1, true);
  auto second = bars->Add(bars->bars()[1]->controls, 1, false);
  // Standard's two controls come first even though the menu item was added first, and a menu's
  // place is written as the bar name and the caption without its ampersand.
  const std::vector<AddedControl> added = bars->AddedControls();
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[0].bar, "Standard");
  EXPECT_EQ(added[0].control, button);
  EXPECT_EQ(added[1].control, second);
  EXPECT_EQ(added[2].bar, "Menu Bar/Insert");
  EXPECT_EQ(added[2].control, item);
  EXPECT_TRUE(button->temporary);
  EXPECT_FALSE(second->temporary);
  EXPECT_NE(item->id, button->id);
  EXPECT_EQ(bars->Find(item->id), item) << "an item inside a menu";
  EXPECT_EQ(bars->Find(button->id), button);
  EXPECT_EQ(bars->Find(-1), nullptr);
}

}  // namespace
