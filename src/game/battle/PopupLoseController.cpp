#include "game/battle/PopupLoseController.h"

namespace game::battle {

PopupLoseController* PopupLoseController::ins() { return nullptr; }
void PopupLoseController::ShowPopupLose() {}
void PopupLoseController::ClaimX2Coins() {}

}  // namespace game::battle
