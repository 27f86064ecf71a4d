// The push-gift popup: the rows of the gifts a message announced, read at each showing, paid once,
// the double claim doubling only the coins, and amounts that are no gift left out.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/live/LiveTestSupport.h"
#include "game/live/NotificationMoneyControl.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/home/HomeController.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;

// The refill cap of stamina in zone 2.
constexpr int kZone2StaminaCap = 120;

// Each test stores a message the way the start-up does, shows the popup and claims. The
// PlayerPrefs keys are the only link between the message and the popup, so the tests check them
// together with the player's balances: a claim has to clear what it pays.
class NotificationMoneyControlTest : public test::LiveFixture {
 public:
  /// A push message arrives with `data`, as the start-up's handler stores it.
  static void Arrives(const std::map<std::string, std::string>& data) {
    // This object is dropped on return. The tests see a message only through the stored keys.
    shell::SplashController::PushRewards rewards;
    shell::SplashController::StorePushRewards(data, rewards);
  }
  /// The home screen at zone 2 with stamina at its cap; its arrival opens the popup.
  NotificationMoneyControl* OpenFromHome() {
    // Starting at 120 makes a gift of 10 end at 130, which shows that the cap does not cut the
    // gift off.
    OpenHome(2, 3, [](data::PlayerDataModel& row) { row.stamina = kZone2StaminaCap; });
    engine::GameObject* popup = host().Find(test::kPushPopup);
    // Null when the arrival opened no popup, so callers must check it. The message has to be
    // stored before this call.
    return popup && popup->activeSelf() ? popup->GetComponent<NotificationMoneyControl>() : nullptr;
  }
  bool Row(const char* name) { return Active(test::kPushPopup + "/Panel/Gifts/" + name); }
  std::string Amount(const char* row) {
    return host().TextOf(test::kPushPopup + "/Panel/Gifts/" + row + "/TextAmount");
  }
  // The default of -1 tells a key that was never written from one that a claim set to 0.
  static int Waiting(const char* key) { return PlayerPrefs::GetInt(key, -1); }
};

TEST_F(NotificationMoneyControlTest, CoinsAndStaminaShowTwoRowsAndArePaidOnce) {
  Arrives({{"Coins", "50000"}, {"Stamina", "10"}});
  const int coins = player().money;
  const int gems = player().diamond;
  ASSERT_NE(OpenFromHome(), nullptr) << "the arrival did not open the push gifts";
  EXPECT_TRUE(Row("ItemCoins"));
  EXPECT_TRUE(Row("ItemStaminas"));
  EXPECT_FALSE(Row("ItemGems"));
  EXPECT_EQ(Amount("ItemCoins"), "50K");
  EXPECT_EQ(Amount("ItemStaminas"), "10");

  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  // The result is ignored: the press may be dropped, but it must not pay a second time.
  host().Click(test::kPushPopup + "/Panel/ButtonClaim");  // at once again, while it closes
  EXPECT_EQ(player().money, coins + 50000);
  EXPECT_EQ(player().diamond, gems);
  EXPECT_EQ(player().stamina, kZone2StaminaCap + 10) << "a gift may take stamina past its cap";
  // The message carried no gems, yet that key is 0 as well and not -1, so a claim writes all three
  // keys.
  for (const char* key : {"GemsBonusFromPushMsg", "CoinBonusFromPushMsg", "StaminasBonusFromPushMsg"})
    EXPECT_EQ(Waiting(key), 0) << key;
  EXPECT_TRUE(AddMoneyShown());
  EXPECT_EQ(Stored().money, coins + 50000);
  host().Advance(0.6);
  EXPECT_FALSE(Active(test::kPushPopup));
}

