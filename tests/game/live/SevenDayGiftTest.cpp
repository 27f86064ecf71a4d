// The seven-day gift popup as the home screen's button opens it: each kind of gift and what it shows,
// a second opening and a second tap the same day, a main hero the player owns already, the claim
// panel's cells, and the row scrolled to the day's cell.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameItemManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/live/DayGiftClaim.h"
#include "game/live/DayGiftTestSupport.h"
#include "game/management/PopupCraftReward.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;
using test::kSevenDay;

// Puts the player on a chosen gift day, opens the popup, claims, and checks the player's row, the
// prefs and the screens that result. OpenOn sets the state before opening, Claim clicks the
// button, and Stored gives a row to compare with a copy taken earlier. Since OpenOn overwrites the
// count and the waiting flag, a test that needs the state left by an earlier claim reopens with
// OpenSevenDay instead.
class SevenDayGiftTest : public test::DayGiftFixture {
 public:
  /// The popup opened on a day with `taken` gifts claimed and today's waiting or not.
  Popup7DayBonusUI* OpenOn(int taken, bool waiting) {
    // The count of gifts taken is also the zero-based index of the next one: with 3 taken, cells 0
    // to 2 are collected and cell 3 is today's. Both values are set before opening because the
    // popup draws its cells from them.
    player().gift7day = taken;
    PlayerPrefs::SetInt("Gift7DayLogin", waiting ? 1 : 0);
    return OpenSevenDay();
  }
  bool Claim() {
    // True means the click landed, not that a gift was paid: the same button reads "Close" when
    // nothing waits, and clicking it then also returns true.
    if (!host().Click(kSevenDay + "/Panel/ButtonClaim")) return false;
    host().Step();
    return true;
  }
  std::string ClaimText() { return host().TextOf(kSevenDay + "/Panel/ButtonClaim/Text"); }
  // Needs the popup to have been opened once, as the found object is used without a null check.
  bool PopupShown() { return host().Find(kSevenDay)->activeSelf(); }
  bool GainShown() { return app().popupAddMoney && app().popupAddMoney->activeSelf(); }
  static bool HeroRewardShown() {
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    // A reward that is not set counts as not shown.
    return popups->_alliesReward && popups->_alliesReward->gameObject()->activeInHierarchy();
  }
};

TEST_F(SevenDayGiftTest, TheCellsShowWhatIsTakenAndWhatWaits) {
  Popup7DayBonusUI* popup = OpenOn(3, true);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->listDailyBonus.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("gift " + std::to_string(i));
    DailyBonusItemUI& cell = *popup->listDailyBonus[static_cast<size_t>(i)];
    EXPECT_EQ(cell.lblDay->text, "Day " + std::to_string(i + 1));
    EXPECT_EQ(Shown(cell.hasCollectObj), i < 3);
    EXPECT_EQ(Shown(cell.canCollectObj), i == 3);
    EXPECT_EQ(cell.todayGift, i == 3);
    EXPECT_EQ(cell.popup7dayGift.Get(), popup);
  }
  EXPECT_EQ(ClaimText(), "Claim");
}

// One gift and its expected effects. The index is zero-based, so gift 0 is the cell "Day 1"; an
// empty `listed` means the claim panel must stay hidden.
struct GiftCase {
  int index;
  int coins;
  int gems;
  std::vector<std::string> listed;  // the names on the claim panel
  bool closes;                      // the popup closes (coins, gems, the hero)
};

// Lets googletest name a failing case as "gift 2" instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const GiftCase& c) { return out << "gift " << c.index; }

class SevenDayGiftKindTest : public SevenDayGiftTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(SevenDayGiftKindTest, EachGiftIsGrantedAndShownItsWay) {
  const GiftCase& c = GetParam();
  const data::PlayerDataModel before = Stored();
  ASSERT_NE(OpenOn(c.index, true), nullptr);
  Popup7DayBonusUI* popup = host().Get(kSevenDay)->GetComponent<Popup7DayBonusUI>();
  ASSERT_TRUE(Claim());
  const data::PlayerDataModel after = Stored();
  EXPECT_EQ(after.money - before.money, c.coins);
  EXPECT_EQ(after.diamond - before.diamond, c.gems);
  EXPECT_EQ(after.gift7day, c.index + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 0);
  // The default of -1 tells a removed mark from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayClaimDay", -1), -1) << "the claim's mark was not settled";
  // The cell must change in the popup already open, without a reopening.
  DailyBonusItemUI& cell = *popup->listDailyBonus[static_cast<size_t>(c.index)];
  EXPECT_TRUE(Shown(cell.hasCollectObj));
  EXPECT_FALSE(Shown(cell.canCollectObj));
  EXPECT_EQ(GainShown(), c.coins > 0 || c.gems > 0);
  EXPECT_EQ(HeroRewardShown(), c.index == 6);
  EXPECT_EQ(popup->popupClaim->activeSelf(), !c.listed.empty());
  std::vector<std::string> listed;
  for (const auto& reward : popup->listITemBonusUI) {
    // Inactive entries are skipped, so only the names on screen are compared, in their order.
    if (!reward->gameObject()->activeSelf()) continue;
    listed.push_back(reward->lblName->text);
    EXPECT_EQ(reward->lblNumb->text, "X1");
    // Exactly one copy, which also requires that the player held none before the claim.
    EXPECT_EQ(OwnedCopies(reward->bonusItems->itemID), 1) << reward->lblName->text;
  }
  EXPECT_EQ(listed, c.listed);
  host().Advance(1.0);
  EXPECT_EQ(PopupShown(), !c.closes);
}

