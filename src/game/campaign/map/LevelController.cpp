#include "game/campaign/map/LevelController.h"

namespace game::campaign {

// Placeholder until the zone-list work lands.
void LevelController::Start() {}
void LevelController::OnEnable() {}
void LevelController::LoadListLevel() {}
void LevelController::SetZoneID(int) {}
void LevelController::SnapTo(int) {}
void LevelController::CheckTreasureClaim() {}
void LevelController::ClaimTreasureBonusStar() {}
void LevelController::SelectCell(LevelCell*) {}
void LevelController::RaidLevel(int) {}

}  // namespace game::campaign
