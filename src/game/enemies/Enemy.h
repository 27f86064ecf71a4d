#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/ContentEnums.h"
#include "game/enemies/BuffInfo.h"
#include "game/enemies/Debuff.h"

namespace engine {
class Collider2D;
class SpawnPool;
class Drawable2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game::data {
class EnemyModel;
}

namespace game::battle {
class GamePlayController;
}

namespace game::heroes {
class HeroDataModel;
}

namespace game::enemies {

class BuffDebuffIconController;
class MoveObject;
class ThornBullet;

/// An enemy or boss on the battle field: a pooled object with a skeleton, an optional hit-point bar,
/// a trigger collider (layer "Enemy", tag "Enemy") and a `MoveObject` beside it. A wave driver sets
/// it up from its own copy of the enemy's content record; from then on it walks toward the castle,
/// strikes it on contact, takes the heroes' hits, debuffs and knock-backs, and dies once, raising
/// `OnEnemyDieing`. Kinds derive from it and override some of its virtual operations.
///
/// Its collider stays off from set-up until the body is first seen on screen, so nothing targets an
/// enemy still walking in. An update routine, running while the body is on screen, holds the walk
/// while the battle is paused or the enemy strikes, and advances its burns and poisons one entry
/// every 0.1 s. Main thread only; every timing is scaled game time.
class Enemy : public engine::ComponentOf<Enemy> {
 public:
  enum class EnemyStatus { Idle = 0, Moving = 1, Attack = 2, Die = 3, Invisible = 4, Stun = 5, Revive = 6 };

  /// Raised by set-up, with the enemy.
  engine::Event<Enemy*> OneEnemySpawning;
  /// Raised once, by the death.
  engine::Event<Enemy*> OnEnemyDieing;
  /// Declared for the castle attack; nothing raises it.
  engine::Event<Enemy*> OneEnemyAttacking;

  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
  /// Animation names of the skeleton ("" where the kind has none).
  std::string attack;
  std::string idle;
  std::string move;
  std::string die;
  /// The body's renderer (own object, else its first child).
  engine::ObjectRef<engine::Drawable2D> _meshRenderer;
  /// Copy of the record's armour made at set-up (the hit formulas read the record's own).
  float armor = 0.0f;
  float blood = 100.0f;
  /// Hit points at set-up: 100 % of the bar.
  float startBlood = 100.0f;
  /// Full width of the bar's fill, read at set-up.
  float heathStart = 0.0f;
  engine::ObjectRef<engine::GameObject> heathObj;
  engine::ObjectRef<engine::SpriteRenderer> heathSprite;
  /// The enemy's own copy of its content record.
  std::shared_ptr<data::EnemyModel> _curEnemy;
  engine::ObjectRef<battle::GamePlayController> _gamePlayController;
  engine::ObjectRef<MoveObject> _moveObj;
  EnemyStatus enemyStatus = EnemyStatus::Idle;
  /// Stun mark shown while stunned.
  engine::ObjectRef<engine::GameObject> stunObj;
  bool isStun = false;
  /// Running burns and poisons, at most one entry per type; finished entries stay and are skipped.
  std::vector<Debuff> _listDebuff;
  engine::RoutineHandle stunEnumerator;
  /// True while a knock-back moves the enemy.
  bool isFalback = false;
  /// Dust under the feet; stopped by a stun and by death.
  engine::ObjectRef<engine::ParticleSystem> footDust;
  engine::ObjectRef<engine::GameObject> _shadow;
  /// Walking speed at which the walk animation plays at its normal rate.
  float defaultSpeed = 8.0f;
  /// Slow from poison, for the walk animation's rate.
  float _slowPercent = 0.0f;
  engine::ObjectRef<engine::Collider2D> _collider;
  /// Never knocked back by hero effects.
  bool _ignoreFallback = false;
  /// The buff areas the enemy stands in: its own copy of each area's record, with its own stack.
  std::vector<BuffInfo> _listBuff;
  engine::ObjectRef<BuffDebuffIconController> _buffController;
  /// Set by kinds that hide; such an enemy cannot be targeted.
  bool _isInvisable = false;
  /// True while the body is on screen.
  bool _isShowOnScene = false;
  /// Share of incoming damage taken off, 0 to 1.
  float shield = 0.0f;
  engine::RoutineHandle updateEnumator;
  engine::ObjectRef<engine::GameObject> fireEffect;
  engine::ObjectRef<engine::GameObject> iceEffect;
  engine::ObjectRef<engine::GameObject> poisonEffect;
  /// Kept for a timed slow visual; nothing starts it.
  engine::RoutineHandle slowIenumator;
  /// True while a hit tint shows.
  bool _isBlink = false;

