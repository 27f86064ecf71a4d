/*
 * Sets the start frame of its object's particle sheet from a picture number.
 */
#include "game/shell/components/ParticleRandomSheet.h"

#include <stdexcept>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace game::shell {

void ParticleRandomSheet::Awake() { _textureSheetAnimation = GetComponent<engine::ParticleSystem>(); }

void ParticleRandomSheet::SetTexturebyId(int id) {
  engine::ParticleSystem* particles = _textureSheetAnimation.Get();
  if (!particles) {
    throw std::runtime_error("ParticleRandomSheet on \"" + gameObject()->name + "\" has no particle system");
  }
  // Ids 0 to 63 map to 0 to 0.984375; id 16 gives 16 * 0.015625 = 0.25, a quarter into the sheet.
  particles->textureSheetAnimation.startFrame = static_cast<float>(id) * _factor;
}

}  // namespace game::shell
