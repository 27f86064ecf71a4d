#include "game/battle/PopupWinController.h"

#include "game/data/database/GameStageDBModel.h"
#include "game/data/records/LevelModel.h"

namespace game::battle {

PopupWinController* PopupWinController::ins() { return nullptr; }
void PopupWinController::Awake() {}
void PopupWinController::Start() {}
void PopupWinController::OnDestroy() {}
void PopupWinController::ShowPopupWin() {}
void PopupWinController::ReplayAction() {}
void PopupWinController::NextStageAction() {}
void PopupWinController::HomeAction() {}
void PopupWinController::UpgradeHEro() {}
void PopupWinController::X2GoldAction() {}
void PopupWinController::PlayNewMode() {}
void PopupWinController::ClaimX2Coins() {}

}  // namespace game::battle
