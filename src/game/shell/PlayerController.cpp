#include "game/shell/PlayerController.h"

// Placeholder until the currency bar is built.
namespace game::shell {
void PlayerController::OnEnable() {}
void PlayerController::OnDisable() {}
void PlayerController::UpdatePlayerData() {}
void PlayerController::AddMoneyAction() {}
void PlayerController::ExchangeAction() {}
}  // namespace game::shell
