/*
 * Lists the player's owned allies as selectable cells and applies equip and unequip actions to the
 * ally the hero panel shows. Switching the control on starts a delayed routine that reads the
 * player model, sorts the allies, fills or copies cells and then chooses the first one. The item
 * actions do not look at the chosen cell: they take the ally from the hero panel and find its
 * database row in the player model by owned index. The cells persist between rebuilds, so a
 * shorter list hides the surplus instead of destroying it.
 */
#include "game/management/heroes/AlliesDetailControl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/AlliesItemUI.h"
#include "game/management/heroes/AlliesScreens.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/items/ListItemTabController.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::management {

using data::CharacterModel;
using data::ItemModel;
using data::ItemType;

namespace {

void CloseItemPopup() {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
}

}  // namespace

void AlliesDetailControl::OnEnable() { StartRoutine(ReloadListAllies()); }

engine::Routine AlliesDetailControl::ReloadListAllies() {
  co_await engine::Wait(kReloadDelay);
  data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  // Points into the player model's own map and copies nothing, so it follows later changes to the
  // rows.
  listAllyHeroesDB = &model.listAllyHeroesDB;
  listAlliesHero.listCharacters = model.OwnedAlliesWithRows();
  // The line-up first, then by rarity from Legendary down; equals keep the player's order.
  std::stable_sort(listAlliesHero.listCharacters.begin(), listAlliesHero.listCharacters.end(),
                   [](const auto& a, const auto& b) {
                     // Line-up membership outranks rarity: a common ally in the line-up comes
                     // before a legendary one outside it.
                     if (a->equip != b->equip) return a->equip;
                     return static_cast<int>(a->gameItemType) > static_cast<int>(b->gameItemType);
                   });

  const std::vector<std::shared_ptr<CharacterModel>>& shown = listAlliesHero.listCharacters;
  for (size_t i = 0; i < shown.size(); ++i) {
    AlliesItemUI* cell = CellAt(i);
    // Without a first cell there is nothing to copy, so the list stops here.
    if (!cell) break;
    cell->gameObject()->SetActive(true);
    cell->SetHeroData(shown[i]);
  }
  // With 3 allies and 5 cells from an earlier visit, the cells at positions 3 and 4 are hidden.
  for (size_t i = shown.size(); i < listITemAllies.size(); ++i)
    if (AlliesItemUI* cell = listITemAllies[i].Get()) cell->gameObject()->SetActive(false);

  if (shown.empty() || listITemAllies.empty() || !listITemAllies.front()) co_return;
  AlliesItemUI& first = *listITemAllies.front();
  engine::ui::Toggle* toggle = first.toggle.Get();
  if (toggle && !toggle->isOn()) {
    toggle->SetIsOn(true);
  } else {
    // Already on from the last visit, where it may have stood for another ally: a switch that does
    // not change raises nothing, so the choice is made here.
    first.OnSelectHero();
    OnSelectAllies(&first);
  }
}

AlliesItemUI* AlliesDetailControl::CellAt(size_t position) {
  // An existing entry is returned as it stands, even when its reference is empty; the rebuild then
  // stops at that position.
  if (position < listITemAllies.size()) return listITemAllies[position].Get();
  if (listITemAllies.empty() || !listITemAllies.front()) return nullptr;
  const AlliesItemUI* original = listITemAllies.front().Get();
  engine::Transform* parent = _listAllies ? _listAllies->transform() : original->transform()->parent();
  AlliesItemUI* copy = engine::Instantiate(original, parent);
  // Names count from one: the copy at position 3 gets the suffix 4.
  copy->gameObject()->name = std::string(AlliesScreens::kCellName) + std::to_string(position + 1);
  copy->transform()->SetLocalScale({1.0f, 1.0f});
  copy->transform()->SetLocalPosition({0.0f, 0.0f});
  if (engine::ui::Toggle* toggle = copy->toggle.Get()) {
    // The copy may inherit a switched-on toggle from the first cell. It is turned off silently and
    // before joining the group, so making a cell does not report a choice.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(cellGroup.Get());
  }
  // The copy is appended, so it lands at the requested position only because the rebuild asks for
  // positions in ascending order without gaps.
  listITemAllies.emplace_back(copy);
  return copy;
}

void AlliesDetailControl::OnSelectAllies(AlliesItemUI* cell) { curAllies = cell; }

std::shared_ptr<CharacterModel> AlliesDetailControl::GetDetailHero() const {
  return heroDetailUI ? heroDetailUI->GetCurentHero() : nullptr;
}

void AlliesDetailControl::ReloadHeroDetail() {
  if (heroDetailUI) heroDetailUI->ReloadData();
}

void AlliesDetailControl::SelectItem(const std::shared_ptr<ItemModel>& item) {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
    host->SelectItem(item, heroDetailUI.Get());
}

// Looks the row up afresh on each call, so it does not depend on a list rebuild having run.
std::shared_ptr<data::AllyHeroesDBModel> AlliesDetailControl::ShownAllyRow() const {
  const std::shared_ptr<CharacterModel> ally = GetDetailHero();
  if (!ally) return nullptr;
  const auto& rows = data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB;
  const auto found = rows.find(ally->index);
  return found == rows.end() ? nullptr : found->second;
}

void AlliesDetailControl::EquipItem(const std::shared_ptr<ItemModel>& item) {
  ItemEquipController* slot = item && heroDetailUI ? heroDetailUI->SlotOf(*item) : nullptr;
  const std::shared_ptr<data::AllyHeroesDBModel> row = ShownAllyRow();
  // An ally without a row is one the player does not own: it wears nothing.
  if (slot && row) {
    const std::shared_ptr<CharacterModel> ally = GetDetailHero();
    // Read before the slot takes the new item, because the inventory lists, the row and the panel
    // all need to know which item is being replaced.
    const std::shared_ptr<ItemModel> worn = slot->GetItemEquip();
    if (listItemTab) listItemTab->EquipItemOfKind(item->itemType, item, worn);
    row->EquipItem(item, worn);
    slot->EquipItem(item, ally);
    heroDetailUI->EquipItem(item, worn);
  }
  CloseItemPopup();
}

// Uses the same steps as equipping, with null as the new item and the given one as the old. A
// missing row skips only the row update here; the slot and panel are still cleared.
void AlliesDetailControl::UnEquipItem(const std::shared_ptr<ItemModel>& item) {
  ItemEquipController* slot = item && heroDetailUI ? heroDetailUI->SlotOf(*item) : nullptr;
  if (!slot) return;
  const std::shared_ptr<CharacterModel> ally = GetDetailHero();
  if (listItemTab) listItemTab->EquipItemOfKind(item->itemType, nullptr, item);
  if (const std::shared_ptr<data::AllyHeroesDBModel> row = ShownAllyRow()) row->UnEquipItem(item);
  slot->EquipItem(nullptr, ally);
  heroDetailUI->EquipItem(nullptr, item);
}

void AlliesDetailControl::GotoScene(const std::string& sceneName) {
  shell::MainController::GetInstance()->goToScecen(sceneName, false);
}

}  // namespace game::management
