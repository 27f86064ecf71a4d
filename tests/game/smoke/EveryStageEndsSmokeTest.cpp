// Every stage of the campaign played headless on the real battle scene, once with a built-up line-up
// (which wins, so every kind's death is played) and once with a new player's (which loses the later
// zones, so the bosses live through their skills): each battle must end, won or lost, in a bounded time,
// with no exception from game code on the way. A kind that never reaches the castle, a boss that stands
// out of reach or a routine that throws shows here as the stage it breaks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/enemies/Enemy.h"
#include "game/management/CastleManager.h"
#include "game/smoke/Launch.h"

namespace {

namespace fs = std::filesystem;
using game::battle::EnemyWaveManager;
using game::battle::GamePlayController;
using game::battle::GameStatus;
using game::data::GameDataManager;
using game::data::LevelMode;
using stonewatch::test::Launch;

constexpr int kStagesPerZone = 10;
// Past the last wave's start, time enough for any line-up to clear the field or for the field to take
// the castle.
constexpr double kSecondsAfterLastWave = 240.0;

GameStatus Status() {
  GamePlayController* game = GamePlayController::GetInstance();
  return game ? game->gameStatus : GameStatus::Idle;
}

// The heroes at the top of their tiers, four of the strongest allies on the walls and the castle at
// its last level: the line-up a player who has built everything fields.
void FieldBuiltUpLineUp() {
  GameDataManager* hub = GameDataManager::GetInstance();
  hub->playerData->_playerdata->mainHero = 1;
  auto raise = [](const std::shared_ptr<game::data::CharacterModel>& hero) {
    ASSERT_NE(nullptr, hero);
    hero->evolutionLevel = static_cast<int32_t>(hero->evolutionList->size());
    hero->level = hero->levelMax > 0 ? hero->levelMax : hero->level;
  };
  raise(hub->GetMainHeroWithId(1));
  auto* castles = game::management::CastleManager::GetInstance();
  castles->GetCastleData();
  castles->curCastleModel->level = 10;
  castles->listSupportHero.clear();
  const int allies[] = {7, 8, 5, 9};
  for (int slot = 1; slot <= 4; ++slot) {
    auto ally = hub->GetAlliesHeroWithID(allies[slot - 1]);
    raise(ally);
    castles->listSupportHero[slot] = ally;
  }
}

// What is still on the field when a battle does not end: every live enemy with its place and state.
std::string LiveEnemies() {
  std::ostringstream out;
  EnemyWaveManager* waves = EnemyWaveManager::Instance();
  if (!waves) return "no wave driver";
  out << "wave " << waves->curWave << ", live enemies:";
  for (const auto& enemy : waves->GetListEnemy()) {
    if (!enemy) continue;
    const engine::Vector2 at = enemy->transform()->position();
    out << "\n  id " << (enemy->_curEnemy ? enemy->_curEnemy->charID : 0) << " at (" << at.x << ", " << at.y
        << ") status " << static_cast<int>(enemy->enemyStatus) << " hp " << enemy->blood
        << (enemy->gameObject()->activeInHierarchy() ? "" : " inactive");
  }
  return out.str();
}

// A zone and whether the built-up line-up plays it.
class EveryStageEndsSmokeTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(EveryStageEndsSmokeTest, EachStageOfTheZoneEndsInAWinOrALoss) {
  const auto [zone, builtUp] = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-stages-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(zone) + (builtUp ? "-built" : "-new"));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    game::battle::GamePlayScene::Register();
    engine::PlayerPrefs::SetInt("AutoAttack", 1);
    GameDataManager* hub = GameDataManager::GetInstance();
    for (int stage = 1; stage <= kStagesPerZone; ++stage) {
      SCOPED_TRACE("zone " + std::to_string(zone) + ", stage " + std::to_string(stage));
      // Each stage in a mode of its own, so the three modes' hit points all get played.
      const LevelMode mode = static_cast<LevelMode>((zone + stage) % 3);
      engine::Random::InitState(static_cast<uint32_t>(100 * zone + stage));
      if (builtUp) FieldBuiltUpLineUp();
      hub->curLevelSelect = hub->_listLevelSave->GetLevel(zone, stage);
      ASSERT_NE(nullptr, hub->curLevelSelect);
      const auto level = game::data::MapManager::GetInstance().GetLevel(hub->curLevelSelect);
      level->leveMode = mode;
      double waves = 0.0;
      for (const auto& wave : level->listWaveLevel) waves += wave.delayTime;

      launch.host().LoadScene(GamePlayController::kSceneName);
      const int errorsBefore = launch.host().app().errorCount();
      const int frames = static_cast<int>((waves + kSecondsAfterLastWave) / launch.host().step());
      for (int i = 0; i < frames && Status() != GameStatus::Win && Status() != GameStatus::GameOver; ++i)
        ASSERT_NO_THROW(launch.host().Step()) << LiveEnemies();
      EXPECT_TRUE(Status() == GameStatus::Win || Status() == GameStatus::GameOver)
          << "mode " << static_cast<int>(mode) << ": the battle did not end; " << LiveEnemies();
      EXPECT_EQ(errorsBefore, launch.host().app().errorCount());
      std::printf(
          "%s line-up, zone %d, stage %d, mode %d: %s after %.0f s\n", builtUp ? "built-up" : "new", zone,
          stage, static_cast<int>(mode),
          Status() == GameStatus::Win        ? "won"
          : Status() == GameStatus::GameOver ? "lost"
                                             : "unfinished",
          GamePlayController::GetInstance() ? GamePlayController::GetInstance()->GetTimePlay() : 0.0f);
      launch.host().Advance(1.0);
    }
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Zones, EveryStageEndsSmokeTest,
                         ::testing::Combine(::testing::Range(1, 11), ::testing::Bool()),
                         [](const auto& info) {
                           return "Zone" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "BuiltUp" : "NewPlayer");
                         });

}  // namespace
