// How an enemy takes the heroes' hits: the three kinds of hero hit, passive damage, plain damage,
// finished damage over time, knock-back and the hit tint.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/HeroStatManager.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/DamageNumbers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/MoveObject.h"
#include "game/heroes/HeroDataModel.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"

namespace game::enemies {
namespace {

using Effect = data::AdditionPassiveEffect::AdditionAttackEffect;

constexpr const char* kNoBundle = "_skillDataModel = null";
// Armour's weight in the hit formulas: each point takes off half a percent more.
constexpr float kArmorFactor = 0.005f;
// Knock-back's length for a boss, as a share.
constexpr float kBossFallbackDivisor = 20.0f;
constexpr float kFallbackSeconds = 0.1f;
// The short slow after a knock-back.
constexpr float kFallbackSlowPercent = 25.0f;
constexpr float kFallbackSlowSeconds = 0.4f;

// Takes a share, not a percentage, which is why the heroes' chances are divided by 100 on the way
// in.
bool Roll(float p) { return services::MPHelper::RandomPercent(p); }

}  // namespace

// Every hero hit is weakened by the global debuff.
float Enemy::WithHeroDebuff(float x) { return x + x * EnemyBulf::GetInstance()->damageDebuf / -100.0f; }

// Armour shrinks a hit without ever cancelling it: 200 points divide by 2, 600 points divide by 4.
float Enemy::DivideByArmor(float x) const { return x / (EffectiveArmor() * kArmorFactor + 1.0f); }

engine::Vector2 Enemy::DeathDirection(engine::Vector2 direction, bool ignoreFallback) {
  // The body flies off along the hit, its larger component ±2; a hit without a direction gives none.
  const float ax = std::fabs(direction.x);
  const float ay = std::fabs(direction.y);
  // Leaves before the divisions below, which need a larger component above 0. EnemyDie takes the
  // zero result as a fall on the spot.
  if (ignoreFallback || (ax <= 0.0f && ay <= 0.0f)) return {0.0f, 0.0f};
  // Scales by the larger component, keeping the angle: (1, 4) becomes (0.5, 2), and (-4, 1)
  // becomes (-2, 0.5).
  if (ax < ay) return {2.0f * direction.x / ay, direction.y >= 0.0f ? 2.0f : -2.0f};
  return {direction.x >= 0.0f ? 2.0f : -2.0f, 2.0f * direction.y / ax};
}

// Buffs apply in list order, and a percentage counts on the sum so far: armour 100 with +50 and
// then 20 percent gives 180, the other way round 170. Stack is not read, so overlapping areas with
// one EnemyId count once.
float Enemy::EffectiveArmor() const {
  float a = _curEnemy ? _curEnemy->armor : 0.0f;
  for (const BuffInfo& buff : _listBuff) {
    if (buff.Buff != BuffType::Armor) continue;
    if (buff.ValueType == BuffValueType::PureValue) {
      a += buff.BuffValue;
    } else if (buff.ValueType == BuffValueType::Percent) {
      a += a * buff.BuffValue / 100.0f;
    }
  }
  return a;
}

void Enemy::PlayHitSound() const {
  services::SoundManager::GetInstance()->PlaySoundAtPoint(services::SoundManager::BeingHit, gameObject(),
                                                          0.5f);
}

// The number shown is cut to a whole one, while blood loses the exact fraction.
void Enemy::ShowDamageText(float damage, bool isCrit) const {
  if (battle::GamePlayController* game = Game())
    game->ShowTextDamage(TruncateDamage<int32_t>(damage), isCrit,
                         engine::Vector3(transform()->position(), 0.0f));
}

void Enemy::UpdateBar() {
  if (heathObj) heathObj->SetActive(true);
  if (heathSprite && startBlood != 0.0f)
    heathSprite->size.x = std::max(heathStart * blood / startBlood, 0.0f);
}

// Collider and mover go off before EnemyDie, so the body takes no further contacts and does not
// walk on during its fall.
void Enemy::Kill(engine::Vector2 direction) {
  if (_collider) _collider->enabled = false;
  if (_moveObj) _moveObj->enabled = false;
  if (heathObj) heathObj->SetActive(false);
  EnemyDie(direction);
}

// skipBoss spares a boss all three effects. Without it the slow still reaches a boss in full,
// EnemyStun turns the stun away and FalbackWithSpace shortens the push. fallBack is in hundredths
// of a unit: 50 pushes by 0.5.
void Enemy::ApplyHitEffects(const heroes::HeroDataModel& hero, bool skipBoss, bool heightTest) {
  const bool boss = IsBoss();
  if (hero.slow > 0.0f && !(skipBoss && boss) && _moveObj) _moveObj->SlowDown(hero.slow, hero.timeSlow);
  if (hero.stun > 0.0f && !(skipBoss && boss)) EnemyStun(hero.stun);
  if (!_ignoreFallback && hero.fallBack > 0.0f && !(skipBoss && boss) &&
      (!heightTest || transform()->position().y < kNoFallbackHeight))
    FalbackWithSpace(hero.fallBack / 100.0f);
}

// percentEffect is rolled twice on this path, here for the critical and again in HitThroughArmor
// for the side effects, so one can succeed without the other.
void Enemy::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) {
  (void)isSkill;
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  PlayHitSound();
  // A skill's hit rolls its critical against the effect chance, so a skill (chance 100) always is.
  const bool isCrit = Roll(hero->percentEffect / 100.0f);
  HitThroughArmor(*hero, hero->damage, isCrit, true);
}

