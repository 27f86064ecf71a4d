#include "game/battle/PopupLoseBossController.h"

namespace game::battle {

PopupLoseBossController* PopupLoseBossController::ins() { return nullptr; }
void PopupLoseBossController::ShowPopupLose() {}
void PopupLoseBossController::ClaimX2Coins() {}

}  // namespace game::battle
