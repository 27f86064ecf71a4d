/*
 * Runs a boss-hunt battle, from its opening waves to the win or the loss. Start loads the wave
 * templates and the boss's level, then Opening spawns waves and brings in the boss through
 * BossRoutine, which hands over to the endless groups of AfterBossWaves. Enemies come from one
 * pool and report their deaths through the events Hook subscribes to. Waves also fill a rage bar,
 * and while the rage lasts angryPower makes new spawns faster and stronger. listEnemy holds the
 * enemies that the boss's army-wide skills and the final freeze act on. EndBattle stops the
 * routines and lets the pool go, whichever side won.
 */
#include "game/battle/EndlessWaveManager.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/GameStats.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/EnemyBossHunter.h"
#include "game/live/BossHunterManager.h"
#include "game/services/FileUtils.h"
#include "game/services/SingletonHolder.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<EndlessWaveManager>;

// The pool every enemy of the battle comes from.
constexpr const char* kEnemyPool = "Enemy";
// The stagger at spawn: the skeleton runs at a speed in [0.5, 3] for [0.1, 0.5] s.
constexpr float kStaggerMinSpeed = 0.5f;
constexpr float kStaggerMaxSpeed = 3.0f;
constexpr float kStaggerMinSeconds = 0.1f;
constexpr float kStaggerMaxSeconds = 0.5f;
// The placeholder kinds of the mini-wave file.
constexpr int32_t kSmallA = 1;
constexpr int32_t kSmallB = 2;
constexpr int32_t kNormalC = 3;
constexpr int32_t kNormalD = 16;
constexpr int32_t kBigE = 14;
// The summons' eggs land three rows below the boss, the enemies' centred on x 0, the mini-bosses'
// on x −1.
constexpr float kEggDrop = 3.0f;
constexpr float kEnemyEggFirstColumn = -4.0f;
constexpr float kMiniBossEggFirstColumn = -3.0f;

// The percentage is cut, not rounded: 12.7 reads "12%".
std::string WholePercentText(const char* prefix, float percent) {
  return std::string(prefix) + std::to_string(static_cast<int>(percent)) + "%";
}

// A uniformly drawn element among the first n − 1 of `pool` (the last one is never drawn).
int32_t DrawButLast(const std::vector<int32_t>& pool) {
  // The 0 for an empty pool has no template (TemplateOf starts at 1), so a wave entry given it is
  // filtered out and an egg given it hatches nothing.
  if (pool.empty()) return 0;
  return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size()) - 1))];
}

bool Exists(const engine::ObjectRef<enemies::Enemy>& enemy) { return static_cast<bool>(enemy); }

}  // namespace

EndlessWaveManager* EndlessWaveManager::Instance() { return Holder::Get(); }

void EndlessWaveManager::Awake() { Holder::Held() = this; }

void EndlessWaveManager::Start() {
  Holder::Held() = this;
  // A pool assigned beforehand is kept; the lookup by name is only the fallback.
  if (!_spawnPool) _spawnPool = engine::PoolManager::Get(kEnemyPool);
  if (!_spawnPool) {
    engine::Log::Error("EndlessWaveManager: the battle scene has no enemy pool \"" + std::string(kEnemyPool) +
                       "\"; no wave comes");
    return;
  }
  try {
    // A failed load throws. Returning then leaves every routine unstarted, so the battle stays
    // without waves instead of running on half-loaded data.
    currentLevel = services::FileUtils::LoadTextEncodeFile<data::LevelModel>(kMiniWaveFile);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("EndlessWaveManager: ") + error.what() + "; no wave comes");
    return;
  }

  live::BossHunterManager* bosses = live::BossHunterManager::GetInstance();
  curBossHunter = bosses->curBossHunter;
  if (!curBossHunter || curBossHunter->listBossModel.empty()) {
    engine::Log::Error("EndlessWaveManager: no boss was chosen to hunt; no wave comes");
    return;
  }
  // Levels outside 1 to 9 are played as the nearest one, on the shared record, so the end popups
  // count the level fought.
  const int highest = std::min(kHighestBossLevel, static_cast<int>(curBossHunter->listBossModel.size()));
  // With 5 levels listed, a chosen level 8 becomes 5. The list was found non-empty above, so the
  // upper bound is at least 1.
  curBossHunter->curLevel = std::clamp(curBossHunter->curLevel, kLowestBossLevel, highest);
  // Levels count from 1 and the list from 0, hence the minus one. The battle works on its own copy
  // of the level.
  _curbossLevel = std::make_shared<data::BossModel>(
      curBossHunter->listBossModel[static_cast<size_t>(curBossHunter->curLevel - 1)]);
  if (lblLevelName)
    lblLevelName->text = curBossHunter->bossName + " " + std::to_string(curBossHunter->curLevel);

  // Set before Opening starts, because its loop counts this value down.
  bossSpawn = kOpeningWaves;
  StartRoutine(Opening());
  _bossDBModel = bosses->GetBossHunterDBModel(curBossHunter->bossID, curBossHunter->curLevel);
}

