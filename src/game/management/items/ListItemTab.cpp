/*
 * Switches a tab strip by giving marks and panels the same index and activating only the chosen
 * one.
 */
#include "game/management/items/ListItemTab.h"

#include "engine/core/GameObject.h"

namespace game::management {

void ListItemTab::OnSelectTab(int t) {
  if (t == curTabSelect) return;
  curTabSelect = t;
  auto showOnly = [t](const std::vector<engine::ObjectRef<engine::GameObject>>& objects) {
    // An index beyond a list hides everything in it.
    for (size_t i = 0; i < objects.size(); ++i)
      if (engine::GameObject* object = objects[i].Get()) object->SetActive(static_cast<int>(i) == t);
  };
  showOnly(listITemTabSelect);
  showOnly(listITemTabContent);
}

}  // namespace game::management
