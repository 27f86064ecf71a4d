/*
 * Fills a row of cells with the player's main heroes and shows the selected one on the hero panel.
 * Enabling the list first gives the panel a hero, then refills the cells; both public fill methods
 * lead to FillList and differ in how they recognise the player's main hero. FillList takes its
 * cells from CellAt in index order, so `listMainHero` and `listMainHeroCell` run in parallel.
 * SelectHero moves the mark from the old cell to the new one and updates the panel.
 */
#include "game/management/castle/ListMainHeroTabCastleUI.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/heroes/HeroUIController.h"

namespace game::management {

using data::CharacterModel;

void ListMainHeroTabCastleUI::OnEnable() {
  if (!heroUI) return;
  heroUI->gameObject()->SetActive(true);
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  std::shared_ptr<CharacterModel> shown = game->GetMainHero();
  // A player without a main hero still sees one: the first of the content.
  if (!shown && game->GetListMainCharacter() && !game->GetListMainCharacter()->listCharacters.empty())
    shown = game->GetListMainCharacter()->listCharacters.front();
  // Comes before the refill, which may replace it: FillList sets the panel again when it finds the
  // main hero among the owned ones or selects a first cell.
  heroUI->SetHeroData(shown);
  ReloadListHero();
}

void ListMainHeroTabCastleUI::OnDisable() {
  if (heroUI) heroUI->gameObject()->SetActive(false);
}

void ListMainHeroTabCastleUI::LoadListMainHero() { FillList(true); }

void ListMainHeroTabCastleUI::ReloadListHero() { FillList(false); }

// Follows the same index rule as the ally list: go up from 0 without gaps. No listener is added
// here, so a press depends on what the template's button does.
HeroCellTabCastleUI* ListMainHeroTabCastleUI::CellAt(size_t i) {
  if (i < listMainHeroCell.size() && listMainHeroCell[i]) {
    listMainHeroCell[i]->gameObject()->SetActive(true);
    return listMainHeroCell[i].Get();
  }
  engine::Transform* parent = listHero ? listHero->transform() : transform();
  engine::GameObject* made = engine::Instantiate(cellTemplate, parent);
  made->transform()->SetLocalScale({1.0f, 1.0f});
  made->transform()->SetLocalPosition({0.0f, 0.0f});
  auto* cell = made->GetComponent<HeroCellTabCastleUI>();
  if (!cell)
    throw std::logic_error("ListMainHeroTabCastleUI: template " + cellTemplate + " has no hero cell");
  made->SetActive(true);
  if (i < listMainHeroCell.size()) {
    listMainHeroCell[i] = cell;
  } else {
    listMainHeroCell.emplace_back(cell);
  }
  return cell;
}

void ListMainHeroTabCastleUI::FillList(bool byRecord) {
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  listMainHero.clear();
  if (game->playerData) {
    for (const auto& hero : game->playerData->listMainCharacter.listCharacters) {
      // Null entries are dropped before cells are assigned, so an owned list of A, null, B fills
      // cells 0 and 1 with no hole between them.
      if (hero) listMainHero.push_back(hero);
    }
  }
  const std::shared_ptr<CharacterModel> selected = game->GetMainHero();
  for (size_t i = 0; i < listMainHero.size(); ++i) {
    const std::shared_ptr<CharacterModel>& hero = listMainHero[i];
    HeroCellTabCastleUI* cell = CellAt(i);
    // Named after the hero, so each cell can be found (and pressed) by its path.
    cell->gameObject()->name = "Hero" + std::to_string(hero->charID);
    cell->SetMainHeroData(hero);
    if (byRecord) cell->transform()->SetLocalRotation(0.0f);
    // By record, only the very same object matches; by id, a hero whose record was replaced is
    // still recognised. Without a main hero no cell matches.
    const bool isSelected = selected && (byRecord ? hero == selected : hero->charID == selected->charID);
    if (!isSelected) continue;
    SelectHero(cell);
    // SelectHero leaves the panel alone when the cell is already selected, so the panel is set
    // here again to show the hero's current data.
    if (heroUI) heroUI->SetHeroData(selected);
  }
  for (size_t i = listMainHero.size(); i < listMainHeroCell.size(); ++i) {
    if (listMainHeroCell[i]) listMainHeroCell[i]->gameObject()->SetActive(false);
  }
  // The first cell is a fallback for when nothing has been selected yet; an earlier selection
  // stays even if the main hero was not found.
  if (!currentCell && !listMainHeroCell.empty() && listMainHeroCell.front())
    SelectHero(listMainHeroCell.front().Get());
}

void ListMainHeroTabCastleUI::SelectHero(HeroCellTabCastleUI* cellSelect) {
  // Stops a repeated pick of the same cell from marking it and filling the panel again.
  if (!cellSelect || currentCell.Get() == cellSelect) return;
  if (currentCell) currentCell->SelectHero(false);
  currentCell = cellSelect;
  cellSelect->SelectHero(true);
  if (heroUI) heroUI->SetHeroData(cellSelect->GetCurrentHero());
}

}  // namespace game::management