// Scales the hero's damage first, 200 at 150 percent giving 300, and rolls the critical against
// CritRate. The closing false lifts both the floor at 0 and the bosses' exemption from side
// effects.
void Enemy::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill, float damageBasePercent) {
  (void)isSkill;
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  PlayHitSound();
  const bool isCrit = Roll(hero->CritRate / 100.0f);
  HitThroughArmor(*hero, hero->damage * damageBasePercent / 100.0f, isCrit, false);
}

// Order of the reductions: base 100 with a debuff of 20 is 80, armour 200 makes it 40, a critical
// of 50 raises it to 60, and a shield of 0.25 leaves 45. Side effects are rolled only for an enemy
// that survives.
void Enemy::HitThroughArmor(const heroes::HeroDataModel& hero, float baseDamage, bool isCrit,
                            bool isSkillHit) {
  float d = DivideByArmor(WithHeroDebuff(baseDamage));
  if (isCrit) d = d + d * hero.crit / 100.0f;
  if (Game()) TakeHitTintColor(Game()->_colorSettings.EnemyHitColor);
  // Only a skill's hit is floored at 0 before the shield.
  if (isSkillHit) d = std::max(d, 0.0f);
  d = d - shield * d;
  blood -= d;
  ShowDamageText(d, isCrit);
  if (blood <= 0.0f) {
    Kill(engine::Vector2::up());
    return;
  }
  const bool effect = Roll(hero.percentEffect / 100.0f);
  UpdateBar();
  // A skill's slow, stun and knock-back leave bosses alone; a direct strike's stun and push treat
  // bosses by themselves.
  if (effect) ApplyHitEffects(hero, isSkillHit, true);
}

