/*
 * Drives a stage battle from the level file to the win. Enabling the component starts LoadLevel,
 * which resolves and checks the level and then starts WaveTimer; that routine waits out a wave's
 * delay and calls StartWave, which runs one SpawnEntry per enemy. Deaths come back through
 * OnEnemyDieing, which pays for the kill and, from listEnemy, checkEndGame, curWave and
 * curSpawmEnemy, decides between the win, an early next wave and neither. Coins pay in through
 * CollectMoney, and LandCoinsInFlight settles those still in the air. When loading fails,
 * currentLevel is null and no wave timer starts.
 */
#include "game/battle/EnemyWaveManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CoinGroup.h"
#include "game/battle/EnemyCoin.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/GameStats.h"
#include "game/battle/PanelWaveStep.h"
#include "game/battle/WaveProgressBar.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MoveObject.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/SingletonHolder.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<EnemyWaveManager>;

std::string WaveText(int wave, int total) {
  return "Wave " + std::to_string(wave) + "/" + std::to_string(total);
}

// The language key of a mode's name.
std::string ModeKey(data::LevelMode mode) {
  switch (mode) {
    case data::LevelMode::Easy:
      return "easy";
    case data::LevelMode::Normal:
      return "normal";
    case data::LevelMode::Hard:
      return "hard";
  }
  // A value outside the three cases becomes its number as text, so the language lookup still gets
  // a key.
  return std::to_string(static_cast<int>(mode));
}

std::string LangText(const std::string& key) { return services::Lang::getInstance()->getString(key); }

// Lower-cases the ASCII letters; other characters (other scripts) stay as they are.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

EnemyWaveManager* EnemyWaveManager::Instance() { return Holder::Get(); }

void EnemyWaveManager::Awake() { Holder::Held() = this; }

void EnemyWaveManager::OnEnable() {
  // The scene names the pools; they register themselves only once the scene runs.
  if (!_spawnPool) _spawnPool = engine::PoolManager::Get(kEnemyPool);
  if (!_coinSpawnPool) _coinSpawnPool = engine::PoolManager::Get(kCoinPool);
  StartRoutine(LoadLevel());
}

