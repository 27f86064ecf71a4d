#include "game/campaign/map/MapLevel.h"

namespace game::campaign {

// Placeholder until the zone-list work lands.
void MapLevel::UpdadeDataWithZone(int zoneID) { _zone = zoneID; }
void MapLevel::UpdateData() {}
void MapLevel::UpdateStars(int) {}
void MapLevel::HideAllStars() {}
void MapLevel::OnClick() {}

}  // namespace game::campaign
