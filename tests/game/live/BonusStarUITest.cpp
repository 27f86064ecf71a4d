// The star chest: every milestone's stars and goods, the home chest's first chest paid at once with
// the pointing hand, later chests through the popup, the chest gone after the last milestone, and a
// double press paying one chest.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/live/BonusStarUI.h"
#include "game/live/LiveTestSupport.h"
#include "game/services/MPHelper.h"
#include "game/shell/home/HomeController.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

// Drives the star chest through a live home screen, with the star total and the number of opened
// chests as the two inputs. That number, starBonus, is also the index of the next chest in the
// milestone table, so a claim moves the chest to the next row. A test first calls Open, then works
// on the home chest or on the popup behind it, two separate BonusStarUI objects reading the same
// player row. A claim pays at once, but labels and visibility are checked after
// BonusStarUI::kReloadDelay has run or after a direct ReloadBonusUI.
struct Milestone {
  int stars;
  int coins;
  int gems;
};

// Chest i needs stars[i] and holds coins[i] and gems[i].
constexpr std::array<Milestone, 31> kMilestones{{
    {5, 2000, 20},      {10, 30000, 10},    {20, 40000, 20},    {30, 50000, 30},    {40, 60000, 40},
    {50, 70000, 50},    {60, 80000, 60},    {70, 90000, 70},    {80, 100000, 80},   {90, 110000, 90},
    {100, 120000, 100}, {110, 130000, 110}, {120, 140000, 120}, {130, 150000, 130}, {140, 160000, 140},
    {150, 170000, 150}, {160, 180000, 160}, {170, 190000, 170}, {180, 200000, 180}, {190, 210000, 190},
    {200, 220000, 200}, {210, 230000, 210}, {220, 240000, 220}, {230, 250000, 230}, {240, 260000, 240},
    {250, 270000, 250}, {260, 280000, 260}, {270, 290000, 270}, {280, 300000, 280}, {290, 310000, 290},
    {300, 320000, 300},
}};

class BonusStarUITest : public test::LiveFixture {
 public:
  /// Stage rows holding `total` stars in all, three a stage from zone 1, stage 1 on.
  void SetTotalStars(int total) {
    // The clamp fills stages in order and leaves the rest at zero: a total of 10 gives 3, 3, 3, 1,
    // then 0. A hundred stages of three stars reach 300, exactly what the last milestone needs. A
    // lower total also rewrites the stages that must lose stars.
    for (int k = 0; k < 100; ++k) {
      const int stars = std::clamp(total - 3 * k, 0, 3);
      if (stars == stored_[static_cast<size_t>(k)]) continue;
      stored_[static_cast<size_t>(k)] = stars;
      WonStage(k / 10 + 1, k % 10 + 1, stars, false, false);
    }
  }
  /// The home screen with `total` stars and `opened` chests opened.
  void Open(int total, int opened) {
    // The stars are stored before the home screen opens, so its chest already finds them when it
    // comes up.
    SetTotalStars(total);
    OpenHome(2, 3, [opened](data::PlayerDataModel& row) { row.starBonus = opened; });
  }
  // Needs the home screen open, since the controller instance is used without a check.
  BonusStarUI* HomeChest() { return shell::HomeController::GetInstance()->_bonusStar.Get(); }
  /// The popup opened by the home chest, its component, with its path in `popup_`.
  BonusStarUI* OpenPopup() {
    // The home chest has to accept the press, so this suits a chest after the first with enough
    // stars or too few; the very first one pays without a popup.
    EXPECT_TRUE(host().Click(test::kHomeChest));
    host().Advance(0.6);
    BonusStarUI* chest = StarPopup();
    if (chest) popup_ = stonewatch::test::PathOf(*chest->gameObject()) + "/Panel/";
    return chest && chest->gameObject()->activeInHierarchy() ? chest : nullptr;
  }

  // Mirrors the stars last written per stage so that unchanged rows are skipped. Going from 9 to
  // 10 writes just the fourth stage. It starts at zero, like a player with no wins, and goes stale
  // if a test writes stage rows another way.
  std::array<int, 100> stored_{};
  // Ends with a slash, so child names are appended directly. Empty until OpenPopup has found the
  // popup.
  std::string popup_;
};

