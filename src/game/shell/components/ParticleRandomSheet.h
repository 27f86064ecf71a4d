#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class ParticleSystem;
}

namespace game::shell {

/// Picks the picture of a particle effect from its sheet of 64 frames by number.
class ParticleRandomSheet : public engine::ComponentOf<ParticleRandomSheet> {
 public:
  /// One frame of a 64-frame sheet, as a fraction of the sheet.
  static constexpr float _factor = 0.015625f;

  /// The particle system on its object, whose texture-sheet animation it sets (found when created).
  engine::ObjectRef<engine::ParticleSystem> _textureSheetAnimation;

  /// Takes the particle system of its object.
  void Awake() override;
  /// Starts the particles on frame `id` of the 64. Throws `std::runtime_error` naming the object when
  /// it has no particle system.
  void SetTexturebyId(int id);
};

}  // namespace game::shell