// The hit that carries a direction: it adds bonusDamage, throws the body along the blow at death,
// and applies the hero's passive to a survivor.
void Enemy::AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                         bool ignoreFallback) {
  (void)isSkill;
  if (enemyStatus == EnemyStatus::Die) return;
  PlayHitSound();
  const engine::Vector2 v = DeathDirection(direction, ignoreFallback);
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  const bool isCrit = Roll(hero->CritRate / 100.0f);
  float d = WithHeroDebuff(hero->damage + hero->bonusDamage);
  if (isCrit) d = d + d * hero->crit / 100.0f;
  // Counted after debuff and critical but before armour and shield, so the total is higher than
  // the blood lost when those two reduce the hit.
  battle::HeroStatManager::GetInstance()->totolDamage += TruncateDamage<int64_t>(d);
  d = DivideByArmor(d);
  d = d - shield * d;
  blood -= d;
  ShowDamageText(d, isCrit);
  battle::GamePlayController* game = Game();
  if (blood <= 0.0f) {
    if (game) TakeHitTintColor(game->_colorSettings.EnemyDefaultColor);
    Kill(v);
    return;
  }
  if (game) TakeHitTintColor(game->_colorSettings.EnemyHitColor);
  const bool effect = Roll(hero->percentEffect / 100.0f);
  UpdateBar();
  const std::shared_ptr<data::CharacterPassive> passive = hero->GetPassive();
  // Runs whatever the effect roll gave, and accepts a null passive. It gets the damage after
  // armour and shield. If it starts a knock-back, the one from ApplyHitEffects is dropped, because
  // isFalback is already set.
  TakeDebuff(passive.get(), d);
  // No height test here: the knock-back refuses above the line by itself.
  if (effect) ApplyHitEffects(*hero, false, false);
}

// Deals no damage of its own: it tints, finishes an enemy whose blood is already spent, and
// otherwise rolls for the side effects.
void Enemy::AttachByEffect(const heroes::HeroDataModel* hero, bool isSkill) {
  (void)isSkill;
  if (!hero) {
    engine::Log::Error(kNoBundle);
    return;
  }
  if (Game()) TakeHitTintColor(Game()->_colorSettings.EnemyHitColor);
  if (blood <= 0.0f) {
    Kill(engine::Vector2::up());
    return;
  }
  if (!Roll(hero->percentEffect / 100.0f)) return;
  const bool boss = IsBoss();
  if (hero->slow > 0.0f && _moveObj) {
    // A boss gets a tenth of both strength and time: a slow of 30 for 2 seconds becomes 3 for 0.2
    // seconds.
    _moveObj->SlowDown(boss ? hero->slow / 10.0f : hero->slow,
                       boss ? hero->timeSlow / 10.0f : hero->timeSlow);
  }
  if (hero->stun > 0.0f) EnemyStun(hero->stun);
  if (!_ignoreFallback && hero->fallBack > 0.0f && transform()->position().y < kNoFallbackHeight)
    FalbackWithSpace(hero->fallBack / 100.0f);
}

// Armour plays no part here and no number is shown. critDamage is a share, not a percentage: 100
// with 0.5 becomes 150.
void Enemy::OnHitDamage(float damage, float critPercent, float critDamage) {
  if (Roll(critPercent)) damage = damage + damage * critDamage;
  PlayHitSound();
  float d = WithHeroDebuff(damage);
  d = d - shield * d;
  blood -= d;
  if (blood <= 0.0f) {
    Kill(engine::Vector2::up());
    return;
  }
  if (heathObj) heathObj->SetActive(true);
  // A whole-scene strike leaves the body red until another tint replaces it.
  SetSkeletonColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  if (heathSprite && startBlood != 0.0f)
    heathSprite->size.x = std::max(heathStart * blood / startBlood, 0.0f);
}

void Enemy::TakeDamage(data::DamageType dmgType, float damage, engine::Vector2 direction,
                       const data::CharacterPassive& passive, const std::string& fromStr) {
  (void)dmgType;
  (void)fromStr;
  float d = 0.0f;
  if (PassiveHitDamage(damage, passive, d)) DecreaseHP(d, direction, passive.AdditionEffect.Type);
}

