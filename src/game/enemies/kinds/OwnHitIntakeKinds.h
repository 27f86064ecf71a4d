#pragma once

#include <string>
#include <tuple>

#include "engine/core/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// What the kinds with their own hit intake keep of the base hits: the steps around their gates.
class OwnHitIntakeEnemy : public engine::ComponentOf<OwnHitIntakeEnemy, Enemy> {
 protected:
  /// A skill's damage: the critical rolled against the effect chance, the hero debuff, the armour
  /// and the critical bonus.
  float SkillHitDamage(const heroes::HeroDataModel& hero, bool& isCrit);
  /// The end of a skill's hit once the hit points are lowered: the death, or the effect roll, the
  /// bar and the slow, stun and push (`tenthSlowOnBoss`: a boss-type model gets a tenth of the slow
  /// for a tenth of the time).
  void EndSkillHit(const heroes::HeroDataModel& hero, bool tenthSlowOnBoss);
  /// A projectile's damage without the hero's bonus damage and the hero damage statistic: the
  /// critical, the hero debuff, the critical bonus, then the armour.
  float ProjectileHitDamage(const heroes::HeroDataModel& hero, bool& isCrit);
  /// The rest of a projectile's hit of damage `d`: shield, text, death along `v` or tint, effect roll,
  /// bar, passive debuff and the slow, stun and a push even without knock-back.
  void LandProjectileHit(const heroes::HeroDataModel& hero, float d, bool isCrit, engine::Vector2 v);
};

/// The "lizardRider" section of a EnemyLizardRider template.
struct EnemyLizardRiderTemplate {
  /// Chance in percent that a hit misses.
  float _dodgePercent = 30.0f;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("_dodgePercent", &EnemyLizardRiderTemplate::_dodgePercent)};
  }
};

/// A lizard rider: dodges a share of the skill hits, the projectiles and the passive damage, showing
/// "Dodge!" instead. Its own skill and projectile hits leave out the hero's bonus damage and the hero
/// damage statistic, its skill hits show no number, a skill's slow reaches a boss-type rider at a
/// tenth for a tenth of the time, and a projectile that passes its effect roll always pushes it back
/// (with a push of 0 it still stops a moment and is slowed after).
class EnemyLizardRider : public engine::ComponentOf<EnemyLizardRider, OwnHitIntakeEnemy> {
 public:
  /// Shown where a hit missed.
  static constexpr const char* kDodgeText = "Dodge!";

  /// Chance in percent that a hit misses.
  float _dodgePercent = 30.0f;

  void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) override;
  void AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                    bool ignoreFallback) override;
  void TakeDamage(data::DamageType dmgType, float damage, engine::Vector2 direction,
                  const data::CharacterPassive& passive, const std::string& fromStr) override;
  using Enemy::AttachByHero;

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyLizardRiderTemplate& section);
  /// Sets the dodge chance.
  static void BuildTemplate(EnemyLizardRider& kind, const KindTemplateBuild& build,
                            const EnemyLizardRiderTemplate& section);

 private:
  /// Rolls the dodge; on a miss shows "Dodge!" and says so.
  bool Dodged();
};

/// The "gargoyle" section of a EnemyGargoyle template.
struct EnemyGargoyleTemplate {
  /// Seconds one spell of immortality lasts.
  float _immortalDuration = 3.0f;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("_immortalDuration", &EnemyGargoyleTemplate::_immortalDuration)};
  }
};

/// A gargoyle: the first skill or projectile hit that finds it at half its hit points or below, and
/// would not kill it, does nothing but start a spell of immortality ("Undying Rage!") during which
/// those hits do nothing either. One spell per life; damage over time, passive damage, the
/// whole-scene skill, direct strikes and the lava trap still hurt it.
class EnemyGargoyle : public engine::ComponentOf<EnemyGargoyle, OwnHitIntakeEnemy> {
 public:
  /// Shown on the hit that starts the rage and on every hit it turns away.
  static constexpr const char* kRageText = "Undying Rage!";

  /// Immortality running: skill and projectile hits do nothing.
  bool _ActiveImortal = false;
  /// Immortality spells used in this life.
  int _ActiveImortalCount = 0;
  /// Seconds one spell lasts.
  float _immortalDuration = 3.0f;

  /// The base reset with the rage ready again and the immortal tint off.
  void ResetFromPool() override;
  void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) override;
  void AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                    bool ignoreFallback) override;
  using Enemy::AttachByHero;

  /// One spell of immortality of `duration` seconds, in the immortal tint.
  engine::Routine DoImortal(float duration);

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyGargoyleTemplate& section);
  /// Sets the spell's length.
  static void BuildTemplate(EnemyGargoyle& kind, const KindTemplateBuild& build,
                            const EnemyGargoyleTemplate& section);

 private:
  /// The rage's say over a hit of `damage` (before the shield): true when the hit ends here.
  bool RageStopsHit(float damage);
};

/// The "ghoul" section of a EnemyGhoul template.
struct EnemyGhoulTemplate {
  /// Skill hits do not hurt it.
  bool _ignoreSkillDamage = false;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("_ignoreSkillDamage", &EnemyGhoulTemplate::_ignoreSkillDamage)};
  }
};

/// A ghoul, which its template may make skill-proof: then a skill's hit can't hurt it (it may still
/// slow, stun or push it) and a projectile flagged as a skill does nothing at all. Its own skill and
/// projectile hits leave out the hero's bonus damage and the hero damage statistic, its skill hits
/// show no number, and a projectile that passes its effect roll always pushes it back.
class EnemyGhoul : public engine::ComponentOf<EnemyGhoul, OwnHitIntakeEnemy> {
 public:
  /// Skill hits do not hurt it.
  bool _ignoreSkillDamage = false;

  void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) override;
  void AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                    bool ignoreFallback) override;
  using Enemy::AttachByHero;

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyGhoulTemplate& section);
  /// Sets the skill-proof flag.
  static void BuildTemplate(EnemyGhoul& kind, const KindTemplateBuild& build,
                            const EnemyGhoulTemplate& section);
};

}  // namespace game::enemies
