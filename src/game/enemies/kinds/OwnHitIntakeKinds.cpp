// The enemy kinds that take hero hits their own way: the lizard rider's dodge, the gargoyle's rage
// and the ghoul's skill-proof hide. Each replacement is the base hit step by step, with its gate and
// its differences; the hits it does not replace are the base ones.
#include "game/enemies/kinds/OwnHitIntakeKinds.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/heroes/HeroDataModel.h"
#include "game/services/MPHelper.h"

namespace game::enemies {
namespace {

constexpr const char* kNoBundle = "_skillDataModel = null";
// A skill's slow reaches a boss-type lizard rider at a tenth, for a tenth of the time.
constexpr float kBossSlowDivisor = 10.0f;
// The gargoyle rages once it is down to this share of its starting hit points.
constexpr float kRageShare = 0.5f;

bool Roll(float p) { return services::MPHelper::RandomPercent(p); }

bool IsBossType(const Enemy& enemy) {
  return enemy._curEnemy && enemy._curEnemy->enemyType == data::EnemyType::Boss;
}

void ShowText(const Enemy& enemy, const char* text) {
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    game->ShowTextDamage(text, false, engine::Vector3(enemy.transform()->position(), 0.0f));
}

void TintHit(Enemy& enemy) {
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    enemy.TakeHitTintColor(game->_colorSettings.EnemyHitColor);
}

void TintDefault(Enemy& enemy) {
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    enemy.TakeHitTintColor(game->_colorSettings.EnemyDefaultColor);
}

// The slow, stun and knock-back of these kinds' hits once the effect roll passed. They reach a
// boss-type model too (the stun refuses it by itself, the knock-back shortens itself), with no
// height test here: the knock-back refuses above its line by itself.
struct EffectRules {
  // A boss-type model gets a tenth of the slow for a tenth of the time.
  bool tenthSlowOnBoss = false;
  // The knock-back needs a push above 0; without, a push of 0 still halts and slows the enemy.
  bool needsFallBack = true;
};

void ApplyEffects(Enemy& enemy, const heroes::HeroDataModel& hero, EffectRules rules) {
  if (hero.slow > 0.0f && enemy._moveObj) {
    const bool tenth = rules.tenthSlowOnBoss && IsBossType(enemy);
    enemy._moveObj->SlowDown(tenth ? hero.slow / kBossSlowDivisor : hero.slow,
                             tenth ? hero.timeSlow / kBossSlowDivisor : hero.timeSlow);
  }
  if (hero.stun > 0.0f) enemy.EnemyStun(hero.stun);
  if (!enemy._ignoreFallback && (!rules.needsFallBack || hero.fallBack > 0.0f))
    enemy.FalbackWithSpace(hero.fallBack / 100.0f);
}

// A projectile's rules on these kinds: the slow in full, and the push whenever the roll passed.
constexpr EffectRules kProjectileRules{.tenthSlowOnBoss = false, .needsFallBack = false};

}  // namespace

// ---- What the three kinds share.

float OwnHitIntakeEnemy::SkillHitDamage(const heroes::HeroDataModel& hero, bool& isCrit) {
  isCrit = Roll(hero.percentEffect / 100.0f);
  float d = DivideByArmor(WithHeroDebuff(hero.damage));
  if (isCrit) d = d + d * hero.crit / 100.0f;
  return d;
}

void OwnHitIntakeEnemy::EndSkillHit(const heroes::HeroDataModel& hero, bool tenthSlowOnBoss) {
  if (blood <= 0.0f) {
    Kill(engine::Vector2::up());
    return;
  }
  const bool effect = Roll(hero.percentEffect / 100.0f);
  UpdateBar();
  if (effect) ApplyEffects(*this, hero, {.tenthSlowOnBoss = tenthSlowOnBoss, .needsFallBack = true});
}

float OwnHitIntakeEnemy::ProjectileHitDamage(const heroes::HeroDataModel& hero, bool& isCrit) {
  isCrit = Roll(hero.CritRate / 100.0f);
  float d = WithHeroDebuff(hero.damage);
  if (isCrit) d = d + d * hero.crit / 100.0f;
  return DivideByArmor(d);
}

void OwnHitIntakeEnemy::LandProjectileHit(const heroes::HeroDataModel& hero, float d, bool isCrit,
                                          engine::Vector2 v) {
  d = d - shield * d;
  blood -= d;
  ShowDamageText(d, isCrit);
  if (blood <= 0.0f) {
    TintDefault(*this);
    Kill(v);
    return;
  }
  TintHit(*this);
  const bool effect = Roll(hero.percentEffect / 100.0f);
  UpdateBar();
  const std::shared_ptr<data::CharacterPassive> passive = hero.GetPassive();
  TakeDebuff(passive.get(), d);
  if (effect) ApplyEffects(*this, hero, kProjectileRules);
}

// ---- Lizard rider.

bool EnemyLizardRider::Dodged() {
  if (!services::MPHelper::GetDecision(_dodgePercent)) return false;
  ShowText(*this, kDodgeText);
  return true;
}

void EnemyLizardRider::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) {
  (void)isSkill;
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  PlayHitSound();
  if (Dodged()) return;
  bool isCrit = false;
  float d = SkillHitDamage(*hero, isCrit);
  TintHit(*this);
  d = d - shield * d;
  blood -= d;
  // A rider's skill hit shows no number.
  EndSkillHit(*hero, true);
}

