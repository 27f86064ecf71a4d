#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::heroes {

/// Holds the gun object of a hero's figure; it does nothing in battle.
class PlayerGun : public engine::ComponentOf<PlayerGun> {
 public:
  engine::ObjectRef<engine::GameObject> gun;
};

}  // namespace game::heroes