void EndlessWaveManager::OnDestroy() {
  // Clears the slot only while it still holds this object, so a director that has registered since
  // is not forgotten.
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

// No saved row for this boss and level counts as no wins.
int EndlessWaveManager::Wins() const { return _bossDBModel ? _bossDBModel->win : 0; }

float EndlessWaveManager::WaveFactor(float scale, int wave, int win) {
  // The division is between whole numbers, so growth climbs by kGrowthStep once every
  // kWavesPerGrowth waves instead of a little each wave. Before the first step and with no wins
  // the growth is 1 and `scale` comes back unchanged.
  const float growth =
      static_cast<float>(wave / kWavesPerGrowth) * kGrowthStep + 1.0f + kWinGrowth * static_cast<float>(win);
  return scale * growth;
}

// ---- The waves.

engine::Routine EndlessWaveManager::Opening() {
  co_await engine::Wait(kFirstWaveDelay);
  while (bossSpawn > 0) {
    SpawmNewWave();
    bossSpawn -= 1;
    // True exactly once, after the second wave: the counter has then dropped by two. The boss runs
    // in its own routine, so the remaining opening waves keep coming beside it.
    if (bossSpawn == kOpeningWaves - 2) StartRoutine(BossRoutine());
    co_await engine::Wait(kOpeningWaveGap);
  }
}

engine::Routine EndlessWaveManager::AfterBossWaves() {
  // Has no exit of its own; EndBattle's StopAllRoutines ends it.
  for (;;) {
    co_await engine::Wait(kCalmSeconds);
    // The upper bound of a whole-number Range is excluded, so the + 1 lets kMostGroupWaves itself
    // be drawn.
    int n = engine::Random::Range(kFewestGroupWaves, kMostGroupWaves + 1);
    while (n > 0) {
      SpawmNewWave();
      n -= 1;
      co_await engine::Wait(
          static_cast<float>(engine::Random::Range(kShortestGroupGap, kLongestGroupGap + 1)));
    }
  }
}

float EndlessWaveManager::RandomWaveBlood() const {
  // Both bounds lose their fraction before the draw (a minimum of 100.9 becomes 100), but the
  // drawn value may have one.
  const auto low = static_cast<float>(static_cast<int32_t>(_curbossLevel->minWaveBlood));
  const auto high = static_cast<float>(static_cast<int32_t>(_curbossLevel->maxWaveBlood));
  return engine::Random::Range(low, high);
}

void EndlessWaveManager::SpawmNewWave() {
  if (isEndGame || !currentLevel || !_curbossLevel) return;

  // Every wave adds to the bar, even during a rage. The bossAngry flag keeps a full bar from
  // starting a second rage, and BossAngry's reset to 0 drops whatever was added meanwhile.
  curAngryProgress += kRagePerWave;
  if (imgAngryProgress) imgAngryProgress->fillAmount = curAngryProgress;
  if (curAngryProgress >= 1.0f && !bossAngry) {
    bossAngry = true;
    StartRoutine(BossAngry());
  }

  numbWave += 1;
  if (lblWaveNumb) lblWaveNumb->text = "Wave " + std::to_string(numbWave);

  const std::vector<data::WaveModel>& templates = currentLevel->listWaveLevel;
  if (templates.empty()) {
    engine::Log::Error(std::string("EndlessWaveManager: ") + kMiniWaveFile + " has no waves");
    return;
  }
  const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())));
  // A new object for each wave: the placeholders are replaced in this copy, so the template still
  // has them when it is drawn again. Spawn routines of an earlier wave keep their own pointer to
  // the old object.
  _waveModel = std::make_shared<data::WaveModel>();
  _waveModel->CopyFromOther(templates[pick]);

  // Drawn once per wave, so all entries with the same placeholder turn into the same kind. Two
  // draws from one pool may coincide.
  const int32_t a = DrawButLast(smallEnemy);
  const int32_t b = DrawButLast(smallEnemy);
  const int32_t c = DrawButLast(normailEnemy);
  const int32_t d = DrawButLast(normailEnemy);
  const int32_t e = DrawButLast(bigEnemy);
  for (data::EnemyWaveModel& entry : _waveModel->listEnemy) {
    // Each entry is replaced at most once, so a drawn kind whose number equals a placeholder stays
    // as drawn. Numbers that are no placeholder are taken as real enemy IDs.
    switch (entry.enemyID) {
      case kSmallA:
        entry.enemyID = a;
        break;
      case kSmallB:
        entry.enemyID = b;
        break;
      case kNormalC:
        entry.enemyID = c;
        break;
      case kNormalD:
        entry.enemyID = d;
        break;
      case kBigE:
        entry.enemyID = e;
        break;
      default:
        break;
    }
  }

  // A kind the content lacks, or a cell off the grid, is left out of the wave rather than ending
  // the battle; what is left is scaled to the target.
  std::erase_if(_waveModel->listEnemy, [this, pick](const data::EnemyWaveModel& entry) {
    const std::string where = std::string(kMiniWaveFile) + " wave " + std::to_string(pick);
    engine::Vector2 at;
    // The total below reads each entry's record without a null test and relies on this filter.
    if (!data::GameDataManager::GetInstance()->GetEnemyWithID(entry.enemyID) ||
        TemplateOf(entry.enemyID).empty()) {
      engine::Log::Error("EndlessWaveManager: " + where + " names enemy " + std::to_string(entry.enemyID) +
                         ", which has no record or template; skipped");
      return true;
    }
    // The column is tested on its own because one beyond the grid's width could still give an
    // index that GridPoint accepts, in the wrong place.
    if (entry.posX < 0 || entry.posX >= data::kSpawnGridColumns || !GridPoint(entry.GetSpawnIndex(), at)) {
      engine::Log::Error("EndlessWaveManager: " + where + " puts enemy " + std::to_string(entry.enemyID) +
                         " off the spawn grid; skipped");
      return true;
    }
    return false;
  });

  // Summed in 64 bits so that large hit points can't overflow; each enemy's fraction is dropped.
  int64_t total = 0;
  for (const data::EnemyWaveModel& entry : _waveModel->listEnemy)
    total +=
        static_cast<int64_t>(data::GameDataManager::GetInstance()->GetEnemyWithID(entry.enemyID)->trueBlood);
  const float target = RandomWaveBlood();
  // A wave of no hit points at all keeps the content's (there is nothing to scale).
  const float scale = total > 0 ? target / static_cast<float>(total) : 1.0f;
  // For a target of 3000 and a content total of 2000 the scale is 1.5, so an enemy of 400 hit
  // points gets 600 before growth. Growth comes on top, so later waves exceed the drawn target.
  const float factor = WaveFactor(scale, numbWave, Wins());

  // The filtering must be finished by now, because the routines find their entry by index. Each
  // gets the wave's pointer by value, since the next wave replaces the member.
  for (size_t i = 0; i < _waveModel->listEnemy.size(); ++i) StartRoutine(SpawnEntry(_waveModel, i, factor));
}

