/*
 * Follows the raid reward popup through time, from Show through the flight of each reward to the
 * moment it hides itself. The popup fills cells in a grid, a presenter brings the rewards in one
 * by one, and each cell reveals its content when its reward lands. One popup is opened for each
 * test, and later shows reuse it, so the tests also check that cells are recycled and that a new
 * show cancels the old one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/RaidRewardCell.h"
#include "game/campaign/map/RaidRewardShower.h"
#include "game/campaign/map/RaidTestSupport.h"

namespace game::campaign {
namespace {

using testing::kIron;
using testing::kSwordRecipe;
using testing::kWood;
using testing::Material;
using testing::Recipe;

class PopupRaidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates are registered before anything is made from them, since the instantiate and open
    // calls below refer to them by name.
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    PopupRaid::RegisterTemplates();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    popup_ = engine::ui::PopupRegistry::Open(PopupRaid::kTemplateName, canvas->transform())
                 ->GetComponent<PopupRaid>();
    // One frame lets the popup start before a test calls Show.
    grant_.Step();
  }

  engine::TestHost& host() { return grant_.bed.host(); }
  bool Open() const { return popup_->gameObject()->activeSelf(); }
  RaidRewardShower& Presenter() const { return *popup_->_raidRewardPresenter; }
  // The presenter's container is active while a reward is on its way.
  bool Popping() const { return Presenter()._container->activeSelf(); }

  /// The amounts of the show's cells, in presentation order.
  std::vector<std::string> Amounts() const {
    std::vector<std::string> amounts;
    for (const auto& cell : popup_->_rewardGridChilds) amounts.push_back(cell->GetCurrentAmountText());
    return amounts;
  }
  /// The amounts of the cells shown in the grid, in the grid's order.
  std::vector<std::string> GridAmounts() const {
    std::vector<std::string> amounts;
    for (engine::Transform* child : popup_->_rewardGrid->transform()->children()) {
      // Cells left over from an earlier, larger show stay in the grid but hidden, so they are
      // skipped.
      if (child->gameObject()->activeSelf())
        amounts.push_back(child->gameObject()->GetComponent<RaidRewardCell>()->GetCurrentAmountText());
    }
    return amounts;
  }
  /// Which cells of the show show their reward.
  std::vector<bool> Landed() const {
    std::vector<bool> landed;
    for (const auto& cell : popup_->_rewardGridChilds) landed.push_back(cell->_content->activeSelf());
    return landed;
  }

  data::testing::GrantBed grant_;
  PopupRaid* popup_ = nullptr;
};

TEST_F(PopupRaidTest, CoinsARecipeAndAMaterialArePresentedInOrderFromTheFourthSecond) {
  // The last two arguments are coins and gems. Rewards are presented as coins, gems, recipes, then
  // materials, and a zero amount gets no cell.
  popup_->Show({Recipe(kSwordRecipe, 2)}, {Material(kIron, 5)}, 120, 0);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(popup_->IsDone());
  EXPECT_EQ(Amounts(), (std::vector<std::string>{"X120", "X2", "X5"}));
  EXPECT_EQ(GridAmounts(), Amounts()) << "no gem cell, and the grid shows them in the same order";
  EXPECT_EQ(Landed(), (std::vector<bool>{false, false, false}));

  // Running time from here: 4.1 s the coins fly, 4.5 landed, 5.0 the recipe flies, 5.9 landed, 6.5
  // the iron has landed, 7.1 done, 8.2 hidden.
  host().Advance(3.9);
  EXPECT_FALSE(Popping());
  host().Advance(0.2);
  EXPECT_TRUE(Popping());
  EXPECT_EQ(Presenter()._txtAmount->text, "X120");
  host().Advance(0.4);  // landed, and the pause after it begun
  EXPECT_EQ(Landed(), (std::vector<bool>{true, false, false}));
  host().Advance(0.5);  // each reward takes its flight and half a second after it
  EXPECT_EQ(Presenter()._txtAmount->text, "X2");
  host().Advance(0.9);
  EXPECT_EQ(Landed(), (std::vector<bool>{true, true, false}));
  host().Advance(0.6);
  EXPECT_EQ(Landed(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(popup_->IsDone()) << "the pause after the last reward";

  host().Advance(0.6);
  EXPECT_TRUE(popup_->IsDone());
  EXPECT_TRUE(Open());
  host().Advance(1.1);
  EXPECT_FALSE(Open()) << "a second after the last reward";
}

TEST_F(PopupRaidTest, AShowWithoutRewardsOpensEmptyAndHidesItselfAfterTheWaits) {
  popup_->Show({}, {}, 0, 0);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Amounts().empty());
  EXPECT_TRUE(GridAmounts().empty());
  // With nothing to present, the four seconds before the first reward and the one before hiding
  // remain: open at 4.9 s, hidden at 5.1 s.
  host().Advance(4.9);
  EXPECT_TRUE(Open());
  host().Advance(0.2);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(popup_->IsDone());
}

TEST_F(PopupRaidTest, CellsAreReusedByTheNextShowAndOnlyThoseShownAreTaken) {
  popup_->Show({Recipe(kSwordRecipe, 1)}, {Material(kIron, 2), Material(kWood, 3)}, 50, 4);
  host().Advance(10);
  ASSERT_FALSE(Open());
  const int made = popup_->_rewardGrid->transform()->childCount();
  // Coins, gems, one recipe and two materials take five cells.
  EXPECT_EQ(made, 5);

  popup_->Show({}, {Material(kWood, 9)}, 0, 6);
  EXPECT_EQ(popup_->_rewardGrid->transform()->childCount(), made);
  EXPECT_EQ(Amounts(), (std::vector<std::string>{"X6", "X9"}));
  EXPECT_EQ(GridAmounts(), Amounts());
  EXPECT_EQ(Landed(), (std::vector<bool>{false, false}));
  int taken = 0;
  // The pool still holds five cells; the three that this show does not need must count as free.
  for (const auto& cell : popup_->_rewardCells) taken += cell->IsUsed() ? 1 : 0;
  EXPECT_EQ(taken, 2);

  host().Advance(10);
  popup_->Show({Recipe(kSwordRecipe, 1), Recipe(kSwordRecipe, 2)}, {Material(kIron, 1)}, 1, 1);
  EXPECT_EQ(popup_->_rewardGrid->transform()->childCount(), made) << "the cells left free last time are used";
  // Coins, gems, two recipes and one material. The same recipe passed twice gets two cells, X1 and
  // X2: the popup does not merge, so a caller that wants one cell must add up first.
  EXPECT_EQ(GridAmounts(), (std::vector<std::string>{"X1", "X1", "X1", "X2", "X1"}));
}

TEST_F(PopupRaidTest, ANewShowReplacesOneStillBeingPresented) {
  popup_->Show({}, {Material(kIron, 5), Material(kWood, 2)}, 120, 0);
  host().Advance(4.1);  // the coins are on their way
  ASSERT_TRUE(Presenter().IsBusy());

  popup_->Show({}, {}, 30, 0);
  // The presenter must be free as soon as Show returns, with no frame in between.
  EXPECT_FALSE(Presenter().IsBusy());
  EXPECT_FALSE(Popping());
  EXPECT_EQ(Amounts(), (std::vector<std::string>{"X30"}));
  // The old coins would have landed within this second. The new show's own wait starts again at
  // zero, so its coins land by 4.6 s.
  host().Advance(1.0);
  EXPECT_EQ(Landed(), (std::vector<bool>{false})) << "nothing of the old show lands in the new one";
  host().Advance(3.6);
  EXPECT_EQ(Landed(), (std::vector<bool>{true}));
  host().Advance(1.6);
  EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace game::campaign
