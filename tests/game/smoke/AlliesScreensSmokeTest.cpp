// The ally side of the heroes tab and the ally detail popup on the shipped content at 1080 x 1920,
// written as pictures for a look: the tab with allies of every rarity, one of them new, and the popup
// on its third star tab.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameItemManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/CharacterModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;

constexpr const char* kTab = "/Canvas/Panels/HeroesTab";

TEST(AlliesScreensSmokeTest, ScreenshotsOfTheAllyTabAndTheAllyDetailPopup) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-allies-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    // The pictures the launch scene sets up: the allies' portraits among them.
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    stonewatch::test::PrepareHome(host);
    game::data::GameItemManager* grants = game::data::GameItemManager::GetInstance();
    grants->UnlockMainHero(1);
    for (int ally : {2, 9, 6, 3}) ASSERT_NE(nullptr, grants->GrantAlly(ally)) << ally;
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    // One ally gained just now, so its cell wears the "new" badge.
    ASSERT_NE(nullptr, grants->GrantAlly(7));
    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab3"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(std::string(kTab) + "/ButtonAllies"));
    host.Advance(0.8);
    const fs::path shots = STONEWATCH_BUILD_DIR "/screenshots";
    fs::create_directories(shots);
    EXPECT_TRUE(host.Screenshot((shots / "allies_tab.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click(std::string(kTab) + "/AlliesDetail/PanelHero/Frame/ButtonInfo"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click("MainController/PopupAlliesDetail/Panel/StarTabs/Star3"));
    host.Advance(0.3);
    EXPECT_TRUE(host.Screenshot((shots / "allies_detail_popup_star3.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
