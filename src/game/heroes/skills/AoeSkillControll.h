#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::heroes {

class SkillHeroInGameUI;

/// The area marker of an area skill: shows the area's radius while the player aims and, once fired,
/// damages every enemy inside it and starts the button's cool-down.
class AoeSkillControll : public engine::ComponentOf<AoeSkillControll> {
 public:
  /// Largest radius an area skill is drawn and strikes with.
  static constexpr float kMaxRange = 8.0f;
  /// Seconds from firing to the damage, and from the damage to hiding.
  static constexpr float kStrikeDelay = 0.5f;
  /// Seconds the copy of the explosion look lives.
  static constexpr float kExplosionSeconds = 5.0f;

  /// Keeps the bundle (its range capped at 8 in the bundle itself) and the button, and shows the radius.
  void SetAoeSkillData(const HeroDataModel& skillDataModel, SkillHeroInGameUI* skillInGame);
  /// Fires where the marker stands: the explosion look, then the damage half a second later.
  void ShowAoeSkillData();
  /// Waits, strikes every enemy within the range, starts the button's cool-down, waits and hides.
  engine::Routine HideAoeSkill();

  engine::ObjectRef<engine::GameObject> redCycle;
  engine::ObjectRef<engine::GameObject> aoeSkill;
  engine::ObjectRef<engine::ParticleSystem> aoeParticle;
  HeroDataModel _skillDataModel;
  engine::ObjectRef<SkillHeroInGameUI> skillInGameControll;
};

}  // namespace game::heroes
