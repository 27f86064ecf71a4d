#include "game/campaign/map/MapListUI.h"

#include <algorithm>

#include "engine/ui/ScrollSnap.h"
#include "game/campaign/map/MapSelectorCell.h"
#include "game/data/GameStageManager.h"

namespace game::campaign {

void MapListUI::Start() {
  if (engine::ui::ScrollSnap* snap = _worldScroll.Get()) {
    // The scroll list may outlive this component; the handle stops its events reaching a list that is gone.
    engine::ObjectRef<MapListUI> self(this);
    snap->onStartMovement.AddListener([self] {
      if (MapListUI* list = self.Get()) list->OnScollStartMovement();
    });
    snap->onItemChange.AddListener([self](int) {
      if (MapListUI* list = self.Get()) list->OnScollItemChange();
    });
    snap->onItemFoundToSnap.AddListener([self](int) {
      if (MapListUI* list = self.Get()) list->OnScollItemFoundToSnap();
    });
    snap->onSnappedToItem.AddListener([self](int) {
      if (MapListUI* list = self.Get()) list->OnScollSnappedToItem();
    });
  }
  started_ = true;
  StartRoutine(GotoLastMap());
}

void MapListUI::OnEnable() {
  // The move dies with the list when it is hidden during the wait; without this the list would
  // reopen at its first card for the rest of the visit.
  if (started_ && !reachedLastMap_) StartRoutine(GotoLastMap());
}

void MapListUI::Update() {
  if (_isScrollMoving) UpdateCellScale();
}

engine::Routine MapListUI::GotoLastMap() {
  co_await engine::Wait(kGotoLastMapDelay);
  const int zone = data::GameStageManager::GetInstance()->curZonePlay;
  reachedLastMap_ = true;
  if (engine::ui::ScrollSnap* snap = _worldScroll.Get())
    snap->GoToChild(std::max(zone - 1, 0), kGotoLastMapDuration);
}

void MapListUI::UpdateCellScale() {
  const engine::ui::ScrollSnap* snap = _worldScroll.Get();
  if (!snap) return;
  for (size_t i = 0; i < mapCell.size(); ++i) {
    if (MapSelectorCell* cell = mapCell[i].Get()) cell->SetScale(snap->ScaleOf(static_cast<int>(i)));
  }
}

void MapListUI::OnScollStartMovement() { _isScrollMoving = true; }

void MapListUI::OnScollItemChange() {
  _isScrollMoving = true;
  UpdateCellScale();
}

void MapListUI::OnScollItemFoundToSnap() {}

void MapListUI::OnScollSnappedToItem() {
  UpdateCellScale();
  _isScrollMoving = false;
  if (const engine::ui::ScrollSnap* snap = _worldScroll.Get())
    data::GameStageManager::GetInstance()->curZonePlay = snap->ClosestChildIndex() + 1;
}

}  // namespace game::campaign
