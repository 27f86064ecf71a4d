/*
 * Runs the boss of a boss hunt: it takes hero hits, plays its skills as timed routines and shows
 * its hit points on widgets handed in from outside. A hero hit goes through the base enemy first,
 * then refreshes the widgets and reaches the channel bar. The skills wait out their delay, then
 * act themselves or start a routine of the EndlessWaveManager, a step that is skipped without one.
 * Bar, skill damage and clone are derived from blood, startBlood and _curEnemy, so an evolution
 * replaces all three together. BuildHunterTemplate has to come before Start, which subscribes to
 * the channel bar it builds.
 */
#include "game/enemies/bosses/EnemyBossHunter.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GameStats.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/heroes/HeroDataModel.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"

namespace game::enemies {

namespace {

/// The personal shield takes half of every hit, the army shield a fifth of the boss's.
constexpr float kShieldShare = 0.5f;
constexpr float kArmyShieldShare = 0.2f;
/// Five projectiles per volley and per barrage, the barrage's a second apart.
constexpr int kShots = 5;
constexpr float kFireBallInterval = 1.0f;
constexpr float kFireBallSpeed = 0.15f;
/// The laser hits the castle six times, 0.5 s apart.
constexpr int kLaserHits = 6;
constexpr float kLaserHitInterval = 0.5f;
/// The clone has 15 % of the model's hit points, at least 10.
constexpr float kCloneShare = 0.15f;
constexpr float kCloneMinBlood = 10.0f;
/// Evolution's walking speed.
constexpr float kEvolvedSpeed = 8.0f;
/// The channel's total: at least this many points, the hero DPS times a draw of 5 to 14 times the
/// level factor.
constexpr int64_t kChannelMinTotal = 200000;
constexpr int kChannelDrawMin = 5;
constexpr int kChannelDrawMax = 14;
constexpr int kChannelLevelFrom = 6;

/// The fan's direction i: (0.2·i − 0.4, 0.2·(i mod 3) − 1).
engine::Vector3 FanDirection(int i) {
  // For i from 0 to 4 this gives (-0.4, -1), (-0.2, -0.8), (0, -0.6), (0.2, -1) and (0.4, -0.8):
  // all point downwards, and their lengths differ because nothing is normalised here.
  return {0.2f * static_cast<float>(i) - 0.4f, 0.2f * static_cast<float>(i % 3) - 1.0f, 0.0f};
}

}  // namespace

// Connects the channel's two outcomes to the boss. The handlers capture this and are added, not
// replaced, so a second call would make each outcome run twice. A boss without a channel bar has
// nothing to subscribe to.
void EnemyBossHunter::Start() {
  Enemy::Start();
  if (!bossChannelsControl) return;
  bossChannelsControl->OnChannelsSuccesDelegate += [this] { OnChannelsSucces(); };
  bossChannelsControl->OnChannelsFailDelegate += [this] { OnChannelsFail(); };
}

// Either widget may be null, since each write to them checks first. They have to be handed over
// before SetEnemy for the starting hit points to appear.
void EnemyBossHunter::SetBossData(engine::ui::Text* lblBlood, engine::ui::Image* imgProgess) {
  lblBossBlood = lblBlood;
  imgBossProgess = imgProgess;
}

void EnemyBossHunter::SetBossPos(const std::vector<engine::Vector2>& positions) { bossPos = positions; }

void EnemyBossHunter::SetBossHunterModel(std::shared_ptr<data::BossHunterModel> record) {
  curBossHunter = std::move(record);
}

void EnemyBossHunter::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  // The parameter is moved into the base call, so a second pointer keeps the record for the label
  // below. With a null record the widgets keep what they showed.
  const std::shared_ptr<data::EnemyModel> record = model;
  Enemy::SetEnemy(std::move(model));
  if (!record) return;
  if (record->blood < 0.0f) record->blood = 0.0f;
  if (lblBossBlood) lblBossBlood->text = std::to_string(static_cast<int64_t>(record->blood));
  if (imgBossProgess) imgBossProgess->fillAmount = 1.0f;
}

