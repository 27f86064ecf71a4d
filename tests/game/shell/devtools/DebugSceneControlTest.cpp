// The heroes-and-allies developer scene: the player's heroes and allies or the content's, the
// lifetime totals, and the way back home.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroTestSupport.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/devtools/DebugScene.h"
#include "game/shell/devtools/DebugSceneControl.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/home/HomeScene.h"

namespace game::shell {
namespace {

using namespace management::hero_testing;

class DebugSceneControlTest : public ::testing::Test {
 public:
  // Both registrations come before any scene is loaded: Open loads the developer scene by name,
  // and its close button leads to the home scene.
  DebugSceneControlTest() : bed_(AllyTabContent(), {}) {
    DevTools::Register();
    HomeScene::Register();
  }
  // The registration is static, not held by the fixture, so it would otherwise carry over into
  // later tests of the same process.
  ~DebugSceneControlTest() override { DevTools::Unregister(); }

  DebugSceneControl& Open() {
    bed_.host().LoadScene(DebugScene::kSceneName);
    bed_.host().Advance(0.5);
    return *engine::FindObjectOfType<DebugSceneControl>();
  }
  // The ids of the hero screens in view, in the order of listHeroUI; hidden screens are skipped,
  // so a comparison checks both the order and how many are shown.
  static std::vector<int> Shown(const DebugSceneControl& scene) {
    std::vector<int> ids;
    for (const auto& screen : scene.listHeroUI)
      if (screen->gameObject()->activeSelf()) ids.push_back(screen->GetCurentHero()->charID);
    return ids;
  }

  HeroTestBed bed_;
};

TEST_F(DebugSceneControlTest, ListsTheOwnedHeroesAndAlliesOrEveryOneOfTheContent) {
  bed_.OwnHero(kPriest);
  bed_.OwnAlly(1, 7, kMonk);
  DebugSceneControl& scene = Open();
  EXPECT_EQ(std::vector<int>{kPriest}, Shown(scene)) << "the other screens are hidden";
  ASSERT_EQ(5u, scene.listAlliesUI.size());
  ASSERT_TRUE(scene.listAlliesUI[0]->gameObject()->activeSelf());
  EXPECT_EQ(kMonk, scene.listAlliesUI[0]->GetCurentHero()->charID);
  EXPECT_EQ(7, scene.listAlliesUI[0]->GetCurentHero()->level) << "the row's level";
  EXPECT_FALSE(scene.listAlliesUI[1]->gameObject()->activeSelf());

  // The toggle refills the same scene object in place, which is why the reference taken from Open
  // is used again here.
  ASSERT_TRUE(bed_.host().Click("/Canvas/TopBar/ToggleContent"));
  EXPECT_TRUE(scene.isDebug);
  EXPECT_EQ((std::vector<int>{kRanger, kPaladin, kPriest, kCrimson}), Shown(scene));
  for (const auto& ally : scene.listAlliesUI) {
    ASSERT_TRUE(ally->gameObject()->activeSelf());
    // Level 1 tells the content's allies from the player's own row, which showed level 7 in the
    // first slot before the press.
    EXPECT_EQ(1, ally->GetCurentHero()->level);
  }
}

TEST_F(DebugSceneControlTest, ShowsTheFourLifetimeTotalsAndZeroForOnesNeverKept) {
  // Two of the four totals are stored, before Open so the scene finds them as it loads. The
  // differing amounts, 1250 and 40, would expose labels that were swapped.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::totalDiamond, 1250);
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::totalCoinsUsed, 40);
  Open();
  EXPECT_EQ(services::MPHelper::FormatGameMoney(1250), bed_.host().TextOf("/Canvas/TopBar/lblTotalGem"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(0), bed_.host().TextOf("/Canvas/TopBar/lblTotalGemUsed"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(0), bed_.host().TextOf("/Canvas/TopBar/lblTotalCoins"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(40), bed_.host().TextOf("/Canvas/TopBar/lblTotalCoinsUsed"));
}

TEST_F(DebugSceneControlTest, CloseReturnsHomeThroughTheCoveredSwitch) {
  Open();
  ASSERT_TRUE(bed_.host().Click("/Canvas/TopBar/ButtonClose"));
  // Right after the click the switch is still under way; the active scene is compared only after
  // three more seconds, when it has finished.
  EXPECT_TRUE(bed_.main().IsSwitchingScene());
  bed_.host().Advance(3.0);
  EXPECT_EQ(HomeScene::kSceneName, engine::SceneManager::GetActiveScene().name());
}

}  // namespace
}  // namespace game::shell
