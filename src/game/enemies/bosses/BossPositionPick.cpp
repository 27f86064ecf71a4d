#include "game/enemies/bosses/BossPositionPick.h"

#include "engine/core/Random.h"

namespace game::enemies {

int PickBossPosition(int count, int curPos) {
  if (count <= 0) return -1;
  // The last position is never drawn, so the draws are 0 .. count − 2 (only 0 with one position).
  const int drawable = count > 1 ? count - 1 : 1;
  // With a single index to draw, drawing again until it differs from the current one would never
  // end: the boss keeps its place.
  if (drawable == 1 && curPos == 0) return 0;
  int index = engine::Random::Range(0, count - 1);
  while (index == curPos) index = engine::Random::Range(0, count - 1);
  return index;
}

}  // namespace game::enemies