// ---- Hero hits.

void EnemyBossHunter::AttachByHero(const heroes::HeroDataModel* hero, bool /*isSkill*/) {
  // A hit without a hero is logged and dropped before the base sees it, so it costs no hit points.
  // The skill flag is ignored: the base is told false in each of the three overloads.
  if (!hero) {
    services::MPHelper::DebugLog("_skillDataModel = null");
    return;
  }
  Enemy::AttachByHero(hero, false);
  AfterHeroHit(*hero);
}

void EnemyBossHunter::AttachByHero(const heroes::HeroDataModel* hero, bool /*isSkill*/,
                                   float damageBasePercent) {
  if (!hero) {
    services::MPHelper::DebugLog("_skillDataModel = null");
    return;
  }
  Enemy::AttachByHero(hero, false, damageBasePercent);
  AfterHeroHit(*hero);
}

void EnemyBossHunter::AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction,
                                   bool /*isSkill*/, bool ignoreFallback) {
  // A projectile without a hero behind it has no damage stat to drain the channel by.
  if (!hero) {
    services::MPHelper::DebugLog("_skillDataModel = null");
    return;
  }
  Enemy::AttachByHero(hero, direction, false, ignoreFallback);
  AfterHeroHit(*hero);
}

// Has to run after the base has taken the hit, because it shows the blood that is left. Blood is
// raised to 0 first, so an overkill shows 0 and an empty bar, not a negative number.
void EnemyBossHunter::AfterHeroHit(const heroes::HeroDataModel& hero) {
  if (blood < 0.0f) blood = 0.0f;
  ShowBloodWhole();
  ShowBloodFill();
  // The hero's own damage stat, whatever the armour, the shield or a critical hit made of it.
  if (bossChannelsControl) bossChannelsControl->OnHitDamage(hero.damage);
}

// The cast cuts the fraction off, so 1234.9 reads 1234 and a boss with 0.6 hit points left reads
// 0.
void EnemyBossHunter::ShowBloodWhole() {
  if (lblBossBlood) lblBossBlood->text = std::to_string(static_cast<int64_t>(blood));
}

// Used after a heal or an evolution; hits go through ShowBloodWhole instead.
void EnemyBossHunter::ShowBloodFloat() {
  if (lblBossBlood) lblBossBlood->text = services::MPHelper::FormatFloat(blood);
}

// The share is measured against startBlood, so whoever changes the full hit points must set
// startBlood before calling this. A startBlood of 0 gives an empty bar and avoids the division.
void EnemyBossHunter::ShowBloodFill() {
  if (imgBossProgess) imgBossProgess->fillAmount = startBlood > 0.0f ? blood / startBlood : 0.0f;
}

// ---- Skills.

float EnemyBossHunter::SkillDamage(const data::SkillModel& skill) const {
  // The skill's percentage is taken of the record's damage: 200 damage at 150 percent gives 300.
  // Without a record the result is 0.
  const float damage = _curEnemy ? _curEnemy->damage : 0.0f;
  return damage * skill.damagePercentIncrease / 100.0f;
}

// Raises the personal shield for the skill's duration. A null skill counts as a duration of 0. The
// shield value and its look are shared with BossUsedSkillBulfShieldAll, so a change to how one
// resets them affects the other.
engine::Routine EnemyBossHunter::BossUsedSkillShield(std::shared_ptr<data::SkillModel> skill,
                                                     float delayTime) {
  co_await engine::Wait(delayTime);
  shield = kShieldShare;
  if (protectShield) protectShield->SetActive(true);
  co_await engine::Wait(skill ? skill->duaration : 0.0f);
  shield = 0.0f;
  if (protectShield) protectShield->SetActive(false);
}

