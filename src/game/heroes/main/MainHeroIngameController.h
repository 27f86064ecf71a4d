#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/heroes/HeroData.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class Camera;
class GameObject;
class SkeletonAnimation;
class SpawnPool;
}  // namespace engine

namespace game::data {
class CharacterModel;
class ItemModel;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {

class HeroWeaponManager;

/// The main hero's state in battle. Only `Normal` and `TiedUp` are ever set: a stun ties the hero up
/// too.
enum class MainHeroStatus : int32_t { Idle = 1, Normal = 2, Bulf = 3, TiedUp = 4, Stun = 5 };

/// The battle component of the main hero standing on the castle: its stats, computed once when it is
/// placed; the attack cycle (automatic or by the held finger), with the attack animation fitted to
/// the shot interval and the bullet leaving on the animation's shot event; the passive that replaces
/// every n-th shot; the skill animations; buffs from passives, from its own skills and from allies;
/// tie-up and stun; the weapon picture and the evolution stars; the damage-per-second figure. The hero
/// kinds derive from it and override some of its virtual operations; the base shoots plain bullets
/// and has neither a passive shot nor a figure of its own.
class MainHeroIngameController : public engine::ComponentOf<MainHeroIngameController> {
 public:
  /// Extra seconds a held finger waits beyond the shot interval.
  static constexpr float kHeldShotMargin = 0.1f;
  /// The attack animation is fitted into the shot interval divided by this.
  static constexpr float kAttackFit = 1.2f;
  /// Fastest the attack animation is ever played.
  static constexpr float kMaxAttackTimeScale = 30.0f;
  /// Seconds without an attack before the look-up point eases back.
  static constexpr float kIdleLookBack = 3.0f;
  /// Seconds after set-up before the weapon picture is put on.
  static constexpr float kWeaponDelay = 0.5f;
  /// Name of the repeated camera-shake call that `StopShaking` cancels.
  static constexpr const char* kCameraShakeCall = "CameraShake";
  /// The pool normal bullets come from when the slot holder handed none over.
  static constexpr const char* kBulletPool = "Bullet";

  /// A hero not yet set up: status `Normal`, skills ready, a shot every 0.5 s, its own calculator.
  MainHeroIngameController();
  /// A copy of `other`'s state with a calculator of its own; running routines are not copied.
  MainHeroIngameController(const MainHeroIngameController& other);
  ~MainHeroIngameController() override;

  /// Collects the weapon looks on its own object.
  void Awake() override;
  /// Keeps the main camera and its position.
  void Start() override;
  /// The idle look-back and shooting while the battle area is held.
  void Update() override;

  // ---- Virtual operations the kinds override.
  /// Plays `aniName` with `timeScale` and `loop`; nothing without a skeleton.
  virtual void SetAnimation(const std::string& aniName, float timeScale, bool loop);
  /// Sets the hero up from its record: stars, stats, shot interval, figure, skill bundles and passive
  /// buffs, and the weapon picture half a second later.
  virtual void SetMainHero(const std::shared_ptr<data::CharacterModel>& hero);
  /// The attack animation's shot event: the passive shot on its turn, else a normal bullet.
  virtual void SpinAttackEndEvent();
  /// The passive shot; nothing in the base.
  virtual void DoPassive() {}
  /// Skill 1's animation (when ready); the kinds add the effect. The direction is the aim (zero: none).
  virtual void UsedSkill1(engine::Vector2 direction);
  /// Skill 2's animation (when ready).
  virtual void UsedSkill2();
  /// Applies a passive buff skill aimed at heroes; throws `std::out_of_range` for a skill type that
  /// is not a buff or a skill.
  virtual void UsedPassiveSkill(const std::shared_ptr<data::SkillModel>& skill);
  /// Skill 3's animation (when ready).
  virtual void UsedSkill3(engine::Vector2 direction);
  /// Measures, reports and returns the damage per second; 0 in the base.
  virtual int64_t GetDPSHero();

