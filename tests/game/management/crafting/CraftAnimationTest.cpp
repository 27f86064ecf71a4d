// The craft animation on the test clock: the cells fly to the middle, the effects and sounds keep
// their beats, the reward popup opens 4 s after the press and the panel is cleared and unlocked at
// 6 s; and a craft cut short by leaving the screen leaves nothing locked.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/crafting/CraftTestSupport.h"

namespace game::management {
namespace {

using namespace craft_testing;

class CraftAnimationTest : public ::testing::Test {
 protected:
  CraftAnimationTest() {
    bed_.SetStack(kIron, 5);
    bed_.GiveRecipe(kBowRecipe, 1);
    bed_.player().money = 300;
    // Craftable now; with its only copy spent it no longer is, which the recount finds.
    CraftManager::GetInstance()->CheckCanCraftItem();
    bed_.Show(kBowRecipe);
    CraftBed::audio().ClearRecords();
  }

  PopupCraftReward* Reward() { return bed_.popupHost().GetComponentInChildren<PopupCraftReward>(true); }
  bool RewardShown() { return Reward() && Reward()->gameObject()->activeInHierarchy(); }

  CraftBed bed_;
};

TEST_F(CraftAnimationTest, EachBeatComesAtItsTime) {
  struct Moment {
    double at;  // seconds after the press
    int hits;
    int levelUps;
    bool cellsShown;
    bool craftEffect;
    bool endEffect;
    int craftable;
    bool reward;
    int listReloads;
    bool locked;
  };
  const Moment moments[] = {
      {0.0, 0, 0, true, false, false, 1, false, 1, true},   // the press reloads the recipe list once
      {0.45, 0, 0, true, false, false, 1, false, 1, true},  // still flying
      {0.55, 1, 0, false, true, false, 1, false, 1, true},  // at the middle: the first hit
      {1.05, 2, 0, false, true, false, 1, false, 1, true},
      {1.55, 3, 0, false, true, false, 1, false, 1, true},
      {2.05, 4, 0, false, true, false, 1, false, 1, true},
      {2.55, 5, 0, false, true, false, 1, false, 1, true},
      {3.05, 5, 1, false, false, true, 1, false, 1, true},  // the burst and its sound
      {3.95, 5, 1, false, false, true, 1, false, 1, true},
      {4.05, 5, 1, false, false, true, 0, true, 1, true},  // recounted, and the reward popup
      {4.95, 5, 1, false, false, true, 0, true, 1, true},
      {5.05, 5, 1, false, false, false, 0, true, 2, true},  // the lists drawn again
      {5.95, 5, 1, false, false, false, 0, true, 2, true},
      {6.05, 5, 1, true, false, false, 0, true, 2, false},  // cleared and unlocked
  };
  ASSERT_TRUE(bed_.host().Click("/Canvas/DetailCraft/ButtonCraft"));
  EXPECT_EQ(1, CraftBed::audio().CountOf("Craft_sfx"));
  double now = 0.0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(std::to_string(m.at) + " s after the press");
    bed_.host().Advance(m.at - now);
    now = m.at;
    EXPECT_EQ(m.hits, CraftBed::audio().CountOf("craft_hit_sfx"));
    EXPECT_EQ(m.levelUps, CraftBed::audio().CountOf("Level up item"));
    EXPECT_EQ(m.cellsShown, bed_.Shown("ListMaterialCraft/Material1"));
    EXPECT_EQ(m.craftEffect, bed_.Shown("ListMaterialCraft/ParticleCraft"));
    EXPECT_EQ(m.endEffect, bed_.Shown("ListMaterialCraft/ParticleEnd"));
    EXPECT_EQ(m.craftable, CraftManager::GetInstance()->numbCanCraft);
    EXPECT_EQ(m.reward, RewardShown());
    EXPECT_EQ(m.listReloads, bed_.recipeList().reloads);
    EXPECT_EQ(m.locked, bed_.Shown("BgLockAction"));
    EXPECT_EQ(m.locked, bed_.ring().isCrafting);
    EXPECT_EQ(m.locked, bed_.panel().curRecipe != nullptr);
  }
  EXPECT_EQ(1, CraftBed::audio().CountOf("Craft_sfx"));
  EXPECT_EQ("Bow", Reward()->_txtItemName->text);
  EXPECT_EQ(1, bed_.badgeRefreshes);
  EXPECT_FALSE(bed_.Shown("ButtonCraft"));
  EXPECT_EQ("", bed_.Text("ListMaterialCraft/Material1/TextName"));
}

TEST_F(CraftAnimationTest, TheCellsFlyToTheMiddle) {
  const engine::Vector2 middle = bed_.ring().posCenter->transform()->position();
  const engine::Vector2 from = bed_.cell(1).transform()->position();
  bed_.panel().CraftItemAction();
  bed_.host().Advance(0.25);
  const engine::Vector2 halfway = bed_.cell(1).transform()->position();
  EXPECT_NEAR((from.x + middle.x) / 2, halfway.x, 12.0f);
  EXPECT_NEAR((from.y + middle.y) / 2, halfway.y, 12.0f);
  bed_.host().Advance(0.3);
  EXPECT_EQ(middle, bed_.cell(1).transform()->position());
  EXPECT_FALSE(bed_.Shown("ListMaterialCraft/RecipeCell"));
}

TEST_F(CraftAnimationTest, TheLockTakesEveryTouchButTheResultViewAboveIt) {
  bed_.panel().CraftItemAction();
  bed_.host().Step();
  EXPECT_FALSE(bed_.host().Click("/Canvas/DetailCraft/ButtonDetail")) << "under the lock";
  EXPECT_EQ("Bow", bed_.Text("PopupItemCraft/Content/ItemDetail/TextName"));
  EXPECT_TRUE(bed_.host().Click("/Canvas/DetailCraft/PopupItemCraft/Content/ButtonClose"));
  bed_.host().Advance(0.6);
  EXPECT_FALSE(bed_.Shown("PopupItemCraft"));
  EXPECT_TRUE(bed_.Shown("BgLockAction"));
  bed_.host().Advance(6.0);
  EXPECT_FALSE(bed_.Shown("BgLockAction"));
  ASSERT_TRUE(RewardShown());
  Reward()->OnButtonClaimClicked();
  bed_.Show(kBowRecipe);
  EXPECT_TRUE(bed_.host().Click("/Canvas/DetailCraft/ButtonDetail"))
      << "nothing lies over the panel any more";
  EXPECT_TRUE(bed_.Shown("PopupDetailItem"));
}

TEST(CraftInterruptedTest, LeavingTheScreenDuringTheAnimationLeavesNothingLocked) {
  // Left during the flight, during the hits, and after the reward popup.
  for (double leftAt : {0.2, 2.0, 4.5}) {
    SCOPED_TRACE("left " + std::to_string(leftAt) + " s after the press");
    CraftBed bed;
    std::shared_ptr<data::ItemsDBModel> iron = bed.SetStack(kIron, 5);
    bed.GiveRecipe(kBowRecipe, 1);
    bed.player().money = 300;
    bed.Show(kBowRecipe);
    ASSERT_TRUE(bed.host().Click("/Canvas/DetailCraft/ButtonCraft"));
    bed.host().Advance(leftAt);
    engine::GameObject* panel = bed.panel().gameObject();
    panel->SetActive(false);  // the tab hides, with the panel's routines
    bed.host().Advance(10.0);
    const bool rewardBefore = leftAt > 4.0;
    auto* reward = bed.popupHost().GetComponentInChildren<PopupCraftReward>(true);
    EXPECT_EQ(rewardBefore, reward != nullptr && reward->gameObject()->activeInHierarchy());
    // Granted at the press, whatever became of the animation.
    EXPECT_EQ(0, iron->numb);
    EXPECT_EQ(0, bed.player().money);
    EXPECT_EQ(1u, bed.Rows(kBow).size());

    panel->SetActive(true);
    bed.host().Step();
    EXPECT_FALSE(bed.ring().isCrafting);
    EXPECT_FALSE(bed.Shown("BgLockAction"));
    EXPECT_FALSE(bed.Shown("ListMaterialCraft/ParticleCraft"));
    EXPECT_FALSE(bed.Shown("ListMaterialCraft/ParticleEnd"));
    EXPECT_EQ(nullptr, bed.panel().curRecipe);
    EXPECT_EQ(nullptr, bed.ring().curRecipe);
    EXPECT_FALSE(bed.Shown("ButtonCraft"));
    // The old recipe is not drawn again: six empty cells on their anchors.
    for (int number = 1; number <= 6; ++number) {
      SCOPED_TRACE(number);
      const std::string cell = "ListMaterialCraft/Material" + std::to_string(number);
      EXPECT_TRUE(bed.Shown(cell));
      EXPECT_EQ("", bed.Text(cell + "/TextName"));
    }
    EXPECT_EQ(bed.ring().posBottomLeft->transform()->position(), bed.cell(1).transform()->position());
    EXPECT_EQ("", bed.Text("ListMaterialCraft/RecipeCell/TextName"));

    // Input is back once the views of the craft are closed: the next recipe shows and crafts.
    EXPECT_TRUE(bed.Shown("PopupItemCraft"));
    if (reward) reward->OnButtonClaimClicked();
    ASSERT_TRUE(bed.host().Click("/Canvas/DetailCraft/PopupItemCraft/Content/ButtonClose"));
    bed.host().Advance(0.6);
    bed.GiveRecipe(kBowRecipe, 1);
    bed.SetStack(kIron, 5);
    bed.player().money = 300;
    bed.Show(kBowRecipe);
    EXPECT_EQ("5/5", bed.Text("ListMaterialCraft/Material1/TextNumb"));
    ASSERT_TRUE(bed.host().Click("/Canvas/DetailCraft/ButtonCraft"));
    EXPECT_EQ(0, bed.player().money);
  }
}

}  // namespace
}  // namespace game::management
