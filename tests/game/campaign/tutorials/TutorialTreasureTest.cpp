// The treasure lesson, placed by the shop over a stand-in loot-box cell with a stand-in loot-box
// popup: the copy of the cell, the hand on the popup's open button, the free opening with the tutorial
// flag that moves the step to 8, and the home tutorial's host when the results close.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/tutorials/ItemLessonScreens.h"
#include "game/campaign/tutorials/ItemLessonTestSupport.h"
#include "game/campaign/tutorials/TreasureLessonScene.h"
#include "game/campaign/tutorials/TutorialTreasure.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"
#include "platform/AnalyticsDouble.h"

namespace game::campaign {
namespace {

using testing::TreasureLessonScene;

const std::string& kGuide = TreasureLessonScene::kGuide;
const std::string& kPopup = TreasureLessonScene::kPopup;

class TutorialTreasureTest : public testing::ItemLessonHome {
 public:
  void SetUp() override {
    ItemLessonHome::SetUp();
    TreasureLessonScene::Register();
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
  }
  void TearDown() override { platform::Analytics::Set(nullptr); }

  /// The stand-in Shop tab at step 7, the guide shown as the Shop tab shows it, its bubble arrived.
  TutorialTreasure* Open() {
    // A player row first, as the home scene leaves it.
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    SetStep(TutorialStep::Treasure);
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 1);
    return TreasureLessonScene::Open(host());
  }

  platform::AnalyticsDouble* analytics_ = nullptr;
};

TEST_F(TutorialTreasureTest, TheCopyOpensTheBoxForTheTutorialAndItsOpeningMovesTheStepToEight) {
  TutorialTreasure* guide = Open();
  ASSERT_NE(nullptr, guide);
  EXPECT_EQ(host().TextOf(kGuide + "/ChatBox/Text"), "Visit the shop for chests and offers.");
  EXPECT_EQ(nullptr, host().Find(kGuide + "/ButtonSkip"));
  ASSERT_TRUE(Shows(kGuide + "/ItemTreasureOpen"));
  EXPECT_EQ(guide->itemTreasureOpen->GetCurrentTreasureModel(),
            guide->itemTreasure->GetCurrentTreasureModel());
  EXPECT_LT(Distance(kGuide + "/ItemTreasureOpen", "/Canvas/ShopTab/LootBoxCell"), 1.0f);
  EXPECT_TRUE(Shows(kGuide + "/Hand"));

  const int id = guide->itemTreasure->GetCurrentTreasureModel()->id;
  const std::string counted = std::string(services::PlayerPreferDefined::open_lootBox_) + std::to_string(id);
  const int before = engine::PlayerPrefs::GetInt(counted);
  ASSERT_TRUE(host().Click(kGuide + "/ItemTreasureOpen"));
  // The popup shows the box with its open button, the hand on it; the free button is held.
  EXPECT_TRUE(Shows(kPopup));
  EXPECT_TRUE(Shows(kPopup + "/ButtonOpen"));
  EXPECT_TRUE(Shows(kPopup + "/ButtonOpen/HandOpenLootBox"));
  EXPECT_FALSE(Shows(kGuide + "/Hand"));
  EXPECT_FALSE(
      host().Find("/Canvas/ShopTab/ButtonOpenFree")->GetComponent<engine::ui::Button>()->interactable);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(counted), before + 1);
  const platform::AnalyticsDouble::Event opened{"open_treasure_" + std::to_string(id) + "_success", {}};
  EXPECT_NE(std::find(analytics_->events.begin(), analytics_->events.end(), opened),
            analytics_->events.end());

  host().Advance(1.1);
  ASSERT_TRUE(host().Click(kPopup + "/ButtonOpen"));
  EXPECT_EQ(Step(), TutorialStep::UpgradeCastle);
  EXPECT_EQ(Ready(), 1);
  EXPECT_FALSE(Shows(kGuide));
  EXPECT_TRUE(
      host().Find("/Canvas/ShopTab/ButtonOpenFree")->GetComponent<engine::ui::Button>()->interactable);
  // One box opened, its result shown; the close brings the host.
  host().Advance(5.0);
  EXPECT_TRUE(Shows(kPopup + "/OpenLootBox/Results/Content/Result0"));
  EXPECT_FALSE(Shows(kPopup + "/OpenLootBox/Results/Content/Result1"));
  EXPECT_FALSE(HostShows());
  ASSERT_TRUE(host().Click(kPopup + "/ButtonClose"));
  EXPECT_TRUE(HostShows());
}

TEST_F(TutorialTreasureTest, AFreeOpeningOutsideTheTutorialBringsNoHostAndMovesNoStep) {
  ASSERT_NE(nullptr, Open());
  auto* popup = host().Find(kPopup)->GetComponent<shop::PopupLootBoxInfo>();
  host().Find(kPopup)->SetActive(true);
  popup->OpenLootBox(shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(1), 1);
  EXPECT_FALSE(Shows(kPopup + "/ButtonOpen"));
  host().Advance(5.0);
  ASSERT_TRUE(host().Click(kPopup + "/ButtonClose"));
  EXPECT_FALSE(HostShows());
  EXPECT_EQ(Step(), TutorialStep::Treasure);
  // The tutorial's open button does nothing without a tutorial opening.
  popup->OpenTutorialLootBox();
  EXPECT_EQ(Step(), TutorialStep::Treasure);
}

}  // namespace
}  // namespace game::campaign