// The boss takes the smaller army share for itself, while the director's routine shields the
// others. That routine is started, not awaited, so its time and the wait below run side by side.
engine::Routine EnemyBossHunter::BossUsedSkillBulfShieldAll(std::shared_ptr<data::SkillModel> skillModel,
                                                            float delayTime) {
  co_await engine::Wait(delayTime);
  shield = kArmyShieldShare;
  if (protectShield) protectShield->SetActive(true);
  if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
    StartRoutine(director->BuildShield(skillModel));
  co_await engine::Wait(skillModel ? skillModel->duaration : 0.0f);
  shield = 0.0f;
  if (protectShield) protectShield->SetActive(false);
}

// The director's heal starts right after the delay, but the boss's own heal comes only once the
// duration has passed. A null skill passes 0 to RecoverHP.
engine::Routine EnemyBossHunter::BossUsedSkillBulfHPAll(std::shared_ptr<data::SkillModel> skillModel,
                                                        float delayTime) {
  co_await engine::Wait(delayTime);
  if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
    StartRoutine(director->BossSkillRecoverHPAll(skillModel));
  co_await engine::Wait(skillModel ? skillModel->duaration : 0.0f);
  RecoverHP(skillModel ? skillModel->damagePercentIncrease : 0.0f);
}

// Same course as BossUsedSkillBulfHPAll with another director routine: the boss again recovers at
// the end of the duration, by the skill's damagePercentIncrease.
engine::Routine EnemyBossHunter::BossUsedSkillBulfAll(std::shared_ptr<data::SkillModel> skillModel,
                                                      float delayTime) {
  co_await engine::Wait(delayTime);
  if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
    StartRoutine(director->BossSkillBulfAll(skillModel));
  co_await engine::Wait(skillModel ? skillModel->duaration : 0.0f);
  RecoverHP(skillModel ? skillModel->damagePercentIncrease : 0.0f);
}

engine::Routine EnemyBossHunter::BossUsedSkillSumonEnemy(std::shared_ptr<data::SkillModel> skillModel,
                                                         float delayTime) {
  co_await engine::Wait(delayTime);
  if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
    StartRoutine(director->BossSkillSummonEnemy(skillModel));
  // Nothing follows this wait; it only keeps the routine running for as long as the skill lasts.
  co_await engine::Wait(skillModel ? skillModel->duaration : 0.0f);
}

engine::Routine EnemyBossHunter::BossUsedSkillSumonMiniBoss(std::shared_ptr<data::SkillModel> skillModel,
                                                            float delayTime) {
  co_await engine::Wait(delayTime);
  if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
    StartRoutine(director->BossSkillSummonMiniBoss(skillModel));
  co_await engine::Wait(skillModel ? skillModel->duaration : 0.0f);
}

// Only remembers the skill and lets a frame pass; the channel itself is opened by OpenChannel.
engine::Routine EnemyBossHunter::BossChannelsSkill(std::shared_ptr<data::SkillModel> skillModel) {
  _curSkillModel = std::move(skillModel);
  co_await engine::NextFrame();
}

// With a hero DPS of 10000 and a draw of 9, level 8 has factor 6 and gives 540000, while level 3
// has factor 1 and gives 90000, which is raised to 200000. Missing stats count as a DPS of 0 and
// so end at the minimum.
float EnemyBossHunter::ChannelTotal() const {
  const battle::GameStats* stats = battle::GameStats::Instance();
  const int64_t dps = stats ? stats->mainHeroDPS : 0;
  const int64_t draw = engine::Random::Range(kChannelDrawMin, kChannelDrawMax + 1);
  const int level = curBossHunter ? curBossHunter->curLevel : 1;
  // The factor jumps from 1 at level 5 to 4 at level 6, then grows by 1 with each level.
  const int64_t factor = level >= kChannelLevelFrom ? level - 2 : 1;
  return static_cast<float>(std::max(kChannelMinTotal, dps * draw * factor));
}

