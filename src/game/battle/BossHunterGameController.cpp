/*
 * Waits out kBossInfoDelay, then opens the popup through its PopupController, or simply activates
 * the object when it has none; an unset popup ends the routine quietly.
 */
#include "game/battle/BossHunterGameController.h"

#include "engine/core/GameObject.h"
#include "game/shell/popups/PopupController.h"

namespace game::battle {

void BossHunterGameController::Start() { StartRoutine(ShowBossInfo()); }

engine::Routine BossHunterGameController::ShowBossInfo() {
  co_await engine::Wait(kBossInfoDelay);
  if (!popupBossInfo) co_return;
  if (auto* popup = popupBossInfo->GetComponent<shell::PopupController>()) {
    popup->ShowPopup();
  } else {
    popupBossInfo->SetActive(true);
  }
}

}  // namespace game::battle
