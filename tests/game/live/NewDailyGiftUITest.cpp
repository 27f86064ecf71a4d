// The login gift calendar, opened by the home screen's Daily Gift button: today's place for any login
// day, each day's gift paid once through the claim, the set choice of day 2, and browsing the weeks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/ItemModel.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/live/DayGiftClaim.h"
#include "game/live/LoginCalendarTestSupport.h"
#include "game/live/NewDailyGiftUI.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::live {
namespace {

using Kind = data::BonusItems::BonusItemType;

// Drives the calendar through the buttons the player presses and reads the result from three
// places: the cells on screen, the live player row and the stored one. Most cases follow one path:
// Open sets the login day and the waiting flag, Claim presses the button, then balances, loginDay
// and the "DailyGiftLogin" flag are compared. Calls made straight on Calendar() are for what a
// button press would not let through. Expected gains are differences from a value read after Open,
// because the table rows of one test share one player.
class NewDailyGiftUITest : public test::LoginCalendarFixture {
 public:
  static DailyBonusItemUI& Cell(int day) {
    // Days count from 1 and the list from 0, so day 7 is index 6. There is no range check: `day`
    // must be 1 to 7, and the window must already exist.
    return *Calendar().listDailyBonusItem[static_cast<size_t>(day - 1)];
  }
  // activeSelf reads the mark's own flag, so the answer does not depend on whether the window
  // around it is shown.
  static bool Collected(int day) { return Cell(day).hasCollectObj->activeSelf(); }
  static bool ClaimMark(int day) { return Cell(day).canCollectObj->activeSelf(); }
  std::string ClaimText() { return host().TextOf(PathIn("Panel/ButtonClaim/Text")); }
  // True means that the press landed, not that anything was paid: the same button only closes the
  // window when no gift can be taken. The 0.1 seconds are too short to count on the window being
  // closed, so tests that check this advance further.
  bool Claim() {
    const bool pressed = host().Click(PathIn("Panel/ButtonClaim"));
    host().Advance(0.1);
    return pressed;
  }
  // The id must be in the loaded content, as the looked-up item is used without a null check.
  static std::string NameOf(int32_t itemID) {
    return data::GameDataManager::GetInstance()->GetItemWithId(itemID)->name;
  }
  /// The content spells some item names with other capitals than the gift table ("Staff of Life").
  static std::string Folded(std::string name) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }
  /// The items listed on the claim panel, in order.
  static std::vector<data::BonusItems> Listed() {
    std::vector<data::BonusItems> listed;
    // Hidden cells are skipped, so a cell that is switched off does not count as part of the
    // current gift. The items are copied and stay valid after the panel changes.
    for (const auto& cell : Calendar().listITemBonusUI)
      if (cell && cell->gameObject()->activeSelf() && cell->bonusItems) listed.push_back(*cell->bonusItems);
    return listed;
  }
};

// ---- Today's place ----

