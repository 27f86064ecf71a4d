// The timed pack badge over the packaged database's rows with the wall clock frozen: its periods on
// each row, its countdown text and rollover, expiry after a long absence, the end of a period raised
// to its listeners, a bonus purchase ending the period, and what its button opens.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/PackBadgeTestSupport.h"
#include "game/shop/StartPackUI.h"

namespace game::shop {
namespace {

using testing::PackBadgeBed;

// Each badge sits on a real button under the bed's canvas, and `ends_` counts how often it reports
// the end of a period. Tests that loop destroy their badge before making the next, because the
// name is reused.
class StartPackUITest : public ::testing::Test {
 protected:
  // A badge of `type` with its time label, started; counts the ends of its periods.
  StartPackUI& MakeBadge(int type) {
    engine::ui::Button* button =
        engine::ui::UIFactory::CreateButton("ButtonBadge", bed_.canvas(), "", {}, {300, 120});
    auto* badge = button->gameObject()->AddComponent<StartPackUI>();
    // Type, label and listener are set before the first step, so they are in place when the badge
    // starts counting.
    badge->packType = type;
    badge->lblTime =
        engine::ui::UIFactory::CreateText("TextTime", button->transform(), "", 30, {}, {300, 50});
    badge->OnTimeCounterEnd += [this] { ++ends_; };
    bed_.host().Step();
    return *badge;
  }

  PackBadgeBed bed_;
  int ends_ = 0;
};

// An empty opening time marks a row that has not started. Showing the badge stamps it with the
// current time and saves it, and the first period lasts 72 hours.
TEST_F(StartPackUITest, ANewPlayersStarterBadgeRunsThreeDaysThenMovesOnOnceAfterFourDaysAway) {
  bed_.starterRow().timeOpen.clear();
  StartPackUI& badge = MakeBadge(0);
  EXPECT_EQ(badge.curBonusPack, BonusPackManager::GetInstance()->startPack);
  EXPECT_EQ(bed_.starterRow().timeOpen, PackBadgeBed::Ago(0));
  EXPECT_EQ(PackBadgeBed::Stored(1).timeOpen, PackBadgeBed::Ago(0));
  bed_.Seconds(1);
  EXPECT_EQ(badge.lblTime->text, "End 71:59:59");
  EXPECT_EQ(ends_, 0);

  badge.gameObject()->SetActive(false);
  // 96 hours is 24 past the end, enough for several five-hour periods. Still the row moves on by
  // one, and the new period starts at the return with its full 18000 seconds.
  PackBadgeBed::Away(std::chrono::hours(96));
  badge.gameObject()->SetActive(true);
  EXPECT_EQ(bed_.starterRow().numbOpen, 1);
  EXPECT_EQ(bed_.starterRow().timeOpen, PackBadgeBed::Ago(0));
  EXPECT_EQ(PackBadgeBed::Stored(1).numbOpen, 1);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 18000);
  EXPECT_EQ(ends_, 1);
  bed_.Seconds(1);
  EXPECT_EQ(badge.lblTime->text, "End 04:59:59");
}

// The remaining time is cut down to whole seconds. From the start, 300 - 1 = 299 shows 04:59; from
// 0.4 s in, 299.6 - 1 = 298.6 shows 04:58.
TEST_F(StartPackUITest, TheLabelASecondIntoAFiveMinutePeriodDependsOnTheFractionElapsed) {
  struct Case {
    const char* name;
    std::chrono::milliseconds sinceStart;
    const char* label;
  };
  const Case cases[] = {
      {"shown as the period starts", std::chrono::milliseconds(0), "End 04:59"},
      {"shown 0.4 s into the period", std::chrono::milliseconds(400), "End 04:58"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackBadgeBed::Started(bed_.bonusRow(), 0, 1);
    PackBadgeBed::Away(c.sinceStart);
    StartPackUI& badge = MakeBadge(1);
    bed_.host().Advance(1.0);
    EXPECT_EQ(badge.lblTime->text, c.label);
    engine::Destroy(badge.gameObject());
    bed_.host().Step();
  }
}

// A rollover while the badge is on screen changes the row in memory only. Coming back after an
// expired period, by contrast, also saves the row and raises the event.
TEST_F(StartPackUITest, TheCountdownRollsOverOnScreenWithoutSavingOrRaising) {
  struct Case {
    const char* name;
    int type;
    float nextPeriod;
  };
  const Case cases[] = {{"starter row", 0, 18000}, {"bonus row", 1, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BonusPackManager* rows = BonusPackManager::GetInstance();
    data::BonusPackDBModel& row = c.type == 0 ? *rows->startPack : *rows->bonusPack;
    // Three seconds left of a later period.
    PackBadgeBed::Started(row, c.nextPeriod - 3, 2);
    // Saved up front so that the file holds a known count of 2, which must still be there after
    // the rollover.
    rows->SaveBonusPackDBModel(row);
    ends_ = 0;
    StartPackUI& badge = MakeBadge(c.type);
    EXPECT_FLOAT_EQ(badge.RemainingTime(), 3);
    bed_.Seconds(1);
    EXPECT_EQ(badge.lblTime->text, "End 02");
    EXPECT_EQ(row.numbOpen, 2);
    bed_.Seconds(1);
    EXPECT_EQ(badge.lblTime->text, "End 01");
    // The period rolls over when one second is left, not at zero. On that tick the label still
    // reads 01 while the row already counts 3 and a full period remains.
    EXPECT_EQ(row.numbOpen, 3);
    EXPECT_EQ(row.timeOpen, PackBadgeBed::Ago(0));
    EXPECT_FLOAT_EQ(badge.RemainingTime(), c.nextPeriod);
    EXPECT_EQ(PackBadgeBed::Stored(row.id).numbOpen, 2);
    EXPECT_EQ(ends_, 0);
    bed_.Seconds(1);
    EXPECT_FLOAT_EQ(badge.RemainingTime(), c.nextPeriod - 1);
    engine::Destroy(badge.gameObject());
    bed_.host().Step();
  }
}

// After the purchase one tick opens a new period with the full 300 seconds, where plain counting
// would have left 289.
TEST_F(StartPackUITest, ABonusPurchaseEndsThePeriodAtTheNextTick) {
  PackBadgeBed::Started(bed_.bonusRow(), 10, 1);
  StartPackUI& badge = MakeBadge(1);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 290);
  badge.FinishBuyItem();
  bed_.Seconds(1);
  EXPECT_EQ(bed_.bonusRow().numbOpen, 2);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 300);
}

// Each row keeps its own start, so both have 100 seconds behind them: 259200 - 100 = 259100 for
// the starter row, and 300 - 100 = 200 after the switch.
TEST_F(StartPackUITest, SetPackTypeCountsTheOtherRowFromNow) {
  PackBadgeBed::Started(bed_.starterRow(), 100, 0);
  PackBadgeBed::Started(bed_.bonusRow(), 100, 1);
  StartPackUI& badge = MakeBadge(0);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 259100);
  badge.SetPackType(1);
  EXPECT_EQ(badge.curBonusPack, BonusPackManager::GetInstance()->bonusPack);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 200);
  bed_.Seconds(1);
  EXPECT_EQ(badge.lblTime->text, "End 03:19");
  // One countdown only: a second later it has moved on by one second.
  bed_.Seconds(1);
  // If the first countdown were still running beside the new one, the time would drop by two each
  // second.
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 198);
}

