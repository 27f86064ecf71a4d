// The heroes tab of the home scene with the developer tools placed, on the shipped content at
// 1080 x 1920: the player's own hero with the developer panel over its screen, after a save.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/devtools/DevTools.h"
#include "game/smoke/Launch.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr const char* kTab = "/Canvas/Panels/HeroesTab";
const std::string kPanel = std::string(kTab) + "/PanelHero/HeroDebugInfo";

// The tools placed for one test: the other tests of this program build their screens without them.
struct ToolsPlaced {
  ToolsPlaced() { game::shell::DevTools::Register(); }
  ~ToolsPlaced() { game::shell::DevTools::Unregister(); }
};

TEST(DevHeroPanelSmokeTest, ScreenshotOfAHeroScreenWithItsDeveloperPanel) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-dev-hero-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    const ToolsPlaced tools;
    game::shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host);
    game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
    game::data::GameDataManager::GetInstance()->trialTestHero = 0;
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab3"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(std::string(kTab) + "/HeroIcon1"));
    host.Advance(0.6);
    ASSERT_NE(nullptr, host.Find(kPanel));

    ASSERT_TRUE(host.Type(kPanel + "/txtLevel", "2"));  // after the shown "1": level 12
    ASSERT_TRUE(host.Click(kPanel + "/ButtonSave"));
    host.Advance(0.6);
    EXPECT_EQ(host.TextOf(kPanel + "/txtLevel"), "12");
    EXPECT_EQ(host.TextOf(kPanel + "/lblStatus"), "Saved: level 12, evolution 1");
    EXPECT_EQ(game::data::PlayerManager::GetInstance()->GetMainHeroWithID(1)->level, 12);
    EXPECT_TRUE(host.Screenshot((Shots() / "dev_hero_panel.png").string()));
  }
  fs::remove_all(dir);
}

}  // namespace