engine::Routine EndlessWaveManager::SpawnEntry(std::shared_ptr<data::WaveModel> wave, size_t index,
                                               float factor) {
  // Entries not yet spawned are dropped once the battle has ended.
  if (isEndGame || !_spawnPool) co_return;
  const data::EnemyWaveModel entry = wave->listEnemy[index];
  const std::shared_ptr<data::EnemyModel> model = CopyOfRecord(entry.enemyID);
  engine::Vector2 at;
  if (!model || !GridPoint(entry.GetSpawnIndex(), at)) co_return;  // the wave left such entries out
  model->extraHighSpeed = 0.0f;
  // The rage is read at the moment of spawning, so enemies already on the field keep the speed and
  // damage they came with.
  model->speed = kWaveSpeed * angryPower;
  engine::GameObject* object = _spawnPool->Spawn(TemplateOf(model->charID), at);

  float base = model->trueDamage;
  // A goal for this enemy scales its damage only; hit points follow the wave's factor alone.
  if (const data::EnemyGoal* goal = currentLevel->GetEnemyGoal(model->charID))
    base = model->trueDamage * goal->enemyZoneValue;
  // trueBlood keeps the content's value; only the current hit points are scaled.
  model->blood = model->trueBlood * factor;
  // The cap comes last, so neither wave growth, wins nor rage can lift the damage above
  // kDamageCap.
  model->damage = std::min(base * factor * angryPower, kDamageCap);

  object->transform()->SetPosition(at);
  enemies::Enemy* enemy = object->GetComponent<enemies::Enemy>();
  if (!enemy) {
    engine::Log::Error("EndlessWaveManager: the template of enemy " + std::to_string(model->charID) +
                       " is not an enemy");
    // Returned to the pool, so an object that can't fight is not left standing on the field.
    _spawnPool->Despawn(object);
    co_return;
  }
  // Subscribed before SetEnemy, so an event raised while the enemy is being set up already arrives
  // here.
  Hook(enemy, &EndlessWaveManager::OnEnemyDieing);
  enemy->_curEnemy = model;
  enemy->SetBossPos(bossPos);
  enemy->shield = shieldBulfFromBoss;
  enemy->SetEnemy(model);
  // From here on the army-wide skills and EndBattle's freeze reach this enemy.
  listEnemy.push_back(enemy);
  co_await Stagger(enemy);
}

