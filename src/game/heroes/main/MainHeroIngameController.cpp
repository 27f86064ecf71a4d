/*
 * Turns attack requests into animations, and the animations' shot events into bullets, for a hero
 * standing in battle. Update (held finger) and Attack (automatic target) both stamp lastShootTime
 * and end in AttachNormal, which stores the aim and starts the animation; SpinAttackEndEvent later
 * fires along that stored aim. SetMainHero has to come first, because most actions return while
 * CurHero is null. Buffs change the live stat bundle, and the shot interval is derived from it
 * again whenever a buff comes or goes. One idle routine, held in changeIdleEnumerator, ends both
 * attack and skill animations, and it also clears the isUsedSkill flag that blocks attacks during
 * a skill.
 */
#include "game/heroes/main/MainHeroIngameController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SaturatingCast.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStats.h"
#include "game/battle/HeroDPSDebug.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/EquipAsset.h"
#include "game/heroes/EvolutionStars.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/services/SpriteSheets.h"

namespace game::heroes {

namespace {

/// Where the look-up point rests when the hero has been idle a while, and how fast it gets there.
constexpr engine::Vector2 kLookUpRest{0.0f, 2.0f};
constexpr float kLookUpEaseSeconds = 0.1f;
/// Lowest the look-up point follows a held finger, and an automatic target.
constexpr float kHeldLookFloor = -2.0f;
constexpr float kAutoLookFloor = -2.5f;
/// Lowest point the automatic attack aims at: enemies close to the wall are shot from above.
constexpr float kAutoAimFloor = -6.0f;
/// Name of the delayed weapon-picture call after set-up.
constexpr const char* kUpdateWeaponCall = "UpdateWeapon";

// Stands for a hero that cannot shoot. No elapsed time is greater than infinity, so the interval
// tests in Update and Attack fail by themselves, and AttachNormal checks for it directly.
constexpr float kNoShot = std::numeric_limits<float>::infinity();

/// A float in its shortest form, for the log lines.
std::string FloatText(float value) {
  // %g prints at most six significant digits, so the longest result, sign and exponent included,
  // is far below 32 characters.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

}  // namespace

// The calculator is made here because SetMainHero and UpdateWeapon use _heroData without a null
// check.
MainHeroIngameController::MainHeroIngameController() : _heroData(std::make_unique<HeroData>()) {}

// The calculator is cloned, or made new when the other hero has none, so _heroData is set here
// too. changeIdleEnumerator is left out of the list and starts empty, so the copy cannot stop a
// routine that belongs to the original.
MainHeroIngameController::MainHeroIngameController(const MainHeroIngameController& other)
    : ComponentOf(other),
      CurHero(other.CurHero),
      bulletPrefab(other.bulletPrefab),
      bulletStartPos(other.bulletStartPos),
      heroPointLookUp(other.heroPointLookUp),
      originalCameraPosition(other.originalCameraPosition),
      shakeAmt(other.shakeAmt),
      _spawnPoolBullet(other._spawnPoolBullet),
      starObj(other.starObj),
      starParent(other.starParent),
      skeletonAnimation(other.skeletonAnimation),
      _atk1Asset(other._atk1Asset),
      _idleAsset(other._idleAsset),
      _skill1Asset(other._skill1Asset),
      _skill2Asset(other._skill2Asset),
      _skill3Asset(other._skill3Asset),
      _curHeroStatus(other._curHeroStatus),
      skill1Ready(other.skill1Ready),
      skill2Ready(other.skill2Ready),
      skill3Ready(other.skill3Ready),
      isUsedSkill(other.isUsedSkill),
      _passiveTurnCount(other._passiveTurnCount),
      shootInterval(other.shootInterval),
      lastShootTime(other.lastShootTime),
      tiedUpObj(other.tiedUpObj),
      stunObj(other.stunObj),
      _heroData(other._heroData ? std::make_unique<HeroData>(*other._heroData)
                                : std::make_unique<HeroData>()),
      _heroDataModel(other._heroDataModel),
      mainCamera(other.mainCamera),
      _idleTime(other._idleTime),
      attackDirection(other.attackDirection),
      _weapon2Manager(other._weapon2Manager),
      _skill1Data(other._skill1Data),
      _skill2Data(other._skill2Data),
      _skill3Data(other._skill3Data),
      bonusDamage(other.bonusDamage),
      _weaponPictures(other._weaponPictures) {
  // The copy's live bundle reads the copy's own calculator, not the original's.
  if (other._heroDataModel._heroData == other._heroData.get()) _heroDataModel._heroData = _heroData.get();
}

MainHeroIngameController::~MainHeroIngameController() = default;

void MainHeroIngameController::Awake() {
  // A copied hero arrives with the source's list, so it is emptied before the looks on this object
  // are collected.
  _weapon2Manager.clear();
  for (HeroWeaponManager* look : GetComponents<HeroWeaponManager>()) _weapon2Manager.emplace_back(look);
}

void MainHeroIngameController::Start() {
  mainCamera = engine::Camera::main();
  // This is the place StopShaking returns the camera to, so it has to be read before any shake
  // moves the camera.
  if (mainCamera) originalCameraPosition = engine::Vector3(mainCamera->transform()->position());
}

void MainHeroIngameController::Update() {
  _idleTime += engine::Time::deltaTime();
  // This part runs even before a hero is set. Resetting the counter starts the ease once per idle
  // period instead of again on every frame.
  if (_idleTime > kIdleLookBack && heroPointLookUp) {
    engine::Tween::DOLocalMove(heroPointLookUp->transform(), kLookUpRest, kLookUpEaseSeconds);
    _idleTime = 0.0f;
  }

  if (!CurHero) return;
  const battle::InGameAreaClick* area = battle::InGameAreaClick::GetInstance();
  if (area == nullptr || !area->isHoldDown || _curHeroStatus == MainHeroStatus::TiedUp ||
      engine::Input::touchCount() == 0)
    return;
  const float now = engine::Time::timeSinceLevelLoad();
  // With an interval of 0.5 a held shot needs more than 0.6 s since the last one, while Attack
  // needs more than 0.5 s.
  if (!(now - lastShootTime > shootInterval + kHeldShotMargin)) return;
  const engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::main();
  // Leaving before lastShootTime is written means a frame without a camera does not use up the
  // shot.
  if (camera == nullptr) return;

  const engine::Touch touch = engine::Input::GetTouch(0);
  lastShootTime = now;
  const engine::Vector2 point = camera->ScreenToWorldPoint(touch.position);
  // Only the look-up point is held at the floor; the shot itself goes to the real touch point. A
  // touch at y = -5 puts the look-up point at -2 but still aims at -5.
  if (heroPointLookUp)
    heroPointLookUp->transform()->SetPosition({point.x, std::max(point.y, kHeldLookFloor)});
  AttachNormal(point - MuzzlePosition());
}

void MainHeroIngameController::SetAnimation(const std::string& aniName, float timeScale, bool loop) {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (skeleton == nullptr) return;
  // Speed and loop are written before the name, so whatever the name change starts already finds
  // the new values.
  skeleton->timeScale = timeScale;
  skeleton->loop = loop;
  skeleton->SetAnimationName(aniName);
}

void MainHeroIngameController::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) {
  if (!hero) return;
  ShowStars(hero->evolutionLevel);

  // The order matters: the calculator needs the record before it can fill the live bundle, the
  // interval is read from that bundle, and UpdateSkillData does nothing until CurHero is set.
  _heroData->SetHeroModel(hero);
  _heroDataModel.GetHeroData(_heroData.get());
  CurHero = hero;

  UpdateShootInterval();
  // This logs the interval before passive buffs. UpdateSkillData below may still change it through
  // ApplyBuff.
  services::MPHelper::DebugLog("Hero shootInterval: " + FloatText(shootInterval));
  GetDPSHero();
  UpdateSkillData();
  Invoke(kUpdateWeaponCall, kWeaponDelay, [this] { UpdateWeapon(); });
}

// AttachNormal raises the count when the animation starts, so the current shot is already included
// here. With ValueToActive 3, shots 1 to 3 are normal; on the fourth the count is 4, which meets 3
// + 1, so DoPassive runs and the count restarts at 0. The sum is made in 64 bits so that the
// largest 32-bit value cannot overflow.
void MainHeroIngameController::SpinAttackEndEvent() {
  if (!CurHero) return;
  const data::CharacterPassive* passive = CurHero->Passive.get();
  if (passive != nullptr &&
      passive->ActiveType == data::CharacterPassive::PasiveActiveType::AfterXShootTurn &&
      _passiveTurnCount >= static_cast<int64_t>(passive->ValueToActive) + 1) {
    DoPassive();
    _passiveTurnCount = 0;
    // The passive takes the place of the normal bullet, so a kind whose DoPassive does nothing
    // sends no bullet on this turn.
    return;
  }
  ShootNormalBullet();
}

// The base only tests skill1Ready and does not clear it, so starting the skill does not by itself
// block the next start.
void MainHeroIngameController::UsedSkill1(engine::Vector2 direction) {
  (void)direction;
  if (!CurHero || !skill1Ready) return;
  PlaySkillAnimation(_skill1Asset);
}

void MainHeroIngameController::UsedSkill2() {
  if (!CurHero || !skill2Ready) return;
  PlaySkillAnimation(_skill2Asset);
}

void MainHeroIngameController::UsedSkill3(engine::Vector2 direction) {
  (void)direction;
  if (!CurHero || !skill3Ready) return;
  PlaySkillAnimation(_skill3Asset);
}

void MainHeroIngameController::UsedSkill1Anim() {
  if (!CurHero) return;
  PlaySkillAnimation(_skill1Asset);
}

void MainHeroIngameController::UsedPassiveSkill(const std::shared_ptr<data::SkillModel>& skill) {
  if (!skill) return;
  if (skill->Kind != data::SkillKind::Passive || skill->targetType != data::SkillTarget::Hero) return;
  // The line and area types are valid passives that need nothing from the hero here, so they
  // return quietly. A type outside the six listed counts as bad data and is thrown with the
  // skill's id and name.
  switch (skill->skillTypes) {
    case data::SkillType::Line:
    case data::SkillType::CycleAoe:
    case data::SkillType::Aura:
    case data::SkillType::AOEBuyTime:
      return;
    case data::SkillType::BulfAll:
    case data::SkillType::BulfOne:
      break;
    default:
      throw std::out_of_range("MainHeroIngameController::UsedPassiveSkill: skill " +
                              std::to_string(skill->skillID) + " (\"" + skill->name + "\") has skill type " +
                              std::to_string(static_cast<int>(skill->skillTypes)) +
                              ", which is no hero buff");
  }
  // Set-up fills the bundle afresh, so a buff that came before it would be lost anyway.
  if (!CurHero) return;
  // Both buff types change this hero; only BulfAll is also handed to the castle for the allies.
  ApplyBuff(*skill);
  if (skill->skillTypes == data::SkillType::BulfAll) {
    if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
      castle->SetBuffForAllies(skill);
  }
}

// Called after set-up and after every buff change, so an override reports a fresh figure each
// time. The call in SetMainHero comes before UpdateSkillData, so an override cannot count on
// filled skill bundles at that point.
int64_t MainHeroIngameController::GetDPSHero() { return 0; }

std::shared_ptr<data::SkillModel> MainHeroIngameController::SkillRecord(int skillNumber) const {
  // The lower bound is needed for 0: it would pass the size test, and subtracting 1 from an
  // unsigned 0 would then index far outside the list. An entry that is itself null is returned as
  // null.
  if (!CurHero || !CurHero->skillList || skillNumber < 1 ||
      CurHero->skillList->size() < static_cast<size_t>(skillNumber))
    return nullptr;
  return (*CurHero->skillList)[static_cast<size_t>(skillNumber) - 1];
}

// The 0 for a missing passive makes PassiveDamageFigure return 0 as well, so callers need no check
// of their own.
int32_t MainHeroIngameController::PassiveValue() const {
  return CurHero && CurHero->Passive ? CurHero->Passive->ValueToActive : 0;
}

engine::Vector2 MainHeroIngameController::MuzzlePosition() const {
  // A template without a muzzle shoots from the hero's own feet.
  return bulletStartPos ? bulletStartPos->transform()->position() : transform()->position();
}

void MainHeroIngameController::Attack(engine::Vector2 direction, engine::GameObject* enemy) {
  (void)direction;
  if (!CurHero || enemy == nullptr) return;
  // Reset on every call with a target, even when no shot is due, so the look-up point does not
  // ease back while there is an enemy to face.
  _idleTime = 0.0f;
  // The battle's own clock: the app's would round the interval differently the longer it has run.
  const float now = engine::Time::timeSinceLevelLoad();
  const battle::InGameAreaClick* area = battle::InGameAreaClick::GetInstance();
  if ((area != nullptr && area->isHoldDown) || _curHeroStatus == MainHeroStatus::TiedUp) {
    // The automatic shot waits a full interval after the finger or the ropes let go.
    lastShootTime = now;
    return;
  }
  if (!(now - lastShootTime > shootInterval)) return;
  lastShootTime = now;

  const engine::Vector2 at = enemy->transform()->position();
  if (heroPointLookUp) heroPointLookUp->transform()->SetPosition({at.x, std::max(at.y, kAutoLookFloor)});
  // The look-up point and the aim have different floors. For an enemy at y = -7 the look-up point
  // stops at -2.5 and the shot is aimed at -6.
  const engine::Vector2 aim{at.x, std::max(at.y, kAutoAimFloor)};
  AttachNormal(aim - MuzzlePosition());
}

void MainHeroIngameController::AttachNormal(engine::Vector2 direction) {
  // A skill animation has priority. The flag is cleared by the ChangeIdle routine that
  // PlaySkillAnimation starts.
  if (isUsedSkill) return;
  // An attack rate of 0 leaves no interval to fit an attack into: the hero does not attack.
  if (!(shootInterval < kNoShot)) return;
  _idleTime = 0.0f;
  attackDirection = direction;
  const float duration = AnimationDuration(_atk1Asset);
  // Going through idle first makes the attack name a real change of animation even when the
  // previous attack is still the current one.
  SetAnimation(_idleAsset, 1.0f, true);

  float timeScale = 1.0f;
  float delay = duration;
  // When the interval is longer than the animation, the attack plays at normal speed and idle
  // follows at its end. Otherwise it is sped up: duration 1.0 and interval 0.5 give a fitted time
  // of about 0.417 and a time scale of 2.4, and idle follows after 0.5 s.
  if (!(shootInterval > duration)) {
    // The attack is sped up to last a little less than the interval, so the next one finds it done.
    const float fitted = shootInterval / kAttackFit;
    // An interval of 0 would make this a division by zero, so it takes the top speed directly.
    timeScale = fitted > 0.0f ? duration / fitted : kMaxAttackTimeScale;
    delay = std::max(shootInterval, 0.0f);
  }
  SetAnimation(_atk1Asset, std::min(timeScale, kMaxAttackTimeScale), false);
  // Counted at the start of the attack, because SpinAttackEndEvent expects the current shot to be
  // in the count.
  ++_passiveTurnCount;

  // An idle routine left from the previous attack would fire in the middle of this one and cut its
  // animation short.
  if (changeIdleEnumerator) StopRoutine(changeIdleEnumerator);
  changeIdleEnumerator = StartRoutine(ChangeIdle(delay, false));
}

void MainHeroIngameController::UsedSkillBulfActive(const std::shared_ptr<data::SkillModel>& skill) {
  if (!skill || !CurHero) return;
  ApplyBuff(*skill);
  // Unlike UsedPassiveSkill, this passes every buff on to the allies, whatever its skill type.
  if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
    castle->SetBuffForAllies(skill);
  // Only an active skill gets a timer; a buff of another kind stays in the bundle as far as this
  // method goes.
  if (skill->Kind == data::SkillKind::Active) StartRoutine(RemoveBuffLater(skill));
}

void MainHeroIngameController::TiedUpHero(float seconds) { HoldHero(seconds, tiedUpObj); }

void MainHeroIngameController::StunHero(float seconds) { HoldHero(seconds, stunObj); }

void MainHeroIngameController::PlayCoroutine(float delayTime, std::function<void()> action) {
  StartRoutine(PlayCoroutine2(delayTime, std::move(action)));
}

// Both parameters are taken by value because the routine resumes after the caller has returned,
// when a reference could point to a dead object.
engine::Routine MainHeroIngameController::PlayCoroutine2(float delayTime, std::function<void()> action) {
  co_await engine::Wait(delayTime);
  // Calling an empty std::function throws, so a missing action is simply skipped.
  if (action) action();
}

// Takes skill numbers counted from 1 and returns a reference to the hero's own bundle, which is
// how UpdateSkillData fills it in place.
HeroDataModel& MainHeroIngameController::GetSkillData(int skillIndex) {
  if (skillIndex <= 1) return _skill1Data;
  if (skillIndex == 2) return _skill2Data;
  return _skill3Data;
}

void MainHeroIngameController::CameraShake() {
  if (!(shakeAmt > 0.0f) || !mainCamera) return;
  // Maps a random value from 0 to 1 onto the range -shakeAmt to +shakeAmt: with shakeAmt 0.5, a
  // value of 0.75 gives 0.25. The offset is added to the camera's present position, so StopShaking
  // is what brings back the saved one.
  const float quake = engine::Random::value() * 2.0f * shakeAmt - shakeAmt;
  engine::Transform* camera = mainCamera->transform();
  const engine::Vector2 at = camera->position();
  camera->SetPosition({at.x, at.y + quake});
}

void MainHeroIngameController::StopShaking() {
  // The repeated call is cancelled before the camera is put back, otherwise a later shake would
  // move it again.
  CancelInvoke(kCameraShakeCall);
  if (mainCamera) mainCamera->transform()->SetPosition(originalCameraPosition.xy());
}

// This is the length at time scale 1. A result of 0 makes the idle routine follow with no wait, so
// a hero without a skeleton does not stay locked in a skill.
float MainHeroIngameController::AnimationDuration(const std::string& aniName) const {
  const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (skeleton == nullptr || skeleton->state() == nullptr) return 0.0f;
  const engine::SkeletonAnimationData* animation = skeleton->state()->data().FindAnimation(aniName);
  return animation != nullptr ? animation->duration : 0.0f;
}

void MainHeroIngameController::UpdateSkillData() {
  if (!CurHero || !CurHero->skillList) return;
  const data::SkillList& skills = *CurHero->skillList;
  for (size_t k = 0; k < 3 && k < skills.size(); ++k) {
    const std::shared_ptr<data::SkillModel> skill = skills[k];
    if (!skill) continue;
    // The bundle is filled for every skill present, learned or not; the checks after it decide
    // only whether a passive buff is applied. GetSkillData counts from 1, while CheckLearnSkill
    // counts from 0.
    GetSkillData(static_cast<int>(k) + 1).GetDataFromSkill(*skill, CurHero);
    if (!CurHero->CheckLearnSkill(static_cast<int>(k)) || skill->Kind != data::SkillKind::Passive) continue;
    // The first skill's passive needs the hero past the skill's own level, not just at it.
    if (k == 0 && !(skill->characterLevel < CurHero->level)) continue;
    // For the first skill with characterLevel 5, a hero at level 5 does not get here and one at
    // level 6 does. A throw from this call also ends SetMainHero before the weapon call is
    // scheduled.
    UsedPassiveSkill(skill);
  }
}

// Reads the items when the delayed call runs, not when it was scheduled. The first weapon found
// ends the search, and its picture is passed to Equip even when it is null.
void MainHeroIngameController::UpdateWeapon() {
  for (const std::shared_ptr<data::ItemModel>& item : _heroData->listItems) {
    if (!item || item->itemType != data::ItemType::Weapon) continue;
    const EquipAsset asset(EquipType::Sword, WeaponPicture(*item));
    for (const engine::ObjectRef<HeroWeaponManager>& look : _weapon2Manager) {
      if (look) look->Equip(asset);
    }
    return;
  }
}

void MainHeroIngameController::TakeBuff(const data::SkillModel& skill) {
  // Without a controller only the visible effect is missing; ApplyBuff still changes the stats.
  if (battle::GamePlayController* controller = battle::GamePlayController::GetInstance())
    controller->MainHeroTakeBuff(gameObject(), skill);
}

void MainHeroIngameController::UpdateShootInterval() {
  // A rate of 2.5 gives 0.4 s. The test lets only positive rates through, so zero, negative and
  // NaN rates all become kNoShot and nothing is divided by zero.
  shootInterval = _heroDataModel.atkRate > 0.0f ? 1.0f / _heroDataModel.atkRate : kNoShot;
}

engine::Routine MainHeroIngameController::ChangeIdle(float delay, bool endsSkill) {
  co_await engine::Wait(delay);
  SetAnimation(_idleAsset, 1.0f, true);
  // The handle is emptied once the wait is over, so a later attack or skill does not try to stop a
  // routine that is already ending.
  changeIdleEnumerator = {};
  if (endsSkill) isUsedSkill = false;
}

void MainHeroIngameController::PlaySkillAnimation(const std::string& aniName) {
  isUsedSkill = true;
  _idleTime = 0.0f;
  SetAnimation(aniName, 1.0f, false);
  // A skill may interrupt an attack or another skill. The old routine has to be stopped, or it
  // would bring idle back too early and, after a skill, clear isUsedSkill while the new animation
  // still plays.
  if (changeIdleEnumerator) StopRoutine(changeIdleEnumerator);
  changeIdleEnumerator = StartRoutine(ChangeIdle(AnimationDuration(aniName), true));
}

int64_t MainHeroIngameController::ReportDps(const char* logText, double dps) {
  // Converted once, so the log, the statistics and the debug panel all show the same number.
  const int64_t value = DpsToInteger(dps);
  services::MPHelper::DebugLog(std::string(logText) + std::to_string(value));
  if (battle::GameStats* stats = battle::GameStats::Instance()) stats->mainHeroDPS = value;
  if (battle::HeroDPSDebug* panel = battle::HeroDPSDebug::GetInstance()) panel->UpgradeHeroDps(value);
  return value;
}

double MainHeroIngameController::DpsFigure(float D, float R, float C, float P, float A) {
  // Widening the damage first makes the whole expression run in double. For example, D 100, R 20,
  // C 150, P 10 and A 2 give (100 + 30 + 10) × 2 = 280.
  const double damage = D;
  return (damage + damage * R / 100.0 * C / 100.0 + P) * A;
}

float MainHeroIngameController::PassiveDamageFigure(float D, float k, int32_t V) {
  // With D 120, k 2 and V 4 the share is 60. The test also keeps a V of 0 from dividing by zero.
  if (V <= 0) return 0.0f;
  return D * k / static_cast<float>(V);
}

// Rounds 2.5 to 2 and 3.5 to 4. The saturating step is needed because a plain cast of a double
// outside the 64-bit range is undefined.
int64_t MainHeroIngameController::DpsToInteger(double dps) {
  // The default rounding sends ties to the even neighbour.
  return engine::SaturatingInt64(std::nearbyint(dps));
}

engine::SpawnPool* MainHeroIngameController::BulletPool() const {
  // Looked up for each shot, so a pool handed over later is used from the next bullet on.
  if (engine::SpawnPool* handed = _spawnPoolBullet.Get()) return handed;
  return engine::PoolManager::Get(kBulletPool);
}

void MainHeroIngameController::ShootNormalBullet() {
  // The bundle is shared with bullets already in flight, so this write reaches them too. The aim
  // is the one stored when the attack started, not the target's present position.
  _heroDataModel.bonusDamage = bonusDamage;
  ShootBullet(bulletPrefab, attackDirection);
}

void MainHeroIngameController::ShootBullet(const std::string& templateName, engine::Vector2 direction,
                                           std::optional<engine::Vector2> scale) {
  engine::SpawnPool* pool = BulletPool();
  if (pool == nullptr) {
    engine::Log::Error("MainHeroIngameController '" + name() + "': no bullet pool \"" + kBulletPool +
                       "\" to shoot from");
    return;
  }
  engine::GameObject* shot = pool->Spawn(templateName, MuzzlePosition(), 0.0f);
  BulletPlayerNormal* bullet = shot->GetComponent<BulletPlayerNormal>();
  if (bullet == nullptr) {
    // The bullet goes back to its pool before the throw, or it would stay spawned with nothing to
    // steer it.
    pool->Despawn(shot);
    throw std::runtime_error("MainHeroIngameController '" + name() + "': bullet template \"" + templateName +
                             "\" has no BulletPlayerNormal");
  }
  if (scale) shot->transform()->SetLocalScale(*scale);
  // The aim is set before the active check below because setting it is what can send the bullet
  // back to the pool.
  bullet->SetDirectionWithSpeed({direction.x, direction.y, 0.0f}, _heroData->GetBulletSpeed());
  // An aim it cannot fly sends the bullet back to its pool: it must not be armed and shown again.
  if (!shot->activeSelf()) return;
  bullet->SetHeroDataModel(&_heroDataModel);
  shot->SetActive(true);
  services::SoundManager::GetInstance()->PlaySoundShoot(CurHero.get(), gameObject());
}

void MainHeroIngameController::LaunchSkillBullet(const std::string& templateName, engine::Vector3 direction,
                                                 HeroDataModel* bundle) {
  // Only x and y count: an aim of (0, 0, 5) is refused. The check comes before Instantiate, so a
  // refused shot leaves no object behind.
  if (!(direction.x != 0.0f || direction.y != 0.0f)) {
    engine::Log::Error("MainHeroIngameController '" + name() + "': skill bullet \"" + templateName +
                       "\" has no aim; none is made");
    return;
  }
  engine::GameObject* shot = engine::Instantiate(templateName, nullptr, MuzzlePosition());
  shot->tag = "Skill";
  BulletPlayerNormal* bullet = shot->GetComponent<BulletPlayerNormal>();
  if (bullet == nullptr) {
    // This bullet does not come from a pool, so it is destroyed here, where ShootBullet would
    // despawn it.
    engine::Destroy(shot);
    throw std::runtime_error("MainHeroIngameController '" + name() + "': skill bullet template \"" +
                             templateName + "\" has no BulletPlayerNormal");
  }
  bullet->SetDirection(direction);
  bullet->SetHeroDataModel(bundle);
}

void MainHeroIngameController::ShowLook(const std::string& templateName, engine::Vector2 at, float seconds) {
  // An empty name means the hero has no such look, which is not an error.
  if (templateName.empty()) return;
  engine::Destroy(engine::Instantiate(templateName, nullptr, at), seconds);
}

void MainHeroIngameController::ShowStars(int32_t evolution) {
  ShowEvolutionStars(starParent.Get(), starObj, evolution, false);
}

void MainHeroIngameController::ApplyBuff(const data::SkillModel& skill) {
  // The bundle has to change before the interval is derived from it, and both before the figure is
  // measured, or the report would describe the stats without the buff.
  TakeBuff(skill);
  _heroDataModel.AddBulfFromSkill(skill);
  UpdateShootInterval();
  GetDPSHero();
}

void MainHeroIngameController::HoldHero(float seconds, engine::ObjectRef<engine::GameObject> look) {
  // A tie-up and a stun set the same status, which stops new shots in Update and Attack. An attack
  // animation that is already playing is not interrupted.
  _curHeroStatus = MainHeroStatus::TiedUp;
  if (look) look->SetActive(true);
  StartRoutine(ReleaseHero(seconds, std::move(look)));
}

engine::Routine MainHeroIngameController::ReleaseHero(float seconds,
                                                      engine::ObjectRef<engine::GameObject> look) {
  co_await engine::Wait(seconds);
  // Each hold has its own timer; the first one to end frees the hero and hides only its own look.
  _curHeroStatus = MainHeroStatus::Normal;
  if (look) look->SetActive(false);
}

engine::Routine MainHeroIngameController::RemoveBuffLater(std::shared_ptr<data::SkillModel> skill) {
  // Timed by the record's base duration, not by the skill's level.
  co_await engine::Wait(skill->duaration);
  // Undoes ApplyBuff's change to the bundle with the same record, which the routine keeps alive
  // through its shared pointer. The interval has to be derived again afterwards, or the hero would
  // go on shooting at the buffed rate.
  _heroDataModel.RemoveBulfSkillActive(*skill);
  UpdateShootInterval();
  GetDPSHero();
}

const engine::Sprite* MainHeroIngameController::WeaponPicture(const data::ItemModel& item) {
  const std::string path = services::StringExtensions::RemoveRedundantResourceLink(item.spritePath);
  auto kept = _weaponPictures.find(path);
  // A pointer into the map can be handed out because std::map does not move its entries when
  // others are added.
  if (kept != _weaponPictures.end()) return &kept->second;
  std::vector<engine::Sprite> sheet = services::SpriteSheets::LoadAll(path);
  // Only the first sprite of the sheet is kept, moved into the map under its cleaned path so that
  // the next call finds it there.
  if (!sheet.empty()) return &_weaponPictures.emplace(path, std::move(sheet.front())).first->second;
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance()) {
    // This picture belongs to the registry and is not put into the map, so the sheet is tried
    // again on the next call.
    if (const engine::Sprite* picture = art->GetItemSprite(&item)) return picture;
  }
  engine::Log::Error("MainHeroIngameController '" + name() + "': weapon " + std::to_string(item.itemID) +
                     " has no picture at \"" + item.spritePath + "\"");
  return nullptr;
}

}  // namespace game::heroes
