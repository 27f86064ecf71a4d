#pragma once

#include "game/enemies/Enemy.h"

namespace game::enemies {

/// A bandit: hidden and untargetable from set-up until it comes within `_distanceToVisable` of the
/// castle while walking, or a hero's hit (not a direct strike) reveals it.
class EnemyBandit : public engine::ComponentOf<EnemyBandit, Enemy> {
 public:
  /// Planar distance to the castle at which the bandit shows itself.
  float _distanceToVisable = 12.0f;

  /// Steps out of hiding once within reach of the castle while walking.
  void Update() override;
  /// The base reset, then hidden again.
  void ResetFromPool() override;
  void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) override;
  void AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                    bool ignoreFallback) override;
  void TakeDamage(data::DamageType dmgType, float damage, engine::Vector2 direction,
                  const data::CharacterPassive& passive, const std::string& fromStr) override;
  using Enemy::AttachByHero;

  /// Shows the bandit: targetable, in its visible tint, with its shadow.
  void MakeVisable();
  /// Hides the bandit: untargetable, faded, without its shadow.
  void MakeInvisable();
};

}  // namespace game::enemies