void EnemyWaveManager::OnDestroy() {
  // Enemies that outlive the driver skip its handler: the binding knows when its target is gone.
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

bool EnemyWaveManager::CountsKills() const {
  const GamePlayController* game = GamePlayController::GetInstance();
  // Without a controller kills count. In the tutorial and the trial OnEnemyDieing skips the
  // statistics and drops no coin, but still advances the waves and the win.
  return !game || (!game->isTutorial && !game->isTrial);
}

std::shared_ptr<data::LevelSaveModel> EnemyWaveManager::ChosenLevel() const {
  const GamePlayController* game = GamePlayController::GetInstance();
  auto fixed = [](int32_t id, const char* file) {
    auto entry = std::make_shared<data::LevelSaveModel>();
    entry->id = id;
    entry->zoneID = 0;
    entry->levelJsonPath = file;
    return entry;
  };
  // The trial is tested first because GamePlayController handles it as a tutorial with isTrial set
  // as well; in the other order a battle with both flags would load the tutorial's file.
  if (game && game->isTrial) return fixed(2, kTrialLevelFile);
  if (game && game->isTutorial) return fixed(1, kTutorialLevelFile);
  return data::GameDataManager::GetInstance()->curLevelSelect;
}

engine::Routine EnemyWaveManager::LoadLevel() {
  co_await engine::Wait(kLoadWait);

  const std::shared_ptr<data::LevelSaveModel> entry = ChosenLevel();
  // A missing choice, a missing pool, an unreadable file and a bad entry end the same way: the
  // message is shown and the routine stops before anything below uses the level.
  try {
    if (!entry) throw LevelContentError("no stage has been chosen to play");
    if (!_spawnPool) throw std::logic_error("the battle scene has no enemy pool");
    currentLevel = data::MapManager::GetInstance().GetLevel(entry);
    // The driver's own children are the spawn grid, so their number is the limit for the cells
    // that entries may name.
    CheckLevel(
        *currentLevel, entry->levelJsonPath, transform()->childCount(), listEnemyAssets,
        [](int32_t id) { return data::GameDataManager::GetInstance()->GetEnemyWithID(id) != nullptr; });
  } catch (const std::exception& error) {
    currentLevel = nullptr;
    ShowLevelError(error.what());
    co_return;
  }

  const std::shared_ptr<data::GameStageDBModel> stage =
      data::GameStageManager::GetInstance()->GetGameStage(currentLevel->zoneId, currentLevel->id);
  // Each play of the stage today raises the divisor: with a setting of 0.5 and 3 plays it is 1.5,
  // which turns a roll of 10 coins into 6. Without a stage record it is 0, which SpawnEntry
  // replaces by 1.
  replayValue = online::RemoteSettingSaveGame::GetInstance()->replayValue *
                static_cast<float>(stage ? stage->dailyPlay : 0);

  if (lblLevelName) {
    lblLevelName->text = LangText("stage") + " " + std::to_string(currentLevel->zoneId) + "_" +
                         std::to_string(currentLevel->id) + " " +
                         Lower(LangText(ModeKey(currentLevel->leveMode)));
  }
  if (_panelWaveStep) _panelWaveStep->ShowStage(currentLevel->id, currentLevel->LevelDescription);
  if (_waveProgressBar) _waveProgressBar->SetUp();

  co_await engine::Wait(kWarmWait);

  // One of each kind out of the pool and back, so the first wave does not build them all at once.
  for (const data::EnemyGoal& goal : currentLevel->listEnemyGoal) {
    // CheckLevel has confirmed that each goal's id has a template, so this index is in range;
    // enemy 1 uses element 0.
    engine::GameObject* warm =
        _spawnPool->Spawn(listEnemyAssets[static_cast<size_t>(goal.enemyID - 1)], GridPoint(0));
    _spawnPool->Despawn(warm);
  }

  co_await engine::Wait(kLoadWait);

  if (!currentLevel->listWaveLevel.empty()) {
    curWave = 0;
    // An earlier timer has to stop first: two running at once would both advance curWave.
    StopRoutine(_SpawnEnemy);
    _SpawnEnemy = StartRoutine(WaveTimer());
    if (_coinGroup && _coinGroup->isActiveAndEnabled()) _coinGroup->SetText(curMoney);
  }
}

// Throws at the first problem found: no waves, then the goals, then wave by wave the delay and the
// entries. It uses no driver state, so a level can be checked without a scene. LoadLevel and
// SpawnEntry index the templates and the grid's children without further range checks and rely on
// this one.
void EnemyWaveManager::CheckLevel(const data::LevelModel& level, const std::string& file, int gridCells,
                                  const std::vector<std::string>& assets,
                                  const std::function<bool(int32_t)>& hasRecord) {
  auto fail = [&file](const std::string& what) {
    throw LevelContentError("level file " + file + ": " + what);
  };
  auto checkKind = [&](int32_t enemyID, const std::string& where) {
    if (!hasRecord(enemyID))
      fail(where + " names enemy " + std::to_string(enemyID) + ", which has no record");
    // The id is tested against 1 before the cast and the subtraction; an id of 0 would otherwise
    // wrap round to a huge index.
    if (enemyID < 1 || static_cast<size_t>(enemyID) > assets.size() ||
        assets[static_cast<size_t>(enemyID - 1)].empty())
      fail(where + " names enemy " + std::to_string(enemyID) + ", which has no template");
  };
  if (level.listWaveLevel.empty()) fail("has no waves");
  for (size_t g = 0; g < level.listEnemyGoal.size(); ++g)
    checkKind(level.listEnemyGoal[g].enemyID, "listEnemyGoal[" + std::to_string(g) + "]");
  for (size_t w = 0; w < level.listWaveLevel.size(); ++w) {
    const data::WaveModel& wave = level.listWaveLevel[w];
    const std::string waveName = "listWaveLevel[" + std::to_string(w) + "]";
    // NaN needs the isfinite test, because NaN < 0 is false and would let it pass as a delay.
    if (!std::isfinite(wave.delayTime) || wave.delayTime < 0.0f)
      fail(waveName + " has the delay " + std::to_string(wave.delayTime) + " s");
    for (size_t e = 0; e < wave.listEnemy.size(); ++e) {
      const data::EnemyWaveModel& entry = wave.listEnemy[e];
      const std::string where = waveName + ".listEnemy[" + std::to_string(e) + "]";
      checkKind(entry.enemyID, where);
      // posX needs an upper bound of its own because the index runs row by row: with 21 columns,
      // (21, 0) gives index 21, which is the cell of (0, 1), and would pass the test against the
      // cell count.
      if (entry.posX < 0 || entry.posX >= data::kSpawnGridColumns || entry.posY < 0 ||
          entry.GetSpawnIndex() >= gridCells) {
        fail(where + " stands at (" + std::to_string(entry.posX) + ", " + std::to_string(entry.posY) +
             "), outside the spawn grid of " + std::to_string(gridCells) + " cells");
      }
    }
  }
}

void EnemyWaveManager::ShowLevelError(const std::string& message) {
  engine::Log::Error("EnemyWaveManager: " + message);
  if (lblLevelError) lblLevelError->text = message;
  if (panelLevelError) panelLevelError->SetActive(true);
  // Without a level the progress bar has nothing to show and hides itself.
  if (_waveProgressBar) _waveProgressBar->SetUp();
}

engine::Routine EnemyWaveManager::WaveTimer() {
  for (;;) {
    co_await engine::Wait(currentLevel->listWaveLevel[static_cast<size_t>(curWave)].delayTime);
    // A wave that comes due while the battle is paused or over waits its whole delay again.
    const GamePlayController* game = GamePlayController::GetInstance();
    if (game && game->gameStatus != GameStatus::Play) continue;
    // StartWave moves curWave on, so the test below and the next wait already look at the
    // following wave. After the last wave curWave equals the wave count, and the loop must end
    // there or it would read past the list.
    StartWave(true);
    if (curWave >= static_cast<int>(currentLevel->listWaveLevel.size())) {
      checkEndGame = true;
      co_return;
    }
  }
}

void EnemyWaveManager::StartWave(bool countStagger) {
  const int total = static_cast<int>(currentLevel->listWaveLevel.size());
  const data::WaveModel& wave = currentLevel->listWaveLevel[static_cast<size_t>(curWave)];
  // Taken before curWave moves on: index 0 is shown as wave 1, and the spawn routines keep this
  // number even when a later wave starts.
  const int number = curWave + 1;
  if (_panelWaveStep) _panelWaveStep->ShowWave(number, total);
  if (lblWaveNumb) lblWaveNumb->text = WaveText(number, total);
  if (countStagger) curSpawmEnemy = static_cast<int>(wave.listEnemy.size());
  // Copies: the spawn routines outlive this call, and the level record is shared.
  const std::vector<data::EnemyWaveModel> entries = wave.listEnemy;
  // Only the first entry is marked as the start of a new wave, so the progress bar hears of the
  // change once per wave, not once per enemy.
  for (size_t i = 0; i < entries.size(); ++i) StartRoutine(SpawnEntry(entries[i], i == 0, number));
  curWave += 1;
}

std::shared_ptr<data::EnemyModel> EnemyWaveManager::CopyOfRecord(int32_t enemyID) {
  const std::shared_ptr<data::EnemyModel> record =
      data::GameDataManager::GetInstance()->GetEnemyWithID(enemyID);
  if (!record) return nullptr;
  // Scaled blood, damage and the coin refund are written into an enemy's model. Writing them into
  // the hub's record instead would carry them over to the next enemy of that kind.
  auto copy = std::make_shared<data::EnemyModel>();
  copy->CopyByOther(*record);
  return copy;
}

engine::Vector2 EnemyWaveManager::GridPoint(int index) const {
  return transform()->GetChild(index)->position();
}

engine::Routine EnemyWaveManager::SpawnEntry(data::EnemyWaveModel entry, bool isNewWave, int waveNumber) {
  const std::shared_ptr<data::EnemyModel> model = CopyOfRecord(entry.enemyID);
  if (!model) co_return;  // the level check saw to it; the hub may have been rebuilt since
  const engine::Vector2 at = GridPoint(entry.GetSpawnIndex());
  engine::GameObject* object = _spawnPool->Spawn(listEnemyAssets[static_cast<size_t>(model->charID - 1)], at);

  switch (currentLevel->leveMode) {
    case data::LevelMode::Easy:
      // The mode factor is applied to trueBlood, the unscaled value, and the zone value below then
      // multiplies the result. With trueBlood 100, a factor of 1.5 and a zone value of 2, the
      // enemy gets 300.
      model->blood = model->trueBlood * currentLevel->easyFactor;
      break;
    case data::LevelMode::Normal:
      model->blood = model->trueBlood * currentLevel->normalFactor;
      break;
    case data::LevelMode::Hard:
      model->blood = model->trueBlood * currentLevel->hardFactor;
      break;
  }
  // A product of 0, from a stage without plays today or without a record, becomes 1, which leaves
  // the coins undivided.
  model->replayValue = replayValue > 0.0f ? replayValue : 1.0f;
  // A kind without a goal keeps the mode-scaled blood and the damage and money value copied from
  // its record. With one, trueDamage 40 and a zone value of 2 give 40 × 2 × 0.25 = 20.
  if (const data::EnemyGoal* goal = currentLevel->GetEnemyGoal(model->charID)) {
    model->blood *= goal->enemyZoneValue;
    model->damage = model->trueDamage * goal->enemyZoneValue * kZoneDamageShare;
    model->moneyZoneValue = goal->moneyZoneValue;
  }

  object->transform()->SetPosition(at);
  enemies::Enemy* enemy = object->GetComponent<enemies::Enemy>();
  Hook(enemy);
  enemy->_curEnemy = model;
  enemy->SetBossPos(bossPos);
  enemy->SetEnemy(model);
  listEnemy.push_back(enemy);

  _spawnedEnemyCount += 1;
  if (_waveProgressBar) _waveProgressBar->UpdateProgress(_spawnedEnemyCount, isNewWave, waveNumber);

  // A short stagger, so a wave does not walk in as one block.
  const float speed = engine::Random::Range(kStaggerMinSpeed, kStaggerMaxSpeed);
  const float seconds = engine::Random::Range(kStaggerMinSeconds, kStaggerMaxSeconds);
  // Held as a reference that turns empty when the skeleton goes, since that can happen during the
  // wait; a plain pointer would then dangle.
  engine::ObjectRef<engine::SkeletonAnimation> skeleton = enemy->skeletonAnimation;
  if (skeleton) skeleton->timeScale = speed;
  co_await engine::Wait(seconds);
  if (skeleton) skeleton->timeScale = 1.0f;
  curSpawmEnemy -= 1;
}

void EnemyWaveManager::Hook(enemies::Enemy* enemy) {
  // Once only, however often the same enemy is handed over.
  enemy->OnEnemyDieing -= engine::Bind(this, &EnemyWaveManager::OnEnemyDieing);
  enemy->OnEnemyDieing += engine::Bind(this, &EnemyWaveManager::OnEnemyDieing);
}

void EnemyWaveManager::Unhook(enemies::Enemy* enemy) {
  enemy->OnEnemyDieing -= engine::Bind(this, &EnemyWaveManager::OnEnemyDieing);
}

int32_t EnemyWaveManager::RollCoinRefund(const data::EnemyModel& model, bool childSpider) {
  const auto low = static_cast<int32_t>(model.moneyZoneValue * static_cast<float>(model.minCoinRefund));
  const auto high = static_cast<int32_t>(model.moneyZoneValue * static_cast<float>(model.maxcoinRefund));
  // The bounds are cut to whole coins and the upper one is not drawn: a money value of 1.5 with
  // refunds 3 to 7 gives 4 and 10, so a roll of 4 to 9. With a divisor of 2, a roll of 9 becomes
  // 4, and 1 for the small spider; a roll of 4 becomes 2, then 0, and is lifted to 1.
  int32_t coins = engine::Random::Range(low, high);
  if (model.replayValue > 1.0f) coins = static_cast<int32_t>(static_cast<float>(coins) / model.replayValue);
  if (childSpider) coins /= 3;
  return coins <= 0 ? 1 : coins;
}

// Also runs for boss minions and copies, which are hooked but not listed: their deaths count and
// can drop a coin, and the erase simply finds no entry for them. An enemy without a model adds to
// numbEnemyKill and raises the event, but leaves no statistics and no coin.
void EnemyWaveManager::OnEnemyDieing(enemies::Enemy* enemy) {
  const std::shared_ptr<data::EnemyModel> model = enemy->_curEnemy;
  const bool counts = CountsKills();
  if (counts && model) {
    if (GameStats* stats = GameStats::Instance()) stats->AddNewKillStat(model->charID, 1);
    if (data::PlayerManager* manager = data::PlayerManager::GetInstance()) {
      // The start-up reads the row; a battle started without it (tests, tools) reads it here.
      if (const std::shared_ptr<data::GameStatsDBModel> row =
              data::GameStatsDBModel::TodayStatsRow(*manager->ds, manager->_gameStatsDBModel)) {
        row->enemyKill += 1;
        row->todayenemyKill += 1;
        if (model->enemyType == data::EnemyType::Boss) {
          row->bossKill += 1;
          row->todayBossKill += 1;
        }
      }
    }
  }

  numbEnemyKill += 1;
  // Handlers see numbEnemyKill with this death included, while listEnemy still holds the dead
  // enemy.
  OnEnemyKill.Raise();

  // Entries whose enemy no longer exists are swept out as well; one left behind would keep the
  // list from emptying and hold back the win.
  std::erase_if(listEnemy,
                [enemy](const engine::ObjectRef<enemies::Enemy>& e) { return !e || e.Get() == enemy; });
  if (model) model->coinRefund = RollCoinRefund(*model, enemy->gameObject()->name == kChildSpiderName);
  // From here a second death event of the same enemy no longer reaches this handler, until Hook
  // binds it again for its next life.
  Unhook(enemy);

  if (counts && model && _coinSpawnPool && !coinTemplate.empty()) {
    engine::GameObject* coin = _coinSpawnPool->Spawn(coinTemplate, enemy->transform()->position(), 0.0f);
    if (auto* flight = coin->GetComponent<EnemyCoin>()) {
      flight->SetData(model->coinRefund, CoinTarget());
      // Sweeping at each drop keeps the list from growing through a long battle.
      std::erase_if(coinsInFlight_,
                    [](const engine::ObjectRef<EnemyCoin>& c) { return !c || c->HasLanded(); });
      coinsInFlight_.push_back(flight);
    }
  }

  // Without a level the total is 0, so curWave < total - 1 is false and no early wave is tried.
  const int total = currentLevel ? static_cast<int>(currentLevel->listWaveLevel.size()) : 0;
  if (listEnemy.empty() && checkEndGame) {
    // Cleared at once, so that a later death, such as a boss minion's, does not start the win
    // again.
    checkEndGame = false;
    if (GamePlayController* game = GamePlayController::GetInstance()) {
      game->DoSlowMotion([] {
        GamePlayController* running = GamePlayController::GetInstance();
        // The castle can still fall during the slow motion, so the status is read when the action
        // runs, not at the kill.
        if (running && running->gameStatus == GameStatus::GameOver) return;
        if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) host->ShowPopupWin();
      });
    }
  } else if (listEnemy.empty() && curSpawmEnemy <= 1 && curWave < total - 1) {
    engine::Log::Info("skip delayTime: " + std::to_string(curSpawmEnemy));
    // The running timer is waiting for the very wave that starts here, so it is replaced by one
    // for the wave after. With 5 waves and 2 of them out, curWave is 2: wave 3 starts now and the
    // new timer waits wave 4's delay. The last wave is left to the timer, because only WaveTimer
    // sets checkEndGame.
    StopRoutine(_SpawnEnemy);
    StartWave(false);
    _SpawnEnemy = StartRoutine(WaveTimer());
  }

  if (enemy->gameObject()->activeSelf() && _spawnPool)
    _spawnPool->Despawn(enemy->gameObject(), kDespawnDelay);
}

