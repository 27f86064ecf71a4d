// The thirty-day gift window on the shipped "DailyGift", opened by the home scene's popup host: the
// cells of each login day, collecting today's gift (the wrap after day 30, counters past 30, each kind
// of reward), a second opening and a second tap the same day, the loot-box day and the flying reward,
// the rarity pictures, a missing resource, and the calendar's operations of the shared cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/live/DayGiftClaim.h"
#include "game/live/DayGiftTestSupport.h"
#include "support/TempDir.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;

// What a claim may change, read from the database.
struct Holdings {
  int coins = 0;
  int gems = 0;
  int raidTickets = 0;
  int loginDay = 0;
  bool operator==(const Holdings&) const = default;
};

class ThirtyDayGiftTest : public test::DayGiftFixture {
 public:
  // Reads the row through Stored() and not player(), so a claim that changed only the memory copy
  // shows up as no change. Tests take one Holdings before and one after and compare them.
  Holdings Held() {
    const data::PlayerDataModel row = Stored();
    return {row.money, row.diamond, row.raidTicket, row.loginDay};
  }
  // Counts rows by charID and not by map key, so a second copy of the same ally raises the count.
  // A claim that grants an ally must raise it by exactly 1.
  static int Allies(int allyID) {
    int copies = 0;
    for (const auto& [index, row] : data::PlayerManager::GetInstance()->listAlliesHeroes)
      copies += row->charID == allyID ? 1 : 0;
    return copies;
  }
  // The pointer is tested first, so a popup host that holds no daily gift window counts as closed.
  static bool WindowOpen() {
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    return popups->popupDailyGift && popups->popupDailyGift->activeSelf();
  }
};

// One claim, from the counter at opening to what it paid. The cell follows from the counter as
// (loginDay - 1) % 30 + 1: for 45 that is 44 % 30 = 14, plus 1, so cell 15.
struct CollectCase {
  int loginDay;
  int cellDay;  // the cell that is today's
  // The counter is loginDay + 1 except at exactly 30, which goes back to 1. Counter 60 shares cell
  // 30 but moves on to 61, so the reset hangs on the counter's value and not on the cell.
  int nextDay;  // the counter after the claim
  int coins;    // gained
  int gems;
  int raidTickets;
  // With 0 the item check is skipped and copies is not looked at.
  int32_t itemID;  // an item gained, 0 for none
  int copies;      // of the item
  int allyID;      // an ally gained once, 0 for none
};

// GoogleTest prints a failing parameter with this operator; without it the report would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const CollectCase& c) { return out << "loginDay " << c.loginDay; }

class ThirtyDayCollectTest : public ThirtyDayGiftTest, public ::testing::WithParamInterface<CollectCase> {};

// The holdings are read before the window opens, so anything paid by the opening itself would also
// upset the differences. The login counter is compared as an absolute value instead, because it
// can fall from 30 to 1.
TEST_P(ThirtyDayCollectTest, TodaysCellIsCollectedOnceAndTheCounterMovesOn) {
  const CollectCase& c = GetParam();
  const Holdings before = Held();
  const int itemsBefore = c.itemID ? OwnedCopies(c.itemID) : 0;
  const int alliesBefore = c.allyID ? Allies(c.allyID) : 0;
  DailyGiftController* window = OpenThirtyDay(c.loginDay, true);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->listDailyGiftSave.size(), 30u);

  // The days before today are collected, today's can be collected, the rest wait.
  for (int day = 1; day <= 30; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    DailyBonusItemUI* cell = ThirtyDayCell(*window, day);
    // For counter 45, days 1 to 14 are marked collected, 15 can be collected and 16 to 30 show
    // neither mark. For counter 31 today is cell 1, so no cell is marked collected even though a
    // whole round was claimed before.
    EXPECT_EQ(Shown(cell->hasCollectObj), day < c.cellDay);
    EXPECT_EQ(Shown(cell->canCollectObj), day == c.cellDay);
    EXPECT_EQ(cell->todayGift, day == c.cellDay);
    EXPECT_EQ(cell->lblDay->text, "Day " + std::to_string(day));
  }
  EXPECT_TRUE(window->btnClaim->interactable);

  // The press goes through the button's path, so this also proves that the button is wired to the
  // claim. The step after it gives the claim a frame to finish before the row is read.
  ASSERT_TRUE(host().Click(ThirtyDayPath("ButtonClaim")));
  host().Step();
  const Holdings after = Held();
  EXPECT_EQ(after.coins - before.coins, c.coins);
  EXPECT_EQ(after.gems - before.gems, c.gems);
  EXPECT_EQ(after.raidTickets - before.raidTickets, c.raidTickets);
  EXPECT_EQ(after.loginDay, c.nextDay);
  if (c.itemID) EXPECT_EQ(OwnedCopies(c.itemID) - itemsBefore, c.copies);
  if (c.allyID) EXPECT_EQ(Allies(c.allyID) - alliesBefore, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyGiftLogin"), 0);
  // The default of -1 stands for a missing key, so this passes when the claim has removed its
  // mark. A mark left behind with a day in it would fail here.
  EXPECT_EQ(PlayerPrefs::GetInt("DailyGiftClaimDay", -1), -1) << "the claim's mark was not settled";
  // The same cell is looked at again without reopening the window, so the claim itself must have
  // redrawn it and locked the button.
  DailyBonusItemUI* today = ThirtyDayCell(*window, c.cellDay);
  EXPECT_TRUE(Shown(today->hasCollectObj));
  EXPECT_FALSE(Shown(today->canCollectObj));
  EXPECT_FALSE(today->todayGift);
  EXPECT_FALSE(window->btnClaim->interactable);
}

