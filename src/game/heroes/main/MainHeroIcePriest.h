#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/heroes/main/MainHeroIngameController.h"

namespace game::heroes {

class MageSkill2Control;
class MageSkill3Control;

/// The ice priest main hero: every shot leaves a moment after a muzzle flash, and its passive turn
/// fires nothing; skill 1 is a frost blast that the player drags over the field (or that explodes at
/// once on a given point); skill 2 is the ice-bolt volley, charged and fired by the skill-2
/// animation's events; skill 3 is the snow storm.
class MainHeroIcePriest : public engine::ComponentOf<MainHeroIcePriest, MainHeroIngameController> {
 public:
  /// The shot leaves this long after its animation event, at random within the range, in seconds.
  static constexpr float kShotDelayMin = 0.02f;
  static constexpr float kShotDelayMax = 0.07f;

  /// The muzzle flash, then the base release a moment later.
  void SpinAttackEndEvent() override;
  /// A frost blast: at the muzzle following the player's touch when `direction` is zero, else at the
  /// field point `direction`, exploding at once. The blast plays the skill's animation when it strikes.
  void UsedSkill1(engine::Vector2 direction) override;
  /// Hands the caster to the volley, then the animation (whose events charge and fire it).
  void UsedSkill2() override;
  /// The animation, then the snow storm with the hero's third skill.
  void UsedSkill3(engine::Vector2 direction) override;
  /// The figure with the passive's share 2 × D, reported as "Priest DPS:".
  int64_t GetDPSHero() override;

  /// The shot's routine: a short random wait, the muzzle flash and the base release.
  engine::Routine AttachRandom();

  /// Template of the frost blast (carries a `MageSkill1Control`).
  std::string skill1Prefabs;
  /// Template of the muzzle flash, spawned from the bullet pool before each shot.
  std::string bulletStartParticle;
  engine::ObjectRef<MageSkill2Control> skill2Controll;
  engine::ObjectRef<MageSkill3Control> skill3Controll;
};

}  // namespace game::heroes