engine::Vector3 EnemyWaveManager::CoinTarget() const {
  if (!_coinGroup) return {};
  // The counter is placed on the screen while coins fly in the world, so its centre is converted
  // through the main camera. Without a camera or a rectangle the counter's own position has to do.
  const engine::Camera* camera = engine::Camera::main();
  auto* rect = _coinGroup->GetComponent<engine::ui::RectTransform>();
  if (!camera || !rect) return engine::Vector3(_coinGroup->transform()->position());
  return engine::Vector3(
      camera->ScreenToWorldPoint({rect->ScreenRect().CenterX(), rect->ScreenRect().CenterY()}));
}

void EnemyWaveManager::AddEnemy(enemies::Enemy* info, int parentID, int hp) {
  const std::shared_ptr<data::EnemyModel> model = CopyOfRecord(parentID);
  if (!model) {
    engine::Log::Info("curEnemy == null");
    return;
  }
  Hook(info);
  // Replaces the type copied from the parent's record; children of a boss would otherwise be
  // counted as boss kills when they die.
  model->enemyType = data::EnemyType::Archer;
  info->_curEnemy = model;
  info->SetEnemy(model, hp);
  if (engine::Collider2D* collider = info->GetCollider()) collider->enabled = true;
  // Being listed, it holds up the win and the early wave just as a wave's enemy does.
  listEnemy.push_back(info);
}

