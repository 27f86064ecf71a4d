/*
 * Holds the inventory's item lists and keeps them in step with changes made elsewhere. Start
 * publishes a reload hook through ScreenRefresh, which other screens call after changing items,
 * and OnDestroy withdraws it. Equipping goes through the method for the item's kind to
 * SwapOnCurrentTab, which edits the list GetCurrentTab picks from curTab.
 */
#include "game/management/items/ListItemTabController.h"

#include "engine/core/GameObject.h"
#include "game/data/ScreenRefresh.h"
#include "game/management/items/ListItemUIController.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"

namespace game::management {

void ListItemTabController::Start() {
  instance = this;
  // The hook can outlive this holder, so it captures an ObjectRef and tests it on each call
  // instead of keeping a bare pointer.
  data::ScreenRefresh::reloadItemList = [holder = engine::ObjectRef<ListItemTabController>(this)] {
    if (holder) holder->ReloadItemList();
  };
}

// Runs on every enable, so labels pick up the current language whenever the holder is shown again.
void ListItemTabController::OnEnable() { LoadLanguage(); }

void ListItemTabController::OnDestroy() {
  // A holder of a later scene may have taken over the refresh already.
  const engine::ObjectRef<ListItemTabController>& current = instance;
  // Clears the hook when this holder is the current one or none is; another live holder keeps its
  // own hook.
  if (current.Get() == this || !current) data::ScreenRefresh::reloadItemList = {};
}

void ListItemTabController::ReloadItemList() {
  for (const auto* list : {&listItemWeapon, &listItemArmor, &listItemArtifact, &listItemMetarial,
                           &listItemAll, &listItemMaterial}) {
    // Lists that are unset or not active are skipped and keep their old content.
    if (*list && (*list)->isActive) (*list)->LoadListItem();
  }
}

// Tabs 0 to 3 map straight to a list, which may be null if unset. Any other value, such as 4 for
// materials, falls through to the first list that is active in the hierarchy.
ListItemUIController* ListItemTabController::GetCurrentTab() const {
  switch (curTab) {
    case 0:
      return listItemAll.Get();
    case 1:
      return listItemWeapon.Get();
    case 2:
      return listItemArmor.Get();
    case 3:
      return listItemArtifact.Get();
    default:
      break;
  }
  for (const auto* list :
       {&listItemWeapon, &listItemArmor, &listItemArtifact, &listItemAll, &listItemMetarial}) {
    if (*list && (*list)->gameObject()->activeInHierarchy()) return list->Get();
  }
  return nullptr;
}

void ListItemTabController::SwapOnCurrentTab(const std::shared_ptr<data::ItemModel>& equipped,
                                             const std::shared_ptr<data::ItemModel>& removed) {
  ListItemUIController* list = GetCurrentTab();
  if (!list) return;
  // The item taken off returns to the list and the one put on leaves it, so the list shows only
  // the change and needs no full reload.
  list->AddNewItem(removed);
  list->RemoveItem(equipped);
}

void ListItemTabController::EquipItemWeapon(const std::shared_ptr<data::ItemModel>& equipped,
                                            const std::shared_ptr<data::ItemModel>& removed) {
  SwapOnCurrentTab(equipped, removed);
}

void ListItemTabController::EquipItemArmor(const std::shared_ptr<data::ItemModel>& equipped,
                                           const std::shared_ptr<data::ItemModel>& removed) {
  SwapOnCurrentTab(equipped, removed);
}

void ListItemTabController::EquipItemArtifact(const std::shared_ptr<data::ItemModel>& equipped,
                                              const std::shared_ptr<data::ItemModel>& removed) {
  SwapOnCurrentTab(equipped, removed);
}

void ListItemTabController::EquipItemOfKind(data::ItemType kind,
                                            const std::shared_ptr<data::ItemModel>& equipped,
                                            const std::shared_ptr<data::ItemModel>& removed) {
  // Kinds that cannot be worn, such as materials, reach the default and change no list.
  switch (kind) {
    case data::ItemType::Weapon:
      EquipItemWeapon(equipped, removed);
      break;
    case data::ItemType::Armor:
      EquipItemArmor(equipped, removed);
      break;
    case data::ItemType::Artifact:
      EquipItemArtifact(equipped, removed);
      break;
    default:
      break;
  }
}

// Records the number only and switches no panel. The caller must keep it equal to the tab shown,
// or swaps would edit a different list.
void ListItemTabController::SetCurTab(int tab) { curTab = tab; }

void ListItemTabController::SellAllItem() { shell::MainController::GetInstance()->goToScecen(kSellScene); }

void ListItemTabController::LoadLanguage() {
  services::Lang* lang = services::Lang::getInstance();
  for (const auto& label : langEquipment)
    if (label) label->text = lang->getString("equipment");
  for (const auto& label : langMaterial)
    if (label) label->text = lang->getString("material");
  if (autoEquip) autoEquip->text = lang->getString("auto_equip");
}

}  // namespace game::management
