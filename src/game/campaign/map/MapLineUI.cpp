#include "game/campaign/map/MapLineUI.h"

namespace game::campaign {

// Placeholder until the zone-list work lands.
void MapLineUI::SetLineState(bool) {}

}  // namespace game::campaign