  // ---- Called by the slot holder and the kinds.
  /// The automatic attack's decision: shoots at `enemy`'s position once a full interval has passed
  /// (the direction argument is not used).
  void Attack(engine::Vector2 direction, engine::GameObject* enemy);
  /// Starts an attack toward `direction`: the attack animation, fitted to the shot interval.
  void AttachNormal(engine::Vector2 direction);
  /// An active buff skill (its own or an ally's): applied now, taken away after the skill's base
  /// duration when it is active.
  void UsedSkillBulfActive(const std::shared_ptr<data::SkillModel>& skill);
  /// Skill 1's animation without the ready check (the frost blast's strike).
  void UsedSkill1Anim();
  /// Ties the hero up for `seconds`.
  void TiedUpHero(float seconds);
  /// Stuns the hero for `seconds` (tied up, with the stun look).
  void StunHero(float seconds);
  /// True while a skill animation plays.
  bool GetUsingSkilState() const { return isUsedSkill; }
  /// Runs `action` once after `delayTime` game seconds.
  void PlayCoroutine(float delayTime, std::function<void()> action);
  /// The routine of `PlayCoroutine`, not started.
  engine::Routine PlayCoroutine2(float delayTime, std::function<void()> action);
  /// The bundle of skill `skillIndex` (1 or less: skill 1, 2: skill 2, else skill 3).
  HeroDataModel& GetSkillData(int skillIndex);
  /// The hero record.
  const std::shared_ptr<data::CharacterModel>& GetCurHero() const { return CurHero; }
  /// Whether skill 1 may be started.
  bool GetSkill1State() const { return skill1Ready; }
  /// Whether skill 2 may be started.
  bool GetSkill2State() const { return skill2Ready; }
  /// Whether skill 3 may be started.
  bool GetSkill3State() const { return skill3Ready; }
  /// Shakes the main camera by up to `shakeAmt` (bound on templates).
  void CameraShake();
  /// Stops the shake and puts the camera back.
  void StopShaking();
  /// The live stat bundle.
  HeroDataModel& GetHeroDataModel() { return _heroDataModel; }
  /// The hero's state: `TiedUp` while tied up or stunned, else `Normal`.
  MainHeroStatus CurHeroStatus() const { return _curHeroStatus; }

  std::shared_ptr<data::CharacterModel> CurHero;
  /// Template of the normal bullet (carries a `BulletPlayerNormal`).
  std::string bulletPrefab;
  engine::ObjectRef<engine::GameObject> bulletStartPos;
  engine::ObjectRef<engine::GameObject> heroPointLookUp;
  engine::Vector3 originalCameraPosition;
  float shakeAmt = 0.0f;
  /// The bullet pool the slot holder hands over; the pool "Bullet" is used when unset.
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;
  std::vector<engine::ObjectRef<engine::GameObject>> starObj;
  engine::ObjectRef<engine::GameObject> starParent;
  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
  /// Animation names: attack, idle, skills 1 to 3.
  std::string _atk1Asset = "attack";
  std::string _idleAsset = "idle";
  std::string _skill1Asset = "skill1";
  std::string _skill2Asset = "skill2";
  std::string _skill3Asset = "skill3";
  MainHeroStatus _curHeroStatus = MainHeroStatus::Normal;
  bool skill1Ready = true;
  bool skill2Ready = true;
  bool skill3Ready = true;
  bool isUsedSkill = false;
  int32_t _passiveTurnCount = 0;
  float shootInterval = 0.5f;
  /// When the last normal attack went, in seconds since the battle scene was loaded.
  float lastShootTime = 0.0f;
  engine::ObjectRef<engine::GameObject> tiedUpObj;
  engine::ObjectRef<engine::GameObject> stunObj;
  /// Stat calculator; owned.
  std::unique_ptr<HeroData> _heroData;
  /// The live bundle, shared by reference with every normal bullet.
  HeroDataModel _heroDataModel;
  engine::ObjectRef<engine::Camera> mainCamera;
  float _idleTime = 0.0f;
  engine::RoutineHandle changeIdleEnumerator;
  engine::Vector2 attackDirection;
  std::vector<engine::ObjectRef<HeroWeaponManager>> _weapon2Manager;
  HeroDataModel _skill1Data;
  HeroDataModel _skill2Data;
  HeroDataModel _skill3Data;
  float bonusDamage = 0.0f;
  /// Weapon pictures loaded from the packaged sheets, by resource path: they stay alive, at a fixed
  /// address, while the weapon looks show them.
  std::map<std::string, engine::Sprite> _weaponPictures;

