/*
 * Drives one ally in battle through a set of timed routines that share the live stat bundle and a
 * few flags. `SetAlliesHero` fills the bundle and starts the skill cycle, and attack requests then
 * pass through `AttachNormal` to `NormalAttack`, which schedules `FireStep` and the return to
 * idle. A buff changes the bundle and takes itself out again when its timer ends, and
 * `UpdateShootInterval` must follow so that the attack pace matches. The skill cycle hands over
 * through `canUsedSkill`: `AlliesUsedSkill` sets it, and a tap or the automatic use clears it
 * through `RestartSkillCycle`.
 */
#include "game/heroes/allies/SupportHeroInGameController.h"

#include <stdexcept>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Drawable2D.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/EvolutionStars.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SoundManager.h"

namespace game::heroes {

namespace {

// An unset reference is skipped, so a template may leave out the icon or the stun marker.
void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

SupportHeroInGameController::SupportHeroInGameController() : _heroData(std::make_unique<HeroData>()) {}

// Members are listed by hand, so a new field has to be added here or the copy silently gets its
// default. The two routine handles are left out on purpose of the rule that running routines stay
// with the original: the copy's start empty.
SupportHeroInGameController::SupportHeroInGameController(const SupportHeroInGameController& other)
    : ComponentOf(other),
      IMouseDownHandler(other),
      skeletonAnimation(other.skeletonAnimation),
      bulletPrefab(other.bulletPrefab),
      bulletStartPos(other.bulletStartPos),
      stunObj(other.stunObj),
      _curHeroStatus(other._curHeroStatus),
      lastShootTime(other.lastShootTime),
      _enemy(other._enemy),
      currentTime(other.currentTime),
      shootInterval(other.shootInterval),
      idle(other.idle),
      attack(other.attack),
      skill(other.skill),
      curHero(other.curHero),
      _heroDataModel(other._heroDataModel),
      _heroData(std::make_unique<HeroData>(*other._heroData)),
      _SkillBulfData(other._SkillBulfData),
      isUsedBulfSkill(other.isUsedBulfSkill),
      _spawnPoolBullet(other._spawnPoolBullet),
      soundShoot(other.soundShoot),
      starObj(other.starObj),
      starParent(other.starParent),
      targetEnemy(other.targetEnemy),
      canUsedSkill(other.canUsedSkill),
      iconSkill(other.iconSkill) {
  // The copy's bundle reads the copy's own calculator, not the original's.
  if (other._heroDataModel._heroData == other._heroData.get()) _heroDataModel._heroData = _heroData.get();
}

SupportHeroInGameController::~SupportHeroInGameController() = default;

void SupportHeroInGameController::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero,
                                                bool showSkill) {
  if (!hero) return;
  curHero = hero;
  Show(iconSkill, false);
  // This comes before the skill cycle, which reads the record that set-up stores.
  BaseSetUp(hero);
  StartSkillCycle(showSkill);
}

void SupportHeroInGameController::AttachNormal(enemies::Enemy* enemy) {
  // A request made while stunned is dropped, not kept for later. Shots that `NormalAttack` has
  // already scheduled do not pass this guard again.
  if (_curHeroStatus == MainHeroStatus::TiedUp) return;
  NormalAttack(enemy);
}

void SupportHeroInGameController::PlayCoroutine(float delayTime, std::function<void()> action) {
  StartRoutine(PlayCoroutine2(delayTime, std::move(action)));
}

// The action is taken by value because the routine outlives the call that started it and must own
// what it runs after the wait.
engine::Routine SupportHeroInGameController::PlayCoroutine2(float delayTime, std::function<void()> action) {
  co_await engine::Wait(delayTime);
  if (action) action();
}

void SupportHeroInGameController::UsedSkillBulf(const HeroDataModel& skillBulf) {
  // Set-up fills the bundle afresh, so a buff that came before it would be lost anyway.
  if (!curHero) return;
  // The old timer has to stop first. Left running, it would later subtract `_SkillBulfData`, which
  // by then holds the new buff.
  if (skillBulfEnumerator) StopRoutine(skillBulfEnumerator);
  if (isUsedBulfSkill) {
    // Own buffs never stack: the running one ends at once.
    _heroDataModel.ReduceFromOther(_SkillBulfData);
    isUsedBulfSkill = false;
    UpdateShootInterval();
  }
  // Stored only after the old buff is taken off, since that subtraction needs the old numbers.
  _SkillBulfData = skillBulf;
  skillBulfEnumerator = StartRoutine(UsedSkillBuflEnumerator(skillBulf));
}

void SupportHeroInGameController::StunHero(float time) {
  _curHeroStatus = MainHeroStatus::TiedUp;
  Show(stunObj, true);
  StartRoutine(EndStun(time));
}

// Unlike `UsedSkillBulf`, nothing is taken off first, so several of these buffs can be in the
// bundle together, each active one with its own timer. A skill of another kind gets no timer here
// and stays in the bundle.
void SupportHeroInGameController::BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>& skill) {
  if (!skill || !curHero) return;
  _heroDataModel.AddBulfFromSkill(*skill);
  if (skill->Kind == data::SkillKind::Active) StartRoutine(RemoveBulfActive(skill));
  UpdateShootInterval();
}