engine::Routine EndlessWaveManager::Stagger(engine::ObjectRef<enemies::Enemy> enemy) {
  // A short stagger, so a wave does not walk in as one block.
  const float speed = engine::Random::Range(kStaggerMinSpeed, kStaggerMaxSpeed);
  const float seconds = engine::Random::Range(kStaggerMinSeconds, kStaggerMaxSeconds);
  // The skeleton is held by reference and tested again after the wait, because the enemy may be
  // gone by then.
  engine::ObjectRef<engine::SkeletonAnimation> skeleton = enemy ? enemy->skeletonAnimation : nullptr;
  if (skeleton) skeleton->timeScale = speed;
  co_await engine::Wait(seconds);
  if (skeleton) skeleton->timeScale = 1.0f;
}

engine::Routine EndlessWaveManager::BossAngry() {
  if (AngryFire) AngryFire->SetActive(true);
  // Enemies read this when they spawn, so the rage strengthens the waves that arrive within
  // kRageSeconds.
  angryPower = kRagePower;
  co_await engine::Wait(kRageSeconds);
  curAngryProgress = 0.0f;
  angryPower = 1.0f;
  if (imgAngryProgress) imgAngryProgress->fillAmount = 0.0f;
  if (AngryFire) AngryFire->SetActive(false);
  // Until this is cleared no wave can start another rage. There is no wait after the reset, so the
  // empty bar and the cleared flag take effect together.
  bossAngry = false;
}

// ---- The boss.

