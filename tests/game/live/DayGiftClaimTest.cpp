/*
 * Checks that a day gift pays exactly once, even when the game stops partway through a claim. Each
 * test sets a counter and a waiting flag, runs some or all of the claim steps (begin, pay and
 * advance the counter, save, settle), then inspects both the preferences and the saved player row.
 * The two stores are written separately, so a mark in the preferences holds the counter from the
 * start of the claim. Recovery compares that mark with the saved counter to decide whether the
 * gift is offered again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DayGiftClaim.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/GameTest.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

const char* WaitingKey(DayGift gift) {
  return gift == DayGift::SevenDay ? PlayerPreferDefined::Gift7DayLogin : PlayerPreferDefined::DailyGiftLogin;
}

// The mark exists only while a claim is unresolved, so tests use HasKey for its absence and GetInt
// for the counter it holds.
const char* MarkKey(DayGift gift) {
  return gift == DayGift::SevenDay ? PlayerPreferDefined::Gift7DayClaimDay
                                   : PlayerPreferDefined::DailyGiftClaimDay;
}

class DayGiftClaimTest : public stonewatch::test::GameTest {
 public:
  static data::PlayerDataModel& Player() {
    return *data::GameDataManager::GetInstance()->playerData->_playerdata;
  }
  // Returns a reference into the live player data, so a test can set or advance the counter in
  // place; nothing reaches the database until SavePlayerData runs.
  static int& Counter(DayGift gift) {
    return gift == DayGift::SevenDay ? Player().gift7day : Player().loginDay;
  }
  // Reads the row through PlayerManager instead of the live data, so an advance that was not saved
  // does not show here.
  static int StoredCounter(DayGift gift) {
    data::PlayerDataModel row = *data::PlayerManager::GetInstance()->GetSavePlayerDataModel();
    return gift == DayGift::SevenDay ? row.gift7day : row.loginDay;
  }

  /// A gift waiting today, with the counter at `counter` on disk.
  void Today(DayGift gift, int counter) {
    Counter(gift) = counter;
    data::PlayerManager::GetInstance()->SavePlayerData();
    // Lets the queued save finish, so the counter is on disk before a claim begins.
    bed_.host().Step(2);
    PlayerPrefs::SetInt(WaitingKey(gift), 1);
  }

  /// A claim as the gift screens make it: begun, paid and moved on in one frame, then settled.
  bool Claim(DayGift gift, int coins) {
    // A refused claim returns before money or counter change, which is what keeps repeated taps
    // from paying.
    if (!DayGiftClaim::Begin(gift)) return false;
    Player().IncreaseMoney(coins, data::CurrencyDestination::Others);
    Counter(gift) += 1;
    data::PlayerManager::GetInstance()->SavePlayerData();
    DayGiftClaim::Settle(gift);
    return true;
  }

  data::testing::HubTestBed bed_;
};

// Runs each TEST_P once per gift, while tests on the base fixture run once.
class DayGiftClaimKinds : public DayGiftClaimTest, public ::testing::WithParamInterface<DayGift> {};

TEST_P(DayGiftClaimKinds, PaysOnceHoweverOftenItIsTapped) {
  const DayGift gift = GetParam();
  Today(gift, 3);
  const int coins = Player().money;
  EXPECT_TRUE(DayGiftClaim::Waiting(gift));

  EXPECT_TRUE(Claim(gift, 500));
  EXPECT_FALSE(DayGiftClaim::Waiting(gift));
  EXPECT_FALSE(Claim(gift, 500)) << "a second tap in the same frame";
  bed_.host().Step(2);
  EXPECT_FALSE(Claim(gift, 500)) << "a tap once the claim is written";

  // Three attempts at 500 coins add 500 in total, and the counter moves only from 3 to 4.
  EXPECT_EQ(coins + 500, Player().money);
  EXPECT_EQ(4, StoredCounter(gift));
  EXPECT_EQ(0, PlayerPrefs::GetInt(WaitingKey(gift)));
  EXPECT_FALSE(PlayerPrefs::HasKey(MarkKey(gift))) << "a written claim leaves no mark";
}

TEST_P(DayGiftClaimKinds, NothingWaitingStartsNoClaim) {
  const DayGift gift = GetParam();
  Today(gift, 3);
  PlayerPrefs::SetInt(WaitingKey(gift), 0);
  EXPECT_FALSE(DayGiftClaim::Waiting(gift));
  EXPECT_FALSE(DayGiftClaim::Begin(gift));
  EXPECT_FALSE(PlayerPrefs::HasKey(MarkKey(gift)));
}

TEST_P(DayGiftClaimKinds, AClaimWhoseWriteNeverRanIsOfferedAgainAtTheNextStart) {
  const DayGift gift = GetParam();
  Today(gift, 3);
  // Begun, then stopped before the grant reached the database: the counter on disk is unmoved.
  ASSERT_TRUE(DayGiftClaim::Begin(gift));
  // The mark is the counter before the grant: 3 here, equal to the stored 3 after the restart, so
  // Recover offers the gift again.
  EXPECT_EQ(3, PlayerPrefs::GetInt(MarkKey(gift)));
  bed_.Restart();

  DayGiftClaim::Recover(gift);
  EXPECT_TRUE(DayGiftClaim::Waiting(gift));
  EXPECT_FALSE(PlayerPrefs::HasKey(MarkKey(gift)));
  EXPECT_EQ(3, StoredCounter(gift));
}

TEST_P(DayGiftClaimKinds, AClaimWrittenBeforeTheStopStaysTakenAtTheNextStart) {
  const DayGift gift = GetParam();
  Today(gift, 3);
  // Begun, paid and written; the stop came before the settling removed the mark.
  ASSERT_TRUE(DayGiftClaim::Begin(gift));
  // Only the counter is advanced, with no coins added, because the counter alone tells Recover
  // that the claim was written: mark 3 against stored 4 means taken.
  Counter(gift) += 1;
  data::PlayerManager::GetInstance()->SavePlayerData();
  bed_.Restart();

  DayGiftClaim::Recover(gift);
  EXPECT_FALSE(DayGiftClaim::Waiting(gift));
  EXPECT_EQ(0, PlayerPrefs::GetInt(WaitingKey(gift)));
  EXPECT_FALSE(PlayerPrefs::HasKey(MarkKey(gift)));
  EXPECT_EQ(4, StoredCounter(gift));
}

TEST_P(DayGiftClaimKinds, AClaimThatCouldNotBeSavedKeepsItsMarkForTheNextStart) {
  const DayGift gift = GetParam();
  Today(gift, 3);
  ASSERT_TRUE(DayGiftClaim::Begin(gift));
  // The grant's save never reached the database (it was not queued at all).
  DayGiftClaim::Settle(gift);
  bed_.host().Step(2);
  // The default of -1 keeps a missing mark from being mistaken for a stored value.
  EXPECT_EQ(3, PlayerPrefs::GetInt(MarkKey(gift), -1));
  EXPECT_FALSE(DayGiftClaim::Waiting(gift)) << "not offered again in this run";

  DayGiftClaim::Recover(gift);
  EXPECT_TRUE(DayGiftClaim::Waiting(gift));
}

// With no mark there is no claim to judge, so a gift already taken must not come back as waiting.
TEST_P(DayGiftClaimKinds, RecoverWithoutAMarkChangesNothing) {
  const DayGift gift = GetParam();
  Today(gift, 3);
  PlayerPrefs::SetInt(WaitingKey(gift), 0);
  DayGiftClaim::Recover(gift);
  EXPECT_EQ(0, PlayerPrefs::GetInt(WaitingKey(gift)));
}

// The generator names the cases by gift, so a failure shows Login or SevenDay instead of an index.
INSTANTIATE_TEST_SUITE_P(Gifts, DayGiftClaimKinds, ::testing::Values(DayGift::Login, DayGift::SevenDay),
                         [](const ::testing::TestParamInfo<DayGift>& info) {
                           return std::string(info.param == DayGift::SevenDay ? "SevenDay" : "Login");
                         });

// Different starting counters, 5 and 2, would expose a shared key or field: each must advance by
// one on its own, to 6 and 3.
TEST_F(DayGiftClaimTest, TheTwoGiftsAreClaimedApart) {
  Today(DayGift::Login, 5);
  Today(DayGift::SevenDay, 2);
  ASSERT_TRUE(Claim(DayGift::Login, 100));
  EXPECT_TRUE(DayGiftClaim::Waiting(DayGift::SevenDay));
  ASSERT_TRUE(Claim(DayGift::SevenDay, 100));
  bed_.host().Step(2);
  EXPECT_EQ(6, StoredCounter(DayGift::Login));
  EXPECT_EQ(3, StoredCounter(DayGift::SevenDay));
}

}  // namespace
}  // namespace game::live
