#pragma once

#include <cstdint>

namespace game::battle {

/// The status of a battle, which every actor reads before it moves, shoots or hits. There is no 0.
enum class GameStatus : int32_t { Idle = 1, Play = 2, Pause = 3, GameOver = 4, Win = 5 };

}  // namespace game::battle