engine::Routine EnemyBossHunter::BossUsedSkillAttack1(std::shared_ptr<data::SkillModel> skill,
                                                      float delayTime) {
  co_await engine::Wait(delayTime);
  // Checked after the wait, because the boss may have died during the delay.
  if (blood <= 0.0f) co_return;
  const float damage = skill ? SkillDamage(*skill) : 0.0f;
  // Read once, so the whole volley leaves from one point; without a release point it leaves from
  // the boss.
  const engine::Vector2 at =
      (skill1BulletPos ? skill1BulletPos.Get() : gameObject())->transform()->position();
  engine::SpawnPool* pool = engine::PoolManager::Get(kBulletPool);
  for (int i = 0; i < kShots; ++i) SpawnShot(pool, skill1Bullet, at, FanDirection(i)).damage = damage;
}

engine::Routine EnemyBossHunter::BossUsedSkillAttack2(std::shared_ptr<data::SkillModel> skill,
                                                      float delayTime) {
  co_await engine::Wait(delayTime);
  if (blood <= 0.0f) co_return;
  const float damage = skill ? SkillDamage(*skill) : 0.0f;
  engine::SpawnPool* pool = engine::PoolManager::Get(kBulletPool);
  if (!pool) throw std::runtime_error("boss \"" + name() + "\": no pool \"" + kBulletPool + "\"");
  for (int i = 0; i < kShots; ++i) {
    // Drawn anew for each fireball, so two of them may leave from the same anchor. The + 1 makes
    // the last anchor reachable.
    const int anchor = engine::Random::Range(kFireBallFirstAnchor, kFireBallLastAnchor + 1);
    // Without the director's grid the fireballs leave from the boss.
    engine::Vector2 at = transform()->position();
    if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
      if (anchor < director->transform()->childCount())
        at = director->transform()->GetChild(anchor)->position();
    engine::GameObject* shot = pool->Spawn(skill2Bullet, at, 0.0f);
    auto* ball = shot ? shot->GetComponent<BigFireBall>() : nullptr;
    if (!ball)
      throw std::runtime_error("boss \"" + name() + "\": projectile \"" + skill2Bullet +
                               "\" has no BigFireBall");
    ball->SetDirection(FanDirection(i));
    ball->speed = kFireBallSpeed;
    const battle::GameStats* stats = battle::GameStats::Instance();
    // Twice the main hero's DPS, multiplied as an integer before the cast; without stats the
    // fireball gets 0.
    ball->blood = static_cast<float>((stats ? stats->mainHeroDPS : 0) * 2);
    ball->damage = damage;
    // This also follows the fifth shot, so the routine ends a second after the last fireball.
    co_await engine::Wait(kFireBallInterval);
  }
}

engine::Routine EnemyBossHunter::BossUSedSkillLaser(std::shared_ptr<data::SkillModel> skill,
                                                    float delayTime) {
  // The sound setting is read before the delay, so switching sound on or off during the wait does
  // not change this use of the skill.
  skill1AudioEnabled = !skill1Audio.empty() && services::SoundManager::GetInstance()->isPlaySound;
  co_await engine::Wait(delayTime);
  if (skillLaser) {
    skillLaser->gameObject()->SetActive(true);
    skillLaser->GolemUsedSkillLazerEyes();
  }
  if (skill1AudioEnabled)
    services::SoundManager::GetInstance()->PlaySoundAtPoint(skill1Audio, gameObject(), 1.0f);
  // Worked out once for all six hits, which land 0.5 to 3 s after the beam starts; a change of the
  // boss's damage in between does not reach them.
  const float damage = skill ? SkillDamage(*skill) : 0.0f;
  for (int hit = 0; hit < kLaserHits; ++hit) {
    co_await engine::Wait(kLaserHitInterval);
    // Looked up again for each hit, so a castle that is gone by then is passed over while the loop
    // runs on.
    if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
      castle->EnemyAttack(damage, 0.0f);
  }
}

// ---- Channel rewards.

void EnemyBossHunter::ShowEvolutionEffect() {
  // An empty name means the boss has no such effect. Otherwise the effect is scheduled for
  // destruction as soon as it is made, so nobody has to keep a reference to it.
  if (showBossEvolution.empty()) return;
  engine::GameObject* effect = engine::Instantiate(showBossEvolution, nullptr, transform()->position());
  effect->transform()->SetRotation(0.0f);
  engine::Destroy(effect, kEvolutionEffectSeconds);
}

