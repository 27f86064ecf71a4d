#pragma once

#include <optional>

namespace engine {
class Component;
}

namespace game::enemies {

/// Planar distance from `enemy`'s object to the battle's castle; none outside a battle.
std::optional<float> DistanceToCastle(const engine::Component& enemy);

}  // namespace game::enemies
