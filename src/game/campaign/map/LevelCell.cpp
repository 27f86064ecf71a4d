#include "game/campaign/map/LevelCell.h"

namespace game::campaign {

// Placeholder until the zone-list work lands.
void LevelCell::SetLevelData(const std::shared_ptr<data::LevelModel>&,
                             const std::shared_ptr<data::LevelSaveModel>&) {}
void LevelCell::ReloadData() {}
void LevelCell::UpdateRaidTicket() {}
void LevelCell::SelectLevel() {}
void LevelCell::ShowHideLevel() {}
void LevelCell::ShowLevelDetail(bool) {}

}  // namespace game::campaign