void EnemyWaveManager::BossCallEnemySpawn(const std::string& enemy, float pos_x, float pos_y,
                                          int32_t enemyID) {
  // The copy is used as the record gives it, without the mode and zone scaling of SpawnEntry.
  const std::shared_ptr<data::EnemyModel> model = CopyOfRecord(enemyID);
  if (!model) {
    engine::Log::Error("EnemyWaveManager: a boss called enemy " + std::to_string(enemyID) +
                       ", which has no record");
    return;
  }
  engine::GameObject* object = _spawnPool->Spawn(enemy, {pos_x, pos_y}, 0.0f);
  enemies::Enemy* minion = object->GetComponent<enemies::Enemy>();
  Hook(minion);
  minion->SetBossPos(bossPos);
  minion->SetEnemy(model);
}

void EnemyWaveManager::SpawnNewEnemy(engine::GameObject* enemy) {
  enemies::Enemy* copy = enemy->GetComponent<enemies::Enemy>();
  if (!copy) return;
  Hook(copy);
  copy->SetBossPos(bossPos);
}

void EnemyWaveManager::OnGameOver() {
  StopRoutine(_SpawnEnemy);
  for (const engine::ObjectRef<enemies::Enemy>& enemy : listEnemy) {
    if (!enemy) continue;
    enemy->enabled = false;
    // Movement is a component with its own enabled flag, so switching off the enemy alone would
    // not switch it off.
    if (enemy->_moveObj) enemy->_moveObj->enabled = false;
  }
}

void EnemyWaveManager::CollectMoney(int value) {
  // The total grows even when the counter is hidden; only the text depends on the counter's parent
  // being active.
  curMoney += value;
  if (_coinGroup && _coinGroup->transform()->parent() &&
      _coinGroup->transform()->parent()->gameObject()->activeInHierarchy())
    _coinGroup->SetText(curMoney);
}

void EnemyWaveManager::LandCoinsInFlight() {
  int landed = 0;
  // Land returns 0 for a coin that has already paid through Arrive, so one still listed adds
  // nothing: coins of 5 and 4 in flight beside a landed 3 give 9.
  for (const engine::ObjectRef<EnemyCoin>& coin : coinsInFlight_)
    if (coin) landed += coin->Land();
  coinsInFlight_.clear();
  // One count-up to the final total, not one per coin.
  if (landed > 0) CollectMoney(landed);
}

}  // namespace game::battle
