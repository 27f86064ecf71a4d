#include "game/online/SaveGameController.h"

#include "game/data/PlayerManager.h"

namespace game::online {

services::ResetOnNewRun<PlayerSaveModel> SaveGameController::PlayerSave;
services::ResetOnNewRun<std::vector<std::string>> SaveGameController::ListKeyNameNeedLoad;
services::ResetOnNewRun<engine::Event<>> SaveGameController::onLoginChanged;
SaveGameController*& SaveGameController::Instance = Holder::Held();

void SaveGameController::TakeLoginRow(const std::string& userId, const std::string& sessionKey) {
  PlayerSave.UserId = userId;
  PlayerSave.SessionKey = sessionKey;
}

void SaveGameController::ListenToLoginRow() { data::PlayerManager::onLoginRowLoaded = &TakeLoginRow; }

}  // namespace game::online