TEST_F(NotificationMoneyControlTest, TheAmountsLeaveTheDiskBeforeTheGiftReachesTheDatabase) {
  Arrives({{"Coins", "5000"}});
  NotificationMoneyControl* popup = OpenFromHome();
  ASSERT_NE(popup, nullptr);
  const int stored = Stored().money;
  // The press without the frame after it.
  popup->ClaimCoinsAction();
  // A stop now, before the frame's database write: nothing waits in the file to be paid again.
  EXPECT_EQ(data::PlayerManager::GetInstance()->GetSavePlayerDataModel()->money, stored);
  PlayerPrefs::WaitForWrites();
  // Reloading after the writes are finished makes the next check read what is in the file and not
  // the value in memory.
  PlayerPrefs::Reload();
  EXPECT_EQ(Waiting("CoinBonusFromPushMsg"), 0);
  EXPECT_EQ(Stored().money, stored + 5000);
}

TEST_F(NotificationMoneyControlTest, ASecondMessageReplacesTheAmountsOfTheKeysItCarries) {
  Arrives({{"Coins", "100"}, {"Gem", "5"}});
  // This message has no "Gem" entry, so the 5 gems of the first must survive while the coins go
  // from 100 to 300, not to 400.
  Arrives({{"Coins", "300"}});
  ASSERT_NE(OpenFromHome(), nullptr);
  EXPECT_EQ(Amount("ItemCoins"), "300");
  EXPECT_EQ(Amount("ItemGems"), "5");
  EXPECT_FALSE(Row("ItemStaminas"));
  const int coins = player().money;
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  EXPECT_EQ(player().money, coins + 300);
  EXPECT_EQ(player().diamond, gems + 5);
}

TEST_F(NotificationMoneyControlTest, ALaterShowingReadsTheAmountsAgain) {
  Arrives({{"Coins", "100"}});
  ASSERT_NE(OpenFromHome(), nullptr);
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClose"));
  host().Advance(0.6);
  ASSERT_FALSE(Active(test::kPushPopup));
  EXPECT_EQ(Waiting("CoinBonusFromPushMsg"), 100) << "closing is no claim";

  Arrives({{"Coins", "700"}, {"Gem", "3"}});
  // The popup was already shown once with 100. Showing the same popup again must read 700 and not
  // keep the old row.
  app().ShowPopupNotificationMoneyPush();
  host().Advance(0.6);
  EXPECT_EQ(Amount("ItemCoins"), "700");
  EXPECT_TRUE(Row("ItemGems"));
  const int coins = player().money;
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  EXPECT_EQ(player().money, coins + 700);

  // Shown again with nothing waiting: no row, and a claim pays nothing.
  host().Advance(0.6);
  PutAwayAppPopups();
  app().ShowPopupNotificationMoneyPush();
  host().Advance(0.6);
  EXPECT_FALSE(Row("ItemCoins"));
  EXPECT_FALSE(Row("ItemGems"));
  // The button still works with no rows, and the total staying at 700 shows that the last amounts
  // are not remembered.
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  EXPECT_EQ(player().money, coins + 700);
}

TEST_F(NotificationMoneyControlTest, AMessageArrivingOnTheHomeScreenOpensThePopupAtTheNextCheck) {
  OpenHome(2, 3);
  ASSERT_FALSE(Active(test::kPushPopup));
  Arrives({{"Gem", "12"}});
  // Half a second more than the check interval ensures that at least one check falls after the
  // message.
  host().Advance(shell::HomeController::kPushCheckSeconds + 0.5);
  ASSERT_TRUE(Active(test::kPushPopup));
  EXPECT_EQ(Amount("ItemGems"), "12");
}

TEST_F(NotificationMoneyControlTest, AMessageArrivingWhileThePopupIsShownWaitsForTheNextShowing) {
  Arrives({{"Coins", "100"}});
  ASSERT_NE(OpenFromHome(), nullptr);
  // The popup has already read 100, so 300 now waits behind it. The claim must pay the 100 and
  // leave the 300 alone; clearing the key without looking would lose the later gift.
  Arrives({{"Coins", "300"}});
  const int coins = player().money;
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  EXPECT_EQ(player().money, coins + 100) << "the claim pays what the popup showed";
  EXPECT_EQ(Waiting("CoinBonusFromPushMsg"), 300) << "the later message was cleared unpaid";
  host().Advance(0.6);
  PutAwayAppPopups();
  app().ShowPopupNotificationMoneyPush();
  host().Advance(0.6);
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  // 100 from the first claim and 300 from the second.
  EXPECT_EQ(player().money, coins + 400);
}

