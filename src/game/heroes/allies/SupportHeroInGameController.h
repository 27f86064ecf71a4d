#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/physics/IMouseDownHandler.h"
#include "game/heroes/HeroData.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/main/MainHeroIngameController.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpawnPool;
}  // namespace engine

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::enemies {
class Enemy;
}

namespace game::heroes {

class BulletPlayerNormal;

/// The battle component of an ally standing on one of the castle's side places, and the base of the
/// nine ally kinds. It holds the ally's stat bundles, the normal attack with its animation timing and
/// bullet, stun, the main hero's buffs, the ally's own timed buff and the row of evolution stars; and
/// the skill cycle every kind shares: the skill comes ready on its own timer, shows an icon over the
/// ally, fires when the player taps the ally and fires by itself when "AutoSkill" allows it. A kind
/// says what its skill does (`TapSkillAction`, `AutoSkillAction`) and may change the normal attack's
/// guard and fire step (`AttachNormal`, `FireStep`).
///
/// Set-up order: the place creates the object from the ally's template and calls
/// `SetAlliesHero(hero, true)`; the boss-hunter lobby calls `SetAlliesHero(hero, false)` for display.
class SupportHeroInGameController : public engine::ComponentOf<SupportHeroInGameController>,
                                    public engine::IMouseDownHandler {
 public:
  /// Seconds the ready skill waits before the automatic use looks at it.
  static constexpr float kAutoSkillWait = 5.0f;
  /// Seconds between two looks for a usable target while the skill waits.
  static constexpr float kTargetRetry = 1.0f;
  /// The first cycle of a battle waits this share of the cool-down.
  static constexpr float kFirstCycleShare = 0.5f;
  /// The fire step runs after T ÷ this; the idle animation comes back after T ÷ `kIdleFit`.
  static constexpr float kFireFit = 1.5f;
  static constexpr float kIdleFit = 1.1f;
  /// Volume of the attack sound.
  static constexpr float kShotVolume = 0.2f;
  /// The animation played by name when an attack ends.
  static constexpr const char* kIdleAnimation = "Idle";
  /// The pool bullets come from.
  static constexpr const char* kBulletPool = "Bullet";
  /// The shot interval of an ally whose attack rate is 0 or less: it never attacks.
  static constexpr float kNoShot = std::numeric_limits<float>::infinity();

  /// An ally not yet set up: status Normal, an attack a second, empty bundles, its own calculator.
  SupportHeroInGameController();
  /// A copy of `other`'s state with a calculator of its own; running routines are not copied.
  SupportHeroInGameController(const SupportHeroInGameController& other);
  ~SupportHeroInGameController() override;

  // ---- Virtual operations the kinds override.
  /// Sets the ally up for `hero` (the kind set-up: icon hidden, base set-up, then the skill cycle when
  /// `showSkill` and the ally's evolution reaches its first skill). Kinds that add to the set-up call
  /// this first, or `BaseSetUp` and `StartSkillCycle` in their own order.
  virtual void SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill);
  /// One normal attack request against `enemy`: the TiedUp guard, then `NormalAttack(enemy)`.
  virtual void AttachNormal(enemies::Enemy* enemy);

