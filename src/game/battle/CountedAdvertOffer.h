#pragma once

namespace game::battle {

/// Whether an end-of-battle popup offers its multiplied-coins video under the counted rule (the remote
/// setting for players who rarely watch videos): in zones 1 and 2 always, in zone 3 every second
/// battle, in zones 4 and 5 every third, in later zones every fourth. `battles` counts the run's ended
/// stage battles, won or lost, this one included.
inline bool CountedAdvertOffer(int zone, int battles) {
  if (zone <= 2) return true;
  if (zone == 3) return battles % 2 == 0;
  if (zone <= 5) return battles % 3 == 0;
  return battles % 4 == 0;
}

}  // namespace game::battle