engine::Routine EndlessWaveManager::BossRoutine() {
  const int32_t bossID = curBossHunter->bossID;
  const std::shared_ptr<data::EnemyModel> model = CopyOfRecord(bossID);
  const auto found = listBossAssets.find(bossID);
  engine::Vector2 at;
  // Everything the boss needs is checked before any object is spawned. Returning here also means
  // AfterBossWaves never starts, so only the opening waves come.
  if (!model || found == listBossAssets.end() || found->second.empty() ||
      !GridPoint(kBossCellX + data::kSpawnGridColumns * kBossCellY, at)) {
    engine::Log::Error("EndlessWaveManager: boss " + std::to_string(bossID) +
                       " has no enemy record, no hunter template or no place on the grid; it does not come");
    co_return;
  }
  const auto win = static_cast<float>(Wins());
  model->speed = kBossSpeed;
  // Wins raise the boss's damage and armour but not its hit points: after 2 wins the first two are
  // multiplied by 1 + 2 × kWinGrowth.
  model->blood = _curbossLevel->blood;
  model->trueBlood = _curbossLevel->blood;
  model->damage = _curbossLevel->damage * (1.0f + kWinGrowth * win);
  model->armor = _curbossLevel->armor * (1.0f + kWinGrowth * win);

  engine::GameObject* object = _spawnPool->Spawn(found->second, at);
  enemies::Enemy* boss = object->GetComponent<enemies::Enemy>();
  if (!boss) {
    engine::Log::Error("EndlessWaveManager: the hunter template \"" + found->second + "\" is not an enemy");
    _spawnPool->Despawn(object);
    co_return;
  }
  enemyBoss = boss;

  // The boss arrives with an empty bar, so the progress of the waves before it doesn't count
  // towards the next rage.
  curAngryProgress = 0.0f;
  if (imgAngryProgress) imgAngryProgress->fillAmount = 0.0f;
  if (bossbloodObj) bossbloodObj->SetActive(true);

  // A goal for the boss multiplies the level's hit points but replaces the damage set above,
  // working it out from the record's trueDamage instead.
  if (const data::EnemyGoal* goal = currentLevel->GetEnemyGoal(bossID)) {
    model->blood *= goal->enemyZoneValue;
    model->damage = model->trueDamage * goal->enemyZoneValue * kZoneDamageShare;
  }

  object->transform()->SetPosition(at);
  // The boss's death goes to OnBossDie, which ends the battle. It is kept in enemyBoss and not in
  // listEnemy, so the army-wide skills and EndBattle's loop leave it out.
  Hook(boss, &EndlessWaveManager::OnBossDie);
  boss->_curEnemy = model;
  // Only a hunter boss drives the hit-point label and bar and needs the hunt's record; another
  // kind of enemy just gets its position.
  if (auto* hunter = dynamic_cast<enemies::EnemyBossHunter*>(boss)) {
    hunter->SetBossData(lblBossBlood.Get(), imgBossProgess.Get());
    hunter->SetBossPos(bossPos);
    hunter->SetBossHunterModel(curBossHunter);
  } else {
    boss->SetBossPos(bossPos);
  }
  boss->SetEnemy(model);

  co_await Stagger(boss);
  // Started only after the boss has been set up and its stagger is over. Opening waves still due
  // may overlap with these groups.
  _spawnNewWaveAfterBoss = StartRoutine(AfterBossWaves());
}

// ---- Deaths and the two ends.

void EndlessWaveManager::CountKill(const enemies::Enemy& enemy) {
  const std::shared_ptr<data::EnemyModel>& model = enemy._curEnemy;
  if (!model) return;
  // The battle's own statistics are counted even when there is no player data to carry the daily
  // row.
  if (GameStats* stats = GameStats::Instance()) stats->AddNewKillStat(model->charID, 1);
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  if (!manager || !manager->ds) return;
  // The start-up reads the row; a battle started without it (tests, tools) reads it here. The end
  // popups save it.
  if (const std::shared_ptr<data::GameStatsDBModel> row =
          data::GameStatsDBModel::TodayStatsRow(*manager->ds, manager->_gameStatsDBModel)) {
    row->enemyKill += 1;
    row->todayenemyKill += 1;
    // A boss counts in both pairs of totals, as an enemy and as a boss.
    if (model->enemyType == data::EnemyType::Boss) {
      row->bossKill += 1;
      row->todayBossKill += 1;
    }
  }
}

void EndlessWaveManager::OnEnemyDieing(enemies::Enemy* enemy) {
  CountKill(*enemy);
  // Also clears out references whose enemy no longer exists, so the list doesn't fill up with
  // empty entries.
  std::erase_if(listEnemy,
                [enemy](const engine::ObjectRef<enemies::Enemy>& e) { return !e || e.Get() == enemy; });
  // The object goes back to a pool and may be spawned again; a subscription left on it would
  // report its next death too.
  Unhook(enemy);
  // An object that is already inactive is not handed to the pool again. The delay leaves the
  // fallen enemy in place for kDespawnDelay.
  if (enemy->gameObject()->activeSelf() && _spawnPool)
    _spawnPool->Despawn(enemy->gameObject(), kDespawnDelay);
}

void EndlessWaveManager::EndBattle(float poolDelay) {
  // SpawmNewWave, SpawnEntry and SpawnNewEnemy all test this flag, so calls from outside the
  // stopped routines add nothing either.
  isEndGame = true;
  StopAllRoutines();
  for (const engine::ObjectRef<enemies::Enemy>& enemy : listEnemy) {
    if (!enemy) continue;
    // The enemies are frozen, not removed: they stay visible until the pool is destroyed. Movement
    // is a component of its own and has to be switched off separately.
    enemy->enabled = false;
    if (enemy->_moveObj) enemy->_moveObj->enabled = false;
  }
  // The remaining enemies go with the pool; a second end (the castle falling in the win's slow
  // motion) keeps the first one's time.
  if (_spawnPool && !poolGoing_) {
    poolGoing_ = true;
    engine::Destroy(_spawnPool->gameObject(), poolDelay);
  }
}