  // ---- Called by the place, the castle and the kinds.
  /// The ally's live stat bundle (virtual so test doubles of an ally can stand in for it).
  virtual HeroDataModel& GetHeroDataModel() { return _heroDataModel; }
  /// The point bullets leave from (null when the template has none).
  engine::GameObject* GetBulletStartPos() const { return bulletStartPos.Get(); }
  /// Runs `action` once after `delayTime` game seconds.
  void PlayCoroutine(float delayTime, std::function<void()> action);
  /// The routine of `PlayCoroutine`, not started.
  engine::Routine PlayCoroutine2(float delayTime, std::function<void()> action);
  /// The ally's own timed buff; a running one is taken off first (own buffs never stack).
  virtual void UsedSkillBulf(const HeroDataModel& skillBulf);
  /// Stuns the ally for `time` seconds; each stun runs its own timer, the first to end ends it.
  virtual void StunHero(float time);
  /// A main-hero buff skill; an active one is taken back after the skill's stored duration.
  virtual void BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>& skill);
  /// The player tapped the ally: the kind's tap skill action when the skill is ready in play.
  void OnMouseDown() override;
  /// The skill cycle: waits `delay`, shows the ready icon, and after 5 s uses the skill by itself
  /// when "AutoSkill" is 1, the battle plays and the target is usable.
  engine::Routine AlliesUsedSkill(float delay);

  /// Normal, or TiedUp while stunned.
  MainHeroStatus CurHeroStatus() const { return _curHeroStatus; }
  /// The first skill of the ally's record, or null.
  std::shared_ptr<data::SkillModel> FirstSkill() const;

  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
  /// Template of the normal bullet, spawned from the pool "Bullet".
  std::string bulletPrefab;
  engine::ObjectRef<engine::GameObject> bulletStartPos;
  engine::ObjectRef<engine::GameObject> stunObj;
  MainHeroStatus _curHeroStatus = MainHeroStatus::Normal;
  /// When the last normal attack went, in seconds since the battle scene was loaded.
  float lastShootTime = 0.0f;
  engine::ObjectRef<enemies::Enemy> _enemy;
  /// The battle's clock (seconds since its scene was loaded) at the last attack asked for.
  float currentTime = 0.0f;
  /// Seconds between normal attacks, 1 ÷ the bundle's attack rate; 1 before set-up.
  float shootInterval = 1.0f;
  /// Animation names: the attack's duration sets the attack timing.
  std::string idle = "idle";
  std::string attack = "attack";
  std::string skill = "skill";
  std::shared_ptr<data::CharacterModel> curHero;
  HeroDataModel _heroDataModel;
  /// Stat calculator bound to the ally; owned.
  std::unique_ptr<HeroData> _heroData;
  HeroDataModel _SkillBulfData;
  engine::RoutineHandle skillBulfEnumerator;
  bool isUsedBulfSkill = false;
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;
  /// Name of the attack sound.
  std::string soundShoot;
  std::vector<engine::ObjectRef<engine::GameObject>> starObj;
  engine::ObjectRef<engine::GameObject> starParent;
  /// The enemy of the latest attack request; the automatic skill aims at it.
  engine::ObjectRef<enemies::Enemy> targetEnemy;

  // The skill cycle every kind repeats.
  engine::RoutineHandle _usedSkillEnumerator;
  bool canUsedSkill = false;
  engine::ObjectRef<engine::GameObject> iconSkill;

 protected:
  /// Steps 1 to 5 of the base set-up: record, calculator, bundle, interval, pool, stars.
  void BaseSetUp(const std::shared_ptr<data::CharacterModel>& hero);
  /// Steps 4 to 6 of the kind set-up: the first cycle, when `showSkill` and the evolution allows.
  void StartSkillCycle(bool showSkill);
  /// Takes the skill out of ready, hides the icon and starts the next full cool-down.
  void RestartSkillCycle();
  /// Steps 2 to 6 of the base normal attack (target, interval, animation timing), with `FireStep`
  /// for the enemy of the attack, when it still exists at the time of the shot.
  void NormalAttack(enemies::Enemy* enemy);
  /// The base fire step: a bullet toward the centre of the enemy's drawn bounds, and the attack sound.
  virtual void FireStep(enemies::Enemy* enemy);
  /// The centre of the enemy's drawn bounds; its position when it has no renderer.
  static engine::Vector2 AimPoint(const enemies::Enemy& enemy);
  /// Steps 2 and 3 of the base fire step: a bullet from the muzzle toward `aim`, reset, aimed and armed
  /// with the live bundle. Null when there is no pool or the aim cannot be flown.
  BulletPlayerNormal* ShootAt(engine::Vector2 aim);
  /// The bullet of a spawned `shot`; throws `std::runtime_error` naming the template (after sending
  /// the shot back) when the template carries none.
  BulletPlayerNormal* BulletOf(engine::GameObject* shot);
  /// Seconds an animation of this ally lasts; 0 without a skeleton or such an animation.
  float AnimationDuration(const std::string& aniName) const;
  /// True while the battle controller exists and the battle is in Play.
  static bool InPlay();
  /// True when `targetEnemy` can be aimed at by the automatic skill: there, active, its hit collider
  /// on, not hidden.
  bool TargetUsable() const;
  /// What a tap on a ready skill does, after the cycle has restarted (`RestartSkillCycle` is the
  /// caller's); nothing in the base.
  virtual void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) { (void)skill; }
  /// What the automatic use does; the kind restarts the cycle itself, in its own order. The base runs
  /// `RestartSkillCycle` and `TapSkillAction`.
  virtual void AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill);
  /// Spawns `bulletPrefab` from the pool at the muzzle, unrotated; null (and reported) without a pool.
  engine::GameObject* SpawnBullet();
  /// Where bullets leave: the muzzle, or the ally itself without one.
  engine::Vector2 MuzzlePosition() const;
  /// Plays `soundShoot` at the ally at the attack volume.
  void PlayShotSound();
  /// Shot interval from the live bundle: 1 ÷ atkRate (no attack while the rate is 0 or less).
  void UpdateShootInterval();
  /// Plays `aniName` with `timeScale` and `loop`; nothing without a skeleton.
  void SetAnimation(const std::string& aniName, float timeScale, bool loop);

 private:
  void ShowStars(int32_t evolution);
  engine::Routine EndStun(float time);
  engine::Routine RemoveBulfActive(std::shared_ptr<data::SkillModel> skill);
  engine::Routine UsedSkillBuflEnumerator(HeroDataModel skillBulf);
};

}  // namespace game::heroes
