#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyCoin.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/PopupWinController.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/enemies/Enemy.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::battle::battle_end {

using data::LevelMode;

/// Where the battle scene's popup host makes the win popup.
inline constexpr const char* kWinPopup = "Canvas/GamePopupInGame/PopupWin";
/// The battle's coin counter.
inline constexpr const char* kCoinCounter = "Canvas/CoinGroup/txtCoin";

/// The coins the battle's enemies dropped, counted as they drop: every coin on the field once, by the
/// value it carries.
class DroppedCoins {
 public:
  /// Counts the coins that came onto the field since the last look; call after every frame.
  void Look() {
    flying_ = 0;
    for (EnemyCoin* coin : engine::FindObjectsOfType<EnemyCoin>()) {
      if (seen_.insert(coin->gameObject()->GetInstanceID()).second) total_ += coin->GetCoinValue();
      if (!coin->HasLanded()) ++flying_;
    }
  }
  /// Coins dropped so far.
  int total() const { return total_; }
  /// Coins on their way to the counter at the last look.
  int flying() const { return flying_; }

 private:
  std::set<uint64_t> seen_;
  int total_ = 0;
  int flying_ = 0;
};

/// Makes `level` one wave of `gnolls` gnolls side by side, each dropping one coin (a money value of 0
/// rolls no coins, and a kill drops at least one).
inline void OneCoinGnolls(data::LevelModel& level, int gnolls) {
  constexpr int32_t kGnoll = 1;
  data::WaveModel wave;
  wave.delayTime = 0.5f;
  for (int i = 0; i < gnolls; ++i) {
    data::EnemyWaveModel entry;
    entry.enemyID = kGnoll;
    entry.posX = 8 + 2 * i;
    entry.posY = 1;
    wave.listEnemy.push_back(entry);
  }
  level.listWaveLevel = {wave};
  data::EnemyGoal goal;
  goal.enemyID = kGnoll;
  goal.enemyZoneValue = 1.0f;
  goal.moneyZoneValue = 0.0f;
  level.listEnemyGoal = {goal};
}

/// A won stage battle on the real battle scene with the shipped content and a fresh player database:
/// the level is chosen, the battle started, then the host is told the last wave fell.
class BattleEndTest : public ::testing::Test {
 protected:
  BattleEndTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    GamePlayScene::Register();
    shell::MainControllerTemplate::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    engine::Random::InitState(11);
    host().Step();
    online::RemoteSettingSaveGame::GetInstance();
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }
  data::PlayerDataModel& Player() {
    data::GameDataManager::GetInstance();  // the hub loads the player's rows
    return *data::PlayerManager::GetInstance()->_playerdata;
  }
  data::PlayerModel& Model() { return *data::GameDataManager::GetInstance()->playerData; }
  data::GameStatsDBModel& Stats() {
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    if (!players->_gameStatsDBModel) players->_gameStatsDBModel = players->GetGameStatsDBModel();
    return *players->_gameStatsDBModel;
  }

  /// Chooses the stage and its mode; the level record is the cached one the battle plays.
  data::LevelModel& Select(int zone, int stage, LevelMode mode) {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(zone, stage);
    EXPECT_NE(nullptr, hub->curLevelSelect);
    level_ = data::MapManager::GetInstance().GetLevel(hub->curLevelSelect);
    level_->leveMode = mode;
    return *level_;
  }

  std::shared_ptr<data::GameStageDBModel> Row(int zone, int stage) {
    return data::GameStageManager::GetInstance()->GetGameStage(zone, stage);
  }

  /// Starts the battle of the chosen stage and waits until its waves have their level.
  void StartBattle(const std::string& scene = GamePlayController::kSceneName) {
    host().LoadScene(scene);
    auto ready = [] {
      return EnemyWaveManager::Instance() && EnemyWaveManager::Instance()->GetCurrentLevel();
    };
    for (int frame = 0; frame < 600 && !ready(); ++frame) host().Step();
    ASSERT_TRUE(ready()) << "the waves never came";
    ASSERT_EQ(GameStatus::Play, GamePlayController::GetInstance()->gameStatus);
  }

  /// Starts the battle of the chosen stage and ends it won, the castle at `bloodPercent` with
  /// `collected` coins picked up.
  void Win(float bloodPercent = 100.0f, int collected = 0) {
    StartBattle();
    if (::testing::Test::HasFatalFailure()) return;
    CastleIngameController* castle = CastleIngameController::GetInstance();
    castle->curBlood = castle->blood * bloodPercent / 100.0f;
    EnemyWaveManager::Instance()->curMoney = collected;
    GamePopupInGameController::GetInstance()->ShowPopupWin();
  }

  /// The whole reveal: stars, rewards and buttons.
  void Reveal() { host().Advance(4.0); }

  /// Steps frames until `done` or `seconds` of game time have passed, counting the coins dropped;
  /// true when done.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / host().step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      host().Step();
      dropped_.Look();
    }
    return done();
  }

  /// The win popup, once made.
  PopupWinController& Popup() {
    engine::GameObject* popup = host().Get(kWinPopup);
    return *popup->GetComponent<PopupWinController>();
  }

  int StarsShown() {
    int shown = 0;
    for (const auto& star : Popup().listStar)
      if (star && star->activeSelf()) ++shown;
    return shown;
  }

  /// Whether the part at `path` under the win popup's panel is shown.
  bool Shown(const std::string& path) {
    engine::GameObject* object = host().Find(std::string(kWinPopup) + "/Panel/" + path);
    return object && object->activeInHierarchy();
  }

  /// The stage row as the file holds it, read through a second connection.
  std::optional<data::GameStageDBModel> SavedRow(int zone, int stage) {
    auto db = bed_.OpenDatabase();
    for (const auto& row : db->Table<data::GameStageDBModel>().ToList())
      if (row.zoneID == zone && row.stageID == stage) return row;
    return std::nullopt;
  }
  data::PlayerDataModel SavedPlayer() {
    auto db = bed_.OpenDatabase();
    return db->Table<data::PlayerDataModel>().ToList().at(0);
  }

  data::testing::HubTestBed bed_;
  std::shared_ptr<data::LevelModel> level_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  /// Filled by `RunUntil`.
  DroppedCoins dropped_;
};

}  // namespace game::battle::battle_end
