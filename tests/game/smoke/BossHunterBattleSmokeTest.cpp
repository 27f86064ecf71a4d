// The boss-hunter battle on the shipped content with the boss on the field: the director's HUD (wave,
// boss name and level, the boss's hit points, the rage bar) over the waves and the hunted boss.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "game/battle/BossHunterScene.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/BossHunterModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossHunterScreens.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::battle::EndlessWaveManager;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr int kMotherThorn = 21;

TEST(BossHunterBattleSmokeTest, ScreenshotOfTheBossOnTheField) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-bosshunt-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    // The battle opened as a player opens it, from a started game: its texts and pictures loaded.
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
    game::battle::GamePlayScene::Register();
    game::battle::BossHunterScene::Register();
    game::live::BossHunterScreens::Register();
    engine::Random::InitState(5);
    engine::PlayerPrefs::SetInt("AutoAttack", 1);
    game::data::GameDataManager::GetInstance();

    game::live::BossHunterManager* bosses = game::live::BossHunterManager::GetInstance();
    for (const auto& boss : bosses->_listBossModel->listBossModel)
      if (boss->bossID == kMotherThorn) bosses->curBossHunter = boss;
    ASSERT_NE(nullptr, bosses->curBossHunter);
    bosses->curBossHunter->curLevel = 2;
    ASSERT_TRUE(game::enemies::EnemyTemplates::BossHunterAssets().contains(kMotherThorn))
        << "the content has a hunter template for Mother Thorn";

    host.LoadScene(game::battle::BossHunterScene::kSceneName);
    host.Step();
    auto* castle = game::battle::CastleIngameController::GetInstance();
    ASSERT_NE(nullptr, castle);
    castle->_imortalMode = true;
    // The boss comes with the second wave; a few seconds on, the third wave walks in under it.
    host.Advance(38.0);
    EndlessWaveManager* director = EndlessWaveManager::Instance();
    ASSERT_NE(nullptr, director);
    ASSERT_TRUE(director->enemyBoss);
    EXPECT_TRUE(director->bossbloodObj->activeSelf());
    EXPECT_EQ("Mother Thorn 2", director->lblLevelName->text);
    EXPECT_TRUE(host.Screenshot((Shots() / "boss_hunter_battle.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
