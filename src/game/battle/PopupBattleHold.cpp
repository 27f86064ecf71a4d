#include "game/battle/PopupBattleHold.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/GamePlayController.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shell/popups/PopupController.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<PopupBattleHold>;

// Shown and not dismissed: a popup closing plays its hide on the game clock, which the hold keeps at
// 0, so the close itself is what lets the battle go.
bool StillShown(const engine::ObjectRef<engine::GameObject>& held) {
  const engine::GameObject* popup = held.Get();
  if (!popup || popup->destroyRequested() || !popup->activeInHierarchy()) return false;
  const auto* controller = popup->GetComponent<shell::PopupController>();
  return !controller || !controller->IsClosing();
}

}  // namespace

PopupBattleHold* PopupBattleHold::GetInstance() { return Holder::Get(); }

void PopupBattleHold::Awake() { Holder::Held() = this; }

void PopupBattleHold::OnDestroy() {
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

void PopupBattleHold::Hold(engine::GameObject* popup) {
  if (!popup) return;
  if (held_.empty()) {
    GamePlayController* game = GamePlayController::GetInstance();
    // Slow motion is the battle ending: its ramp owns the clock, as it does against the pause button.
    if (!game || game->gameStatus != GameStatus::Play || game->_isSlowMotion) return;
    resumeScale_ = engine::Time::timeScale();
    game->SetTimeScale(0.0f);
    game->gameStatus = GameStatus::Pause;
    services::SoundManager::GetInstance()->PauseSound();
  }
  const bool known =
      std::any_of(held_.begin(), held_.end(),
                  [popup](const engine::ObjectRef<engine::GameObject>& p) { return p.Get() == popup; });
  if (!known) held_.emplace_back(popup);
}

void PopupBattleHold::Update() {
  if (!held_.empty()) {
    for (auto it = held_.begin(); it != held_.end();) {
      if (StillShown(*it)) {
        ++it;
        continue;
      }
      if (engine::GameObject* popup = it->Get()) {
        if (auto* controller = popup->GetComponent<shell::PopupController>();
            controller && controller->IsClosing())
          dismissed_.push_back({controller, engine::Time::realtimeSinceStartup()});
      }
      it = held_.erase(it);
    }
    if (held_.empty()) Resume();
  }
  HideDismissed();
}

void PopupBattleHold::HideDismissed() {
  const float now = engine::Time::realtimeSinceStartup();
  // Once the clock runs again, a dismissed popup's own hide comes in its time.
  const bool clockStopped = engine::Time::timeScale() == 0.0f;
  std::erase_if(dismissed_, [now, clockStopped](Dismissed& each) {
    shell::PopupController* popup = each.popup.Get();
    if (!popup || !popup->IsClosing() || !clockStopped) return true;
    if (now - each.since < shell::PopupController::kHideDelay) return false;
    popup->HidePopup();
    return true;
  });
}

bool PopupBattleHold::CloseTop() {
  if (held_.empty()) return false;
  if (!StillShown(held_.back())) return true;
  engine::GameObject* popup = held_.back().Get();
  if (auto* controller = popup->GetComponent<shell::PopupController>()) {
    controller->ClosePopup();
  } else {
    popup->SetActive(false);
  }
  return true;
}

void PopupBattleHold::Resume() {
  GamePlayController* game = GamePlayController::GetInstance();
  // Something else ended or paused the battle meanwhile: that status stands.
  if (!game || game->gameStatus != GameStatus::Pause) return;
  game->SetTimeScale(resumeScale_);
  game->gameStatus = GameStatus::Play;
  services::SoundManager::GetInstance()->ResumeSound();
}

}  // namespace game::battle
