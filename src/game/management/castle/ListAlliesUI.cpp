/*
 * Keeps a row of cells in step with the player's owned allies and shows the chosen ally on the
 * ally panel. Enabling the list refills it and puts a reload callback into ScreenRefresh, which
 * disabling takes out again. Both fill methods sort the allies afresh and give the ally at index i
 * to the cell from CellAt(i), so allies and cells run in parallel. Taps, slot presses and refills
 * all select through SelectHero, which moves the mark, `currentCell` and `curHero` together.
 * SellectAllies sets `curHero` beforehand, so that the refill started by showing the list finds
 * the wanted ally.
 */
#include "game/management/castle/ListAlliesUI.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/heroes/HeroSupportDetailUI.h"

namespace game::management {
namespace {

using data::CharacterModel;

/// The reward service's reload of the list shown, kept as a handle so a list gone is skipped.
struct ReloadList {
  engine::ObjectRef<ListAlliesUI> list;
  void operator()() const {
    if (ListAlliesUI* target = list.Get()) target->ReloadListAllies();
  }
};

}  // namespace

void ListAlliesUI::OnEnable() {
  ReloadListAllies();
  if (alliesUI) alliesUI->gameObject()->SetActive(true);
  data::ScreenRefresh::reloadListAllies = ReloadList{this};
}

void ListAlliesUI::OnDisable() {
  if (alliesUI) alliesUI->gameObject()->SetActive(false);
  // std::function::target gives the stored callable only when its exact type is named, which is
  // why ReloadList is a struct and not a lambda.
  const ReloadList* current = data::ScreenRefresh::reloadListAllies.target<ReloadList>();
  // Cleared only if the callback is this list's own. When another list was enabled before this one
  // is disabled, the slot already belongs to that list and must stay.
  if (current && current->list.Get() == this) data::ScreenRefresh::reloadListAllies = {};
}

std::vector<std::shared_ptr<CharacterModel>> ListAlliesUI::OwnedAlliesInOrder() {
  data::PlayerModel* player = data::GameDataManager::GetInstance()->playerData.get();
  if (!player) return {};
  std::vector<std::shared_ptr<CharacterModel>> allies = player->OwnedAlliesWithRows();
  // The line-up first, then the rarest; equal keys keep the owned order.
  std::stable_sort(allies.begin(), allies.end(), [](const auto& a, const auto& b) {
    // An equipped ally precedes an unequipped one whatever their types; the type, higher value
    // first, decides only between two with equal `equip`.
    if (a->equip != b->equip) return a->equip;
    return static_cast<int>(a->gameItemType) > static_cast<int>(b->gameItemType);
  });
  return allies;
}

// Reuses a living cell, makes a new one in place when the old one at `i` was destroyed, or appends
// when `i` is the current size. Callers must go up from 0 without gaps, since an index beyond the
// size would be appended at a lower position.
HeroCellTabCastleUI* ListAlliesUI::CellAt(size_t i, bool resetRotation) {
  if (i < listAlliesCell.size() && listAlliesCell[i]) {
    listAlliesCell[i]->gameObject()->SetActive(true);
    return listAlliesCell[i].Get();
  }
  engine::Transform* parent = listAllies ? listAllies->transform() : transform();
  engine::GameObject* made = engine::Instantiate(cellTemplate, parent);
  made->transform()->SetLocalScale({1.0f, 1.0f});
  made->transform()->SetLocalPosition({0.0f, 0.0f});
  if (resetRotation) made->transform()->SetLocalRotation(0.0f);
  auto* cell = made->GetComponent<HeroCellTabCastleUI>();
  if (!cell) throw std::logic_error("ListAlliesUI: template " + cellTemplate + " has no hero cell");
  if (auto* button = made->GetComponent<engine::ui::Button>()) {
    const engine::ObjectRef<ListAlliesUI> list = this;
    const engine::ObjectRef<HeroCellTabCastleUI> tapped = cell;
    // The handles let a tap pass without effect once the list or the cell is gone.
    button->onClick.AddListener([list, tapped] {
      if (list && tapped) list->SelectHero(tapped.Get());
    });
  }
  made->SetActive(true);
  if (i < listAlliesCell.size()) {
    listAlliesCell[i] = cell;
  } else {
    listAlliesCell.emplace_back(cell);
  }
  return cell;
}

void ListAlliesUI::ReloadListAllies() {
  listAlliesHero = OwnedAlliesInOrder();
  for (size_t i = 0; i < listAlliesHero.size(); ++i) {
    const std::shared_ptr<CharacterModel>& ally = listAlliesHero[i];
    HeroCellTabCastleUI* cell = CellAt(i, false);
    // Named after the owned copy, so each cell can be found (and pressed) by its path.
    cell->gameObject()->name = "Ally" + std::to_string(ally->index);
    cell->SetHeroData(ally);
    // Compared by the owned copy's index, because refilling may bring new records. If sorting
    // moved the ally from cell 2 to cell 0, this moves the mark along; if it stayed, SelectHero
    // returns at once.
    if (curHero && curHero->index == ally->index) SelectHero(cell);
  }
  // With five cells and three allies, cells 3 and 4 are hidden and kept for a later, longer list.
  for (size_t i = listAlliesHero.size(); i < listAlliesCell.size(); ++i) {
    if (listAlliesCell[i]) listAlliesCell[i]->gameObject()->SetActive(false);
  }
  if (!curHero && !listAlliesCell.empty() && listAlliesCell.front()) SelectHero(listAlliesCell.front().Get());
  // Needed although SelectHero also fills the panel: it does nothing for a cell already selected,
  // so changed data of the same ally would otherwise not appear.
  if (alliesUI && currentCell) alliesUI->SetHeroData(currentCell->GetCurrentHero(), 0);
}

void ListAlliesUI::LoadListAllies() {
  // Hidden cells count too, so after any earlier fill this does nothing and ReloadListAllies has
  // to be used.
  if (!listAlliesCell.empty()) return;
  listAlliesHero = OwnedAlliesInOrder();
  for (size_t i = 0; i < listAlliesHero.size(); ++i) {
    const std::shared_ptr<CharacterModel>& ally = listAlliesHero[i];
    HeroCellTabCastleUI* cell = CellAt(i, true);
    cell->gameObject()->name = "Ally" + std::to_string(ally->index);
    cell->SetHeroData(ally);
    if (curHero && curHero->charID == ally->charID) SelectHero(cell);
  }
  if (!curHero && !listAlliesCell.empty()) SelectHero(listAlliesCell.front().Get());
}

void ListAlliesUI::SellectAllies(HeroInCastleUI* _alliesUI) {
  // Set before the list is shown, since enabling it runs ReloadListAllies, which looks for
  // `curHero`. Null for an empty slot, and the reload then falls back to the first cell.
  curHero = _alliesUI ? _alliesUI->GetCurentHero() : nullptr;
  // Showing a hidden list reloads it.
  gameObject()->SetActive(true);
  if (!curHero) return;
  // Covers a list that was already visible, where SetActive triggers no reload. Hidden cells are
  // skipped because they may still hold an ally from a longer list.
  for (const auto& cell : listAlliesCell) {
    if (cell && cell->gameObject()->activeSelf() && cell->GetCurrentHero() == curHero) SelectHero(cell.Get());
  }
}

void ListAlliesUI::SelectHero(HeroCellTabCastleUI* cellSelect) {
  if (!cellSelect || currentCell.Get() == cellSelect) return;
  if (currentCell) currentCell->SelectHero(false);
  currentCell = cellSelect;
  cellSelect->SelectHero(true);
  curHero = cellSelect->GetCurrentHero();
  if (alliesUI) alliesUI->SetHeroData(curHero, 0);
}

}  // namespace game::management