TEST_F(BonusStarUITest, EveryMilestoneNeedsItsStarsAndPaysItsChest) {
  // Ten stars with one chest opened is just a state in which the popup opens; the loop then sets
  // its own state for each milestone.
  Open(10, 1);
  BonusStarUI* chest = OpenPopup();
  ASSERT_NE(chest, nullptr);
  for (int i = 0; i < static_cast<int>(kMilestones.size()); ++i) {
    const Milestone& m = kMilestones[static_cast<size_t>(i)];
    SCOPED_TRACE("chest " + std::to_string(i));
    EXPECT_EQ(BonusStarUI::StarsNeeded(i), m.stars);
    EXPECT_EQ(chest->numbStar[static_cast<size_t>(i)], m.stars);
    EXPECT_EQ(BonusStarUI::CoinsOf(i), m.coins);
    EXPECT_EQ(BonusStarUI::GemsOf(i), m.gems);

    // Written straight to the player row, which makes chest i the next one without claiming those
    // before it.
    player().starBonus = i;
    // Checks the boundary from both sides: chest 0 must refuse at 4 stars, showing "4/5", and open
    // at 5.
    SetTotalStars(m.stars - 1);
    chest->ReloadBonusUI();
    EXPECT_FALSE(chest->canBonus) << "one star short";
    EXPECT_EQ(chest->lblNumbStar->text, std::to_string(m.stars - 1) + "/" + std::to_string(m.stars));
    SetTotalStars(m.stars);
    chest->ReloadBonusUI();
    ASSERT_TRUE(chest->canBonus);
    EXPECT_EQ(chest->itemBonusCoins->lblNumb->text, "+" + services::MPHelper::FormatGameMoney(m.coins));
    EXPECT_EQ(chest->itemBonusGem->lblNumb->text, "+" + services::MPHelper::FormatGameMoney(m.gems));
    const int coins = player().money;
    const int gems = player().diamond;
    chest->ClaimBonus();
    EXPECT_EQ(player().money, coins + m.coins);
    EXPECT_EQ(player().diamond, gems + m.gems);
    EXPECT_EQ(player().starBonus, i + 1);
    // The loop reloads by hand and never advances time, so calls the claim left waiting on this
    // component are dropped before the next round.
    chest->CancelInvoke();
  }
}

TEST_F(BonusStarUITest, TheFirstChestAtFiveStarsShowsTheHandAndPaysAtOnceFromHome) {
  Open(5, 0);
  BonusStarUI* chest = HomeChest();
  ASSERT_NE(chest, nullptr);
  ASSERT_TRUE(Active(test::kHomeChest));
  EXPECT_EQ(host().TextOf(test::kHomeChest + "/TextNumbStar"), "5/5");
  EXPECT_TRUE(Active(test::kHomeChest + "/Hand"));
  EXPECT_EQ(chest->imgLooBox->color, engine::Color::White());

  const int coins = player().money;
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(test::kHomeChest));
  EXPECT_EQ(player().money, coins + 2000);
  EXPECT_EQ(player().diamond, gems + 20);
  EXPECT_EQ(player().starBonus, 1);
  EXPECT_TRUE(AddMoneyShown());
  EXPECT_FALSE(ActiveObject(popups().popupStarBonus.Get())) << "the first chest opens without the popup";
  // The stored row is checked besides the live one: a payment kept just in memory would fail here.
  EXPECT_EQ(Stored().starBonus, 1);

  // The claim itself leaves the refresh for later, so time must pass before the label moves on to
  // chest 1, which needs 10 stars.
  host().Advance(BonusStarUI::kReloadDelay + 0.1);
  EXPECT_EQ(host().TextOf(test::kHomeChest + "/TextNumbStar"), "5/10");
  EXPECT_FALSE(Active(test::kHomeChest + "/Hand"));
  EXPECT_NE(chest->imgLooBox->color, engine::Color::White()) << "a chest that cannot open is grey";
}

TEST_F(BonusStarUITest, TheHandShowsOnlyForTheFirstChestAtExactlyFiveStars) {
  Open(6, 0);
  EXPECT_FALSE(Active(test::kHomeChest + "/Hand"));
  EXPECT_EQ(host().TextOf(test::kHomeChest + "/TextNumbStar"), "6/5");
}

TEST_F(BonusStarUITest, AFirstChestShortOfStarsTakesNoPressAndPaysNothing) {
  Open(3, 0);
  EXPECT_EQ(host().TextOf(test::kHomeChest + "/TextNumbStar"), "3/5");
  const int coins = player().money;
  EXPECT_FALSE(host().Get(test::kHomeChest)->GetComponent<engine::ui::Button>()->interactable);
  // Called directly because a disabled button stops presses but not this call; the component must
  // refuse by itself.
  host().Get(test::kHomeChest)->GetComponent<BonusStarUI>()->ClaimBonus();
  host().Advance(1.0);
  EXPECT_FALSE(popups().popupStarBonus && popups().popupStarBonus->activeInHierarchy());
  EXPECT_EQ(player().money, coins);
  EXPECT_EQ(player().starBonus, 0);
}

