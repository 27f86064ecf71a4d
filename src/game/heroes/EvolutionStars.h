#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::heroes {

/// Lays out a hero's row of evolution stars under `parent` for evolution level `evolution`: below 2
/// the row is hidden (and, with `hideStarsWithRow`, each star too); otherwise the first `evolution`
/// stars are shown in a centred row half a unit apart (two to four stars) or all at the row's centre
/// (five or more), and the rest hidden. The row shows at most as many stars as `stars` holds; nothing
/// happens without a parent.
void ShowEvolutionStars(engine::GameObject* parent,
                        const std::vector<engine::ObjectRef<engine::GameObject>>& stars, int32_t evolution,
                        bool hideStarsWithRow);

}  // namespace game::heroes