INSTANTIATE_TEST_SUITE_P(Days, ThirtyDayCollectTest,
                         ::testing::Values(CollectCase{1, 1, 2, 2000, 0, 0, 0, 0, 0},
                                           CollectCase{2, 2, 3, 0, 10, 0, 0, 0, 0},
                                           CollectCase{4, 4, 5, 0, 0, 3, 0, 0, 0},
                                           CollectCase{3, 3, 4, 0, 0, 0, 604, 5, 0},
                                           CollectCase{15, 15, 16, 0, 0, 0, 209, 1, 0},
                                           // The last day grants day 30 and starts the window again.
                                           CollectCase{30, 30, 1, 0, 0, 0, 0, 0, 6},
                                           // The calendar counts on past 30: its days go round again.
                                           CollectCase{31, 1, 32, 2000, 0, 0, 0, 0, 0},
                                           CollectCase{45, 15, 46, 0, 0, 0, 209, 1, 0},
                                           CollectCase{60, 30, 61, 0, 0, 0, 0, 0, 6}));

// The times add up from the claim's frame: at 0.5 s the reward is at double size, at 1.9 s it has
// shrunk to nothing at the box, and by 2.9 s the window has closed.
TEST_F(ThirtyDayGiftTest, TheRewardFliesIntoTheBoxAndTheWindowCloses) {
  DailyGiftController* window = OpenThirtyDay(6, true);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(host().Click(ThirtyDayPath("ButtonClaim")));
  host().Step();
  ASSERT_TRUE(window->bonusItemObj->activeSelf());
  auto* flying = window->bonusItemObj->GetComponent<DailyBonusItemUI>();
  EXPECT_EQ(flying->lblNumbItem->text, "5000");
  host().Advance(0.5);
  // The tolerance of 0.05 allows for the animation being sampled at a frame and not at its exact
  // end.
  EXPECT_NEAR(window->bonusItemObj->transform()->localScale().x, 2.0f, 0.05f);
  EXPECT_TRUE(WindowOpen()) << "the reward waits in the middle before it goes";
  host().Advance(1.0 + 0.4);
  EXPECT_NEAR(window->bonusItemObj->transform()->localScale().x, 0.0f, 0.05f);
  // Both positions are read after the shrinking is done. The two objects need only agree within 1
  // unit on each axis.
  const engine::Vector2 at = window->bonusItemObj->transform()->position();
  const engine::Vector2 box = window->boxPos->transform()->position();
  EXPECT_NEAR(at.x, box.x, 1.0f);
  EXPECT_NEAR(at.y, box.y, 1.0f);
  host().Advance(1.0);
  EXPECT_FALSE(WindowOpen());
}

// A loot box takes another path than the flying reward: the item detail popup is up within the
// claim's frame and the flying object is never switched on.
TEST_F(ThirtyDayGiftTest, ALootBoxDayOpensTheBoxAtOnceAndTheWindowStays) {
  DailyGiftController* window = OpenThirtyDay(5, true);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(host().Click(ThirtyDayPath("ButtonClaim")));
  host().Step();
  ASSERT_TRUE(app().popupItemDetail);
  EXPECT_TRUE(app().popupItemDetail->activeSelf()) << "the loot box was not opened";
  EXPECT_FALSE(window->bonusItemObj->activeSelf());
  // Four seconds is longer than the 2.9 s in which a flying reward closes the window, so a window
  // still open here shows that no closing was started.
  host().Advance(4.0);
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(Stored().loginDay, 6);
}