TEST_F(BonusStarUITest, LaterChestsOpenThroughThePopup) {
  Open(10, 1);
  const int coins = player().money;
  BonusStarUI* chest = OpenPopup();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(player().money, coins) << "the home chest opened the popup only";
  EXPECT_EQ(host().TextOf(popup_ + "TextNumbStar"), "10/10");
  EXPECT_EQ(host().TextOf(popup_ + "Content/ItemBonusCoins/TextNumb"), "+30,000");
  EXPECT_EQ(host().TextOf(popup_ + "Content/ItemBonusGem/TextNumb"), "+10");
  EXPECT_FALSE(Active(popup_ + "Content/ItemBonus"));
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(popup_ + "ButtonClaim"));
  EXPECT_EQ(player().money, coins + 30000);
  EXPECT_EQ(player().diamond, gems + 10);
  EXPECT_EQ(player().starBonus, 2);
  EXPECT_FALSE(chest->btnClaim->interactable);

  // Closed before the refresh: the home chest still shows the next milestone.
  PutAwayAppPopups();
  host().Advance(1.1);
  ASSERT_TRUE(host().Click(popup_ + "ButtonClose"));
  // Together with the time already advanced, this passes the reload delay counted from the claim,
  // although the popup is closed by then.
  host().Advance(BonusStarUI::kReloadDelay);
  EXPECT_EQ(host().TextOf(test::kHomeChest + "/TextNumbStar"), "10/20");
}

TEST_F(BonusStarUITest, APopupChestWithTooFewStarsCannotBeClaimed) {
  // Chest 2 needs 20 stars, so 19 is one short.
  Open(19, 2);
  BonusStarUI* chest = OpenPopup();
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(chest->btnClaim->interactable);
  const int coins = player().money;
  chest->ClaimBonus();
  EXPECT_EQ(player().money, coins);
  EXPECT_EQ(player().starBonus, 2);
}

TEST_F(BonusStarUITest, ADoublePressOnTheClaimPaysOneChest) {
  // Thirty stars cover chest 2 and also chest 3, so a second payment could really happen: it would
  // add 90000 coins instead of 40000.
  Open(30, 2);
  BonusStarUI* chest = OpenPopup();
  ASSERT_NE(chest, nullptr);
  const int coins = player().money;
  ASSERT_TRUE(host().Click(popup_ + "ButtonClaim"));
  // The result is left unchecked, as the button may rightly refuse; the coins decide the test.
  host().Click(popup_ + "ButtonClaim");
  chest->ClaimBonus();
  host().Advance(0.2);
  chest->ClaimBonus();
  EXPECT_EQ(player().money, coins + 40000);
  EXPECT_EQ(player().starBonus, 3);
}

TEST_F(BonusStarUITest, DuringTheTutorialTheHomeChestHidesItself) {
  Open(5, 0);
  BonusStarUI* chest = HomeChest();
  ASSERT_NE(chest, nullptr);
  // With 5 stars and no chest opened the home chest would otherwise show, so its hiding comes from
  // the tutorial value.
  player().Tutorial = 8;
  chest->ReloadBonusUI();
  EXPECT_FALSE(Active(test::kHomeChest));
}

TEST_F(BonusStarUITest, AfterTheLastChestTheChestIsGone) {
  // Thirty opened chests leave index 30, the last row; claiming it makes starBonus 31, one past
  // the table.
  Open(300, 30);
  ASSERT_TRUE(Active(test::kHomeChest));
  BonusStarUI* chest = OpenPopup();
  ASSERT_NE(chest, nullptr);
  const int coins = player().money;
  ASSERT_TRUE(host().Click(popup_ + "ButtonClaim"));
  EXPECT_EQ(player().money, coins + 320000);
  EXPECT_EQ(player().starBonus, 31);
  host().Advance(BonusStarUI::kReloadDelay + 0.6);
  EXPECT_FALSE(ActiveObject(chest->gameObject())) << "the popup stayed open on no chest";
  EXPECT_FALSE(Active(test::kHomeChest));
  EXPECT_FALSE(ActiveObject(popups().blackFilter.Get())) << "the dark filter stayed behind";

  // The fight tab shown again keeps it hidden.
  host().Find(test::kFightTab)->SetActive(false);
  // Switching the tab off and on runs its activation again, which must not bring the finished
  // chest back.
  host().Find(test::kFightTab)->SetActive(true);
  host().Advance(1.5);
  EXPECT_FALSE(Active(test::kHomeChest));
}

}  // namespace
}  // namespace game::live
