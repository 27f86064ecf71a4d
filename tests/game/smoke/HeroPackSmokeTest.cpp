// Screenshots of the ally-pack popup over the home screen and of the hero-pack panel on the heroes
// tab at 1080 x 1920, on the shipped content.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// Sets up the player's data first, then opens the home screen once and takes both pictures from
// it, the popup before the heroes tab.
TEST(HeroPackSmokeTest, ScreenshotsOfTheAllyPackPopupAndTheHeroPackPanel) {
  const fs::path dir =
      fs::temp_directory_path() / ("stonewatch-heropack-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // Closed at the end of the block, before the folder it works in is deleted.
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
    stonewatch::test::PrepareHome(host);
    game::data::PlayerModel& model = *hub->playerData;
    // Hero 1 is unlocked only when the player's list lacks it, so an owned hero is not added
    // twice. It has to be owned before it is made the main hero below.
    if (model.listMainHeroesDB.find(1) == model.listMainHeroesDB.end())
      game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
    model._playerdata->mainHero = 1;
    hub->trialTestHero = 0;
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));

    game::shell::MainController::GetInstance()->showPopupAlliesPack();
    host.Advance(0.8);
    EXPECT_TRUE(host.Screenshot((Shots() / "ally_pack_popup.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // Hidden directly instead of through a close button, so that it no longer lies over the tab
    // bar pressed next.
    host.Get("MainController/PopupPackAllies")->SetActive(false);

    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab3"));
    host.Advance(0.6);
    // This test unlocks no hero but 1, so the fourth icon leads to the panel with the pack.
    ASSERT_TRUE(host.Click("/Canvas/Panels/HeroesTab/HeroIcon4"));
    host.Advance(0.8);
    EXPECT_TRUE(host.Screenshot((Shots() / "hero_pack_panel.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