TEST_F(ThirtyDayGiftTest, ASecondOpeningTheSameDayOffersNothing) {
  const Holdings start = Held();
  ASSERT_NE(OpenThirtyDay(1, true), nullptr);
  ASSERT_TRUE(host().Click(ThirtyDayPath("ButtonClaim")));
  // Long enough for the reward to fly and the window to close by itself. The holdings taken
  // afterwards are the baseline for both later openings.
  host().Advance(4.0);
  ASSERT_FALSE(WindowOpen());
  const Holdings claimed = Held();
  EXPECT_EQ(claimed.coins - start.coins, 2000);

  // Opened again by the host, and made anew in a new scene: no claim mark, no claim.
  for (bool newScene : {false, true}) {
    SCOPED_TRACE(newScene ? "a new scene" : "the same window");
    if (newScene) ASSERT_NE(stonewatch::test::OpenFreshHome(host()), nullptr);
    // Set after the scene change and before the window is shown, so both passes open with the same
    // value.
    PlayerPrefs::SetInt("DailyGiftLogin", 0);
    // Fetched again in each pass, because a pointer kept from before the scene change could belong
    // to the old scene.
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    popups->popupDailyGiftTemplate = DailyGiftScreens::kTemplate;
    popups->ShowPopupDailyGift();
    host().Advance(0.6);
    ASSERT_TRUE(WindowOpen());
    auto* window = popups->popupDailyGift->GetComponent<DailyGiftController>();
    for (int day = 1; day <= 30; ++day)
      EXPECT_FALSE(Shown(ThirtyDayCell(*window, day)->canCollectObj)) << day;
    // The counter now stands at 2, so day 1 lies behind it and is collected, while day 2 is
    // today's cell but must not be offered yet.
    EXPECT_TRUE(Shown(ThirtyDayCell(*window, 1)->hasCollectObj));
    EXPECT_FALSE(window->btnClaim->interactable);
    // Calling the action directly goes round the disabled button, so the claim code itself has to
    // refuse.
    window->ClaimAction();
    EXPECT_EQ(Held(), claimed);
    // The window is closed and given time to go, so the next pass tests a real opening and not one
    // still on screen.
    popups->ClosePopup();
    host().Advance(1.5);
  }
}

TEST_F(ThirtyDayGiftTest, AClaimTappedTwicePaysOnce) {
  const Holdings before = Held();
  DailyGiftController* window = OpenThirtyDay(2, true);
  ASSERT_NE(window, nullptr);
  DailyBonusItemUI* today = ThirtyDayCell(*window, 2);
  // Both taps in one frame, before anything is written, and once more on the cell itself.
  window->ClaimAction();
  window->ClaimAction();
  today->CollectDailyGift();
  host().Step();
  today->CollectDailyGift();
  const Holdings after = Held();
  // Day 2 pays 10 gems. If all four calls paid, the gain would be 40 and the counter would not
  // stop at 3.
  EXPECT_EQ(after.gems - before.gems, 10);
  EXPECT_EQ(after.loginDay, 3);
}