void EndlessWaveManager::OnBossDie(enemies::Enemy* enemy) {
  // The field is frozen before the kill is counted and the slow motion starts, so nothing new
  // spawns while the win plays out.
  EndBattle(kPoolAfterWin);
  if (enemy) CountKill(*enemy);
  if (GamePlayController* game = GamePlayController::GetInstance()) {
    game->DoSlowMotion([] {
      // The controllers are looked up again because this runs after the slow motion. If the castle
      // fell meanwhile, OnGameOver has set GameOver and the win popup is withheld.
      GamePlayController* running = GamePlayController::GetInstance();
      if (running && running->gameStatus == GameStatus::GameOver) return;
      if (GamePopupInGameController* host = GamePopupInGameController::GetInstance())
        host->ShowPopupWinBoss();
    });
  }
}

void EndlessWaveManager::OnGameOver() {
  EndBattle(kPoolAfterLoss);
  if (GamePlayController* game = GamePlayController::GetInstance()) game->gameStatus = GameStatus::GameOver;
}

void EndlessWaveManager::OneEnemySpawning(enemies::Enemy*) {}
void EndlessWaveManager::OneEnemyAttacking(enemies::Enemy*) {}
void EndlessWaveManager::InCreaseBossStar() {}

// ---- The boss's army-wide skills.

engine::Routine EndlessWaveManager::BuildShield(std::shared_ptr<data::SkillModel> skillModel) {
  if (!skillModel) co_return;
  StartRoutine(BossUsedSkillEffect(WholePercentText("Armor +", skillModel->damagePercentIncrease)));
  // The skill gives a percentage and the shield is a share: 30 becomes 0.3.
  for (const engine::ObjectRef<enemies::Enemy>& enemy : listEnemy)
    if (Exists(enemy)) enemy->shield = skillModel->damagePercentIncrease / 100.0f;
  co_await engine::Wait(skillModel->duaration);
  // The list is read afresh after the wait: enemies that died have left it, and those that joined
  // in between are set to 0 as well.
  for (const engine::ObjectRef<enemies::Enemy>& enemy : listEnemy)
    if (Exists(enemy)) enemy->shield = 0.0f;
}

engine::Routine EndlessWaveManager::BossSkillRecoverHPAll(std::shared_ptr<data::SkillModel> skillModel) {
  if (!skillModel) co_return;
  for (const engine::ObjectRef<enemies::Enemy>& enemy : listEnemy)
    if (Exists(enemy)) enemy->RecoverHP(skillModel->damagePercentIncrease);
  co_await engine::NextFrame();
  StartRoutine(BossUsedSkillEffect(WholePercentText("HP +", skillModel->damagePercentIncrease)));
}

engine::Routine EndlessWaveManager::BossSkillBulfAll(std::shared_ptr<data::SkillModel> skillModel) {
  if (!skillModel) co_return;
  for (const engine::ObjectRef<enemies::Enemy>& enemy : listEnemy)
    if (Exists(enemy)) enemy->BulfAll(skillModel->damagePercentIncrease);
  co_await engine::NextFrame();
  StartRoutine(BossUsedSkillEffect(WholePercentText("ALL +", skillModel->damagePercentIncrease)));
}

engine::Routine EndlessWaveManager::BossUsedSkillEffect(std::string bossEffect) {
  if (lblBossSkillEffect) {
    lblBossSkillEffect->text = bossEffect;
    lblBossSkillEffect->gameObject()->SetActive(true);
  }
  if (bossSkillEffectParticle) bossSkillEffectParticle->SetActive(true);
  co_await engine::Wait(kBannerSeconds);
  if (lblBossSkillEffect) lblBossSkillEffect->gameObject()->SetActive(false);
  if (bossSkillEffectParticle) bossSkillEffectParticle->SetActive(false);
}

engine::Routine EndlessWaveManager::BossSkillSummonEnemy(std::shared_ptr<data::SkillModel>) {
  if (!_curbossLevel) co_return;
  // Each egg gets this amount; it is a share of a fresh draw, not of a wave on the field.
  const float blood = RandomWaveBlood() * kEnemyEggShare;
  // One draw for the whole summon, so all its eggs hatch the same kind.
  const int32_t kind = DrawButLast(bigEnemy);
  co_await SummonEggs(kEnemyEggRows, kEnemyEggsPerRow, kEnemyEggFirstColumn, kind, blood);
}

