#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/HeroStatManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/management/CastleManager.h"

namespace game::battle {
namespace {

/// The zone 4 stage the line-ups below are measured on, in easy mode.
constexpr int kZone = 4;
constexpr int kStage = 2;
/// Four allies of different kinds, one on each place.
constexpr int kLineUp[] = {7, 6, 5, 9};

/// A stage battle on the real battle scene and the shipped content, fought only by the heroes' own
/// automatic attack and automatic skills, with or without allies on the castle.
class AlliesBattleTest : public ::testing::Test {
 protected:
  AlliesBattleTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    GamePlayScene::Register();
    engine::Random::InitState(3);
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    std::shared_ptr<data::LevelSaveModel> entry = hub->_listLevelSave->GetLevel(kZone, kStage);
    ASSERT_NE(nullptr, entry);
    hub->curLevelSelect = entry;
    level_ = data::MapManager::GetInstance().GetLevel(entry);
    level_->leveMode = data::LevelMode::Easy;
    engine::PlayerPrefs::SetInt("AutoSkill", 1);
    engine::PlayerPrefs::SetInt("AutoAttack", 1);
  }

  /// Puts the line-up's allies, from the content, on the castle's places.
  void PlaceAllies() {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    auto& lineUp = management::CastleManager::GetInstance()->GetListSupportHero();
    for (int slot = 1; slot <= 4; ++slot) lineUp[slot] = hub->GetAlliesHeroWithID(kLineUp[slot - 1]);
  }

  engine::TestHost& host() { return bed_.host(); }

  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / host().step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      host().Step();
    }
    return done();
  }

  static GameStatus Status() {
    const GamePlayController* game = GamePlayController::GetInstance();
    return game ? game->gameStatus : GameStatus::Idle;
  }
  static bool Ended() { return Status() == GameStatus::Win || Status() == GameStatus::GameOver; }

  /// Plays the stage to its end and returns how it ended.
  GameStatus Play() {
    host().LoadScene(GamePlayController::kSceneName);
    EXPECT_TRUE(RunUntil([] { return EnemyWaveManager::Instance() != nullptr; }, 30.0)) << "no waves came";
    EXPECT_TRUE(RunUntil(&Ended, 1200.0)) << "the battle never ended";
    return Status();
  }

  data::testing::HubTestBed bed_;
  std::shared_ptr<data::LevelModel> level_;
};

TEST_F(AlliesBattleTest, TheMainHeroAloneLosesTheZoneFourStage) {
  EXPECT_EQ(GameStatus::GameOver, Play());
}

TEST_F(AlliesBattleTest, TheMainHeroWithFourAlliesWinsTheSameStage) {
  PlaceAllies();
  EXPECT_EQ(GameStatus::Win, Play());
  CastleIngameController* castle = CastleIngameController::GetInstance();
  EXPECT_GT(castle->curBlood, 0.0f);
  // Every place held a fighting ally, and each of them attacked.
  std::vector<heroes::AlliesHeroIngame*> places = {castle->leftHero1.Get(), castle->rightHero1.Get(),
                                                   castle->leftHero2.Get(), castle->rightHero2.Get()};
  for (std::size_t i = 0; i < places.size(); ++i) {
    ASSERT_NE(nullptr, places[i]);
    ASSERT_TRUE(places[i]->heroController) << "place " << i + 1 << " has no fighting ally";
    EXPECT_EQ(kLineUp[i], places[i]->curHero->charID);
    EXPECT_GT(places[i]->heroController->lastShootTime, 0.0f) << "the ally on place " << i + 1 << " never attacked";
  }
  EXPECT_EQ(level_->GetLeveEnemyAmount(), EnemyWaveManager::Instance()->numbEnemyKill) << "every enemy fell";
}

}  // namespace
}  // namespace game::battle
