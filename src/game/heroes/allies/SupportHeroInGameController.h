#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::enemies {
class Enemy;
}

namespace game::heroes {

class HeroDataModel;

/// What an ally's battle object does for its place on the castle: set-up from the hero's record, its
/// live stat bundle, stun and the main hero's buffs. The ally kinds implement it.
class SupportHeroInGameController : public engine::Component {
 public:
  /// Sets the ally up for `hero`; `showSkill` is false for display outside battle.
  virtual void SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) = 0;
  /// The ally's live battle stat bundle.
  virtual HeroDataModel& GetHeroDataModel() = 0;
  /// Stuns the ally for `time` seconds.
  virtual void StunHero(float time) = 0;
  /// Applies a main-hero buff skill.
  virtual void BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>& skill) = 0;
  /// Applies the ally's own timed buff.
  virtual void UsedSkillBulf(const HeroDataModel& skillBulf) = 0;
  /// The automatic attack's call: a normal attack at `enemy` when the ally's interval allows.
  virtual void AttachNormal(enemies::Enemy* enemy) { (void)enemy; }

  /// Seconds between normal attacks (1 ÷ the bundle's attack rate); 1 before set-up.
  float shootInterval = 1.0f;
};

}  // namespace game::heroes
