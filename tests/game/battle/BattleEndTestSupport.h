#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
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
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::battle::battle_end {

using data::LevelMode;

/// Where the battle scene's popup host makes the win popup.
inline constexpr const char* kWinPopup = "Canvas/GamePopupInGame/PopupWin";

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
};

}  // namespace game::battle::battle_end
