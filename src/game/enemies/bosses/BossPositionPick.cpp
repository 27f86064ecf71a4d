#include "game/enemies/bosses/BossPositionPick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"

namespace game::enemies {
namespace {

// The appearance effect goes after this long.
constexpr float kAppearanceSeconds = 4.0f;

}  // namespace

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

void TakeBossPosition(Enemy& boss, const std::vector<engine::Vector2>& positions, int& curPos,
                      const std::string& effect) {
  const int index = PickBossPosition(static_cast<int>(positions.size()), curPos);
  if (index >= 0) {
    curPos = index;
    boss.transform()->SetPosition(positions[static_cast<size_t>(index)]);
  }
  // The flat field has no depth to set: the effect's own drawing order puts it over the figures.
  if (effect.empty()) return;
  engine::GameObject* shown = engine::Instantiate(effect, nullptr, boss.transform()->position());
  engine::Destroy(shown, kAppearanceSeconds);
}

}  // namespace game::enemies