// One row per gift. Those with listed items keep the popup open, the others let it close; gift 6
// has no coins, gems or names because its hero appears on the reward screen.
INSTANTIATE_TEST_SUITE_P(
    Gifts, SevenDayGiftKindTest,
    ::testing::Values(GiftCase{0, 5000, 0, {}, true}, GiftCase{1, 0, 100, {}, true},
                      GiftCase{2, 0, 0, {"Steel Light Armor", "Plate Mail", "Silver Robe"}, false},
                      GiftCase{3, 0, 0, {"Elvish Wooden Bow", "Broad sword", "Elvish Wooden Staff"}, false},
                      GiftCase{4, 0, 0, {"Vilya"}, false}, GiftCase{5, 0, 300, {}, true},
                      GiftCase{6, 0, 0, {}, true}));

TEST_F(SevenDayGiftTest, TheLastDaysHeroIsUnlockedOnceAndItsRewardShownEvenWhenOwned) {
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned already" : "new");
    // Unlocking before the claim makes the hero owned in the second round, whatever the fresh home
    // kept from the first. The claim must then leave one row, not add another.
    if (owned) data::GameItemManager::GetInstance()->UnlockMainHero(Popup7DayBonusUI::kMainHeroID);
    ASSERT_EQ(MainHeroRows(Popup7DayBonusUI::kMainHeroID), owned ? 1 : 0);
    ASSERT_NE(OpenOn(6, true), nullptr);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(MainHeroRows(Popup7DayBonusUI::kMainHeroID), 1);
    EXPECT_TRUE(HeroRewardShown());
    EXPECT_EQ(Stored().gift7day, 7);
    host().Advance(1.0);
    EXPECT_FALSE(PopupShown());
    if (!owned) {
      // The next round starts from a fresh home with the hero's reward put away.
      ASSERT_NE(stonewatch::test::OpenFreshHome(host()), nullptr);
    }
  }
  // Reads the rows through the data service, so a duplicate in storage is caught as well.
  std::vector<data::MainHeroesDBModel> rows =
      data::PlayerManager::GetInstance()->ds->ReadAll<data::MainHeroesDBModel>();
  int stored = 0;
  for (const auto& row : rows) stored += row.charID == Popup7DayBonusUI::kMainHeroID ? 1 : 0;
  EXPECT_EQ(stored, 1);
}

TEST_F(SevenDayGiftTest, ASecondOpeningTheSameDayShowsTheDayTakenAndOnlyCloses) {
  ASSERT_NE(OpenOn(0, true), nullptr);
  ASSERT_TRUE(Claim());
  host().Advance(1.0);
  ASSERT_FALSE(PopupShown());
  // Hides the gain display left by the first claim before the popup is opened again.
  app().popupAddMoney->SetActive(false);
  const data::PlayerDataModel claimed = Stored();

  Popup7DayBonusUI* popup = OpenSevenDay();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->listDailyBonus[0]->hasCollectObj));
  for (const auto& cell : popup->listDailyBonus) EXPECT_FALSE(Shown(cell->canCollectObj));
  EXPECT_EQ(ClaimText(), "Close");
  ASSERT_TRUE(Claim());
  host().Advance(1.0);
  EXPECT_FALSE(PopupShown());
  const data::PlayerDataModel after = Stored();
  EXPECT_EQ(after.money, claimed.money);
  EXPECT_EQ(after.gift7day, 1);
}

TEST_F(SevenDayGiftTest, AClaimTappedTwicePaysOnce) {
  Popup7DayBonusUI* popup = OpenOn(1, true);
  ASSERT_NE(popup, nullptr);
  const data::PlayerDataModel before = Stored();
  DailyBonusItemUI& cell = *popup->listDailyBonus[1];
  // Four attempts at one gift: two in the same frame through the popup, one through its cell, and
  // one more after a frame has passed. Together they may add 100 gems, not 400.
  popup->ClaimAction();
  popup->ClaimAction();
  cell.CollectGift7Day();
  host().Step();
  cell.CollectGift7Day();
  const data::PlayerDataModel after = Stored();
  EXPECT_EQ(after.diamond - before.diamond, 100);
  EXPECT_EQ(after.gift7day, 2);
}

