// The offline-earnings popup's claims: the single claim pays once, the double claim (a scripted
// rewarded video) pays twice the coins in its place, never on top of it, and a claim records when
// it was made.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/data/database/TimeText.h"
#include "game/live/LiveTestSupport.h"
#include "game/live/OfflineCoinsClaim.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;

// Zone 1's final stage won on hard: 62 coins a minute.
constexpr int kRate = 62;

class OfflineCoinsClaimTest : public test::LiveFixture {
 public:
  /// The home screen with `minutes` away, and the popup its button opened.
  OfflineCoinsClaim& Open(int minutes) {
    WonStage(1, 10, 3, true, true);
    PlayerPrefs::SetInt("OflineMinutes", minutes);
    OpenHome(1, 10);
    EXPECT_TRUE(host().Click(test::kOfflineButton));
    host().Advance(0.6);
    OfflineCoinsClaim* claim = OfflineClaim();
    EXPECT_NE(claim, nullptr);
    popup_ = stonewatch::test::PathOf(*claim->gameObject()) + "/Panel/";
    return *claim;
  }
  std::string popup_;
};

TEST_F(OfflineCoinsClaimTest, TheSingleClaimPaysOnceClearsTheMinutesAndRecordsItsTime) {
  Open(100);
  const int before = player().money;
  ASSERT_TRUE(host().Click(popup_ + "ButtonClaim"));
  EXPECT_EQ(player().money, before + kRate * 100);
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("OfflineCoinsClaimTime"),
            data::TimeText::FormatDateTime(engine::Clock::Now()));
  EXPECT_TRUE(AddMoneyShown());
  EXPECT_EQ(Stored().money, before + kRate * 100) << "the row was not saved";
  host().Advance(0.6);
  EXPECT_FALSE(Active(test::kOfflineButton));
  EXPECT_FALSE(ActiveObject(OfflineClaim()->gameObject()));
  EXPECT_EQ(PlayerPrefs::GetInt("x2CoinsOffline"), 0);
}

TEST_F(OfflineCoinsClaimTest, TheMinutesLeaveTheDiskBeforeTheCoinsReachTheDatabase) {
  OfflineCoinsClaim& claim = Open(100);
  const int stored = Stored().money;
  // The press without the frame after it.
  claim.ClaimCoinsAction();
  // A stop now, before the frame's database write: the minutes are gone from the file, so the next
  // start cannot pay them again.
  EXPECT_EQ(data::PlayerManager::GetInstance()->GetSavePlayerDataModel()->money, stored);
  PlayerPrefs::WaitForWrites();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes", -1), 0);
  EXPECT_FALSE(PlayerPrefs::GetString("OfflineCoinsClaimTime").empty());
  EXPECT_EQ(Stored().money, stored + kRate * 100);
}

TEST_F(OfflineCoinsClaimTest, ASecondPressOfTheSingleClaimPaysNothing) {
  OfflineCoinsClaim& claim = Open(100);
  const int before = player().money;
  ASSERT_TRUE(host().Click(popup_ + "ButtonClaim"));
  // The popup is still closing: pressed again at once, and called again.
  host().Click(popup_ + "ButtonClaim");
  claim.ClaimCoinsAction();
  host().Advance(1.0);
  EXPECT_EQ(player().money, before + kRate * 100);
}

TEST_F(OfflineCoinsClaimTest, TheDoubleClaimPaysTwiceTheCoinsInPlaceOfTheSingleClaim) {
  Open(360);
  const int before = player().money;
  ASSERT_TRUE(host().Click(popup_ + "btnX2"));
  EXPECT_EQ(PlayerPrefs::GetInt("RewardKey", -1), OfflineCoinsClaim::kVideoPlacement);
  // The video has paid: the single claim pressed during the half second pays nothing.
  host().Click(popup_ + "ButtonClaim");
  EXPECT_EQ(player().money, before);
  host().Advance(OfflineCoinsClaim::kDoubleDelay + 0.1);
  EXPECT_EQ(player().money, before + 2 * kRate * 360);
  EXPECT_EQ(PlayerPrefs::GetInt("x2CoinsOffline"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes", -1), 0);
  EXPECT_EQ(Stored().money, before + 2 * kRate * 360);
  host().Advance(1.0);
  EXPECT_EQ(player().money, before + 2 * kRate * 360);
}

TEST_F(OfflineCoinsClaimTest, ThePopupClosedDuringTheHalfSecondStillPaysTheDoubleClaim) {
  OfflineCoinsClaim& claim = Open(100);
  const int before = player().money;
  ASSERT_TRUE(host().Click(popup_ + "btnX2"));
  ASSERT_TRUE(host().Click(popup_ + "ButtonClose"));
  host().Advance(1.5);
  EXPECT_EQ(player().money, before + 2 * kRate * 100);
  EXPECT_FALSE(ActiveObject(claim.gameObject()));
  EXPECT_FALSE(Active(test::kOfflineButton));
}

TEST_F(OfflineCoinsClaimTest, AVideoRewardReportedTwicePaysOneDoubleClaim) {
  placement_->showAnswer = platform::AdvertAnswer::GrantTwice;
  Open(100);
  const int before = player().money;
  ASSERT_TRUE(host().Click(popup_ + "btnX2"));
  host().Advance(1.5);
  EXPECT_EQ(player().money, before + 2 * kRate * 100);
  EXPECT_EQ(PlayerPrefs::GetInt("x2CoinsOffline"), 1);
}

TEST_F(OfflineCoinsClaimTest, AVideoRewardAfterTheSingleClaimPaysNothing) {
  Open(100);
  const int before = player().money;
  ASSERT_TRUE(host().Click(popup_ + "ButtonClaim"));
  PlayerPrefs::SetInt("RewardKey", OfflineCoinsClaim::kVideoPlacement);
  shop::admanager::instance()->rewardOfRewardedVideo();
  host().Advance(1.5);
  EXPECT_EQ(player().money, before + kRate * 100);
  EXPECT_EQ(PlayerPrefs::GetInt("x2CoinsOffline"), 0);
}

TEST_F(OfflineCoinsClaimTest, AVideoSkippedPaysNothingAndLeavesTheSingleClaim) {
  placement_->showAnswer = platform::AdvertAnswer::Skip;
  Open(100);
  const int before = player().money;
  ASSERT_TRUE(host().Click(popup_ + "btnX2"));
  host().Advance(1.0);
  EXPECT_EQ(player().money, before);
  ASSERT_TRUE(host().Click(popup_ + "ButtonClaim"));
  EXPECT_EQ(player().money, before + kRate * 100);
}

TEST_F(OfflineCoinsClaimTest, WithoutInternetTheDoubleClaimCannotBePressed) {
  Offline();
  OfflineCoinsClaim& claim = Open(100);
  ASSERT_TRUE(claim.btnX2);
  EXPECT_FALSE(claim.btnX2->interactable);
  claim.X2CoinAction();
  EXPECT_EQ(PlayerPrefs::GetInt("RewardKey", -1), -1) << "no video is asked for offline";

  // Closed, and shown again once the network is back.
  ASSERT_TRUE(host().Click(popup_ + "ButtonClose"));
  host().Advance(0.6);
  device_->reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  ASSERT_TRUE(host().Click(test::kOfflineButton));
  host().Advance(0.6);
  EXPECT_TRUE(claim.btnX2->interactable);
}

}  // namespace
}  // namespace game::live