TEST_F(ThirtyDayGiftTest, AClaimThatThrowsPaysNothingAndIsOfferedAgainAtTheNextStart) {
  const Holdings before = Held();
  DailyGiftController* window = OpenThirtyDay(1, true);
  ASSERT_NE(window, nullptr);
  // The refresh hook is shared by the whole program, so it is kept here and put back right after
  // the claim, before any check runs.
  const std::function<void()> refresh = data::ScreenRefresh::updatePlayerData.Value();
  data::ScreenRefresh::updatePlayerData = [] { throw std::runtime_error("the purse could not be drawn"); };
  // The hook throws in the middle of the claim. ClaimAction has to catch that itself: an exception
  // that got out would end the test with the throwing hook still in place.
  window->ClaimAction();
  data::ScreenRefresh::updatePlayerData = refresh;
  // The memory row and the database row are checked separately, since undoing only one of them
  // would leave the two at odds.
  EXPECT_EQ(player().money, before.coins) << "the row kept half a claim";
  EXPECT_EQ(player().loginDay, 1);
  EXPECT_EQ(Held(), before);
  EXPECT_FALSE(DayGiftClaim::Waiting(DayGift::Login)) << "offered again before the next start";
  EXPECT_TRUE(WindowOpen()) << "a failed claim flew its reward away";

  // Plays the part of the next start: the failed claim is not waiting until Recover has run, and
  // is waiting afterwards.
  DayGiftClaim::Recover(DayGift::Login);
  ASSERT_TRUE(DayGiftClaim::Waiting(DayGift::Login));
  host().Advance(shell::GamePopupController::kOpenLock);
  shell::GamePopupController::GetInstance()->ClosePopup();
  host().Advance(1.5);
  // The pointer is taken anew, since the first window was closed and need not be the one now
  // shown.
  window = OpenThirtyDay(1, true);
  ASSERT_NE(window, nullptr);
  window->ClaimAction();
  const Holdings after = Held();
  // Measured from before the failed attempt, so 2000 means that the two attempts together paid
  // once.
  EXPECT_EQ(after.coins - before.coins, 2000);
  EXPECT_EQ(after.loginDay, 2);
}

TEST_F(ThirtyDayGiftTest, AGiftClaimedElsewhereIsNotPaidAgainFromAStaleCell) {
  // The calendar shares the day: a claim it started leaves nothing for this window's cell.
  DailyGiftController* window = OpenThirtyDay(2, true);
  ASSERT_NE(window, nullptr);
  // Begin takes the waiting login gift after the window was drawn, so the cell still offers a gift
  // that is gone.
  ASSERT_TRUE(DayGiftClaim::Begin(DayGift::Login));
  // Read after Begin, so the comparison covers only what this window's claim does.
  const Holdings before = Held();
  window->ClaimAction();
  EXPECT_EQ(Held(), before);
  // The refused claim also has to take the stale mark off the cell, or the player would go on
  // tapping it.
  EXPECT_FALSE(Shown(ThirtyDayCell(*window, 2)->canCollectObj));
}

struct RarityCase {
  int day;
  data::GameItemsType rarity;
};

TEST_F(ThirtyDayGiftTest, CellsDrawTheirRewardsRarity) {
  DailyGiftController* window = OpenThirtyDay(1, false);
  ASSERT_NE(window, nullptr);
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  const std::vector<RarityCase> cases = {
      {1, data::GameItemsType::Rare},    // coins
      {2, data::GameItemsType::Rare},    // gems
      {4, data::GameItemsType::Common},  // raid tickets
      {5, data::GameItemsType::Common},  // a loot box
      {15, data::GameItemsType::Rare},   // "Steel Light Armor", rare in the content
  };
  // Day 15 holds item 209. If the content gives it another rarity, the test stops here with a
  // clear cause and not at a picture mismatch.
  ASSERT_EQ(data::GameDataManager::GetInstance()->GetItemWithId(209)->gameItemType,
            data::GameItemsType::Rare);
  for (const RarityCase& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    DailyBonusItemUI* cell = ThirtyDayCell(*window, c.day);
    // The enum's value is the index into both picture lists, so their order has to follow the
    // order of GameItemsType.
    const auto index = static_cast<size_t>(c.rarity);
    ASSERT_TRUE(cell->imgBoder->sprite && cell->_imgBG->sprite);
    EXPECT_EQ(*cell->imgBoder->sprite, art->GetListImgRareBoder()[index]);
    EXPECT_EQ(*cell->_imgBG->sprite, art->GetListImgRareBg()[index]);
    EXPECT_EQ(cell->imgBoder->color, engine::Color::White());
    ASSERT_TRUE(cell->imgItem->sprite);
    EXPECT_EQ(*cell->imgItem->sprite, *art->GetBonusItemSprite(*cell->_items));
  }
}

TEST_F(ThirtyDayGiftTest, WithoutItsResourceTheWindowShowsNoCellsAndOffersNothing) {
  DailyGiftController* window = OpenThirtyDay(1, true);
  ASSERT_NE(window, nullptr);
  const std::filesystem::path root = engine::Resources::Root();
  const std::filesystem::path empty = stonewatch::test::MakeTempDir("stonewatch-no-gifts");
  // The empty folder is the root only while Refresh runs. It is put back before the checks, so
  // everything loaded later finds the shipped resources again.
  engine::Resources::SetRoot(empty);
  window->Refresh();
  engine::Resources::SetRoot(root);
  EXPECT_TRUE(window->listDailyGiftSave.empty());
  // Walks the children themselves, because the list of entries is now empty and could not lead to
  // a cell that stayed visible from the first drawing.
  for (engine::Transform* cell : window->listItemUIObj->transform()->children())
    EXPECT_FALSE(cell->gameObject()->activeSelf()) << cell->gameObject()->name;
  const Holdings before = Held();
  // A gift is still waiting here, but with no cell to collect there is nothing to pay, and the
  // counter must not move either.
  window->ClaimAction();
  EXPECT_EQ(Held(), before);
  std::filesystem::remove_all(empty);
}

