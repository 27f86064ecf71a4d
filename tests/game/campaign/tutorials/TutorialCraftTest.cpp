// The craft lesson on the Craft tab of the home scene: the copy of the listed recipe, the hand that
// moves to the craft button, the craft that moves the step to 5, and the equip-items panel that comes
// 4 s later although the guide is hidden by then.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/campaign/tutorials/ItemLessonTestSupport.h"
#include "game/campaign/tutorials/TutorialCraft.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CraftModel.h"
#include "game/management/crafting/CraftTabController.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/ItemRecipeUI.h"

namespace game::campaign {
namespace {

using testing::ItemLessonHome;
using testing::kCraftGuide;
using testing::kCraftTab;

const std::string kPanel = "/Canvas/Panels/CraftTab/ContentRecipe/DetailCraft";

class TutorialCraftTest : public ItemLessonHome {
 public:
  /// The craft tab at step 4 with the lesson ready, once the guide's bubble has arrived.
  bool OpenLesson() { return OpenAt(TutorialStep::Craft, 1, kCraftTab, 2.0) != nullptr; }
  TutorialCraft* Guide() {
    engine::GameObject* guide = host().Find(kCraftGuide);
    return guide ? guide->GetComponent<TutorialCraft>() : nullptr;
  }
};

TEST_F(TutorialCraftTest, TheCopyThenTheCraftButtonTeachTheCraftAndTheEquipPanelComesFourSecondsLater) {
  ASSERT_TRUE(OpenLesson());
  ASSERT_TRUE(Shows(kCraftGuide));
  EXPECT_EQ(host().TextOf(kCraftGuide + "/ChatBox/Text"), "Pick a recipe and craft your first item.");
  EXPECT_TRUE(Shows(kCraftGuide + "/Hand"));
  EXPECT_TRUE(Shows(kCraftGuide + "/ButtonSkip"));
  EXPECT_FALSE(Shows(kCraftGuide + "/ButtonCraftGuide"));
  // The copy shows the listed recipe (the lesson's own), where the listed cell stands.
  ASSERT_TRUE(Shows(kCraftGuide + "/ItemRecipe"));
  auto* copy = host().Find(kCraftGuide + "/ItemRecipe")->GetComponent<management::ItemRecipeUI>();
  ASSERT_NE(nullptr, copy->GetCurRecipe());
  EXPECT_EQ(copy->GetCurRecipe()->craftId, management::CraftTabController::kTutorialRecipe);
  const std::string listed = Guide()->itemRecipeInListItem->gameObject()->name;
  const std::string listedPath = "/Canvas/Panels/CraftTab/ContentRecipe/ListRecipe/Content/" + listed;
  EXPECT_LT(Distance(kCraftGuide + "/ItemRecipe", listedPath), 1.0f);
  EXPECT_LT(Distance(kCraftGuide + "/Hand", listedPath), 1.0f);

  // The copy also shows its recipe in the crafting panel, and the hand goes to the craft button.
  ASSERT_TRUE(host().Click(kCraftGuide + "/ItemRecipe"));
  host().Advance(0.6);
  auto* panel = host().Find(kPanel)->GetComponent<management::DetailCraftUI>();
  ASSERT_NE(nullptr, panel->curRecipe);
  EXPECT_EQ(panel->curRecipe->craftId, management::CraftTabController::kTutorialRecipe);
  EXPECT_TRUE(Shows(kCraftGuide + "/ButtonCraftGuide"));
  EXPECT_LT(Distance(kCraftGuide + "/ButtonCraftGuide", kPanel + "/ButtonCraft"), 1.0f);
  EXPECT_LT(Distance(kCraftGuide + "/Hand", kPanel + "/ButtonCraft"), 1.0f);

  // The guide's craft crafts through the real button: the recipe copy is spent.
  data::PlayerModel& player = *data::GameDataManager::GetInstance()->playerData;
  const int copies = player.GetCraftDBModel(management::CraftTabController::kTutorialRecipe)->craftNumb;
  HideHost();
  ASSERT_TRUE(host().Click(kCraftGuide + "/ButtonCraftGuide"));
  EXPECT_EQ(player.GetCraftDBModel(management::CraftTabController::kTutorialRecipe)->craftNumb, copies - 1);
  EXPECT_EQ(Step(), TutorialStep::EquipItems);
  EXPECT_EQ(Ready(), 1);
  EXPECT_FALSE(Shows(kCraftGuide));
  host().Advance(3.8);
  EXPECT_FALSE(HostShows());
  host().Advance(0.4);
  EXPECT_TRUE(HostShows());
}

TEST_F(TutorialCraftTest, TheEquipPanelStillComesWhenTheTabIsLeftAfterTheCraft) {
  ASSERT_TRUE(OpenLesson());
  ASSERT_TRUE(host().Click(kCraftGuide + "/ItemRecipe"));
  host().Advance(0.6);
  HideHost();
  ASSERT_TRUE(host().Click(kCraftGuide + "/ButtonCraftGuide"));
  // Away from the craft tab: the tab and everything on it stop.
  host().Advance(1.2);
  ASSERT_TRUE(host().Click("/Canvas/Tabbar/Buttons/Tab2"));
  host().Advance(3.2);
  EXPECT_FALSE(Shows("/Canvas/Panels/CraftTab"));
  EXPECT_TRUE(HostShows());
}

TEST_F(TutorialCraftTest, AnEmptyListedCellHidesTheGuideAndLeavesTheStep) {
  ASSERT_NE(nullptr, OpenAt(TutorialStep::Craft, 1, kCraftTab, 0.1));
  for (int frame = 0; frame < 120 && !Shows(kCraftGuide); ++frame) host().Step();
  ASSERT_TRUE(Shows(kCraftGuide));
  // The listed cell loses its recipe before the bubble arrives.
  Guide()->itemRecipeInListItem->curRecipe = nullptr;
  host().Advance(1.0);
  EXPECT_FALSE(Shows(kCraftGuide));
  EXPECT_EQ(Step(), TutorialStep::Craft);
  EXPECT_EQ(Ready(), 1);
}

TEST_F(TutorialCraftTest, SkipEndsTheWholeTutorial) {
  ASSERT_TRUE(OpenLesson());
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ShowMapTutorial, 1);
  ASSERT_TRUE(host().Click(kCraftGuide + "/ButtonSkip"));
  EXPECT_FALSE(Shows(kCraftGuide));
  EXPECT_EQ(Step(), TutorialStep::Finished);
  EXPECT_EQ(Ready(), 0);
  EXPECT_EQ(ShowMap(), 0);
}

TEST_F(TutorialCraftTest, NoLessonAtAnotherStepOrWithoutReadyTutorial) {
  struct Case {
    int step;
    int ready;
  };
  for (const Case& c : {Case{TutorialStep::Craft, 0}, Case{TutorialStep::EquipItems, 1}}) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << ", ready " << c.ready);
    ASSERT_NE(nullptr, OpenAt(c.step, c.ready, kCraftTab, 2.0));
    EXPECT_FALSE(Shows(kCraftGuide));
    EXPECT_EQ(Step(), c.step);
  }
}

}  // namespace
}  // namespace game::campaign