void SupportHeroInGameController::OnMouseDown() {
  if (!canUsedSkill || !InPlay()) return;
  const std::shared_ptr<data::SkillModel> first = FirstSkill();
  if (!first) return;
  // Restarting first clears `canUsedSkill`, so a second tap stops at the guard above until the
  // next cool-down has passed.
  RestartSkillCycle();
  TapSkillAction(first);
}

// With a cool-down of 20 s the first cycle passes a delay of 10: the icon shows at 10 s and the
// automatic use first looks at 15 s, then at 16, 17 and so on while no target is usable. A use at
// 15 s starts a full cycle, ready again at 35 s.
engine::Routine SupportHeroInGameController::AlliesUsedSkill(float delay) {
  co_await engine::Wait(delay);
  canUsedSkill = true;
  Show(iconSkill, true);
  co_await engine::Wait(kAutoSkillWait);
  for (;;) {
    // A tap meanwhile, the player's switch or a battle not in play leave the skill to the player.
    if (!canUsedSkill || !InPlay()) co_return;
    // The default of 1 means automatic use is on for a player who has never stored the setting.
    // When it is off at this look, the routine ends and the skill stays ready for a tap.
    if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AutoSkill, 1) != 1) co_return;
    if (!TargetUsable()) {
      co_await engine::Wait(kTargetRetry);
      continue;
    }
    const std::shared_ptr<data::SkillModel> first = FirstSkill();
    if (!first) co_return;
    // The action restarts the cycle, which stops this routine: nothing may follow it here.
    AutoSkillAction(first);
    co_return;
  }
}

// Covers a missing record, a missing list and an empty list alike, so callers need only one null
// test.
std::shared_ptr<data::SkillModel> SupportHeroInGameController::FirstSkill() const {
  if (!curHero || !curHero->skillList || curHero->skillList->empty()) return nullptr;
  return curHero->skillList->front();
}

void SupportHeroInGameController::BaseSetUp(const std::shared_ptr<data::CharacterModel>& hero) {
  curHero = hero;
  _heroData->SetAlliesHeroModel(hero);
  // The calculator must have the hero before the bundle is filled from it, and the interval below
  // needs the filled bundle's attack rate.
  _heroDataModel.GetHeroData(_heroData.get());
  UpdateShootInterval();
  if (engine::SpawnPool* pool = engine::PoolManager::Get(kBulletPool)) _spawnPoolBullet = pool;
  ShowStars(hero->evolutionLevel);
}

void SupportHeroInGameController::StartSkillCycle(bool showSkill) {
  if (!showSkill) return;
  const std::shared_ptr<data::SkillModel> first = FirstSkill();
  if (!first) return;
  // Stopped before the evolution check, so an ally set up again for a record whose skill is still
  // locked does not keep the earlier cycle running.
  if (_usedSkillEnumerator) StopRoutine(_usedSkillEnumerator);
  // An ally below its skill's evolution has no skill in this battle: no icon, taps do nothing.
  if (curHero->evolutionLevel < first->characterEvolution) return;
  _usedSkillEnumerator = StartRoutine(AlliesUsedSkill(first->coolDown * kFirstCycleShare));
}