// 300 - 2 = 298 when hidden, and the five seconds of frames that follow take nothing off. Shown
// again, the badge subtracts the 100 seconds of wall clock: 198. The period has not run out, so no
// end is raised.
TEST_F(StartPackUITest, HiddenItStopsCountingAndShownItReadsTheTimeAway) {
  PackBadgeBed::Started(bed_.bonusRow(), 0, 1);
  StartPackUI& badge = MakeBadge(1);
  bed_.Seconds(2);
  badge.gameObject()->SetActive(false);
  bed_.host().Advance(5.0);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 298);
  PackBadgeBed::Away(std::chrono::seconds(100));
  badge.gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), 198);
  EXPECT_EQ(ends_, 0);
}

// The row is removed before the badge starts. The remaining time then reads -1 and the label stays
// empty, even after two seconds.
TEST_F(StartPackUITest, WithoutItsRowTheBadgeHasNoTimer) {
  BonusPackManager::GetInstance()->bonusPack = nullptr;
  StartPackUI& badge = MakeBadge(1);
  bed_.Seconds(2);
  EXPECT_FLOAT_EQ(badge.RemainingTime(), -1);
  EXPECT_EQ(badge.lblTime->text, "");
}

TEST_F(StartPackUITest, TheButtonLogsAndOpensThePopupOfItsRow) {
  struct Case {
    int type;
    const char* event;
    int popupId;
  };
  const Case cases[] = {{0, "starter_pack_active", 3}, {1, "bonus_pack_acvite", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    StartPackUI& badge = MakeBadge(c.type);
    // The test connects the button itself, as `MakeBadge` adds no click handler.
    badge.GetComponent<engine::ui::Button>()->onClick.AddListener(
        engine::Bind(&badge, &StartPackUI::ShowStartPack));
    ASSERT_TRUE(bed_.host().Click("PackCanvas/ButtonBadge"));
    bed_.host().Advance(0.5);
    EXPECT_EQ(bed_.shop().Logged(c.event), 1);
    // Popup ids count from 1 and the list from 0, so id 3 is found at index 2.
    engine::GameObject* popup = bed_.shop().app().popupByIDs[c.popupId - 1].Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    popup->SetActive(false);
    engine::Destroy(badge.gameObject());
    bed_.host().Step();
  }
}

}  // namespace
}  // namespace game::shop