engine::Routine EndlessWaveManager::BossSkillSummonMiniBoss(std::shared_ptr<data::SkillModel>) {
  if (!_curbossLevel) co_return;
  // Three fifths of a wave's hit points each.
  const float blood = RandomWaveBlood() * 3.0f / 5.0f;
  const int32_t kind = DrawButLast(miniBossEnemy);
  co_await SummonEggs(1, kMiniBossEggs, kMiniBossEggFirstColumn, kind, blood);
}

engine::Routine EndlessWaveManager::SummonEggs(int rows, int perRow, float firstColumn, int32_t kind,
                                               float blood) {
  if (!enemyBoss || enemyEgg.empty()) co_return;
  // Read once, so all the eggs start from the same point even if the boss moves on.
  const engine::Vector2 from = enemyBoss->transform()->position();
  for (int r = 0; r < rows; ++r) {
    for (int i = 0; i < perRow; ++i) {
      // With the boss at y 6, the first row lands at 6 − 3 − 0 = 3 and the second at 2. The
      // columns are fixed in the world and don't follow the boss's x.
      const engine::Vector2 to{firstColumn + static_cast<float>(i),
                               from.y - kEggDrop - static_cast<float>(r)};
      // The delay depends on the column only, so all rows fly together, sweeping from left to
      // right.
      LayEgg(from, to, kEggStagger * static_cast<float>(i), kind, blood);
    }
  }
}

void EndlessWaveManager::LayEgg(engine::Vector2 from, engine::Vector2 to, float delay, int32_t kind,
                                float blood) {
  engine::GameObject* egg = engine::Instantiate(enemyEgg, nullptr, from);
  egg->transform()->SetRotation(0.0f);
  egg->SetActive(true);
  // The egg's timers are its own, not the boss's: an egg laid just before the end still hatches
  // while the director and its pool last.
  const engine::ObjectRef<EndlessWaveManager> director(this);
  // The callbacks run much later and hold references instead of raw pointers, so each can tell
  // whether the egg and the director still exist.
  const engine::ObjectRef<engine::GameObject> laid(egg);
  // Three timed stages follow one another: the flight, a pause of kEggCrack before the egg's first
  // child is shown, and kEggHatch before the enemy appears and the egg is destroyed.
  engine::Tween::DOMove(egg->transform(), to, kEggFlight)
      .SetDelay(delay)
      .OnComplete([director, laid, kind, blood] {
        engine::Tween::DelayedCall(kEggCrack, [director, laid, kind, blood] {
          if (!laid) return;
          if (laid->transform()->childCount() > 0)
            laid->transform()->GetChild(0)->gameObject()->SetActive(true);
          engine::Tween::DelayedCall(kEggHatch, [director, laid, kind, blood] {
            if (!laid) return;
            // Without the director or its pool the egg is simply destroyed and nothing hatches.
            if (director && director->_spawnPool) {
              const engine::Vector2 at = laid->transform()->position();
              director->BossCallEnemySpawn(director->TemplateOf(kind), at.x, at.y, kind, blood);
            }
            engine::Destroy(laid.Get());
          }).SetTarget(laid.Get());
        }).SetTarget(laid.Get());
      });
}

// ---- What others put on the field.

void EndlessWaveManager::BossCallEnemySpawn(const std::string& enemy, float pos_x, float pos_y,
                                            int32_t enemyID, float blood) {
  const std::shared_ptr<data::EnemyModel> model = CopyOfRecord(enemyID);
  if (!model || enemy.empty() || !_spawnPool) {
    engine::Log::Error("EndlessWaveManager: a boss called enemy " + std::to_string(enemyID) +
                       ", which has no record or template; skipped");
    return;
  }
  // Zero or less means the caller sets no amount, and the record's own hit points stay.
  if (blood > 0.0f) model->blood = blood;
  engine::GameObject* object = _spawnPool->Spawn(enemy, {pos_x, pos_y}, 0.0f);
  enemies::Enemy* minion = object->GetComponent<enemies::Enemy>();
  if (!minion) {
    engine::Log::Error("EndlessWaveManager: the minion template \"" + enemy + "\" is not an enemy");
    _spawnPool->Despawn(object);
    return;
  }
  // The minion's death is hooked like any other, but it is not added to listEnemy, so the
  // army-wide skills don't reach it.
  Hook(minion, &EndlessWaveManager::OnEnemyDieing);
  minion->shield = shieldBulfFromBoss;
  minion->SetBossPos(bossPos);
  minion->SetEnemy(model);
}

