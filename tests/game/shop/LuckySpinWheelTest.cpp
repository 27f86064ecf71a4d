/*
 * Plays both lucky-spin wheels through the app's own popups: a test opens a wheel, presses a
 * button or calls startWheel, moves simulated time on with Advance or Rest, and compares balances,
 * saved preferences, labels and logged events. The normal wheel pays when it comes to rest,
 * whereas a golden spin pays with the purchase, before the wheel turns, and the resting wheel then
 * shows the prize and opens a box. Frames and the wall clock move separately, so a test that needs
 * a stored start to age has to advance the clock itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/ItemModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shell/home/HomeController.h"
#include "game/shop/GoldenSpinKind.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ItemBonusPackUI.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/LuckySpinTestSupport.h"
#include "game/shop/LuckySpinWheel.h"
#include "game/shop/LuckyspinGoldController.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/shop/Tariff.h"
#include "game/shop/admanager.h"
#include "platform/AdvertsDouble.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "platform/SandboxStore.h"
#include "platform/StoreDouble.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using test::kGolden;
using test::kNormal;

class LuckySpinWheelTest : public test::LuckySpinFixture {};

TEST_F(LuckySpinWheelTest, TheCoinSlotsShowTheirAmountsForTheZoneAndClass) {
  struct Case {
    const char* name;
    int vipLevel;
    float payingMultiplier;
    float otherMultiplier;
    std::array<const char*, 4> amounts;  // slots 0, 2, 8, 11; the big win is slot 11's
  };
  // Zone 5 triples the base coins; the spending class multiplies them.
  const Case cases[] = {
      {"every class x 1", 1, 1.0f, 1.0f, {"15,000", "36,000", "24,000", "300K"}},
      {"a non-paying class x 1.5", 1, 1.0f, 1.5f, {"22,500", "54K", "36,000", "450K"}},
      {"a paying player x 2", 2, 2.0f, 1.5f, {"30,000", "72K", "48,000", "600K"}},
  };
  // The bases are 5000, 12000, 8000 and 100000 coins, so slot 2 at x 1.5 shows 12000 × 3 × 1.5 =
  // 54000. The table also holds the text format: 48000 is still written out, 54000 is shortened to
  // 54K.
  const int slots[] = {0, 2, 8, 11};
  online::RemoteSettingSaveGame* settings = online::RemoteSettingSaveGame::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().zoneID = 5;
    player().vipLevel = c.vipLevel;
    settings->LuckySpinPurchaseUser = c.payingMultiplier;
    // The four non-paying classes get one multiplier, so the result does not depend on which of
    // them the player falls in; the paying class, reached with vipLevel 2, is set apart.
    settings->LuckySpinNormalUser = settings->LuckySpinADSUser = settings->LuckySpinHardCoreUser =
        settings->LuckySpinPlayLessUser = c.otherMultiplier;
    LuckySpinWheel& wheel = OpenNormal();
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(slots[i]);
      EXPECT_EQ(c.amounts[i],
                host().TextOf(kNormal + "/Panel/Wheel/Slot" + std::to_string(slots[i]) + "/TextAmount"));
    }
    EXPECT_EQ(c.amounts[3], host().TextOf(kNormal + "/Panel/TextBigWin"));
    wheel.gameObject()->SetActive(false);
  }
}

TEST_F(LuckySpinWheelTest, TheWaitIsTakenUpFromTheStoredStartWhenTheWheelOpens) {
  struct Case {
    const char* name;
    std::string start;  // "LuckyspinDate"
    bool waiting;
    const char* shown;  // the time left, while waiting
  };
  // The fixture has fixed the clock, so this is the very time the wheel reads: a start 20 seconds
  // back leaves 60 − 20 = 40.
  const engine::Clock::TimePoint now = engine::Clock::Now();
  const Case cases[] = {
      {"twenty seconds into the wait", data::TimeText::FormatDateTime(now - std::chrono::seconds(20)), true,
       "40"},
      {"the wait long over", data::TimeText::FormatDateTime(now - std::chrono::minutes(2)), false, ""},
      {"a start that cannot be read", "not a time", false, ""},
  };
  // The day's allowance (15 in zone 2) is used up: only the wait decides.
  PlayerPrefs::SetInt("totalSpinToday", 15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start has to be stored before the wheel opens, for it is the opening that takes the wait
    // up.
    PlayerPrefs::SetString(LuckySpinWheel::kLuckyspinDate, c.start);
    LuckySpinWheel& wheel = OpenNormal();
    EXPECT_EQ(c.waiting, Active(kNormal + "/Panel/TimeSpin"));
    EXPECT_EQ(!c.waiting, Active(kNormal + "/Panel/ButtonSpin"));
    if (c.waiting) {
      EXPECT_EQ(c.shown, host().TextOf(kNormal + "/Panel/TimeSpin/TextTime"));
    }
    wheel.gameObject()->SetActive(false);
  }
}

TEST_F(LuckySpinWheelTest, TheWheelRestsOnTheChosenSlotAndPaysThatSlotsPrize) {
  struct Case {
    int slot;
    int coins;
    int gems;
    bool happy;
  };
  // Zone 2 doubles the base coins.
  const Case cases[] = {{0, 10000, 0, false},  {2, 24000, 0, false}, {8, 16000, 0, true},
                        {11, 200000, 0, true}, {4, 0, 5, false},     {7, 0, 40, true},
                        {9, 0, 200, true},     {10, 0, 50, false}};
  LuckySpinWheel& wheel = OpenNormal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    PlayerPrefs::SetInt("player_happy", 0);
    const int money = player().money;
    const int gems = player().diamond;
    wheel.startWheel(c.slot);
    host().Advance(1.0);
    EXPECT_TRUE(wheel.isWheel);
    EXPECT_EQ(money, player().money) << "paid before the wheel stopped";
    Rest();
    EXPECT_FALSE(wheel.isWheel);
    // Twelve slots of 30 degrees after five full turns: slot 2 rests at −1860. The angle is
    // absolute, so although one wheel serves all the cases, a spin does not add to where the last
    // one stopped.
    EXPECT_FLOAT_EQ(-(5 * 360.0f + c.slot * 30.0f), wheel.Rotation());
    EXPECT_EQ(money + c.coins, player().money);
    EXPECT_EQ(gems + c.gems, player().diamond);
    // The flag goes by slot and not by the size of the prize: slot 10 pays 50 gems and leaves it
    // at 0, slot 7 pays 40 and sets it.
    EXPECT_EQ(c.happy ? 1 : 0, PlayerPrefs::GetInt("player_happy"));
  }
  EXPECT_EQ(player().money, Stored().money);
}

TEST_F(LuckySpinWheelTest, ASpinWithAGivenForceTurnsTheWheelAndPaysOrCountsNothing) {
  LuckySpinWheel& wheel = OpenNormal();
  const int money = player().money;
  const int gems = player().diamond;
  const int spins = PlayerPrefs::GetInt("luckySpinNumb", -1);
  wheel.SpinWithForce(-1700.0f);
  EXPECT_TRUE(wheel.isWheel);
  Rest();
  EXPECT_FALSE(wheel.isWheel);
  EXPECT_NE(0.0f, wheel.Rotation());
  EXPECT_EQ(money, player().money);
  EXPECT_EQ(gems, player().diamond);
  EXPECT_EQ(spins, PlayerPrefs::GetInt("luckySpinNumb", -1));
  EXPECT_EQ(0, PlayerPrefs::GetInt("totalSpinToday"));
  EXPECT_EQ(0, Logged("lucky_spin_success"));
}

TEST_F(LuckySpinWheelTest, TheItemAndAllySlotsGiveTheirPrize) {
  LuckySpinWheel& wheel = OpenNormal();
  for (int slot : {1, 6}) {
    SCOPED_TRACE(slot);
    const int32_t id = slot == 1 ? wheel.itemUnlockSlot1 : wheel.itemUnlockSlot6;
    ASSERT_NE(nullptr, slot == 1 ? wheel._itemsSlot1 : wheel._itemsSlot6);
    const int before = OwnedCopies(id);
    wheel.startWheel(slot);
    Rest();
    EXPECT_EQ(before + 1, OwnedCopies(id));
  }
  const std::shared_ptr<data::PlayerModel> model = data::GameDataManager::GetInstance()->playerData;
  const int index = model->GetNewAllyIndex();
  EXPECT_NE(wheel.heroUnlockSlot3, wheel.heroUnlockSlot5);
  wheel.startWheel(3);
  Rest();
  EXPECT_EQ(index + 1, model->GetNewAllyIndex());
  // The wheel may need a moment after resting to give way to the ally's popup. This spin comes
  // last since it takes the wheel off the screen.
  host().Advance(1.0);
  EXPECT_FALSE(Active(kNormal)) << "the wheel makes way for the ally's own popup";
}

TEST_F(LuckySpinWheelTest, AFreeSpinCountsDownTheFreeSpinsAndTheHomeBadge) {
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
  PlayerPrefs::SetInt("FreeSpin", 1);
  PlayerPrefs::SetInt("luckySpinNumb", 1);
  OpenNormal();
  EXPECT_EQ("FREE    X1", host().TextOf(kNormal + "/Panel/ButtonFreeSpin/Text"));
  EXPECT_FALSE(Active(kNormal + "/Panel/ButtonSpin")) << "free spins first";
  shell::HomeController* home = shell::HomeController::GetInstance();
  ASSERT_NE(nullptr, home);
  home->ShowNotifiLuckySpin(true);
  ASSERT_TRUE(home->notifiFreeSpin->activeSelf());
  ASSERT_TRUE(host().Click(kNormal + "/Panel/ButtonFreeSpin"));
  // The free spin is used up at the press: the count, the badge, the label and the log have all
  // changed before Rest lets the wheel finish.
  EXPECT_EQ(0, PlayerPrefs::GetInt("FreeSpin"));
  EXPECT_FALSE(home->notifiFreeSpin->activeSelf()) << "the home badge goes off with the last free spin";
  EXPECT_EQ("FREE X0", host().TextOf(kNormal + "/Panel/ButtonFreeSpin/Text"));
  EXPECT_EQ(1, Logged("lucky_spin_success"));
  Rest();
  EXPECT_EQ(2, PlayerPrefs::GetInt("luckySpinNumb"));
  EXPECT_EQ(1, PlayerPrefs::GetInt("totalSpinToday"));
  // Read off the buttons themselves: an ally prize would have closed the popup over them.
  EXPECT_FALSE(host().Get(kNormal + "/Panel/ButtonFreeSpin")->activeSelf());
  EXPECT_TRUE(host().Get(kNormal + "/Panel/ButtonSpin")->activeSelf())
      << "the video takes the free spin's place";
}

// One player with one set of remote settings. byZone is the daily list, read by zone less one, and
// adsHardCore switches the wait on or off as a whole.
struct AllowanceCase {
  const char* name;
  int zone;
  int vipLevel;
  std::vector<int> byZone;
  bool adsHardCore;
  int freeTurns;  // turns not followed by a wait (the allowance less one); -1: never a wait
};

class AllowanceTest : public LuckySpinWheelTest, public testing::WithParamInterface<AllowanceCase> {};

TEST_P(AllowanceTest, TurnsBeyondTheDaysAllowanceWaitAMinute) {
  const AllowanceCase& c = GetParam();
  player().zoneID = c.zone;
  player().vipLevel = c.vipLevel;
  online::RemoteSettingSaveGame::GetInstance()->listNumbLuckySpinByZone = c.byZone;
  online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer = c.adsHardCore;
  LuckySpinWheel& wheel = OpenNormal();
  // Twenty turns stand for "never a wait". The AdvertRuleOff row has a list that allows a single
  // turn, so a rule still in force would show on the first one.
  const int turns = c.freeTurns < 0 ? 20 : c.freeTurns;
  for (int turn = 1; turn <= turns; ++turn) {
    // Slot 0 pays coins and nothing else, so no ally popup takes the wheel off the screen during
    // the count.
    wheel.startWheel(0);
    Rest();
    ASSERT_FALSE(Active(kNormal + "/Panel/TimeSpin")) << "turn " << turn;
    ASSERT_TRUE(Active(kNormal + "/Panel/ButtonSpin")) << "turn " << turn;
  }
  if (c.freeTurns < 0) return;
  // This turn uses up the allowance and starts the wait; with 15 turns in zone 2 it is the
  // fifteenth, after 14 without one.
  wheel.startWheel(0);
  Rest();
  EXPECT_TRUE(Active(kNormal + "/Panel/TimeSpin"));
  EXPECT_FALSE(Active(kNormal + "/Panel/ButtonSpin"));
  host().Advance(5.0);
  // Rest ran half a second past the stop, so about 5.5 seconds of the wait are gone and 54.5 are
  // left, shown as 55.
  EXPECT_EQ("55", host().TextOf(kNormal + "/Panel/TimeSpin/TextTime"));
  // Ten seconds in, the golden wheel is offered in the normal one's place.
  host().Advance(5.5);
  EXPECT_TRUE(Active(kGolden));
  EXPECT_FALSE(Active(kNormal));
  // Back on the normal wheel the wait goes on where it is, and ends.
  engine::Clock::Advance(std::chrono::seconds(11));
  // The frames ran 11 seconds but the fixed clock did not, hence the move by hand just above.
  // Reopening takes the wait up from the stored start as 60 − 11 = 49, which the 50 seconds below
  // outlast; with the clock left alone 60 would remain and the wait would not end in time.
  OpenNormal();
  EXPECT_TRUE(Active(kNormal + "/Panel/TimeSpin"));
  host().Advance(50.0);
  EXPECT_FALSE(Active(kNormal + "/Panel/TimeSpin"));
  EXPECT_TRUE(Active(kNormal + "/Panel/ButtonSpin"));
}

// The name field becomes the test's suffix, so GoogleTest needs it to be unique and made of
// letters, digits and underscores. freeTurns is the allowance less one: 15 gives 14, 3 gives 2, 4
// gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllowanceTest,
    testing::Values(
        AllowanceCase{"NonPayingZone2DefaultList", 2, 1, {20, 15, 10, 5, 5, 5, 5, 5, 5, 5}, true, 14},
        AllowanceCase{"ZoneZero", 0, 1, {20, 15, 10}, true, 2},
        AllowanceCase{"ListWithoutTheZone", 5, 1, {20, 15}, true, 2},
        AllowanceCase{"PayingPlayer", 2, 2, {20, 15, 10}, true, 3},
        AllowanceCase{"AdvertRuleOff", 2, 1, {1, 1, 1}, false, -1}),
    [](const testing::TestParamInfo<AllowanceCase>& info) { return std::string(info.param.name); });

TEST_F(LuckySpinWheelTest, AVideoSpinsTheNormalWheelOnceHoweverOftenItAnswers) {
  // Both advert networks answer twice, so the test holds whichever of them serves the video.
  adUnit_->showAnswer = platform::AdvertAnswer::GrantTwice;
  placement_->showAnswer = platform::AdvertAnswer::GrantTwice;
  PlayerPrefs::SetInt("FreeSpin", 0);
  // The golden wheel made first: the video still turns the normal one.
  LuckySpinWheel& golden = OpenGolden();
  LuckySpinWheel& normal = OpenNormal();
  EXPECT_EQ(&normal, LuckySpinWheel::ins());
  ASSERT_TRUE(host().Click(kNormal + "/Panel/ButtonSpin"));
  EXPECT_EQ(1, PlayerPrefs::GetInt("RewardKey", -1));
  host().Advance(0.5);
  EXPECT_TRUE(normal.isWheel);
  EXPECT_FALSE(golden.isWheel);
  Rest();
  // A whole further spin's time, so that a second turn, had the repeated answer set one off, would
  // show in the counts below.
  host().Advance(LuckySpinWheel::kSpinSeconds + 1.0);
  EXPECT_EQ(1, PlayerPrefs::GetInt("totalSpinToday"));
  EXPECT_EQ(1, Logged("lucky_spin_success"));
  // A late answer of the same video pays nothing either.
  admanager::instance()->rewardOfRewardedVideo();
  host().Advance(0.5);
  EXPECT_FALSE(normal.isWheel);
}

TEST_F(LuckySpinWheelTest, OfflineTheVideoSpinOnlySaysSo) {
  auto device = std::make_unique<platform::DeviceDouble>();
  device->reachability = platform::NetworkReachability::NotReachable;
  platform::Device::Set(std::move(device));
  PlayerPrefs::SetInt("FreeSpin", 0);
  LuckySpinWheel& wheel = OpenNormal();
  ASSERT_TRUE(host().Click(kNormal + "/Panel/ButtonSpin"));
  platform::Device::Set(nullptr);
  EXPECT_TRUE(Shown("PopupAlert"));
  // Without a network the press must end at the alert: RewardKey still reads the default of -1,
  // and the wheel does not turn.
  EXPECT_EQ(-1, PlayerPrefs::GetInt("RewardKey", -1));
  EXPECT_FALSE(wheel.isWheel);
}

// ---- The golden wheel ----

TEST_F(LuckySpinWheelTest, GoldenSpinsRunThroughTheSlotsInOrderEachPaidOnce) {
  ASSERT_NE(nullptr, GoldenPack());
  EXPECT_EQ("goldenSpin", IapGrantRouter::Get().KindOf(kGoldenSpinPackID));
  LuckySpinWheel& wheel = OpenGolden();
  // Only the digits are looked for, because the store writes its price otherwise than the
  // catalogue's $1.99.
  EXPECT_NE(std::string::npos, host().TextOf(kGolden + "/Panel/ButtonBuy/TextPrice").find("1.99"));
  struct Step {
    int slot;
    int coins;
    int gems;
    bool pack;
    bool box;
    platform::StoreAnswer answer;
  };
  // The rows must follow the ring: the ledger starts from slot 0, so the first purchase lands on 1
  // and the eighth comes back to 0. Two rows have the store deliver the purchase twice.
  const Step steps[] = {
      {1, 0, 500, false, false, platform::StoreAnswer::DeliverTwice},
      {2, 0, 0, true, false, platform::StoreAnswer::Approve},
      {3, 5000000, 0, false, false, platform::StoreAnswer::Approve},
      {4, 0, 0, false, true, platform::StoreAnswer::Approve},
      {5, 0, 1000, false, false, platform::StoreAnswer::Approve},
      {6, 0, 0, true, false, platform::StoreAnswer::DeliverTwice},
      {7, 6000000, 1500, true, true, platform::StoreAnswer::Approve},
      {0, 1000000, 0, false, false, platform::StoreAnswer::Approve},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.slot);
    store_->answer = s.answer;
    const int money = player().money;
    const int gems = player().diamond;
    const int buys = Logged("golden_spin_buy");
    ASSERT_TRUE(host().Click(kGolden + "/Panel/ButtonBuy"));
    EXPECT_EQ(buys + 1, Logged("golden_spin_buy"));
    // Paid with the purchase, before the wheel turns.
    EXPECT_TRUE(wheel.isWheel);
    EXPECT_EQ(s.slot, wheel._curSpinItem);
    // A box may add coins or gems of its own, so exact balances are left to the slots without one;
    // for slots 4 and 7 the sums are checked as lower bounds after the rest.
    if (!s.box) {
      EXPECT_EQ(money + s.coins, player().money);
      EXPECT_EQ(gems + s.gems, player().diamond);
    }
    host().Advance(LuckySpinWheel::kSpinSeconds + 0.5);
    EXPECT_FALSE(wheel.isWheel);
    // The golden wheel has eight slots of 45 degrees: slot 3 rests at −(1800 + 135) = −1935.
    EXPECT_FLOAT_EQ(-(5 * 360.0f + s.slot * 45.0f), wheel.Rotation());
    if (!s.box) {
      EXPECT_EQ(money + s.coins, player().money) << "shown, not paid again";
      EXPECT_EQ(gems + s.gems, player().diamond);
    } else {
      // The box opens free: whatever it holds, nothing is charged for it.
      EXPECT_GE(player().money, money + s.coins);
      EXPECT_GE(player().diamond, gems + s.gems);
      EXPECT_TRUE(app().popupItemDetail->activeSelf()) << "the box is opened";
      app().popupItemDetail->SetActive(false);
    }
    EXPECT_EQ(s.pack, Active(kGolden + "/PopupClaim"));
    // The popups are put away so that the next press reaches the wheel and no leftover passes for
    // the next row's popup.
    if (s.pack) host().Get(kGolden + "/PopupClaim")->SetActive(false);
    if (engine::GameObject* counter = app().popupAddMoney.Get()) counter->SetActive(false);
    EXPECT_TRUE(GoldenSpinLedger::OwedBoxes().empty());
  }
  // Two of the eight purchases came twice, yet the count is 8 and not 10: a repeated delivery
  // counts for nothing.
  EXPECT_EQ(8, PlayerPrefs::GetInt("numbInApp"));
  EXPECT_EQ(8, Logged("InAppPurchase"));
}

TEST_F(LuckySpinWheelTest, TheJackpotListsBothPacksGoodsAndGrantsThem) {
  // Slot 7 follows 6, so the first purchase hits the jackpot without six spins before it.
  GoldenSpinLedger::Get().previousSlot = 6;
  engine::Random::InitState(3);
  LuckySpinWheel& wheel = OpenGolden();
  store_->answer = platform::StoreAnswer::Approve;
  const int money = player().money;
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(kGolden + "/Panel/ButtonBuy"));
  ASSERT_EQ(7, wheel._curSpinItem);
  host().Advance(LuckySpinWheel::kSpinSeconds + 0.5);
  // The coins and gems, and the box opened on top (what it holds only adds).
  EXPECT_GE(player().money, money + 6000000);
  EXPECT_GE(player().diamond, gems + 1500);
  EXPECT_TRUE(app().popupItemDetail->activeSelf()) << "the box is opened";
  const auto* claim = host().Get(kGolden + "/PopupClaim")->GetComponent<PopupClaimIAPUI>();
  ASSERT_NE(nullptr, claim->bonusModel);
  size_t shown = 0;
  for (const auto& cell : claim->listItemBonusClaim)
    shown += cell && cell->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(claim->bonusModel->listBonusItems.size(), shown);
  // One list of both packs of one variant, 43 + k then 40 + k, each entry granted.
  std::vector<int32_t> listed;
  for (const data::BonusItems& entry : claim->bonusModel->listBonusItems) {
    listed.push_back(entry.itemID);
    // Entries with a type up to ItemArtifact are counted as owned items; the others are checked
    // only by being listed.
    if (entry.bonusItemTypes <= data::BonusItems::BonusItemType::ItemArtifact) {
      EXPECT_GE(OwnedCopies(entry.itemID), 1) << entry.itemID;
    }
  }
  bool oneVariant = false;
  // The variant drawn is not read, so each k is tried. The order counts too: for k = 1 the goods
  // of pack 44 must come before those of pack 41.
  for (int k = 0; k < 3; ++k) {
    std::vector<int32_t> expected;
    for (int32_t packID : {43 + k, 40 + k})
      for (const data::BonusItems& entry :
           ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID)->listBonusItems)
        expected.push_back(entry.itemID);
    oneVariant = oneVariant || expected == listed;
  }
  EXPECT_TRUE(oneVariant) << "the list is not the two packs of one variant";
}

TEST_F(LuckySpinWheelTest, APurchaseDeliveredWithNoWheelOpenIsPaidOnceAndItsBoxOpensOnTheNextWheel) {
  IapGrantRouter& router = IapGrantRouter::Get();
  // Four spins delivered at a later start, while no wheel is open: slots 1 to 4.
  const int gems = player().diamond;
  const int money = player().money;
  for (int i = 1; i <= 4; ++i)
    ASSERT_TRUE(router.Deliver(Purchase("late-" + std::to_string(i)), IapGrantRouter::Delivery::Unasked));
  // Slot 1 gives the 500 gems and slot 3 the 5000000 coins; slot 2's pack adds to neither, and
  // slot 4's box stays owed under its transaction until a wheel opens.
  EXPECT_EQ(gems + 500, player().diamond);
  EXPECT_EQ(money + 5000000, player().money);
  EXPECT_EQ(std::vector<std::string>{"late-4"}, GoldenSpinLedger::OwedBoxes());
  // The same deliveries again pay nothing.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(router.Deliver(Purchase("late-" + std::to_string(i))));
  // A transaction id already paid makes Deliver return false and moves neither the live balance
  // nor the stored one.
  EXPECT_EQ(gems + 500, player().diamond);
  EXPECT_EQ(gems + 500, Stored().diamond);

  // The box owed is opened, once, when a wheel next opens.
  OpenGolden();
  EXPECT_TRUE(app().popupItemDetail->activeSelf());
  EXPECT_TRUE(GoldenSpinLedger::OwedBoxes().empty());
  app().popupItemDetail->SetActive(false);
  host().Get(kGolden)->SetActive(false);
  OpenNormal();
  EXPECT_FALSE(app().popupItemDetail->activeSelf());
}

TEST_F(LuckySpinWheelTest, ABoxOwedToATransactionNeverPaidIsNotOpened) {
  // A debt counts only if its transaction was recorded as paid, so OwedBoxes leaves this one out
  // though it was just added.
  GoldenSpinLedger::OweBox("never-recorded");
  EXPECT_TRUE(GoldenSpinLedger::OwedBoxes().empty());
  OpenGolden();
  EXPECT_FALSE(app().popupItemDetail->activeSelf());
}

TEST_F(LuckySpinWheelTest, TheGoldenPriceIsTheStoresOrElseTheCatalogues) {
  // Without the purchase layer's tariff: "$" and the catalogue price in "0.##".
  EXPECT_EQ("$1.99", LuckyspinGoldController::PriceText(nullptr));
  OpenGolden();
  // The tariff is looked up by the pack's store name, and when it is there its text wins over the
  // catalogue price.
  const std::shared_ptr<Tariff> tariff =
      IAPMoneyController::Instance()->GetProducIdIOS(GoldenPack()->storePackName);
  ASSERT_NE(nullptr, tariff);
  ASSERT_NE("$1.99", tariff->realPrice) << "the store's price must read otherwise for this test";
  EXPECT_EQ(tariff->realPrice, host().TextOf(kGolden + "/Panel/ButtonBuy/TextPrice"));
}

TEST_F(LuckySpinWheelTest, TheCloseButtonGoesBackToTheNormalWheelUnlessTheWheelTurns) {
  LuckySpinWheel& wheel = OpenGolden();
  wheel.startWheel(2);
  ASSERT_TRUE(host().Click(kGolden + "/Panel/ButtonClose"));
  host().Advance(0.6);
  EXPECT_TRUE(Active(kGolden));
  // Together with the 0.6 seconds above this passes the end of the spin, so the same press now
  // closes the wheel.
  host().Advance(LuckySpinWheel::kSpinSeconds);
  ASSERT_TRUE(host().Click(kGolden + "/Panel/ButtonClose"));
  host().Advance(0.6);
  EXPECT_FALSE(Active(kGolden));
  EXPECT_TRUE(Active(kNormal));
}

}  // namespace
}  // namespace game::shop
