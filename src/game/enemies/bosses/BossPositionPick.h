#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace game::enemies {

class Enemy;

/// Picks the boss position a standing boss takes next, out of `count` positions of the scene, given
/// the index `curPos` it holds now (−1 before its first pick): an index drawn from the engine's
/// generator among all but the last position, never the current one. When no other index can be
/// drawn (one or two positions) the current one is kept, and with one position that is index 0;
/// with no position at all the result is −1: the boss stays where it is.
int PickBossPosition(int count, int curPos);

/// Moves `boss` to a position picked as above out of `positions` (keeping the index in `curPos`) and
/// shows the appearance effect template `effect` ("" for none) there for 4 s.
void TakeBossPosition(Enemy& boss, const std::vector<engine::Vector2>& positions, int& curPos,
                      const std::string& effect);

}  // namespace game::enemies