  /// Height above which enemies are still coming in and can't be pushed back.
  static constexpr float kNoFallbackHeight = 7.0f;
  /// Height difference from the castle at which a pushed enemy stops striking and walks again.
  static constexpr float kLeaveCastleDistance = 2.5f;
  /// The pool the enemies' projectiles come from.
  static constexpr const char* kBulletPool = "Bullet";
  /// Seconds between two steps of the update routine.
  static constexpr float kUpdateStep = 0.1f;
  /// How long a hit tint shows.
  static constexpr float kTintSeconds = 0.2f;

  // ---- Lifecycle.
  void Awake() override;
  /// Restarts the update routine.
  void OnEnable() override;
  /// Off screen; the update routine stops.
  void OnDisable() override;
  /// Switches the collider on and, if it isn't running, starts the update routine.
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  /// The castle's contact starts the attack loop; a buff area's adds its armour.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  /// Leaving a buff area takes its armour off.
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // ---- Set-up.
  /// Sets the enemy up from its own copy of the content record (null keeps hit points, armour and
  /// speed as they are).
  virtual void SetEnemy(std::shared_ptr<data::EnemyModel> model);
  /// As above with hit points of its own (the record's when `hp` is 0 or less) and no extra speed.
  virtual void SetEnemy(std::shared_ptr<data::EnemyModel> model, int hp);
  /// Puts back what a previous use changed: shadow, buffs, debuffs, icons, colour.
  virtual void ResetFromPool();
  /// Bosses take their scene positions through it; nothing in the base.
  virtual void SetBossPos(const std::vector<engine::Vector2>& positions);
  /// Finds the collider and the renderer when the template left them unset.
  void GetReferences();
  /// The hit collider; heroes target only enemies whose collider is on.
  engine::Collider2D* GetCollider() const;
  /// True when hidden: heroes do not pick it.
  bool IsInvisable() const { return _isInvisable || enemyStatus == EnemyStatus::Invisible; }

  // ---- Movement.
  /// Starts the walk and fits the walk animation's rate to the speed.
  virtual void EnemyMove();

