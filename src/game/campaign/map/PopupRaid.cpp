/*
 * Presents raid rewards in a pool of reusable cells. Show stops what is running, frees the pool,
 * then claims, fills and places one cell per reward before it starts the routine that reveals them
 * in the same order. Showing a cell is what marks it taken, so each one has to go through Place
 * before FreeCell is asked again.
 */
#include "game/campaign/map/PopupRaid.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/campaign/map/RaidRewardCell.h"
#include "game/campaign/map/RaidRewardShower.h"

namespace game::campaign {

void PopupRaid::Show(const std::vector<data::BonusRecipe>& recipes,
                     const std::vector<data::BonusMaterial>& materials, int coin, int gem) {
  // A new show replaces the one under way: its presentation and its flight stop here, so nothing of it
  // lands in the cells of this one.
  if (_presentation) StopRoutine(_presentation);
  if (RaidRewardShower* presenter = _raidRewardPresenter.Get()) presenter->Cancel();
  _isDone = false;
  // Has to come before the first FreeCell: cells still taken by the last show would be passed over
  // and the pool would grow.
  ResetAllCell();
  _rewardGridChilds.clear();

  if (coin > 0) {
    RaidRewardCell* cell = FreeCell();
    cell->SetData(false, coin);
    Place(*cell);
  }
  if (gem > 0) {
    RaidRewardCell* cell = FreeCell();
    cell->SetData(true, gem);
    Place(*cell);
  }
  for (const data::BonusRecipe& recipe : recipes) {
    RaidRewardCell* cell = FreeCell();
    cell->SetData(recipe);
    Place(*cell);
  }
  for (const data::BonusMaterial& material : materials) {
    RaidRewardCell* cell = FreeCell();
    cell->SetData(material);
    Place(*cell);
  }

  Show(true);
  _presentation = StartRoutine(DoRewardPresentation(0));
}

void PopupRaid::Show(bool show) {
  if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

// With the default times and two rewards this takes 4 s, twice a flight plus 0.5 s, then 1 s.
// Without rewards the loop is skipped and the popup hides after 5 s.
engine::Routine PopupRaid::DoRewardPresentation(int /*amount*/) {
  co_await engine::Wait(_burningDuration);
  // The loop suspends between cells, so it walks a copy: a change to `_rewardGridChilds` meanwhile
  // would invalidate its iterators.
  const std::vector<engine::ObjectRef<RaidRewardCell>> cells = _rewardGridChilds;
  for (const engine::ObjectRef<RaidRewardCell>& handle : cells) {
    RaidRewardCell* cell = handle.Get();
    if (!cell) continue;
    if (RaidRewardShower* presenter = _raidRewardPresenter.Get()) {
      presenter->ShowReward(cell);
      // A presenter that disappears also ends the wait, so the popup can't hang on it.
      co_await engine::WaitUntil([this] {
        const RaidRewardShower* shower = _raidRewardPresenter.Get();
        return !shower || !shower->IsBusy();
      });
    }
    co_await engine::Wait(kPauseAfterReward);
    // Looked up again, since the cell may have gone during the waits.
    if (RaidRewardCell* landed = handle.Get()) landed->ShowAllUI(true);
  }
  _isDone = true;
  co_await engine::Wait(kStayAfterLast);
  Show(false);
}

void PopupRaid::ResetAllCell() {
  for (const engine::ObjectRef<RaidRewardCell>& handle : _rewardCells) {
    if (RaidRewardCell* cell = handle.Get()) cell->Reset();
  }
}

RaidRewardCell* PopupRaid::FreeCell() {
  for (const engine::ObjectRef<RaidRewardCell>& handle : _rewardCells) {
    RaidRewardCell* cell = handle.Get();
    if (cell && !cell->IsUsed()) return cell;
  }
  engine::GameObject* grid = _rewardGrid ? _rewardGrid.Get() : gameObject();
  engine::GameObject* made = engine::Instantiate(_cellTemplate, grid->transform());
  auto* cell = made->GetComponent<RaidRewardCell>();
  if (!cell)
    throw std::logic_error("PopupRaid: the cell template \"" + _cellTemplate + "\" has no RaidRewardCell");
  // Made hidden, so showing it is what marks it taken.
  made->SetActive(false);
  _rewardCells.emplace_back(cell);
  return cell;
}

void PopupRaid::Place(RaidRewardCell& cell) {
  cell.ShowAllUI(false);
  // A reused cell keeps its old place among the grid's children; moving it last makes the grid
  // order match the presentation order.
  cell.transform()->SetAsLastSibling();
  _rewardGridChilds.emplace_back(&cell);
  cell.Show(true);
}

}  // namespace game::campaign