TEST(NewDailyGiftUIPlaceTest, EveryLoginDayHasItsWeekAndDay) {
  struct Row {
    int loginDay, week, day;
  };
  // The rows pin a cycle of 28 days counted from zero. Login day 36 gives 35, 35 mod 28 is 7, and
  // that is one full week and no days: week 2, day 1. Login day 112 gives 111 mod 28 = 27, so week
  // 4, day 7. The pairs 7/8 and 28/29 hold the borders where an off-by-one would show.
  const Row rows[] = {{1, 1, 1},
                      {6, 1, 6},
                      {7, 1, 7},
                      {8, 2, 1},
                      {14, 2, 7},
                      {15, 3, 1},
                      {22, 4, 1},
                      {28, 4, 7},
                      {29, 1, 1},
                      {35, 1, 7},
                      {36, 2, 1},
                      {56, 4, 7},
                      // Past the second round the calendar keeps going round.
                      {57, 1, 1},
                      {63, 1, 7},
                      {85, 1, 1},
                      {112, 4, 7},
                      // A row never given its first day starts on day 1.
                      {0, 1, 1},
                      {-3, 1, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE("loginDay " + std::to_string(row.loginDay));
    // PlaceOf is static and needs only the number, so this case runs without the fixture and its
    // home screen.
    const NewDailyGiftUI::Place place = NewDailyGiftUI::PlaceOf(row.loginDay);
    EXPECT_EQ(row.week, place.week);
    EXPECT_EQ(row.day, place.day);
  }
}

TEST_F(NewDailyGiftUITest, TheWindowOpensOnTodaysWeekAndDay) {
  struct Row {
    int loginDay, week, day;
  };
  // Both sides of a week's end and of the round's end are opened, one after the other on the same
  // home screen, so marks left over from the previous row would also be caught.
  const Row rows[] = {{7, 1, 7}, {8, 2, 1}, {28, 4, 7}, {29, 1, 1}, {35, 1, 7}, {57, 1, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE("loginDay " + std::to_string(row.loginDay));
    NewDailyGiftUI* calendar = Open(row.loginDay, true);
    ASSERT_NE(nullptr, calendar);
    EXPECT_EQ(row.week, calendar->activeWeek);
    EXPECT_EQ(row.day, calendar->activeDayOnWeek);
    // activeWeek is today's week and curWeek the week on display. They agree at opening and part
    // once the arrows are used.
    EXPECT_EQ(row.week, calendar->curWeek);
    EXPECT_EQ("Week " + std::to_string(row.week), host().TextOf(PathIn("Panel/TextWeek")));
    for (int day = 1; day <= 7; ++day) {
      // Only days before today read as collected. On login day 8 that is none of the seven, on
      // login day 7 it is days 1 to 6.
      EXPECT_EQ(day < row.day, Collected(day)) << "day " << day;
      EXPECT_EQ(day == row.day, ClaimMark(day)) << "day " << day;
      EXPECT_EQ("Day " + std::to_string(day), Cell(day).lblDay->text);
    }
    EXPECT_EQ("Claim", ClaimText());
  }
}

TEST_F(NewDailyGiftUITest, TheArrivalOpensTheCalendarWhileTodaysGiftWaits) {
  // Both values must be set before the scene loads, because here the arrival itself decides to
  // open the calendar and no button is pressed. Login day 10 is week 2, day 3.
  player().loginDay = 10;
  engine::PlayerPrefs::SetInt("DailyGiftLogin", 1);
  host().LoadScene(shell::HomeScene::kSceneName);
  host().Advance(2.5);
  // This has to stop the test on null, since Calendar() goes through the window without checking
  // it.
  ASSERT_NE(nullptr, Window());
  EXPECT_TRUE(Window()->activeSelf());
  EXPECT_EQ(2, Calendar().activeWeek);
  EXPECT_EQ(3, Calendar().activeDayOnWeek);
  EXPECT_TRUE(ClaimMark(3));
}

// ---- The days' texts ----

TEST_F(NewDailyGiftUITest, EachWeekShowsItsOwnGifts) {
  // A fixed base amount makes the day 1 texts predictable: week n shows n times 20,000, so week 4
  // shows 80,000.
  online::RemoteSettingSaveGame::GetInstance()->day1CoinsGift = 20000;
  struct Row {
    int week;
    const char* coins;
    const char* epic;
    const char* picture;
    const char* ally;
    int32_t allyID;
    const char* price;
  };
  // Only days 1, 5 and 7 differ between the weeks. The texts of days 2, 3, 4 and 6 are the same in
  // each row and are therefore written out in the loop.
  const Row rows[] = {{1, "20,000", "Epic armor", "Armor", "Green Dragon", 8, "19.99"},
                      {2, "40,000", "Epic weapon", "Weapon", "Seraph", 9, "19.99"},
                      {3, "60,000", "Epic artifact", "Ring", "Giant Guardian", 7, "9.99"},
                      {4, "80,000", "Epic weapon", "Weapon", "Ent", 6, "9.99"}};
  ASSERT_NE(nullptr, Open(1, true));
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  ASSERT_NE(nullptr, art);
  for (const Row& row : rows) {
    SCOPED_TRACE("week " + std::to_string(row.week));
    while (Calendar().curWeek < row.week) ASSERT_TRUE(host().Click(PathIn("Panel/ButtonNextWeek")));
    EXPECT_EQ(row.coins, Cell(1).lblNumbItem->text);
    EXPECT_EQ("Rare set", Cell(2).lblNumbItem->text);
    EXPECT_EQ("Random ally", Cell(3).lblNumbItem->text);
    EXPECT_EQ("250,000", Cell(4).lblNumbItem->text);
    EXPECT_EQ(row.epic, Cell(5).lblNumbItem->text);
    EXPECT_EQ(row.picture, Calendar().imgRandomItem->sprite->label);
    EXPECT_EQ("500", Cell(6).lblNumbItem->text);
    EXPECT_EQ(row.ally, Cell(7).lblNumbItem->text);
    EXPECT_EQ(std::string("Get <b>FREE</b> worth <size=90><color=white><sup>$</sup>") + row.price + "</size>",
              Calendar().lbl7DayWorth->text);
    // The ally's own figure, the same the ally screens show.
    ASSERT_TRUE(Calendar().day7Allies->valid());
    // Ally ids count from 1 while the asset list counts from 0: the Green Dragon, id 8, is found
    // at index 7.
    EXPECT_EQ(art->listHeroSupportDataAssets[static_cast<size_t>(row.allyID - 1)],
              Calendar().day7Allies->skeletonDataName);
  }
}

// ---- Browsing ----

TEST_F(NewDailyGiftUITest, AnotherWeekIsOnlyShownAndItsClaimButtonOnlyCloses) {
  ASSERT_NE(nullptr, Open(3, true));
  ASSERT_TRUE(host().Click(PathIn("Panel/ButtonNextWeek")));
  EXPECT_EQ(2, Calendar().curWeek);
  EXPECT_EQ("Week 2", host().TextOf(PathIn("Panel/TextWeek")));
  for (int day = 1; day <= 7; ++day) {
    // Today is day 3 of week 1, so all of week 2 lies ahead. Comparing the day number alone would
    // wrongly mark days 1 and 2 as collected and day 3 as ready.
    EXPECT_FALSE(Collected(day)) << "day " << day;
    EXPECT_FALSE(ClaimMark(day)) << "day " << day;
  }
  EXPECT_EQ("Close", ClaimText());

  const int32_t money = player().money;
  // The press succeeds although nothing is paid, as the button reads "Close" here. The checks
  // below show that the login day, the money and the waiting flag stay as they were, so today's
  // gift can still be claimed.
  ASSERT_TRUE(Claim());
  host().Advance(1.0);
  EXPECT_FALSE(Window()->activeSelf());
  EXPECT_EQ(3, player().loginDay);
  EXPECT_EQ(money, player().money);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
}

TEST_F(NewDailyGiftUITest, EveryDayOfAnEarlierWeekIsCollected) {
  ASSERT_NE(nullptr, Open(16, true));  // week 3, day 2
  ASSERT_TRUE(host().Click(PathIn("Panel/ButtonPrevWeek")));
  // Today is day 2, yet days 2 to 7 of the earlier week must read as collected too, so the week
  // has to be compared before the day.
  for (int day = 1; day <= 7; ++day) {
    EXPECT_TRUE(Collected(day)) << "week 2 day " << day;
    EXPECT_FALSE(ClaimMark(day)) << "week 2 day " << day;
  }
  ASSERT_TRUE(host().Click(PathIn("Panel/ButtonPrevWeek")));
  EXPECT_EQ(1, Calendar().curWeek);
  for (int day = 1; day <= 7; ++day) EXPECT_TRUE(Collected(day)) << "week 1 day " << day;
  EXPECT_EQ("Close", ClaimText());
  // Back in today's week: day 1 done, day 2 waiting.
  ASSERT_TRUE(host().Click(PathIn("Panel/ButtonNextWeek")));
  ASSERT_TRUE(host().Click(PathIn("Panel/ButtonNextWeek")));
  EXPECT_TRUE(Collected(1));
  EXPECT_FALSE(Collected(2));
  EXPECT_TRUE(ClaimMark(2));
  EXPECT_EQ("Claim", ClaimText());
}

TEST_F(NewDailyGiftUITest, TheArrowsStopAtTheFirstAndLastWeek) {
  ASSERT_NE(nullptr, Open(1, true));
  EXPECT_FALSE(Calendar().btnPrevWeek->interactable);
  EXPECT_TRUE(Calendar().btnNextWeek->interactable);
  // Calling the method directly passes by the disabled button, which shows that PrevWeek itself
  // stops at week 1.
  Calendar().PrevWeek();
  EXPECT_EQ(1, Calendar().curWeek);
  for (int week = 2; week <= 4; ++week) {
    ASSERT_TRUE(host().Click(PathIn("Panel/ButtonNextWeek")));
    EXPECT_EQ(week, Calendar().curWeek);
  }
  EXPECT_FALSE(Calendar().btnNextWeek->interactable);
  EXPECT_TRUE(Calendar().btnPrevWeek->interactable);
  // The same check at the other end: without a bound in NextWeek, curWeek would become 5, a week
  // that has no gifts.
  Calendar().NextWeek();
  EXPECT_EQ(4, Calendar().curWeek);
}

TEST_F(NewDailyGiftUITest, AGiftTakenTodayShowsNoClaimMarkWhenTheWindowOpensAgain) {
  // Login day 4 with nothing waiting is the state after day 3 was claimed: the calendar already
  // points at day 4, but its gift cannot be taken yet. The mark therefore depends on the flag as
  // well as on the day.
  ASSERT_NE(nullptr, Open(4, false));
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(ClaimMark(day)) << "day " << day;
  EXPECT_EQ("Close", ClaimText());
  const int32_t money = player().money;
  ASSERT_TRUE(Claim());
  EXPECT_EQ(money, player().money);
  EXPECT_EQ(4, player().loginDay);
}

TEST_F(NewDailyGiftUITest, AfterAClaimTheWindowOpensAgainWithTheDayCollected) {
  ASSERT_NE(nullptr, Open(1, true));
  ASSERT_TRUE(Claim());
  host().Advance(test::kSettle);
  ASSERT_FALSE(Window()->activeSelf());
  // The claim left the gain popup open. It is put away before the home screen's button is pressed
  // again.
  shell::MainController::GetInstance()->popupAddMoney->SetActive(false);
  // The player opens it again the same day, from the home screen.
  ASSERT_TRUE(host().Click(test::kDailyGiftButton));
  host().Advance(test::kSettle);
  ASSERT_TRUE(Window()->activeSelf());
  // The claim moved the login day from 1 to 2, so day 2 is now the active one, while the cleared
  // flag keeps it from showing a claim mark.
  EXPECT_EQ(2, Calendar().activeDayOnWeek);
  EXPECT_TRUE(Collected(1));
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(ClaimMark(day)) << "day " << day;
  EXPECT_EQ("Close", ClaimText());
  const int32_t money = player().money;
  ASSERT_TRUE(Claim());
  EXPECT_EQ(money, player().money);
  EXPECT_EQ(2, Stored().loginDay);
}

// ---- Each day's gift ----

TEST_F(NewDailyGiftUITest, CoinAndGemDaysPayTheirAmountAndMoveTheCalendarOn) {
  online::RemoteSettingSaveGame::GetInstance()->day1CoinsGift = 20000;
  struct Row {
    int loginDay;
    int32_t coins, gems;
  };
  // Day 1 pays the base times the week, so login day 22, in week 4, pays 4 times 20,000. Day 4
  // pays 250,000 and day 6 pays 500 gems in whichever week: login day 18 is week 3, day 4 and
  // login day 27 is week 4, day 6.
  const Row rows[] = {{1, 20000, 0},
                      {8, 40000, 0},
                      {15, 60000, 0},
                      {22, 80000, 0},
                      {4, 250000, 0},
                      {18, 250000, 0},
                      {6, 0, 500},
                      {27, 0, 500},
                      // The second round pays week 1 again.
                      {57, 20000, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("loginDay " + std::to_string(row.loginDay));
    ASSERT_NE(nullptr, Open(row.loginDay, true));
    // The balances are read anew for each row because the gifts of the earlier rows stay on the
    // player.
    const int32_t money = player().money;
    const int32_t gems = player().diamond;
    ASSERT_TRUE(Claim());
    EXPECT_EQ(money + row.coins, player().money);
    EXPECT_EQ(gems + row.gems, player().diamond);
    // The live row is compared first and the stored one after, since Stored() steps two frames to
    // let the database write happen.
    const data::PlayerDataModel stored = Stored();
    EXPECT_EQ(row.loginDay + 1, stored.loginDay);
    EXPECT_EQ(money + row.coins, stored.money);
    EXPECT_EQ(gems + row.gems, stored.diamond);
    EXPECT_EQ(0, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
    // The gain is shown, and the window closes.
    engine::GameObject* gain = shell::MainController::GetInstance()->popupAddMoney.Get();
    ASSERT_NE(nullptr, gain);
    EXPECT_TRUE(gain->activeSelf());
    host().Advance(1.0);
    EXPECT_FALSE(Window()->activeSelf());
  }
}

TEST_F(NewDailyGiftUITest, DayOneOfWeekThreePaysThreeTimesTheRemoteAmount) {
  online::RemoteSettingSaveGame::GetInstance()->day1CoinsGift = 20000;
  ASSERT_NE(nullptr, Open(15, true));
  EXPECT_EQ("60,000", Cell(1).lblNumbItem->text);
  const int32_t money = player().money;
  ASSERT_TRUE(Claim());
  EXPECT_EQ(money + 60000, player().money);
}

TEST_F(NewDailyGiftUITest, TheSeventhDayAddsTheWeeksAllyAndShowsIt) {
  struct Row {
    int loginDay;
    int32_t allyID;
  };
  // The ids are those of the allies named in the weekly table above: login day 7 ends week 1 and
  // gives ally 8, login day 28 ends week 4 and gives ally 6.
  const Row rows[] = {{7, 8}, {14, 9}, {21, 7}, {28, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE("loginDay " + std::to_string(row.loginDay));
    ASSERT_NE(nullptr, Open(row.loginDay, true));
    const int owned = OwnedAllies(row.allyID);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(owned + 1, OwnedAllies(row.allyID));
    EXPECT_EQ(row.loginDay + 1, Stored().loginDay);
    EXPECT_EQ(0, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
    ASSERT_NE(nullptr, popups()._alliesReward.Get());
    EXPECT_TRUE(popups()._alliesReward->gameObject()->activeSelf());
    host().Advance(1.0);
    EXPECT_FALSE(Window()->activeSelf());
    // The reward popup is hidden again so that the next row's activeSelf check proves a new
    // showing and not the old one.
    popups()._alliesReward->gameObject()->SetActive(false);
  }
}

TEST_F(NewDailyGiftUITest, TheThirdDayAddsARandomAllyOfTheZonesRange) {
  struct Row {
    int zoneID;
    int32_t highest;
  };
  const Row rows[] = {{1, 5}, {8, 8}};
  for (const Row& row : rows) {
    SCOPED_TRACE("zone " + std::to_string(row.zoneID));
    player().zoneID = row.zoneID;
    ASSERT_NE(nullptr, Open(3, true));
    auto owned = [](int32_t from, int32_t to) {
      int copies = 0;
      for (int32_t id = from; id <= to; ++id) copies += OwnedAllies(id);
      return copies;
    };
    // Two counts are needed. The range count rising by one shows that the new ally is an allowed
    // one, and the count over ids 1 to 9 rising by only one shows that no other ally came with it.
    const int inRange = owned(3, row.highest);
    const int all = owned(1, 9);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(inRange + 1, owned(3, row.highest));
    EXPECT_EQ(all + 1, owned(1, 9));
    EXPECT_EQ(4, Stored().loginDay);
    EXPECT_TRUE(popups()._alliesReward->gameObject()->activeSelf());
    popups()._alliesReward->gameObject()->SetActive(false);
  }
}

TEST(NewDailyGiftUIDrawTest, TheRandomAllyComesFromTheZonesRange) {
  struct Row {
    int zoneID;
    std::set<int32_t> ids;
  };
  // Zones 3 and 4 and zones 7 and 8 sit on either side of the points where the range grows: id 6
  // joins at zone 4, ids 7 and 8 at zone 8.
  const Row rows[] = {{1, {3, 4, 5}},    {3, {3, 4, 5}},          {4, {3, 4, 5, 6}},
                      {7, {3, 4, 5, 6}}, {8, {3, 4, 5, 6, 7, 8}}, {10, {3, 4, 5, 6, 7, 8}}};
  for (const Row& row : rows) {
    SCOPED_TRACE("zone " + std::to_string(row.zoneID));
    // A fixed seed for each zone makes the draws the same in every run, so a failure can be
    // repeated.
    engine::Random::InitState(static_cast<uint32_t>(row.zoneID) * 7919u);
    std::set<int32_t> drawn;
    // The sets are compared for equality, so a foreign id fails and so does an allowed id that
    // never comes up. With six ids drawn evenly, 300 draws miss one with a chance of about 6 ×
    // (5/6)^300, which is practically zero.
    for (int draw = 0; draw < 300; ++draw) drawn.insert(NewDailyGiftUI::DrawRandomAlly(row.zoneID));
    EXPECT_EQ(row.ids, drawn);
  }
}

TEST_F(NewDailyGiftUITest, TheFifthDayGivesTheWeeksEpicItemForTheMainHeroAsItsOwnKind) {
  struct Row {
    int loginDay;
    int mainHero;
    const char* name;
    Kind kind;
  };
  // Login days 5, 12, 19 and 26 are day 5 of weeks 1 to 4, and 33 is week 1 again. Week 3 gives
  // the same artifact to all three heroes, while the armor and weapon weeks depend on the hero.
  const Row rows[] = {
      {5, 3, "Black Wizard Robe", Kind::ItemArmor},  {12, 3, "Staff Of Life", Kind::ItemWeapon},
      {26, 3, "Staff Of Life", Kind::ItemWeapon},    {19, 3, "Nenya", Kind::ItemArtifact},
      {19, 2, "Nenya", Kind::ItemArtifact},          {19, 1, "Nenya", Kind::ItemArtifact},
      {5, 2, "Black Knight Armor", Kind::ItemArmor}, {5, 1, "Dark Elf Armor", Kind::ItemArmor},
      {12, 2, "Silvermoon blade", Kind::ItemWeapon}, {26, 1, "Valyrian Bow", Kind::ItemWeapon},
      {33, 3, "Black Wizard Robe", Kind::ItemArmor}};
  for (const Row& row : rows) {
    SCOPED_TRACE("loginDay " + std::to_string(row.loginDay) + ", main hero " + std::to_string(row.mainHero));
    player().mainHero = row.mainHero;
    ASSERT_NE(nullptr, Open(row.loginDay, true));
    // The item is asked for only after Open, because activeWeek is read from the opened calendar.
    const data::BonusItems epic = NewDailyGiftUI::EpicItem(Calendar().activeWeek, row.mainHero);
    EXPECT_EQ(Folded(row.name), Folded(NameOf(epic.itemID)));
    EXPECT_EQ(row.kind, epic.bonusItemTypes);
    const int owned = OwnedCopies(epic.itemID);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(owned + 1, OwnedCopies(epic.itemID));
    const std::vector<data::BonusItems> listed = Listed();
    // Exactly one entry also shows that nothing from an earlier claim is still listed.
    ASSERT_EQ(1u, listed.size());
    EXPECT_EQ(NameOf(epic.itemID), listed[0].itemName);
    EXPECT_EQ(row.kind, listed[0].bonusItemTypes);
    EXPECT_TRUE(Shown("PopupClaim"));
    EXPECT_EQ(row.loginDay + 1, Stored().loginDay);
    EXPECT_EQ(0, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
    // The window stays with the list; the day now reads as collected.
    EXPECT_TRUE(Window()->activeSelf());
    EXPECT_TRUE(Collected(5));
    EXPECT_FALSE(ClaimMark(5));
    ASSERT_TRUE(host().Click(PathIn("PopupClaim/Panel/ButtonOk")));
    EXPECT_FALSE(Shown("PopupClaim"));
  }
}

// ---- The set choice of day 2 ----

TEST_F(NewDailyGiftUITest, DayTwoOpensTheSetChoiceAndNothingIsPaidBeforeASetIsChosen) {
  ASSERT_NE(nullptr, Open(2, true));
  ASSERT_TRUE(Claim());
  EXPECT_TRUE(Shown("PopupListItemRare"));
  EXPECT_EQ("Claim", host().TextOf(PathIn("PopupListItemRare/Panel/ButtonClaim/Text")));
  EXPECT_TRUE(Shown("PopupListItemRare/Panel/TextNote"));
  EXPECT_EQ("Select set", host().TextOf(PathIn("PopupListItemRare/Panel/TextNote")));
  // An active background marks a set as not chosen, so all three are active until the player picks
  // one.
  for (int set = 0; set < 3; ++set) EXPECT_TRUE(Calendar().listImgBg[static_cast<size_t>(set)]->activeSelf());
  // Opening the choice takes nothing.
  EXPECT_EQ(2, player().loginDay);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("DailyGiftLogin"));

  const std::vector<int32_t> setItems = {12, 209, 408, 3, 203, 21, 217};
  // The counts are kept in the order of setItems, so the loop at the end can compare them by
  // index.
  std::vector<int> before;
  for (const int32_t id : setItems) before.push_back(OwnedCopies(id));
  // Claiming with no set chosen must leave the choice open and the day unpaid, otherwise the
  // player would lose the gift.
  ASSERT_TRUE(host().Click(PathIn("PopupListItemRare/Panel/ButtonClaim")));
  EXPECT_TRUE(Shown("PopupListItemRare"));
  EXPECT_EQ(2, player().loginDay);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
  for (size_t i = 0; i < setItems.size(); ++i) EXPECT_EQ(before[i], OwnedCopies(setItems[i])) << setItems[i];
}

TEST_F(NewDailyGiftUITest, EachSetGivesItsThreeItems) {
  struct Row {
    int set;
    std::vector<std::string> names;
    std::vector<Kind> kinds;
  };
  // Each set lists its weapon, armor and artifact in this order. The checks below go by index and
  // rely on it.
  const std::vector<Kind> kinds = {Kind::ItemWeapon, Kind::ItemArmor, Kind::ItemArtifact};
  const Row rows[] = {{0, {"Steel Hunter Bow", "Steel Light Armor", "Silver Ring"}, kinds},
                      {1, {"Silver sword", "Silver Armor", "Silver Ring"}, kinds},
                      {2, {"Silver Staff", "Silver Robe", "Silver Ring"}, kinds}};
  for (const Row& row : rows) {
    SCOPED_TRACE("set " + std::to_string(row.set));
    ASSERT_NE(nullptr, Open(9, true));  // week 2, day 2
    // The choice is opened here through the day's cell instead of the claim button, so both ways
    // in are covered.
    ASSERT_TRUE(host().Click(PathIn("Panel/Days/Day2")));
    ASSERT_TRUE(Shown("PopupListItemRare"));
    // Each set shows what it gives.
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(Folded(row.names[i]),
                Folded(Calendar().listSetItemUI[static_cast<size_t>(row.set)][i]->bonusItems->itemName));
    ASSERT_TRUE(host().Click(PathIn("PopupListItemRare/Panel/Set" + std::to_string(row.set))));
    EXPECT_EQ(row.set, Calendar().curRareSet);
    for (int set = 0; set < 3; ++set)
      EXPECT_EQ(set != row.set, Calendar().listImgBg[static_cast<size_t>(set)]->activeSelf()) << set;

    // The ids come from RareSet, and the counts are taken before the claim. Entry i is later
    // compared with listed item i, which works because the claim panel keeps the set's order.
    std::vector<int> before;
    for (const data::BonusItems& item : NewDailyGiftUI::RareSet(row.set))
      before.push_back(OwnedCopies(item.itemID));
    ASSERT_TRUE(host().Click(PathIn("PopupListItemRare/Panel/ButtonClaim")));
    const std::vector<data::BonusItems> listed = Listed();
    ASSERT_EQ(3u, listed.size());
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Folded(row.names[i]), Folded(listed[i].itemName));
      EXPECT_EQ(row.kinds[i], listed[i].bonusItemTypes);
      EXPECT_EQ(before[i] + 1, OwnedCopies(listed[i].itemID)) << row.names[i];
    }
    EXPECT_TRUE(Shown("PopupClaim"));
    EXPECT_FALSE(Shown("PopupListItemRare"));
    EXPECT_EQ(10, Stored().loginDay);
    EXPECT_EQ(0, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
    ASSERT_TRUE(host().Click(PathIn("PopupClaim/Panel/ButtonOk")));
  }
}

TEST_F(NewDailyGiftUITest, TheSetsOfAnotherDayAreOnlyShown) {
  ASSERT_NE(nullptr, Open(3, true));
  // Item 3 is the sword of the set pressed below, so a wrongly paid set would raise this count.
  const int silverSword = OwnedCopies(3);
  ASSERT_TRUE(host().Click(PathIn("Panel/Days/Day2")));
  EXPECT_TRUE(Shown("PopupListItemRare"));
  EXPECT_EQ("Close", host().TextOf(PathIn("PopupListItemRare/Panel/ButtonClaim/Text")));
  EXPECT_FALSE(Shown("PopupListItemRare/Panel/TextNote"));
  // No background is active when the sets are only shown, unlike on day 2 itself, where the sets
  // not chosen have theirs active.
  for (int set = 0; set < 3; ++set)
    EXPECT_FALSE(Calendar().listImgBg[static_cast<size_t>(set)]->activeSelf());
  ASSERT_TRUE(host().Click(PathIn("PopupListItemRare/Panel/Set1")));
  ASSERT_TRUE(host().Click(PathIn("PopupListItemRare/Panel/ButtonClaim")));
  EXPECT_FALSE(Shown("PopupListItemRare"));
  EXPECT_EQ(3, player().loginDay);
  EXPECT_EQ(silverSword, OwnedCopies(3));
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
}

// ---- Paid once ----

TEST_F(NewDailyGiftUITest, AClaimTappedTwicePaysOnce) {
  struct Row {
    int loginDay;
    const char* what;
  };
  // One row for each way of paying: currency, item and ally. A repeated claim that paid the next
  // day instead would also fail, as the login day would go up by two.
  const Row rows[] = {{1, "coins"}, {5, "epic item"}, {7, "ally"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    player().mainHero = 1;
    ASSERT_NE(nullptr, Open(row.loginDay, true));
    const int32_t money = player().money;
    const int allies = OwnedAllies(8);
    const int armor = OwnedCopies(211);
    // Both taps in one frame, then one more once the first has settled.
    ASSERT_TRUE(host().Click(PathIn("Panel/ButtonClaim")));
    // The result is ignored because the second press may or may not land. What counts is that it
    // pays nothing.
    host().Click(PathIn("Panel/ButtonClaim"));
    host().Advance(0.2);
    // This call goes past the button, so the claim itself has to refuse a gift already taken.
    Calendar().ClaimDailyGift();
    host().Advance(0.2);
    const data::PlayerDataModel stored = Stored();
    EXPECT_EQ(row.loginDay + 1, player().loginDay);
    EXPECT_EQ(row.loginDay + 1, stored.loginDay);
    // The amount is asked from Day1Coins because this test sets no base amount of its own.
    EXPECT_EQ(money + (row.loginDay == 1 ? NewDailyGiftUI::Day1Coins(1) : 0), stored.money);
    EXPECT_EQ(allies + (row.loginDay == 7 ? 1 : 0), OwnedAllies(8));
    EXPECT_EQ(armor + (row.loginDay == 5 ? 1 : 0), OwnedCopies(211));
    EXPECT_EQ(0, engine::PlayerPrefs::GetInt("DailyGiftLogin"));
    // The reward popup may not have been made yet in the rows that give no ally, hence the null
    // check.
    if (popups()._alliesReward) popups()._alliesReward->gameObject()->SetActive(false);
  }
}

TEST_F(NewDailyGiftUITest, TheSetIsTakenOnce) {
  ASSERT_NE(nullptr, Open(2, true));
  const int bow = OwnedCopies(12);
  const int armor = OwnedCopies(209);
  ASSERT_TRUE(Claim());
  // Set 0 contains items 12 and 209. The methods are called back to back without a frame between
  // them, so the second claim must be refused by state that the first changed at once, and
  // reopening the list must not make the set claimable again.
  Calendar().SelectSetItemRare(0);
  Calendar().ClaimSetRare();
  Calendar().ClaimSetRare();
  Calendar().ShowListRareEquipment();
  Calendar().ClaimSetRare();
  EXPECT_EQ(bow + 1, OwnedCopies(12));
  EXPECT_EQ(armor + 1, OwnedCopies(209));
  EXPECT_EQ(3, Stored().loginDay);
}

}  // namespace
}  // namespace game::live

namespace game::live {
namespace {

// The shipped content without the armour "Dark Elf Armor" (211), day 5's gift of week 1 for most
// main heroes.
class NewDailyGiftUIMissingItemTest : public test::LoginCalendarFixture {
 public:
  // The changed content has to be in place before the base SetUp, which asks for the data manager
  // and opens the home screen.
  void SetUp() override {
    nlohmann::json armor = nlohmann::json::parse(engine::Resources::LoadText("GameItemsArmor"));
    auto& items = armor["listItemModel"];
    // `items` refers into `armor`, so the removal is part of the text dumped below.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const nlohmann::json& item) { return item["itemID"] == 211; }),
                items.end());
    bed_.SetContent("GameItemsArmor", armor.dump());
    test::LoginCalendarFixture::SetUp();
  }
};

TEST_F(NewDailyGiftUIMissingItemTest, AGiftTheContentLacksStopsTheClaimBeforeAnythingIsPaid) {
  // The base SetUp leaves main hero 1, whose week 1 gift on day 5 is the removed item 211.
  ASSERT_NE(nullptr, Open(5, true));
  const data::PlayerDataModel before = Stored();
  // The claim must look the item up before it moves the day or clears the flag. In the other order
  // the exception would leave the day used up with nothing given.
  EXPECT_THROW(Calendar().ClaimDailyGift(), std::runtime_error);
  host().Advance(0.2);
  EXPECT_EQ(before.loginDay, Stored().loginDay);
  EXPECT_EQ(5, player().loginDay);
  EXPECT_TRUE(DayGiftClaim::Waiting(DayGift::Login));
  EXPECT_FALSE(Shown("PopupClaim"));
}

}  // namespace
}  // namespace game::live
