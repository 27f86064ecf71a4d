/*
 * Measures how far an enemy is from the castle, looking the castle up on each call, so callers
 * must handle an empty result when no castle exists.
 */
#include "game/enemies/kinds/CastleDistance.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/battle/CastleIngameController.h"

namespace game::enemies {

std::optional<float> DistanceToCastle(const engine::Component& enemy) {
  const battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
  if (!castle) return std::nullopt;
  return engine::Vector2::Distance(enemy.transform()->position(), castle->transform()->position());
}

}  // namespace game::enemies
