// The black-market section: the draw of a period, its restore, the paid and automatic refreshes, the
// slots bought, the refill after a purchase and the account reset, on a test table with the draws
// seeded and the wall clock frozen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/data/database/TimeText.h"
#include "game/shop/BlackMarketTestSupport.h"

namespace game::shop {
namespace {

using testing::BlackMarketBed;
using testing::Offer;

/// The stored form of what the screen offers: ids joined by "#", "_1" after a coin-only one.
std::string StoredForm(const BlackMarket& screen) {
  std::string ids;
  for (const auto& entry : screen.listCurItem) {
    // The separator goes before each entry but the first, so no "#" leads or trails. Offers 11
    // (coin-only), 13 and 12 give "11_1#13#12", and an empty list gives an empty string.
    if (!ids.empty()) ids += "#";
    ids += std::to_string(entry->itemID) + (entry->coinsOnly ? "_1" : "");
  }
  return ids;
}

class BlackMarketTest : public ::testing::Test {
 protected:
  // Built anew for each test. Its constructor freezes the clock on a whole second and seeds the
  // draws; its destructor releases the clock.
  BlackMarketBed bed_;
};

TEST_F(BlackMarketTest, TheFirstShowingStartsAPeriodWithTheDefaultOffersAndTheAddSlotCell) {
  // An empty start time is what makes the showing draw a new period instead of restoring one.
  ASSERT_TRUE(bed_.row().openTime.empty());
  BlackMarket& screen = bed_.Show();

  EXPECT_EQ(data::TimeText::FormatDateTime(engine::Clock::Now()), bed_.row().openTime);
  EXPECT_EQ(0, bed_.row().numbReset);
  EXPECT_FLOAT_EQ(600.0f, screen.timeCounterReset);
  const std::vector<int> shown = bed_.Shown();
  ASSERT_EQ(3u, shown.size());
  EXPECT_EQ(3u, std::set<int>(shown.begin(), shown.end()).size()) << "no entry is offered twice";
  // The three default offers take cells 0 to 2, so the add-slot face comes next, at index 3.
  EXPECT_EQ(3, bed_.AddSlotCell());
  EXPECT_EQ(StoredForm(screen), bed_.row().listItemID);
  const data::BlackMarketDBModel stored = bed_.Stored();
  // The row is compared both as held and as read back from the database, so a draw that was never
  // saved would fail here.
  EXPECT_EQ(bed_.row().listItemID, stored.listItemID);
  EXPECT_EQ(bed_.row().openTime, stored.openTime);
  EXPECT_EQ("10", bed_.host().TextOf(std::string(BlackMarketBed::kSection) + "/ButtonReset/Cost/TextCost"));
  EXPECT_EQ("Black Market", bed_.host().TextOf(std::string(BlackMarketBed::kSection) + "/TextTitle"));
}

TEST_F(BlackMarketTest, AFullDrawMarksAboutOneCoinOfferInThree) {
  // Only entries with a coin price can be coin-only; the roll 1 to 9 divisible by 3 is one in three.
  bed_.Show();
  int coinOnly = 0;
  int offers = 0;
  for (int round = 0; round < 60; ++round) {
    // A different seed each round varies the draws, yet every run of the test sees the same
    // sequence.
    engine::Random::InitState(static_cast<uint32_t>(round));
    bed_.screen().LoadListNewBlackMarket();
    for (const auto& entry : bed_.screen().listCurItem) {
      ++offers;
      coinOnly += entry->coinsOnly ? 1 : 0;
    }
  }
  // Three offers in each of 60 rounds make 180, of which 60 are expected to be coin-only; the
  // tolerance of 0.08 accepts 46 to 74.
  EXPECT_NEAR(1.0 / 3.0, static_cast<double>(coinOnly) / offers, 0.08);
}

TEST_F(BlackMarketTest, ShowingAgainWithinThePeriodRestoresTheStoredOffersAndTheirCoinMarks) {
  bed_.table().listItems[2]->coinsOnly = true;  // 13 is drawn coin-only elsewhere: the mark decides
  bed_.StorePeriod("11_1#13#12", 100);
  BlackMarket& screen = bed_.Show();

  // The cells follow the stored order, not the table's, in which 12 comes before 13.
  EXPECT_EQ((std::vector<int>{11, 13, 12}), bed_.Shown());
  EXPECT_TRUE(screen.isLoadListItem);
  EXPECT_TRUE(bed_.CellAt(0).coinObj->activeSelf());
  EXPECT_FALSE(bed_.CellAt(0).gemObj->activeSelf());
  // Cell 1 holds entry 13, whose flag was set above. Its stored id has no "_1", so the restore
  // must clear the flag and show the gem price again.
  EXPECT_FALSE(bed_.CellAt(1).curItem->coinsOnly);
  EXPECT_TRUE(bed_.CellAt(1).gemObj->activeSelf());
  EXPECT_EQ("11_1#13#12", bed_.Stored().listItemID);
  EXPECT_EQ(2, bed_.row().numbReset) << "the period goes on";
  // 600 s of period less the 100 s already gone. The cost below is 40 because the stored row
  // counts two paid refreshes: 10 doubled twice.
  EXPECT_FLOAT_EQ(500.0f, screen.timeCounterReset);
  EXPECT_EQ("40", bed_.host().TextOf(std::string(BlackMarketBed::kSection) + "/ButtonReset/Cost/TextCost"));
  // The eight entries of the table less the three on offer.
  EXPECT_EQ(5u, screen.listItemsRemain.size());

  // Hidden and shown again: the same offers, the timer taken from the stored start again.
  engine::Clock::Advance(std::chrono::seconds(50));
  bed_.Reshow();
  EXPECT_EQ((std::vector<int>{11, 13, 12}), bed_.Shown());
  // 100 s before the first showing and 50 s since make 150 of the 600 s, leaving 450.
  EXPECT_FLOAT_EQ(450.0f, screen.timeCounterReset);
}

TEST_F(BlackMarketTest, AStoredSelectionThatCannotStandStartsANewPeriodOrStopsWhereItBreaks) {
  struct Case {
    const char* name;
    const char* openTime;  // null: 100 s ago
    const char* ids;
    bool newPeriod;
    std::vector<int> restored;  // when no new period
  };
  const Case cases[] = {
      {"an id the content lacks", nullptr, "11#99#12", true, {}},
      {"a period run out", "expired", "11#12#13", true, {}},
      {"a start that does not parse", "yesterday-ish", "11#12#13", true, {}},
      {"an element that is no number", nullptr, "11#x#12", false, {11}},
      {"the en-US start older saves hold", "en-US", "12#11", false, {12, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a complete row, since the case before may have replaced the ids, the
    // start time and the refresh count.
    bed_.StorePeriod(c.ids, 100);
    const std::string open = c.openTime ? c.openTime : "";
    if (open == "expired") {
      // Exactly the length of the period, so no time is left: the boundary already counts as run
      // out.
      bed_.StorePeriod(c.ids, 600);
    } else if (open == "en-US") {
      bed_.row().openTime = "1/2/2020 9:00:00 AM";
      // Puts the clock 100 s after the start set above, so the period is still running and only
      // the date format is under test.
      engine::Clock::SetFixed(*data::TimeText::ParseStoredDateTime("01/02/2020 09:01:40"));
    } else if (!open.empty()) {
      // Changes the held row only; the screen works from that one, so nothing needs saving.
      bed_.row().openTime = open;
    }
    BlackMarket& screen = bed_.Show();
    if (c.newPeriod) {
      EXPECT_EQ(data::TimeText::FormatDateTime(engine::Clock::Now()), bed_.row().openTime);
      EXPECT_EQ(0, bed_.row().numbReset);
      EXPECT_EQ(3u, bed_.Shown().size());
      EXPECT_EQ(StoredForm(screen), bed_.Stored().listItemID);
      EXPECT_FLOAT_EQ(600.0f, screen.timeCounterReset);
    } else {
      // A restore keeps what it read before a broken element: "11#x#12" gives 11 and never reaches
      // 12. An unknown numeric id such as 99 instead discards the whole selection.
      EXPECT_EQ(c.restored, bed_.Shown());
      EXPECT_EQ(2, bed_.row().numbReset);
      EXPECT_EQ(c.ids, bed_.Stored().listItemID) << "a restore writes nothing";
    }
    // Undoes the 2020 clock of the en-US case. Fractions are dropped because the stored start
    // keeps whole seconds.
    engine::Clock::SetFixed(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
  }
}

TEST_F(BlackMarketTest, TheDrawOffersOnlyPricedEntriesAndLeavesSlotsEmptyWhenNoneIsLeft) {
  // Two priced entries and two without any price, for three slots: the pick never stops at an
  // unpriced entry, and the slot it cannot fill stays empty for the period.
  bed_.table().listItems = {Offer(1, 0, 0), Offer(2, 500, 0), Offer(3, 0, 0), Offer(4, 0, 5)};
  for (uint32_t seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    // Without a start time the next showing has to draw afresh; otherwise it would restore the
    // offers of the previous seed.
    bed_.row().openTime.clear();
    bed_.Show();
    std::vector<int> shown = bed_.Shown();
    // The order of the two offers depends on the seed, so only the set is compared.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ((std::vector<int>{2, 4}), shown);
    EXPECT_EQ(2, bed_.AddSlotCell()) << "the add-slot cell follows the offers";
  }
}

TEST_F(BlackMarketTest, AContentTableSmallerThanTheSlotsOffersWhatItHolds) {
  bed_.table().listItems.resize(2);
  bed_.row().slotExpand = 1;
  BlackMarket& screen = bed_.Show();
  // Three default slots and one bought would make four, but the count is capped at the two entries
  // of the table.
  EXPECT_EQ(2, screen.SlotCount());
  EXPECT_EQ(2u, bed_.Shown().size());
}

TEST_F(BlackMarketTest, PaidRefreshesDoubleWithinAPeriodAndTheAutomaticRefreshStartsOver) {
  bed_.player().diamond = 1000;
  BlackMarket& screen = bed_.Show();
  const std::string cost = std::string(BlackMarketBed::kSection) + "/ButtonReset/Cost/TextCost";
  const std::string openTime = bed_.row().openTime;
  struct Refresh {
    int price;
    std::string nextLabel;
  };
  // Each price is 10 doubled once per refresh already paid in the period, and the label shows the
  // next one. The four cost 150 gems in total, well within the 1000.
  const Refresh refreshes[] = {{10, "20"}, {20, "40"}, {40, "80"}, {80, "160"}};
  int gems = 1000;
  for (const Refresh& refresh : refreshes) {
    SCOPED_TRACE(refresh.price);
    EXPECT_EQ(refresh.price, screen.ResetPrice());
    ASSERT_TRUE(bed_.host().Click(std::string(BlackMarketBed::kSection) + "/ButtonReset"));
    gems -= refresh.price;
    EXPECT_EQ(gems, bed_.player().diamond);
    EXPECT_EQ(refresh.nextLabel, bed_.host().TextOf(cost));
    EXPECT_EQ(3u, bed_.Shown().size());
    EXPECT_EQ(StoredForm(screen), bed_.Stored().listItemID);
    EXPECT_EQ(gems, bed_.StoredPlayer().diamond);
  }
  EXPECT_EQ(4, bed_.Stored().numbReset);
  EXPECT_EQ(openTime, bed_.row().openTime) << "a paid refresh keeps the period";

  // The countdown runs out: a new period, and the first paid refresh is back to its base price.
  engine::Clock::Advance(std::chrono::seconds(600));
  // The countdown on screen runs on the host's time, so it is stepped a second at a time until the
  // refresh count drops to 0; the limit of 700 keeps a failure from looping forever.
  for (int second = 0; second < 700 && bed_.row().numbReset != 0; ++second) bed_.host().Advance(1.0);
  EXPECT_EQ(0, bed_.row().numbReset);
  EXPECT_EQ(data::TimeText::FormatDateTime(engine::Clock::Now()), bed_.Stored().openTime);
  EXPECT_EQ("10", bed_.host().TextOf(cost));
  EXPECT_GE(screen.timeCounterReset, 599.0f);
  // The step that ends the period may already have used part of the new countdown, so the label
  // can read 10:00 or 09:59.
  const std::string left = static_cast<int>(screen.timeCounterReset) == 600 ? "10:00" : "09:59";
  EXPECT_EQ("Reset in " + left, bed_.host().TextOf(std::string(BlackMarketBed::kSection) + "/TextResetTime"));
}

TEST_F(BlackMarketTest, ARefreshBeyondTheGemsShowsTheAlertAndChangesNothing) {
  // One gem short of the base price of 10.
  bed_.player().diamond = 9;
  bed_.Show();
  const std::vector<int> before = bed_.Shown();
  ASSERT_TRUE(bed_.host().Click(std::string(BlackMarketBed::kSection) + "/ButtonReset"));
  EXPECT_TRUE(bed_.Shown(bed_.shop.app().popupNoGem));
  EXPECT_EQ(9, bed_.player().diamond);
  EXPECT_EQ(0, bed_.row().numbReset);
  EXPECT_EQ(before, bed_.Shown());
}

TEST_F(BlackMarketTest, BoughtSlotsFillAtOnceAndTheLastOneLeavesNoAddSlotCell) {
  bed_.player().money = 600;
  bed_.player().diamond = 60;
  bed_.Show();
  struct Slot {
    const char* question;
    int coinsAfter;
    int gemsAfter;
    int addSlotAt;  // −1: none
  };
  // The first slot takes 500 of the 600 coins and leaves the gems alone; the second takes 50 of
  // the 60 gems. The table sells two slots, so no add-slot cell is left after that.
  const Slot slots[] = {{"Unlock this slot for 500 coins?", 100, 60, 4},
                        {"Unlock this slot for 50 gems?", 100, 10, -1}};
  for (size_t k = 0; k < std::size(slots); ++k) {
    const Slot& slot = slots[k];
    SCOPED_TRACE(slot.question);
    const int at = bed_.AddSlotCell();
    ASSERT_EQ(static_cast<int>(3 + k), at);
    ASSERT_TRUE(bed_.host().Click(BlackMarketBed::Cell(static_cast<size_t>(at)) + "/Expand/ButtonUnlock"));
    // Time for the question to appear before it is checked and answered.
    bed_.host().Advance(0.6);
    ASSERT_TRUE(bed_.ConfirmShown());
    EXPECT_EQ(slot.question, bed_.ConfirmText());
    ASSERT_TRUE(bed_.Yes());
    EXPECT_EQ(slot.coinsAfter, bed_.player().money);
    EXPECT_EQ(slot.gemsAfter, bed_.player().diamond);
    EXPECT_EQ(static_cast<int>(k + 1), bed_.row().slotExpand);
    // Three default slots plus the k + 1 bought so far.
    EXPECT_EQ(4 + k, bed_.Shown().size()) << "the new slot shows an offer at once";
    EXPECT_EQ(slot.addSlotAt, bed_.AddSlotCell());
    EXPECT_EQ(StoredForm(bed_.screen()), bed_.Stored().listItemID);
    EXPECT_EQ(static_cast<int>(k + 1), bed_.Stored().slotExpand);
    EXPECT_EQ(slot.coinsAfter, bed_.StoredPlayer().money);
    bed_.host().Advance(1.0);
  }
  // Bought slots outlast the period.
  engine::Clock::Advance(std::chrono::seconds(700));
  // 700 s is past the 600 s period, so this showing draws anew, and it must still fill all five
  // slots.
  bed_.Reshow();
  EXPECT_EQ(5u, bed_.Shown().size());
}

TEST_F(BlackMarketTest, ASlotBeyondTheCoinsShowsTheAlertAndAsksNothing) {
  // One coin short of the first slot's price of 500.
  bed_.player().money = 499;
  bed_.Show();
  ASSERT_TRUE(bed_.host().Click(BlackMarketBed::Cell(3) + "/Expand/ButtonUnlock"));
  EXPECT_TRUE(bed_.Shown(bed_.shop.app().popupNoMoney));
  // The balance is checked before the question, so the player is never asked to confirm a purchase
  // that cannot be paid.
  EXPECT_FALSE(bed_.ConfirmShown());
  EXPECT_EQ(0, bed_.row().slotExpand);
}

TEST_F(BlackMarketTest, ARefillPutsTheNewEntryLastAndKeepsTheBoughtOneOffForThePeriod) {
  bed_.StorePeriod("11#12#13", 10);
  BlackMarket& screen = bed_.Show();
  const auto bought = screen.listCurItem[0];
  // Drops the bought entry from the front and appends the new one, so 12 and 13 each move up a
  // place.
  const auto next = screen.ResetItemAfterBuy(bought);
  ASSERT_NE(nullptr, next);
  EXPECT_NE(bought, next);
  EXPECT_EQ("12#13#" + std::to_string(next->itemID) + (next->coinsOnly ? "_1" : ""),
            bed_.Stored().listItemID);
  EXPECT_EQ(screen.listItemsRemain.end(),
            std::find(screen.listItemsRemain.begin(), screen.listItemsRemain.end(), bought));
  // Five entries were left beside the three offers; the refill took one, and the bought entry did
  // not go back.
  EXPECT_EQ(4u, screen.listItemsRemain.size());

  // Refills until nothing priced is left: then there is no entry to give.
  while (!screen.listItemsRemain.empty()) ASSERT_NE(nullptr, screen.ResetItemAfterBuy(screen.listCurItem[0]));
  EXPECT_EQ(nullptr, screen.ResetItemAfterBuy(screen.listCurItem[0]));
  // With nothing left to draw, the bought entry still goes, so the three offers shrink to two.
  EXPECT_EQ(2u, screen.listCurItem.size());
}

TEST_F(BlackMarketTest, TheAccountResetStartsANewPeriodWithNoBoughtSlots) {
  // Four offers, because the last argument records one bought slot on top of the three default
  // ones.
  bed_.StorePeriod("11_1#12#13#14", 10, 1);
  bed_.Show();
  ASSERT_EQ(4u, bed_.Shown().size());
  // The reset goes through the manager and clears the row; the section built afterwards finds no
  // start time and draws a new period.
  BlackMarketBed::market()->ResetData();
  const data::BlackMarketDBModel stored = bed_.Stored();
  EXPECT_EQ("", stored.openTime);
  EXPECT_EQ("", stored.listItemID);
  EXPECT_EQ(0, stored.slotExpand);
  EXPECT_EQ(0, stored.numbReset);

  BlackMarket& screen = bed_.Show();
  EXPECT_EQ(3u, bed_.Shown().size());
  EXPECT_EQ(3, bed_.AddSlotCell());
  // With no slots bought, the add-slot cell asks the price of the first purchase again: 500 coins,
  // not the 50 gems of the second.
  EXPECT_EQ("500", bed_.host().TextOf(BlackMarketBed::Cell(3) + "/Expand/ButtonUnlock/Coin/Text"));
  EXPECT_EQ(StoredForm(screen), bed_.Stored().listItemID);
  EXPECT_FALSE(bed_.row().openTime.empty());
}

}  // namespace
}  // namespace game::shop
