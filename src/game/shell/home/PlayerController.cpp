#include "game/shell/home/PlayerController.h"

#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "platform/Analytics.h"

namespace game::shell {

namespace {

// The scene's refresh call, carrying the bar that set it, so a bar going away clears the call only
// while it is still its own (another bar may have taken it since).
struct RefreshBar {
  engine::ObjectRef<PlayerController> bar;
  void operator()() const {
    if (PlayerController* target = bar.Get()) target->UpdatePlayerData();
  }
};

void SetAmount(const engine::ObjectRef<engine::ui::Text>& label, int amount) {
  if (engine::ui::Text* text = label.Get()) text->text = services::MPHelper::FormatGameMoney(amount);
}

}  // namespace

void PlayerController::OnEnable() {
  UpdatePlayerData();
  data::ScreenRefresh::updatePlayerData = RefreshBar{this};
}

void PlayerController::OnDisable() {
  const RefreshBar* current = data::ScreenRefresh::updatePlayerData.target<RefreshBar>();
  if (current && current->bar.Get() == this) data::ScreenRefresh::updatePlayerData = {};
}

void PlayerController::UpdatePlayerData() {
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  if (!player) return;
  SetAmount(lblMoney, player->money);
  SetAmount(lblGem, player->diamond);
  SetAmount(lblstamina, player->stamina);
}

void PlayerController::AddMoneyAction() {
  MainController::GetInstance()->ShowPopupMoney();
  platform::Analytics::Get().LogEvent("gem_pack_acvite", {});
}

void PlayerController::ExchangeAction() { MainController::GetInstance()->ShowPopupExchangeGem(); }

}  // namespace game::shell