TEST_F(SevenDayGiftTest, AClaimThatThrowsPaysNothingAndIsOfferedAgainAtTheNextStart) {
  Popup7DayBonusUI* popup = OpenOn(0, true);
  ASSERT_NE(popup, nullptr);
  const data::PlayerDataModel before = Stored();
  // The handler is static and outlives this test's popup, so it is kept here and put back right
  // after the failing claim.
  const std::function<void()> refresh = data::ScreenRefresh::updatePlayerData.Value();
  // Throwing from the refresh breaks the claim off partway. Both the row in memory and the stored
  // one must then show the old coins and count.
  data::ScreenRefresh::updatePlayerData = [] { throw std::runtime_error("the purse could not be drawn"); };
  ASSERT_TRUE(Claim());
  data::ScreenRefresh::updatePlayerData = refresh;
  EXPECT_EQ(player().money, before.money) << "the row kept half a claim";
  EXPECT_EQ(player().gift7day, 0);
  EXPECT_EQ(Stored().money, before.money);
  EXPECT_EQ(Stored().gift7day, 0);
  EXPECT_FALSE(DayGiftClaim::Waiting(DayGift::SevenDay)) << "offered again before the next start";
  // This click lands but pays nothing, because the gift no longer counts as waiting until Recover
  // runs.
  ASSERT_TRUE(Claim());
  EXPECT_EQ(Stored().money, before.money);

  // The next start finds the claim unwritten and offers the gift again, which then pays once.
  DayGiftClaim::Recover(DayGift::SevenDay);
  EXPECT_TRUE(DayGiftClaim::Waiting(DayGift::SevenDay));
  // Closed and reopened so that the popup is drawn with the gift waiting again.
  popup->ClosePopup();
  host().Advance(1.0);
  ASSERT_NE(OpenSevenDay(), nullptr);
  ASSERT_TRUE(Claim());
  // Measured from before the first attempt, so the three clicks together paid 5000 once.
  EXPECT_EQ(Stored().money - before.money, 5000);
  EXPECT_EQ(Stored().gift7day, 1);
}

TEST_F(SevenDayGiftTest, AClaimStillBeingWrittenOffersNothing) {
  Popup7DayBonusUI* popup = OpenOn(0, true);
  ASSERT_NE(popup, nullptr);
  // Begun after the popup has drawn cell 0 as collectable and never finished, so the collect below
  // meets an open claim: it must pay nothing and clear the cell's collectable mark.
  ASSERT_TRUE(DayGiftClaim::Begin(DayGift::SevenDay));
  const data::PlayerDataModel before = Stored();
  popup->listDailyBonus[0]->CollectGift7Day();
  EXPECT_EQ(Stored().money, before.money);
  EXPECT_FALSE(Shown(popup->listDailyBonus[0]->canCollectObj));
}

TEST_F(SevenDayGiftTest, WithEveryGiftTakenTheButtonOnlyCloses) {
  // Seven taken is one past the last index, so no cell is today's; the click must leave the count
  // at 7.
  ASSERT_NE(OpenOn(7, false), nullptr);
  EXPECT_EQ(ClaimText(), "Close");
  const data::PlayerDataModel before = Stored();
  ASSERT_TRUE(Claim());
  host().Advance(1.0);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(player().gift7day, 7);
  EXPECT_EQ(Stored().money, before.money);
}

TEST_F(SevenDayGiftTest, TheRowScrollsToTheDaysCell) {
  for (int taken : {0, 3, 6}) {
    SCOPED_TRACE("gift " + std::to_string(taken));
    Popup7DayBonusUI* popup = OpenOn(taken, true);
    ASSERT_NE(popup, nullptr);
    host().Step();
    // The layout has to be brought up to date before the screen rectangles are read.
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::RectF view = popup->scrollRect->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::RectF cell = popup->listDailyBonus[static_cast<size_t>(taken)]
                                   ->GetComponent<engine::ui::RectTransform>()
                                   ->ScreenRect();
    EXPECT_TRUE(view.Contains(cell.CenterX(), cell.CenterY()));
    // One unit of slack on either side allows for rounding; the whole width of the cell must be in
    // view, not just its centre.
    EXPECT_GE(cell.x, view.x - 1);
    EXPECT_LE(cell.x + cell.w, view.x + view.w + 1);
    popup->ClosePopup();
    host().Advance(1.0);
  }
}

}  // namespace
}  // namespace game::live