 protected:
  /// Damage per second of a bundle: (D + D × R / 100 × C / 100 + P) × A in double precision, with
  /// damage D, critical chance R and critical damage C in percent, passive share P and attack rate A.
  static double DpsFigure(float D, float R, float C, float P, float A);
  /// The passive's share of a shot's damage when it deals `k` hits' worth every `V` shots: D × k / V,
  /// or 0 when V is 0 or below, where there is no count of shots to spread the passive over.
  static float PassiveDamageFigure(float D, float k, int32_t V);
  /// `dps` rounded to the nearest whole number (ties to even), saturated to the 64-bit range, NaN as 0.
  static int64_t DpsToInteger(double dps);
  /// The pool bullets are spawned from: the one handed over, else the pool "Bullet"; null when neither.
  engine::SpawnPool* BulletPool() const;
  /// Spawns, aims, arms and sounds one normal bullet toward `attackDirection` (the release without
  /// its passive turn), with `bonusDamage` written into the live bundle first.
  void ShootNormalBullet();
  /// Spawns a bullet of `templateName` from the bullet pool at the muzzle, at `scale` when given, aims
  /// it along `direction` at the hero's bullet speed, arms it with the live bundle and sounds the shot.
  void ShootBullet(const std::string& templateName, engine::Vector2 direction,
                   std::optional<engine::Vector2> scale = std::nullopt);
  /// Reads the seconds an animation of this hero lasts; 0 without a skeleton or such an animation.
  float AnimationDuration(const std::string& aniName) const;
  /// Makes a piercing skill bullet of `templateName` (not pooled; tagged "Skill") at the muzzle, aimed
  /// along `direction` and carrying `bundle`; none is made for an aim with no way to point.
  void LaunchSkillBullet(const std::string& templateName, engine::Vector3 direction, HeroDataModel* bundle);
  /// Makes a copy of the look `templateName` at `at`, gone after `seconds`.
  void ShowLook(const std::string& templateName, engine::Vector2 at, float seconds);
  /// The record of skill `skillNumber` (1 to 3: entries 0 to 2 of the hero's skill list); null when
  /// the hero has no such skill.
  std::shared_ptr<data::SkillModel> SkillRecord(int skillNumber) const;
  /// The passive's activation value V (`ValueToActive`); 0 without a hero or a passive.
  int32_t PassiveValue() const;
  /// Where bullets leave and aims start: the muzzle, or the hero itself without one.
  engine::Vector2 MuzzlePosition() const;
  /// Fills the skill bundles and applies the learned passive buffs.
  void UpdateSkillData();
  /// Puts the first worn weapon's picture on every weapon look.
  void UpdateWeapon();
  /// Shows the buff's effect on the hero and its icon.
  void TakeBuff(const data::SkillModel& skill);
  /// Shot interval from the live bundle: 1 / atkRate (no attack while the rate is 0).
  void UpdateShootInterval();
  /// Plays the idle animation after `delay` seconds; clears `isUsedSkill` when `endsSkill`.
  engine::Routine ChangeIdle(float delay, bool endsSkill);
  /// Plays skill animation `aniName` and goes back to idle when it ends.
  void PlaySkillAnimation(const std::string& aniName);
  /// Reports a damage-per-second figure: the log, the battle statistics and the debug readout; returns
  /// it as `DpsToInteger` converts it.
  int64_t ReportDps(const char* logText, double dps);

 private:
  /// Shows the evolution stars for evolution level `evolution` under the hero.
  void ShowStars(int32_t evolution);
  /// The buff part that passive and active buffs share: the look, the bundle, the interval, the figure.
  void ApplyBuff(const data::SkillModel& skill);
  /// Ties the hero up for `seconds` with `look` shown.
  void HoldHero(float seconds, engine::ObjectRef<engine::GameObject> look);
  /// After `seconds`, back to `Normal` with `look` hidden.
  engine::Routine ReleaseHero(float seconds, engine::ObjectRef<engine::GameObject> look);
  /// After the skill's base duration, takes its active buff away again.
  engine::Routine RemoveBuffLater(std::shared_ptr<data::SkillModel> skill);
  /// The picture of weapon `item`: its packaged sheet, else the game's picture registry; null (and
  /// reported) when neither has one.
  const engine::Sprite* WeaponPicture(const data::ItemModel& item);
};

}  // namespace game::heroes
