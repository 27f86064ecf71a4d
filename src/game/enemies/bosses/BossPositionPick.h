#pragma once

namespace game::enemies {

/// Picks the boss position a standing boss takes next, out of `count` positions of the scene, given
/// the index `curPos` it holds now (−1 before its first pick): an index drawn from the engine's
/// generator among all but the last position, never the current one. When no other index can be
/// drawn (one or two positions) the current one is kept, and with one position that is index 0;
/// with no position at all the result is −1: the boss stays where it is.
int PickBossPosition(int count, int curPos);

}  // namespace game::enemies
