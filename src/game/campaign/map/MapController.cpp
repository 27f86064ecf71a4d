#include "game/campaign/map/MapController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/home/GameTabbar.h"

namespace game::campaign {

namespace {

// The quest lesson (step 3) and the treasure lesson before it is ready (step 7) send the player to
// the map; after the last lesson (step 8) the hands are never wanted again.
constexpr int kQuestLessonStep = 3;
constexpr int kTreasureLessonStep = 7;
constexpr int kLastLessonStep = 8;
// The hands point at the first five stages of zone 1 only.
constexpr int kTutorialZone = 1;
constexpr int kLastTutorialStage = 4;

const data::PlayerDataModel* Player() { return data::PlayerManager::GetInstance()->_playerdata.get(); }

void SetShowMapTutorial(int value) {
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ShowMapTutorial, value);
  engine::PlayerPrefs::Save();
}

}  // namespace

void MapController::Start() {
  const data::PlayerDataModel* player = Player();
  if (!player || player->zoneID < 1 || listStageMap.size() < static_cast<size_t>(player->zoneID)) return;
  engine::GameObject* stageMap = listStageMap[static_cast<size_t>(player->zoneID - 1)].Get();
  if (!stageMap || stageMap->transform()->childCount() == 0) return;
  // The node after the last cleared stage is the next one to play; a finished zone shows its last.
  const int last = stageMap->transform()->childCount() - 1;
  const int index = std::clamp(player->stageID, 0, last);
  SnapTo(stageMap->transform()->GetChild(index)->gameObject()->GetComponent<engine::ui::RectTransform>());
}

void MapController::OnEnable() { ReloadTutorial(); }

void MapController::SnapTo(engine::ui::RectTransform* target) {
  engine::ui::ScrollRect* scroll = scrollRect.Get();
  engine::ui::RectTransform* content = contentPanel.Get();
  if (!target || !scroll || !content) return;
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Transform* view = scroll->viewRect()->transform();
  const float contentY = view->InverseTransformPoint(content->transform()->position()).y;
  const float targetY = view->InverseTransformPoint(target->transform()->position()).y;
  content->SetAnchoredPosition({0.0f, contentY - targetY + kSnapOffset});
}

void MapController::ReloadTutorial() {
  const data::PlayerDataModel* player = Player();
  if (!player) return;
  const int step = player->Tutorial;
  if (step == kQuestLessonStep ||
      (step == kTreasureLessonStep &&
       engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial) == 0))
    SetShowMapTutorial(1);
  if (step > kLastLessonStep) {
    SetShowMapTutorial(0);
    HideAllTutorial();
  } else if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ShowMapTutorial) == 1) {
    StopRoutine("ShowTutorial");
    StartRoutine("ShowTutorial", ShowTutorial());
  } else {
    HideAllTutorial();
  }
}

engine::Routine MapController::ShowTutorial() {
  co_await engine::Wait(kTutorialDelay);
  const data::PlayerDataModel* player = Player();
  if (!player || player->zoneID != kTutorialZone || player->stageID > kLastTutorialStage ||
      player->Tutorial > kLastLessonStep) {
    // Past the first stages a hand would point at the wrong place.
    HideAllTutorial();
    co_return;
  }
  for (size_t i = 0; i < listHandTutorial.size(); ++i) {
    engine::GameObject* hand = listHandTutorial[i].Get();
    if (!hand) continue;
    const bool shown = static_cast<int>(i) == player->stageID;
    hand->SetActive(shown);
    if (!shown) continue;
    engine::Tween::Kill(hand->transform());
    hand->transform()->SetLocalScale({1.0f, 1.0f});
    engine::Tween::DOScale(hand->transform(), kHandPulseScale, kHandPulseSeconds)
        .SetDelay(kHandPulseDelay)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  // The player is to press the stage the hand points at, not wander off; the lock lasts while the
  // home scene lives.
  if (shell::GameTabbar* tabbar = gameTabbar.Get()) tabbar->canChangeTab = false;
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) {
    scroll->StopMovement();
    scroll->enabled = false;
  }
}

void MapController::HideAllTutorial() {
  for (const auto& entry : listHandTutorial) {
    engine::GameObject* hand = entry.Get();
    if (!hand) continue;
    engine::Tween::Kill(hand->transform());
    hand->transform()->SetLocalScale({1.0f, 1.0f});
    hand->SetActive(false);
  }
}

}  // namespace game::campaign
