#pragma once

namespace game::campaign {

/// Whether stage `stage` of zone `zone` can be played, with the player row's `zoneID` (highest zone
/// unlocked) and `stageID` (highest stage cleared there, 0 when none): every stage of an earlier
/// zone, and in the player's zone the stages up to the one after the last cleared.
inline bool IsStageOpen(int zone, int stage, int playerZone, int playerStage) {
  return zone < playerZone || (zone == playerZone && stage <= playerStage + 1);
}

}  // namespace game::campaign