void EnemyBossHunter::BossSkill5Health() {
  // Gives back half of the starting hit points without going above them: with 1000 at the start,
  // 300 becomes 800 and 700 becomes 1000.
  blood = std::min(startBlood, blood + 0.5f * startBlood);
  ShowBloodFloat();
  ShowBloodFill();
  ShowEvolutionEffect();
}

void EnemyBossHunter::BossIncreaseStarSkill() {
  // The hunted boss's shared record, which the director holds for the battle.
  if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
    if (director->curBossHunter) curBossHunter = director->curBossHunter;
  if (!curBossHunter) return;
  // Levels count from 1 while the list counts from 0, so the row at index level belongs to the
  // next level. With five rows, levels 1 to 4 evolve and level 5 returns here, having no next row.
  const int level = curBossHunter->curLevel;
  if (level < 1 || level >= static_cast<int>(curBossHunter->listBossModel.size())) return;
  const data::BossModel& row = curBossHunter->listBossModel[static_cast<size_t>(level)];
  // Taken before blood and startBlood are replaced. A boss at 400 of 1000 has 0.4, so a next row
  // of 2500 leaves it with 1000 hit points and the bar where it was.
  const float ratio = startBlood > 0.0f ? blood / startBlood : 0.0f;

  // A new record is filled, so the values set below do not alter the one that the data manager
  // returned.
  auto model = std::make_shared<data::EnemyModel>();
  if (const auto content = data::GameDataManager::GetInstance()->GetEnemyWithID(curBossHunter->bossID))
    model->CopyByOther(*content);
  model->speed = kEvolvedSpeed;
  model->blood = ratio * row.blood;
  model->trueBlood = row.blood;
  model->damage = row.damage;
  model->armor = row.armor;

  // Assigned directly because SetEnemy would set the bar to full, while an evolution keeps the
  // boss's share.
  _curEnemy = model;
  blood = model->blood;
  armor = model->armor;
  ShowEvolutionEffect();
  // The new level's full hit points, so the bar keeps the share the boss had.
  startBlood = row.blood;
  ShowBloodFloat();
  ShowBloodFill();
}

engine::Routine EnemyBossHunter::CreateClone(float delay) {
  co_await engine::Wait(delay);
  if (blood <= 0.0f || !_curEnemy) co_return;
  auto model = std::make_shared<data::EnemyModel>();
  // The clone gets its own copy, so taking away its coins and hit points leaves the boss's record
  // alone.
  model->CopyByOther(*_curEnemy);
  model->minCoinRefund = 0;
  model->maxcoinRefund = 0;
  // The share is taken of the record's blood, not of what the boss has left: 1000 gives 150, while
  // 50 would give 7.5 and is raised to 10.
  model->blood = std::max(kCloneShare * _curEnemy->blood, kCloneMinBlood);

  engine::SpawnPool* pool = engine::PoolManager::Get("Enemy");
  if (!pool) throw std::runtime_error("boss \"" + name() + "\": no pool \"Enemy\"");
  engine::GameObject* clone = pool->Spawn(bossClone, transform()->position() + kCloneOffset, 0.0f);
  Enemy* enemy = clone ? clone->GetComponent<Enemy>() : nullptr;
  if (!enemy) throw std::runtime_error("boss \"" + name() + "\": clone \"" + bossClone + "\" has no Enemy");
  // Set up before the hand-over, so the director receives an enemy that already has its record.
  enemy->SetEnemy(model);
  if (battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance())
    director->SpawnNewEnemy(clone);
}

// ---- Template.