  // ---- Damage intake.
  /// A skill's hit (`hero` may be null: ignored).
  virtual void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill);
  /// Slow, stun and knock-back without damage.
  virtual void AttachByEffect(const heroes::HeroDataModel* hero, bool isSkill);
  /// A direct strike worth `damageBasePercent` % of the hero's damage.
  virtual void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill, float damageBasePercent);
  /// A projectile's hit from `direction`; feeds the hero damage statistic and the passive's debuff.
  virtual void AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                            bool ignoreFallback);
  /// Damage of a passive's effect.
  virtual void TakeDamage(data::DamageType dmgType, float damage, engine::Vector2 direction,
                          const data::CharacterPassive& passive, const std::string& fromStr);
  /// Plain damage with its own critical chance and bonus (fractions), no armour.
  void OnHitDamage(float damage, float critPercent, float critDamage);
  /// Takes an already finished amount (damage over time).
  void DecreaseHP(float trueDamage, engine::Vector2 direction,
                  data::AdditionPassiveEffect::AdditionAttackEffect type);
  /// Pushes the enemy `space` units away from the castle.
  void FalbackWithSpace(float space);
  /// Tints the body for a moment (dropped while another tint shows).
  void TakeHitTintColor(engine::Color colour);

  // ---- Debuffs.
  /// Turns a passive's extra effect into a burn, a poison or a knock-back.
  void TakeDebuff(const data::CharacterPassive* passive, float trueDamage);
  /// Does nothing.
  void EnemySlowDown(float timeSlow) { (void)timeSlow; }
  /// Shows the slow visual for `time` seconds; nothing starts it.
  engine::Routine SlowEnemyWithTime(float time);

  // ---- At the castle, and the end.
  /// The attack loop at the castle.
  virtual engine::Routine EnemyAttach(engine::ObjectRef<engine::GameObject> castle);
  /// Starts one attack animation, fitted into the attack interval.
  void EnemyAttack();
  /// Plays `aniName` at `timeScale`.
  virtual void SetAnimation(const std::string& aniName, float timeScale, bool loop);
  /// Stuns for `time` seconds; bosses are not stunned.
  void EnemyStun(float time);
  /// Stuns for `time` seconds, bosses too.
  void BossStun(float time);
  /// Called when a stun begins and when it ends; nothing in the base.
  virtual void EnemyHadStun() {}
  /// The castle's lava trap takes `bloodPercent` (a fraction) of the starting hit points.
  virtual void AttackByLarvaTrap(float bloodPercent);
  /// Heals `percent` % of the starting hit points, up to them.
  void RecoverHP(float percent);
  /// Heals, and doubles the blows from the next one.
  void BulfAll(float percent);
  /// Kills the enemy at once.
  void DestroyEnemy();
  /// The death: raises `OnEnemyDieing` once.
  virtual void EnemyDie(engine::Vector2 direction);
  void SetTintColor(engine::Color colour);
  void SetTintBlackColor(engine::Color colour);

 protected:
  /// The battle controller, or null outside a battle.
  battle::GamePlayController* Game() const;
  /// True when the record says Boss.
  bool IsBoss() const;
  /// The record's armour plus the armour areas the enemy stands in.
  float EffectiveArmor() const;
  /// Shows the bar and sets its fill to the hit points left.
  void UpdateBar();
  /// Collider off, walk off, bar hidden, then the death.
  void Kill(engine::Vector2 direction);
  /// Seconds of one play of `animation` from the skeleton's data; 0 without a skeleton or that animation.
  float AnimationDuration(const std::string& animation) const;
  /// The walk of the bosses that walk on after what they play: walking, the walk animation queued
  /// after the current one on track 0, looping, faster for a walker above the default speed, and the
  /// foot dust puffing twice a step.
  void QueueWalk();
  /// A projectile of template `prefab` from `pool` at `at`, flying along `direction` with the record's
  /// damage; throws naming the enemy when the pool is missing or the template has no `ThornBullet`.
  ThornBullet& SpawnShot(engine::SpawnPool* pool, const std::string& prefab, engine::Vector2 at,
                         engine::Vector3 direction);
  /// Plays `animation` looping or once at the rate the skeleton runs at; nothing when the skeleton
  /// lacks it (the loop flag is set either way).
  void PlayAnimation(const std::string& animation, bool loop);
  /// Plays the hit sound at the enemy.
  void PlayHitSound() const;
  /// Floating damage number at the enemy.
  void ShowDamageText(float damage, bool isCrit) const;
  /// Sets the skeleton's colour.
  void SetSkeletonColor(engine::Color colour);
  /// The rest of a skill's hit or a direct strike worth `baseDamage`: debuff, armour, critical bonus,
  /// shield, text, death or bar and the effect roll.
  void HitThroughArmor(const heroes::HeroDataModel& hero, float baseDamage, bool isCrit, bool isSkillHit);
  /// The slow, stun and knock-back of a hit whose effect roll passed.
  void ApplyHitEffects(const heroes::HeroDataModel& hero, bool skipBoss, bool heightTest);
  /// `x` weakened by the global debuff every hero hit suffers.
  static float WithHeroDebuff(float x);
  /// `x` divided by the effective armour.
  float DivideByArmor(float x) const;
  /// Where a projectile's kill throws the body: along `direction`, its larger component ±2; nowhere
  /// when `ignoreFallback` is set or the hit has no direction.
  static engine::Vector2 DeathDirection(engine::Vector2 direction, bool ignoreFallback);
  /// The first steps of a passive's damage: the dead check, the hit sound, the damage `d` through the
  /// debuff, the armour and the shield, and the extra effect's burn or texts. False when the hit ends
  /// there (a dead enemy, or an extra effect of None); then the hit points are to be lowered by `d`.
  bool PassiveHitDamage(float damage, const data::CharacterPassive& passive, float& d);

 private:
  /// What both set-ups do: hit points `hp` when above 0 (else the record's), the walk at the
  /// record's speed plus `extraSpeed`, the bar hidden, the spawn event, the walk and the pool reset.
  void SetUp(std::shared_ptr<data::EnemyModel> model, int hp, float extraSpeed);
  engine::Routine UpdateEnemy();
  engine::Routine StunRoutine(float time);
  engine::Routine TintRoutine(engine::Color colour);
  /// One visit of a damage-over-time entry.
  void AdvanceDebuff(Debuff& debuff);
  /// The first entry of `type`, or a new one at the end.
  Debuff& DebuffOfType(Debuff::Type type);
  /// One blow on the castle with the record's damage.
  void StrikeCastle(engine::GameObject* castle) const;
  void StopFootDust();
  /// The record's `atkRate`, 0 without a record.
  float AttackRate() const;
  void EnterBuffArea(const BuffInfo& area);
  void LeaveBuffArea(const BuffInfo& area);
};

}  // namespace game::enemies