TEST_F(ThirtyDayGiftTest, DaysWithoutAnEntryAreHidden) {
  DailyGiftController* window = OpenThirtyDay(2, true);
  ASSERT_NE(window, nullptr);
  const std::filesystem::path root = engine::Resources::Root();
  const std::filesystem::path shorter = stonewatch::test::MakeTempDir("stonewatch-short-gifts");
  {
    // The inner block closes the stream, which writes the text out to disk before Refresh reads
    // it.
    std::ofstream out(shorter / "DailyGift.json");
    out << R"({"listDailyBonusModel": [)"
        << R"({"day": 1, "bonusItem": {"itemID": 0, "numbItems": 300, "bonusItemTypes": 11}, "bonusItemTypes": 11},)"
        << R"({"day": 2, "bonusItem": {"itemID": 0, "numbItems": 7, "bonusItemTypes": 12}, "bonusItemTypes": 12}]})";
  }
  engine::Resources::SetRoot(shorter);
  window->Refresh();
  engine::Resources::SetRoot(root);
  ASSERT_EQ(window->listDailyGiftSave.size(), 2u);
  // The window keeps its thirty cells and hides those from day 3 on, so each one can still be
  // looked up.
  for (int day = 1; day <= 30; ++day)
    EXPECT_EQ(ThirtyDayCell(*window, day)->gameObject()->activeSelf(), day <= 2) << day;
  EXPECT_EQ(ThirtyDayCell(*window, 2)->lblNumbItem->text, "7");
  const Holdings before = Held();
  // The shipped resources are back by now, so the claim must pay from the entries that Refresh
  // read. The gain is 7 gems from the short list, where the shipped day 2 would give 10.
  window->ClaimAction();
  const Holdings after = Held();
  EXPECT_EQ(after.gems - before.gems, 7);
  EXPECT_EQ(after.loginDay, 3);
  std::filesystem::remove_all(shorter);
}

TEST_F(ThirtyDayGiftTest, TheCalendarsCellShowsItsMarksDayAndPrize) {
  DailyBonusItemUI* cell = DailyGiftScreens::BuildDayCell(host().Find("/Canvas")->transform(), "Cell");
  // The first flag is for a gift that can be collected and the second for one already collected;
  // the checks below tell them apart by giving opposite values.
  cell->SetNewDailyGift(false, true, 3);
  EXPECT_TRUE(Shown(cell->hasCollectObj));
  EXPECT_FALSE(Shown(cell->canCollectObj));
  EXPECT_EQ(cell->lblDay->text, "Day 3");
  cell->SetItemPrize("x5");
  EXPECT_EQ(cell->lblNumbItem->text, "x5");

  // A claim mark pulses between full and half, without end.
  cell->SetNewDailyGift(true, false, 4);
  EXPECT_FALSE(Shown(cell->hasCollectObj));
  ASSERT_TRUE(Shown(cell->canCollectObj));
  EXPECT_EQ(cell->lblDay->text, "Day 4");
  auto* group = cell->canCollectObj->GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Each bound starts at the opposite end, so the first frame sets both. A mark that did not pulse
  // would leave them equal and fail one of the checks below.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    host().Step();
    lowest = std::min(lowest, group->alpha);
    highest = std::max(highest, group->alpha);
  }
  EXPECT_NEAR(lowest, 0.5f, 0.02f);
  EXPECT_NEAR(highest, 1.0f, 0.02f);
  // Without a day text the day is not written anywhere.
  cell->lblDay = nullptr;
  // The cell last showed a claim mark. Both flags are off now, so the marks must still be updated
  // when there is no text to write to.
  cell->SetNewDailyGift(false, false, 5);
  EXPECT_FALSE(Shown(cell->canCollectObj));
  EXPECT_FALSE(Shown(cell->hasCollectObj));
}

}  // namespace
}  // namespace game::live