void EnemyBossHunter::CheckHunterTemplate(const KindTemplateCheck& check, const std::string& field,
                                          const BossHunterTemplate& section) {
  // The prefix makes a failure name the full path, such as "field.skill1Bullet" for a section
  // called "field".
  const std::string at = field + ".";
  check.RequireLook(at + "protectShield", section.protectShield);
  check.RequireProjectile(at + "skill1Bullet", section.skill1Bullet);
  check.RequireFireBall(at + "skill2Bullet", section.skill2Bullet);
  BossBeam::CheckTemplate(check, at + "skillLaser", section.skillLaser);
  // The channel bar is the optional part of the section; a boss without one skips the subscription
  // in Start and falls back to normal in OpenChannel.
  if (section.channelBar) BossChannelsControl::CheckTemplate(check, at + "channelBar", *section.channelBar);
  check.RequireEnemyTemplate(at + "bossClone", section.bossClone);
  check.RequireEffect(at + "showBossEvolution", section.showBossEvolution);
}

void EnemyBossHunter::BuildHunterTemplate(EnemyBossHunter& boss, const KindTemplateBuild& build,
                                          const BossHunterTemplate& section) {
  boss.protectShield = build.AddLook(build.root, "ProtectShield", section.protectShield, false);
  boss.skill1Bullet = section.skill1Bullet;
  boss.skill1BulletPos = build.AddPoint(build.root, "Skill1BulletPos", section.skill1BulletPos);
  boss.skill2Bullet = section.skill2Bullet;
  engine::GameObject* laserObject = build.AddPoint(build.root, "Laser", {});
  auto* laser = laserObject->AddComponent<BossSkillLaser>();
  laser->BuildTemplate(build, section.skillLaser);
  // Switched off once the beam is built; BossUSedSkillLaser switches the object on when the skill
  // fires.
  laserObject->SetActive(false);
  boss.skillLaser = laser;
  boss.skill1Audio = section.skill1Audio;
  if (section.channelBar)
    boss.bossChannelsControl = BossChannelsControl::BuildTemplate(build, *section.channelBar);
  boss.bossClone = section.bossClone;
  boss.showBossEvolution = section.showBossEvolution;
}

// Plays an animation once, waits it out, then runs the follow-up. The arguments are taken by value
// because the routine uses them after the caller has returned. The follow-up is started, not
// awaited, so the boss is back to normal while it still runs. An empty routine means there is
// nothing to start.
engine::Routine EnemyBossHunter::AnimatedThen(std::string animation, std::function<engine::Routine()> then) {
  PlayAnimation(animation, false);
  co_await engine::Wait(AnimationDuration(animation) + kAfterAnimation);
  engine::Routine next = then();
  if (next.valid()) StartRoutine(std::move(next));
  BeComeNormal();
}

engine::Routine EnemyBossHunter::OpenChannel(std::shared_ptr<data::SkillModel> skill, std::string pose) {
  // Stored even when there is no channel bar and the boss goes straight back to normal.
  _curSkillModel = skill;
  if (!bossChannelsControl) {
    BeComeNormal();
    co_return;
  }
  co_await engine::Wait(kChannelLead);
  // The boss may have died during the lead; the channel then stays closed and no pose is set.
  if (blood <= 0.0f) co_return;
  const float total = ChannelTotal();
  // The pose first: a channel that fails at once leaves the boss back to normal, not posing.
  SetAnimation(pose, kChannelTimeScale, true);
  bossChannelsControl->SetChannelsData(skill, total);
}

engine::Routine EnemyBossHunter::SummonAfter(std::string animation, std::shared_ptr<data::SkillModel> skill,
                                             bool miniBosses) {
  // The lambda is a plain function that returns the director's routine, so the director is looked
  // up only when the animation is over. Without one it returns an empty routine, which
  // AnimatedThen does not start.
  return AnimatedThen(std::move(animation), [skill, miniBosses]() -> engine::Routine {
    battle::EndlessWaveManager* director = battle::EndlessWaveManager::Instance();
    if (!director) return engine::Routine{};
    return miniBosses ? director->BossSkillSummonMiniBoss(skill) : director->BossSkillSummonEnemy(skill);
  });
}

}  // namespace game::enemies