void SupportHeroInGameController::RestartSkillCycle() {
  canUsedSkill = false;
  Show(iconSkill, false);
  if (_usedSkillEnumerator) StopRoutine(_usedSkillEnumerator);
  // The stored cool-down, not shortened by the skill's level.
  if (const std::shared_ptr<data::SkillModel> first = FirstSkill())
    _usedSkillEnumerator = StartRoutine(AlliesUsedSkill(first->coolDown));
}

void SupportHeroInGameController::NormalAttack(enemies::Enemy* enemy) {
  if (!curHero || enemy == nullptr) return;
  // Recorded before the interval check, so the automatic skill aims at the latest enemy asked for
  // even when no shot goes out.
  targetEnemy = enemy;
  // The battle's own clock: the app's would round the interval differently the longer it has run.
  currentTime = engine::Time::timeSinceLevelLoad();
  // An infinite interval (`kNoShot`) always returns here. As `lastShootTime` starts at 0, the
  // first attack also waits until one interval has passed since the scene was loaded.
  if (currentTime - lastShootTime < shootInterval) return;
  lastShootTime = currentTime;
  _enemy = enemy;

  const float duration = AnimationDuration(attack);
  float timeScale = 1.0f;
  float T = duration;
  // With a 1 s animation and a 2 s interval, T is 1: the shot leaves after 0.67 s and idle returns
  // after 0.91 s, at normal speed. With a 0.55 s interval the fitted length is 0.5 s, so the
  // animation plays at double speed, the shot leaves after 0.37 s and idle returns at 0.5 s, just
  // before the next attack is due.
  if (!(shootInterval > duration)) {
    // The attack is sped up to last a little less than the interval, so the next one finds it done.
    const float fitted = shootInterval / kIdleFit;
    timeScale = fitted > 0.0f ? duration / fitted : 1.0f;
    T = shootInterval;
  }
  SetAnimation(attack, timeScale, false);
  // T is never longer than the interval, so while the interval stays the same this shot leaves
  // before another attack can replace `_enemy`.
  PlayCoroutine(T / kFireFit, [this] {
    // The enemy may be gone by the time the bullet leaves: then nothing is shot.
    if (enemies::Enemy* target = _enemy.Get()) FireStep(target);
  });
  PlayCoroutine(T / kIdleFit, [this] { SetAnimation(kIdleAnimation, 1.0f, true); });
}

void SupportHeroInGameController::FireStep(enemies::Enemy* enemy) {
  if (enemy == nullptr) return;
  // No bullet in flight means no sound either.
  if (ShootAt(AimPoint(*enemy)) == nullptr) return;
  PlayShotSound();
}

void SupportHeroInGameController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  RestartSkillCycle();
  TapSkillAction(skill);
}

engine::GameObject* SupportHeroInGameController::SpawnBullet() {
  engine::SpawnPool* pool = _spawnPoolBullet.Get();
  if (pool == nullptr) {
    engine::Log::Error("SupportHeroInGameController '" + name() + "': no bullet pool \"" + kBulletPool +
                       "\" to shoot from");
    return nullptr;
  }
  return pool->Spawn(bulletPrefab, MuzzlePosition(), 0.0f);
}

engine::Vector2 SupportHeroInGameController::MuzzlePosition() const {
  // A template without a muzzle shoots from the ally's own feet.
  return bulletStartPos ? bulletStartPos->transform()->position() : transform()->position();
}

void SupportHeroInGameController::PlayShotSound() {
  if (soundShoot.empty()) return;
  services::SoundManager::GetInstance()->PlaySoundAtPoint(soundShoot, gameObject(), kShotVolume);
}

void SupportHeroInGameController::UpdateShootInterval() {
  // An attack rate of 2 gives 0.5 s. `NormalAttack` reads only this stored value, so each change
  // to the bundle has to be followed by a call here.
  shootInterval = _heroDataModel.atkRate > 0.0f ? 1.0f / _heroDataModel.atkRate : kNoShot;
}

void SupportHeroInGameController::SetAnimation(const std::string& aniName, float timeScale, bool loop) {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (skeleton == nullptr) return;
  // Speed and loop are set before the name, so both are in place when the animation is switched.
  skeleton->timeScale = timeScale;
  skeleton->loop = loop;
  skeleton->SetAnimationName(aniName);
}

engine::Vector2 SupportHeroInGameController::AimPoint(const enemies::Enemy& enemy) {
  if (const engine::Drawable2D* body = enemy._meshRenderer.Get()) return body->bounds().center;
  return enemy.transform()->position();
}