TEST_F(NotificationMoneyControlTest, NegativeAndNonNumericAmountsAreNoGift) {
  Arrives({{"Coins", "-500"}, {"Gem", "lots"}, {"Stamina", "7"}});
  // The value is still the default, so the bad amount was refused when the message was stored and
  // not just hidden by the popup.
  EXPECT_EQ(Waiting("CoinBonusFromPushMsg"), -1) << "a negative amount was stored";
  EXPECT_EQ(Waiting("GemsBonusFromPushMsg"), -1) << "a non-numeric amount was stored";
  ASSERT_NE(OpenFromHome(), nullptr);
  EXPECT_FALSE(Row("ItemCoins"));
  EXPECT_FALSE(Row("ItemGems"));
  EXPECT_TRUE(Row("ItemStaminas"));
  const int coins = player().money;
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  EXPECT_EQ(player().money, coins);
  EXPECT_EQ(player().diamond, gems);
  EXPECT_EQ(player().stamina, kZone2StaminaCap + 7);
}

TEST_F(NotificationMoneyControlTest, ANegativeAmountAlreadyStoredIsNeitherShownNorPaid) {
  OpenHome(2, 3);
  // Writing the key directly goes past the check made when a message is stored, so the popup has
  // to refuse the negative amount by itself.
  PlayerPrefs::SetInt("CoinBonusFromPushMsg", -500);
  PlayerPrefs::SetInt("GemsBonusFromPushMsg", 4);
  app().ShowPopupNotificationMoneyPush();
  host().Advance(0.6);
  EXPECT_FALSE(Row("ItemCoins"));
  const int coins = player().money;
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/ButtonClaim"));
  EXPECT_EQ(player().money, coins);
  EXPECT_EQ(player().diamond, gems + 4);
  // The negative amount is cleared with the claim although it was not paid, so it does not come
  // back at the next showing.
  EXPECT_EQ(Waiting("CoinBonusFromPushMsg"), 0);
}

TEST_F(NotificationMoneyControlTest, TheDoubleClaimDoublesOnlyTheCoinsAndPaysOnce) {
  // The advert answers with GrantTwice and the plain claim is pressed as well, so there are
  // several chances to pay the same gift again.
  placement_->showAnswer = platform::AdvertAnswer::GrantTwice;
  Arrives({{"Coins", "1000"}, {"Gem", "5"}, {"Stamina", "10"}});
  ASSERT_NE(OpenFromHome(), nullptr);
  const int coins = player().money;
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(test::kPushPopup + "/Panel/btnX2"));
  EXPECT_EQ(PlayerPrefs::GetInt("RewardKey", -1), NotificationMoneyControl::kVideoPlacement);
  host().Click(test::kPushPopup + "/Panel/ButtonClaim");
  host().Advance(1.0);
  // Twice 1,000 for one claim. A second grant or the plain claim paying on top would give more,
  // and gems and stamina keep their single amounts.
  EXPECT_EQ(player().money, coins + 2000);
  EXPECT_EQ(player().diamond, gems + 5);
  EXPECT_EQ(player().stamina, kZone2StaminaCap + 10);
  EXPECT_EQ(Waiting("CoinBonusFromPushMsg"), 0);
}

TEST_F(NotificationMoneyControlTest, WithoutInternetTheDoubleClaimCannotBePressed) {
  // The connection is cut before the popup opens, so the button's state is checked as it is at the
  // showing.
  Offline();
  Arrives({{"Coins", "1000"}});
  NotificationMoneyControl* popup = OpenFromHome();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->btnX2->interactable);
}

}  // namespace
}  // namespace game::live
