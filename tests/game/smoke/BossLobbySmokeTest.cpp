// The boss-hunter lobby on the shipped content, opened from a returning player's home screen: the
// lobby with its boss, bubbles and the heroes on the castle, the skill window, and the daily-limit popup.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/management/CastleManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shell/app/MainController.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// Runs the covered switch to its end and the lobby's first boss show.
void Settle(engine::TestHost& host) {
  game::shell::MainController* app = game::shell::MainController::GetInstance();
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* cover = host.Find(game::shell::MainController::kCoverTemplateName);
    if (!app->IsSwitchingScene() && !(cover && cover->activeInHierarchy())) break;
    host.Advance(0.1);
  }
  host.Advance(1.5);
}

TEST(BossLobbySmokeTest, ScreenshotsOfTheLobbyTheSkillWindowAndTheLimitPopup) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-bosslobby-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    ::app::GameRegistration::RegisterAll();
    stonewatch::test::PrepareHome(host);
    // The remote settings load their defaults when they start; the mode is switched on after that.
    game::online::RemoteSettingSaveGame::GetInstance();
    host.Step();
    game::online::RemoteSettingSaveGame::GetInstance()->bossHunterEnable = true;
    game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
    hub->trialTestHero = 0;
    game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
    game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
    player.mainHero = 1;
    auto& allies = game::management::CastleManager::GetInstance()->GetListSupportHero();
    allies[1] = hub->GetAlliesHeroWithID(1);
    allies[2] = hub->GetAlliesHeroWithID(2);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    player.diamond = 250;
    player.zoneID = 4;  // player level 30: the first boss is open

    ASSERT_TRUE(host.Click("/Canvas/Panels/FightTab/ButtonBossHunter"));
    Settle(host);
    // Both bubbles open: the boss's line 5 s into the chat, the hero's 3 s later.
    host.Advance(8.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "boss_lobby.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click("/Canvas/ButtonSkills"));
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "boss_lobby_skills.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    ASSERT_TRUE(host.Click("/Canvas/PopupListBossSkill/Panel/ButtonCloseBottom"));
    host.Advance(1.0);

    player.bossHunterDaily = game::online::RemoteSettingSaveGame::GetInstance()->bossHunterDaily;
    player.numbAdsBossHunter = 1;
    ASSERT_TRUE(host.Click("/Canvas/BossInfo/ButtonPlay"));
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "boss_lobby_limit.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