BulletPlayerNormal* SupportHeroInGameController::ShootAt(engine::Vector2 aim) {
  engine::GameObject* shot = SpawnBullet();
  if (shot == nullptr) return nullptr;
  BulletPlayerNormal* bullet = BulletOf(shot);
  // The reset comes before aiming and arming, so it cannot undo either of them.
  bullet->ResetFromPool();
  // The offset is passed on at full length, not normalised: a muzzle at (2, 1) and an aim at (5,
  // 3) give (3, 2).
  const engine::Vector2 along = aim - MuzzlePosition();
  bullet->SetDirection({along.x, along.y, 0.0f});
  // An aim it cannot fly sends the bullet back to its pool: it must not be armed and shown again.
  if (!shot->activeSelf()) return nullptr;
  bullet->SetHeroDataModel(&_heroDataModel);
  return bullet;
}

BulletPlayerNormal* SupportHeroInGameController::BulletOf(engine::GameObject* shot) {
  BulletPlayerNormal* bullet = shot->GetComponent<BulletPlayerNormal>();
  if (bullet != nullptr) return bullet;
  // Returned before the throw, because the caller never receives the shot and could not send it
  // back itself.
  if (engine::SpawnPool* pool = _spawnPoolBullet.Get()) pool->Despawn(shot);
  throw std::runtime_error("SupportHeroInGameController '" + name() + "': bullet template \"" + bulletPrefab +
                           "\" has no BulletPlayerNormal");
}

float SupportHeroInGameController::AnimationDuration(const std::string& aniName) const {
  const engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (skeleton == nullptr || skeleton->state() == nullptr) return 0.0f;
  const engine::SkeletonAnimationData* animation = skeleton->state()->data().FindAnimation(aniName);
  // A length of 0 makes `NormalAttack` use T = 0 with any positive interval, so the shot and the
  // idle animation follow without a delay.
  return animation != nullptr ? animation->duration : 0.0f;
}

// Without a battle controller this is false, so neither a tap nor the automatic use can fire the
// skill.
bool SupportHeroInGameController::InPlay() {
  const battle::GamePlayController* game = battle::GamePlayController::GetInstance();
  return game != nullptr && game->gameStatus == battle::GameStatus::Play;
}

// A false result only postpones the automatic use: the enemy may become usable again, or a later
// attack request may put another one in `targetEnemy`.
bool SupportHeroInGameController::TargetUsable() const {
  const enemies::Enemy* enemy = targetEnemy.Get();
  if (enemy == nullptr || !enemy->gameObject()->activeInHierarchy()) return false;
  const engine::Collider2D* collider = enemy->GetCollider();
  return collider != nullptr && collider->isActiveAndEnabled() && !enemy->IsInvisable();
}

void SupportHeroInGameController::ShowStars(int32_t evolution) {
  ShowEvolutionStars(starParent.Get(), starObj, evolution, true);
}

engine::Routine SupportHeroInGameController::EndStun(float time) {
  co_await engine::Wait(time);
  // Each stun has its own timer; the first one to end frees the ally.
  _curHeroStatus = MainHeroStatus::Normal;
  Show(stunObj, false);
}

// The shared pointer is held by value, which keeps the record alive through the wait so that the
// same skill that was added is taken off.
engine::Routine SupportHeroInGameController::RemoveBulfActive(std::shared_ptr<data::SkillModel> skill) {
  // Timed by the record's stored duration, not by the skill's level.
  co_await engine::Wait(skill->duaration);
  _heroDataModel.RemoveBulfSkillActive(*skill);
  UpdateShootInterval();
}

engine::Routine SupportHeroInGameController::UsedSkillBuflEnumerator(HeroDataModel skillBulf) {
  _heroDataModel.AdditionFromOther(skillBulf);
  isUsedBulfSkill = true;
  UpdateShootInterval();
  co_await engine::Wait(skillBulf.duration);
  // `_SkillBulfData` still equals the buff added above, because `UsedSkillBulf` stops this routine
  // before it stores another.
  _heroDataModel.ReduceFromOther(_SkillBulfData);
  isUsedBulfSkill = false;
  UpdateShootInterval();
}

}  // namespace game::heroes