void EndlessWaveManager::AddEnemy(enemies::Enemy* info, int parentID, int hp) {
  const std::shared_ptr<data::EnemyModel> model = CopyOfRecord(parentID);
  if (!model) {
    engine::Log::Info("curEnemy == null");
    return;
  }
  Hook(info, &EndlessWaveManager::OnEnemyDieing);
  // Set on the copy, so the parent's record keeps its type. CountKill therefore doesn't count such
  // an enemy as a boss, even when its parent is one.
  model->enemyType = data::EnemyType::Archer;
  info->_curEnemy = model;
  info->shield = shieldBulfFromBoss;
  info->SetBossPos(bossPos);
  info->SetEnemy(model, hp);
  if (engine::Collider2D* collider = info->GetCollider()) collider->enabled = true;
  listEnemy.push_back(info);
}

void EndlessWaveManager::SpawnNewEnemy(engine::GameObject* enemy) {
  if (isEndGame || !enemy) return;
  enemies::Enemy* clone = enemy->GetComponent<enemies::Enemy>();
  if (!clone) return;
  // The clone arrives with its model and shield already its own; it only needs the events, the
  // boss position and a place in the list.
  Hook(clone, &EndlessWaveManager::OnEnemyDieing);
  clone->SetBossPos(bossPos);
  listEnemy.push_back(clone);
}

// ---- Helpers.

void EndlessWaveManager::Hook(enemies::Enemy* enemy, void (EndlessWaveManager::*death)(enemies::Enemy*)) {
  // A pooled enemy may still carry subscriptions from an earlier life; removing them first leaves
  // exactly one of each, so a death is handled once.
  Unhook(enemy);
  enemy->OneEnemySpawning += engine::Bind(this, &EndlessWaveManager::OneEnemySpawning);
  enemy->OnEnemyDieing += engine::Bind(this, death);
  enemy->OneEnemyAttacking += engine::Bind(this, &EndlessWaveManager::OneEnemyAttacking);
}

void EndlessWaveManager::Unhook(enemies::Enemy* enemy) {
  enemy->OneEnemySpawning -= engine::Bind(this, &EndlessWaveManager::OneEnemySpawning);
  // Both death handlers are removed, because nothing here records which of them Hook had bound.
  enemy->OnEnemyDieing -= engine::Bind(this, &EndlessWaveManager::OnEnemyDieing);
  enemy->OnEnemyDieing -= engine::Bind(this, &EndlessWaveManager::OnBossDie);
  enemy->OneEnemyAttacking -= engine::Bind(this, &EndlessWaveManager::OneEnemyAttacking);
}

bool EndlessWaveManager::GridPoint(int index, engine::Vector2& at) const {
  // The spawn grid is this object's children in order, so the index of a cell is its child number,
  // and cells without a child are refused.
  if (index < 0 || index >= transform()->childCount()) return false;
  at = transform()->GetChild(index)->position();
  return true;
}

const std::string& EndlessWaveManager::TemplateOf(int32_t enemyID) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  // IDs count from 1: enemy 3 uses element 2. Zero, negative and too large IDs get the empty name,
  // which callers take as "no template".
  if (enemyID < 1 || static_cast<size_t>(enemyID) > listEnemyAssets.size()) return kNone;
  return listEnemyAssets[static_cast<size_t>(enemyID - 1)];
}

std::shared_ptr<data::EnemyModel> EndlessWaveManager::CopyOfRecord(int32_t enemyID) {
  const std::shared_ptr<data::EnemyModel> record =
      data::GameDataManager::GetInstance()->GetEnemyWithID(enemyID);
  if (!record) return nullptr;
  // Callers overwrite hit points, damage, speed and type for a single enemy; on the shared record
  // those changes would carry over to every later spawn.
  auto copy = std::make_shared<data::EnemyModel>();
  copy->CopyByOther(*record);
  return copy;
}

}  // namespace game::battle