void EnemyLizardRider::AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction,
                                    bool isSkill, bool ignoreFallback) {
  (void)isSkill;
  if (enemyStatus == EnemyStatus::Die) return;
  PlayHitSound();
  const engine::Vector2 v = DeathDirection(direction, ignoreFallback);
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  if (Dodged()) return;
  bool isCrit = false;
  const float d = ProjectileHitDamage(*hero, isCrit);
  LandProjectileHit(*hero, d, isCrit, v);
}

void EnemyLizardRider::TakeDamage(data::DamageType dmgType, float damage, engine::Vector2 direction,
                                  const data::CharacterPassive& passive, const std::string& fromStr) {
  (void)dmgType;
  (void)fromStr;
  float d = 0.0f;
  if (!PassiveHitDamage(damage, passive, d)) return;
  // The dodge comes after the extra effect: a burn it set up stays on a dodged hit.
  if (Dodged()) return;
  DecreaseHP(d, direction, passive.AdditionEffect.Type);
}

void EnemyLizardRider::CheckTemplate(const KindTemplateCheck& check,
                                     const EnemyLizardRiderTemplate& section) {
  if (section._dodgePercent < 0.0f || section._dodgePercent > 100.0f)
    check.Fail("_dodgePercent", "a chance in percent, from 0 to 100");
}

void EnemyLizardRider::BuildTemplate(EnemyLizardRider& kind, const KindTemplateBuild& build,
                                     const EnemyLizardRiderTemplate& section) {
  (void)build;
  kind._dodgePercent = section._dodgePercent;
}

// ---- Gargoyle.

void EnemyGargoyle::ResetFromPool() {
  _ActiveImortalCount = 0;
  _ActiveImortal = false;
  // The base reset puts the body back in its default tint, which is the immortal tint's "off".
  Enemy::ResetFromPool();
}

bool EnemyGargoyle::RageStopsHit(float damage) {
  if (_ActiveImortal) {
    ShowText(*this, kRageText);
    return true;
  }
  // Only a hit it survives starts the rage: a blow that reaches its hit points always lands.
  if (blood > damage && blood <= startBlood * kRageShare && _ActiveImortalCount <= 0) {
    ShowText(*this, kRageText);
    StartRoutine(DoImortal(_immortalDuration));
    return true;
  }
  return false;
}

engine::Routine EnemyGargoyle::DoImortal(float duration) {
  _ActiveImortal = true;
  _ActiveImortalCount += 1;
  // The skeleton carries one tint, so the immortal glow is that tint while the spell lasts.
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    SetTintBlackColor(game->_colorSettings.EnemyImmortalColor);
  co_await engine::Wait(duration);
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    SetTintBlackColor(game->_colorSettings.EnemyDefaultColor);
  _ActiveImortal = false;
}

void EnemyGargoyle::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) {
  (void)isSkill;
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  PlayHitSound();
  bool isCrit = false;
  float d = SkillHitDamage(*hero, isCrit);
  if (RageStopsHit(d)) return;
  TintHit(*this);
  d = d - shield * d;
  blood -= d;
  ShowDamageText(d, isCrit);
  EndSkillHit(*hero, false);
}

void EnemyGargoyle::AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                                 bool ignoreFallback) {
  (void)isSkill;
  if (enemyStatus == EnemyStatus::Die) return;
  PlayHitSound();
  const engine::Vector2 v = DeathDirection(direction, ignoreFallback);
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  bool isCrit = false;
  const float d = ProjectileHitDamage(*hero, isCrit);
  if (RageStopsHit(d)) return;
  LandProjectileHit(*hero, d, isCrit, v);
}

void EnemyGargoyle::CheckTemplate(const KindTemplateCheck& check, const EnemyGargoyleTemplate& section) {
  check.RequireNotNegative("_immortalDuration", section._immortalDuration);
}

void EnemyGargoyle::BuildTemplate(EnemyGargoyle& kind, const KindTemplateBuild& build,
                                  const EnemyGargoyleTemplate& section) {
  (void)build;
  kind._immortalDuration = section._immortalDuration;
}

// ---- Ghoul.

void EnemyGhoul::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) {
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  PlayHitSound();
  // A skill can't hurt a skill-proof ghoul, but its slow, stun and push still reach it.
  if (!(isSkill && _ignoreSkillDamage)) {
    bool isCrit = false;
    float d = SkillHitDamage(*hero, isCrit);
    TintHit(*this);
    d = d - shield * d;
    blood -= d;
    // A ghoul's skill hit shows no number.
  }
  EndSkillHit(*hero, false);
}

void EnemyGhoul::AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                              bool ignoreFallback) {
  if (enemyStatus == EnemyStatus::Die) return;
  PlayHitSound();
  const engine::Vector2 v = DeathDirection(direction, ignoreFallback);
  // A skill's projectile does nothing at all to a skill-proof ghoul.
  if (isSkill && _ignoreSkillDamage) return;
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  bool isCrit = false;
  const float d = ProjectileHitDamage(*hero, isCrit);
  LandProjectileHit(*hero, d, isCrit, v);
}

void EnemyGhoul::CheckTemplate(const KindTemplateCheck& check, const EnemyGhoulTemplate& section) {
  // A flag: every value is sound.
  (void)check;
  (void)section;
}

void EnemyGhoul::BuildTemplate(EnemyGhoul& kind, const KindTemplateBuild& build,
                               const EnemyGhoulTemplate& section) {
  (void)build;
  kind._ignoreSkillDamage = section._ignoreSkillDamage;
}

}  // namespace game::enemies
