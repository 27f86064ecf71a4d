/*
 * Sets the visibility of the event popup's VIP button from the player's level on each enable, and
 * answers its press with the subscription offer followed by an analytics event.
 */
#include "game/shell/popups/PopupEventUI.h"

#include "engine/core/GameObject.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/MainController.h"
#include "platform/Analytics.h"

namespace game::shell {

void PopupEventUI::OnEnable() {
  engine::GameObject* button = btnBeComeVip.Get();
  if (!button) return;
  // A player with no row yet has no VIP level.
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  // Level 1 gives 1 < 2 and shows the button; level 2 hides it.
  button->SetActive((player ? player->vipLevel : 0) < kVipFromLevel);
}

void PopupEventUI::BeComeVipAction() {
  MainController::GetInstance()->ShowPopupSubscribe();
  platform::Analytics::Get().LogEvent("vip_pack_acvite", {});
}

}  // namespace game::shell
