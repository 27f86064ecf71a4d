#include "game/campaign/map/RaidLevelController.h"

namespace game::campaign {

// Placeholder until the stage-popup work lands.
void RaidLevelController::RegisterTemplates() {}
void RaidLevelController::Start() {}
void RaidLevelController::OnEnable() {}
void RaidLevelController::SetLevelData(const std::shared_ptr<data::LevelModel>&,
                                       const std::shared_ptr<data::LevelSaveModel>&) {}
void RaidLevelController::UpdateData() {}
void RaidLevelController::UpdateListReward() {}
void RaidLevelController::SelectGameMode(int) {}
void RaidLevelController::OnButtonPlayClick() {}
void RaidLevelController::RaidLevel(int) {}
engine::Routine RaidLevelController::StartRaidLevel() { co_return; }
void RaidLevelController::AddBonusRecipe(const data::BonusRecipe&) {}
void RaidLevelController::AddBonusMaterial(const data::BonusMaterial&) {}
void RaidLevelController::ClaimRecipe(const data::BonusRecipe&) {}
void RaidLevelController::ClosePopup() {}
void RaidLevelController::LoadLanguage() {}

}  // namespace game::campaign
