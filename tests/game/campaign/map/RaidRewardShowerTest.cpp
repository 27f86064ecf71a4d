/*
 * Drives the presenter that flies a copy of a cell's reward from the middle of the popup into that
 * cell, advancing the test host's time by hand. ShowReward takes the cell as target and copies its
 * text and sprites; the copy grows from scale 1 to about 3 in some 0.2 s, then shrinks towards the
 * cell and has landed by 0.42 s. Landing switches the cell's content on and ends the busy state. A
 * caller has to wait for that, since a request made during a flight is ignored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/RaidRewardCell.h"
#include "game/campaign/map/RaidRewardShower.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

/// The raid reward popup's presenter with two cells of the popup's grid, laid out.
class RaidRewardShowerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    PopupRaid::RegisterTemplates();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    engine::GameObject* popup =
        engine::ui::PopupRegistry::Open(PopupRaid::kTemplateName, canvas->transform());
    popup->SetActive(true);
    raid_ = popup->GetComponent<PopupRaid>();
    shower_ = raid_->_raidRewardPresenter.Get();
    // The loop variable is a reference to the pointer, so each new cell is stored in the array.
    // The popup's grid is their parent; the fixture just borrows them.
    for (RaidRewardCell*& cell : cells_) {
      cell = engine::Instantiate(RaidRewardCell::kTemplateName, raid_->_rewardGrid->transform())
                 ->GetComponent<RaidRewardCell>();
    }
    cells_[0]->SetData(false, 120);
    cells_[1]->SetData(true, 8);
    // The step runs before center_ is read, so later comparisons use the presenter's place in the
    // started popup.
    host().Step();
    center_ = shower_->transform()->localPosition();
  }

  engine::TestHost& host() { return host_; }
  // True only when both objects are active; a false result means at least one is off.
  bool CopyShown() const { return shower_->_container->activeSelf() && shower_->_particle->activeSelf(); }
  float Scale() const { return shower_->transform()->localScale().x; }
  static float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

  engine::TestHost host_;
  PopupRaid* raid_ = nullptr;
  RaidRewardShower* shower_ = nullptr;
  RaidRewardCell* cells_[2] = {};
  engine::Vector2 center_;
};

TEST_F(RaidRewardShowerTest, ARewardPopsInTheMiddleGrowsThenShrinksIntoItsCell) {
  // The cell has to lie well away from the middle, or ending within 0.5 of it would prove no
  // movement.
  ASSERT_GT(Distance(cells_[0]->transform()->position(), shower_->transform()->position()), 100.0f);
  EXPECT_FLOAT_EQ(shower_->_centerPosistion.x, center_.x);
  EXPECT_FLOAT_EQ(shower_->_centerPosistion.y, center_.y);
  shower_->ShowReward(cells_[0]);
  EXPECT_TRUE(shower_->IsBusy());
  EXPECT_TRUE(CopyShown());
  EXPECT_EQ(shower_->_txtAmount->text, "X120");
  EXPECT_EQ(shower_->_imgItemIcon->sprite, cells_[0]->GetCurrentIcon());
  EXPECT_EQ(shower_->_imgBg->sprite, cells_[0]->GetCurrentBG());
  EXPECT_EQ(shower_->_imgBorder->sprite, cells_[0]->GetCurrentBorder());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);

  // Easing out: most of the growth comes in the first half.
  host().Advance(0.1);
  // Halfway through the growth, a linear rise from 1 to 3 would stand at 2.0, so the 2.6 floor
  // fails without strong easing.
  EXPECT_GT(Scale(), 2.6f);
  EXPECT_LT(Scale(), 3.0f);
  EXPECT_LT(Distance(shower_->transform()->localPosition(), center_), 0.01f) << "it grows where it popped";
  host().Advance(0.1);
  EXPECT_NEAR(Scale(), 3.0f, 0.05f);
  EXPECT_FALSE(cells_[0]->_content->activeSelf());

  // Brings the total to 0.42 s. The presenter then rests at the cell with its scale back at 1; it
  // does not return to the middle by itself.
  host().Advance(0.22);
  EXPECT_FALSE(shower_->IsBusy());
  EXPECT_FALSE(CopyShown());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_LT(Distance(shower_->transform()->position(), cells_[0]->transform()->position()), 0.5f);
  EXPECT_TRUE(cells_[0]->_content->activeSelf()) << "the cell shows its reward once it has landed";
  EXPECT_FALSE(cells_[1]->_content->activeSelf());
}

TEST_F(RaidRewardShowerTest, AnotherRewardWaitsUntilTheFirstHasLanded) {
  shower_->ShowReward(cells_[0]);
  host().Advance(0.1);
  // This request is dropped, not queued: at 0.5 s in total the first reward has landed, yet cell 1
  // stays hidden until ShowReward is called for it again.
  shower_->ShowReward(cells_[1]);
  EXPECT_EQ(shower_->_targetTrans.Get(), cells_[0]);
  EXPECT_EQ(shower_->_txtAmount->text, "X120");
  host().Advance(0.4);
  EXPECT_TRUE(cells_[0]->_content->activeSelf());
  EXPECT_FALSE(cells_[1]->_content->activeSelf());

  shower_->ShowReward(cells_[1]);
  EXPECT_EQ(shower_->_txtAmount->text, "X8");
  host().Advance(0.5);
  EXPECT_TRUE(cells_[1]->_content->activeSelf());
}

TEST_F(RaidRewardShowerTest, AForcedShowStartsOverFromTheMiddle) {
  shower_->ShowReward(cells_[0]);
  // At 0.3 s the copy is past its growth and on its way, so a restart from the middle can be told
  // from a call that did nothing.
  host().Advance(0.3);
  ASSERT_GT(Distance(shower_->transform()->localPosition(), center_), 1.0f);
  shower_->Show(false);
  EXPECT_GT(Distance(shower_->transform()->localPosition(), center_), 1.0f) << "busy: ignored";

  // Forcing overrides the busy check and keeps the target from ShowReward, so the whole flight
  // runs again into cell 0.
  shower_->Show(true);
  EXPECT_LT(Distance(shower_->transform()->localPosition(), center_), 0.01f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_TRUE(shower_->IsBusy());
  host().Advance(0.45);
  EXPECT_FALSE(shower_->IsBusy());
  EXPECT_TRUE(cells_[0]->_content->activeSelf());
}

TEST_F(RaidRewardShowerTest, ACancelledFlightNeverLands) {
  shower_->ShowReward(cells_[0]);
  host().Advance(0.1);
  shower_->Cancel();
  EXPECT_FALSE(shower_->IsBusy());
  EXPECT_FALSE(CopyShown());
  // One second is far longer than a flight, so a landing still pending after Cancel would show up
  // as visible cell content.
  host().Advance(1.0);
  EXPECT_FALSE(cells_[0]->_content->activeSelf());
}

TEST_F(RaidRewardShowerTest, WithoutATargetNothingIsPresented) {
  shower_->Show(false);
  EXPECT_FALSE(shower_->IsBusy());
  EXPECT_FALSE(CopyShown());
}

TEST_F(RaidRewardShowerTest, ANewCenterIsWhereTheNextRewardPops) {
  shower_->transform()->SetLocalPosition({10, -20});
  shower_->UpdateCenterPosition();
  // Moving away after the centre is stored shows that ShowReward starts from the stored position,
  // not from where the presenter happens to stand.
  shower_->transform()->SetLocalPosition({300, 300});
  shower_->ShowReward(cells_[1]);
  EXPECT_LT(Distance(shower_->transform()->localPosition(), {10, -20}), 0.01f);
}

}  // namespace
}  // namespace game::campaign