// Works out the loss without touching blood, which DecreaseHP does next. False means there is
// nothing to subtract: the enemy is dead or the passive has no effect. The passive's percentage
// scales the damage first, so 200 at 50 percent enters the reductions as 100.
bool Enemy::PassiveHitDamage(float damage, const data::CharacterPassive& passive, float& d) {
  if (enemyStatus == EnemyStatus::Die) return false;
  PlayHitSound();
  d = DivideByArmor(WithHeroDebuff(passive.BaseHeroDamagePercent * damage / 100.0f));
  d = d - shield * d;
  const Effect type = passive.AdditionEffect.Type;
  switch (type) {
    case Effect::None:
      return false;
    case Effect::Critical:
    case Effect::Fallback:
    case Effect::DamageByPercent:
    case Effect::AdditionDamage:
      break;
    case Effect::Burn: {
      // This burn keeps the steps left of an entry it refreshes: a new one deals a single step.
      Debuff& burn = DebuffOfType(Debuff::Type::Burn);
      burn.TempTimeCounter = 0.0f;
      burn.Done = false;
      // Already reduced by armour and shield. DecreaseHP applies neither, so each burn step costs
      // exactly this amount.
      burn.DamagePerSecond = d;
      burn.Duration = passive.AdditionEffect.AValue1;
      break;
    }
    case Effect::Lighting:
    case Effect::Poison:
      ShowDamageText(d, false);
      break;
    default:
      throw std::out_of_range("Enemy::TakeDamage: unknown passive effect " +
                              std::to_string(static_cast<int>(type)));
  }
  return true;
}

void Enemy::DecreaseHP(float trueDamage, engine::Vector2 direction, Effect type) {
  blood -= trueDamage;
  ShowDamageText(trueDamage, false);
  // Poison is the upper bound of the accepted values; an effect added after it in the enum throws
  // here until the bound moves.
  if (static_cast<int>(type) > static_cast<int>(Effect::Poison) || static_cast<int>(type) < 0)
    throw std::out_of_range("Enemy::DecreaseHP: type " + std::to_string(static_cast<int>(type)));
  battle::GamePlayController* game = Game();
  if (blood > 0.0f) {
    if (game) {
      const data::GameColorSetting& c = game->_colorSettings;
      TakeHitTintColor(type == Effect::Burn     ? c.EnemyBurnColor
                       : type == Effect::Poison ? c.EnemyPoisonColor
                                                : c.EnemyHitColor);
    }
    UpdateBar();
  } else {
    if (game) TakeHitTintColor(game->_colorSettings.EnemyDefaultColor);
    Kill(direction);
  }
}

// One push at a time: a second one during the tween is dropped, not queued. A boss moves a
// twentieth of the way, so 1.0 becomes 0.05.
void Enemy::FalbackWithSpace(float space) {
  if (isFalback) return;
  if (transform()->position().y > kNoFallbackHeight) return;
  if (!_curEnemy) {
    engine::Log::Info("_curEnemy == null");
  } else if (IsBoss()) {
    space = space / kBossFallbackDivisor;
  }
  isFalback = true;
  // Remembered so that the tween's end does not start a mover that was already off before the
  // push.
  const bool moving = _moveObj && _moveObj->enabled;
  if (_moveObj) _moveObj->enabled = false;
  engine::Tween::DOLocalMoveY(transform(), transform()->localPosition().y + space, kFallbackSeconds)
      .OnComplete([this, moving] {
        isFalback = false;
        if (_moveObj) {
          if (moving) _moveObj->enabled = true;
          _moveObj->SlowDown(kFallbackSlowPercent, kFallbackSlowSeconds);
        }
      });
}

// A colour that arrives during a running tint is dropped, so quick hits do not stack routines that
// would reset each other's colour.
void Enemy::TakeHitTintColor(engine::Color colour) {
  if (_isBlink || !gameObject() || !gameObject()->activeInHierarchy()) return;
  StartRoutine(TintRoutine(colour));
}

// _isBlink stays set through the wait and is cleared by the last line. A routine stopped before
// that leaves it set, so whoever stops it must clear it, as EnemyDie does.
engine::Routine Enemy::TintRoutine(engine::Color colour) {
  _isBlink = true;
  SetSkeletonColor(colour);
  co_await engine::Wait(kTintSeconds);
  if (battle::GamePlayController* game = Game()) SetSkeletonColor(game->_colorSettings.EnemyDefaultColor);
  _isBlink = false;
}

}  // namespace game::enemies
