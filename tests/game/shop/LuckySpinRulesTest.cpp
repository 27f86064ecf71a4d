/*
 * Checks the lucky-spin rules as plain static calls, with no wheel or popup involved. Fixed inputs
 * go through tables whose rows carry the expected result, while the rules that draw random numbers
 * run after Random::InitState, so a failing seed can be replayed. The tests share nothing but the
 * engine's random state, which is why the random checks seed it first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/shop/LuckySpinRules.h"

namespace game::shop {
namespace {

using data::GameItemsType;
using Rules = LuckySpinRules;

// slot1 and slot6 are the rarities of the items lying in those slots; slot is the index expected
// back.
struct SlotCase {
  const char* name;
  float r;
  GameItemsType slot1;
  GameItemsType slot6;
  int slot;
};

TEST(LuckySpinRulesTest, TheDrawLandsOnTheFirstSlotWhoseRangeHoldsIt) {
  const GameItemsType C = GameItemsType::Common;
  const GameItemsType R = GameItemsType::Rare;
  const GameItemsType E = GameItemsType::Epic;
  const GameItemsType L = GameItemsType::Legendary;
  const SlotCase cases[] = {
      // The rarity of the first item moves where slot 1 begins.
      {"common slot-1 item, 0.1", 0.1f, C, C, 0},
      {"common slot-1 item, 0.3", 0.3f, C, C, 1},
      {"legendary slot-1 item, 0.39", 0.39f, L, C, 0},
      {"legendary slot-1 item, 0.3995", 0.3995f, L, C, 1},
      {"rare slot-1 item, 0.3", 0.3f, R, C, 0},
      {"epic slot-1 item, 0.39", 0.39f, E, C, 1},
      // The rarity of the second item moves where slot 6 ends.
      {"common slot-6 item, 0.6", 0.6f, C, C, 6},
      {"common slot-6 item, 0.69", 0.69f, C, C, 7},
      {"legendary slot-6 item, 0.561", 0.561f, C, L, 6},
      {"legendary slot-6 item, 0.6", 0.6f, C, L, 7},
      {"rare slot-6 item, 0.62", 0.62f, C, R, 6},
      {"epic slot-6 item, 0.575", 0.575f, C, E, 7},
      // The other slots, each at the top of its range and just above it.
      {"0 itself", 0.0f, C, C, 0},
      {"top of slot 1", 0.4f, C, C, 1},
      {"slot 2", 0.45f, C, C, 2},
      {"slot 3", 0.458f, C, C, 3},
      {"slot 4", 0.5f, C, C, 4},
      {"slot 5", 0.558f, C, C, 5},
      {"slot 8", 0.8f, C, C, 8},
      {"slot 9", 0.9501f, C, C, 9},
      {"slot 10", 0.98f, C, C, 10},
      {"slot 11", 0.995f, C, C, 11},
      {"1 itself", 1.0f, C, C, 11},
  };
  // The rows pin the borders by bracketing them. With a common first item slot 1 begins between
  // 0.1 and 0.3, with a legendary one between 0.39 and 0.3995, while its top is inclusive: 0.4
  // still gives slot 1.
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.slot, Rules::NormalSlot(c.r, c.slot1, c.slot6));
  }
}

TEST(LuckySpinRulesTest, CountedSpinsLiftTheLowSlotsIntoSixToTen) {
  struct Case {
    int slot;
    int totalSpin;
    bool boosted;
  };
  // Slots below 6 are boosted here on spin 3 and on multiples of 7 (7, 14, 21); spins 6 and 9 show
  // that a multiple of 3 is not enough.
  const Case cases[] = {
      {2, 3, true},  {2, 6, false}, {2, 7, true},  {2, 14, true}, {5, 3, true},
      {6, 3, false}, {0, 1, false}, {0, 2, false}, {4, 21, true}, {4, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + ", spin " + std::to_string(c.totalSpin));
    EXPECT_EQ(c.boosted, Rules::IsBoosted(c.slot, c.totalSpin));
    engine::Random::InitState(7);
    const int slot = Rules::Boost(c.slot, c.totalSpin);
    if (c.boosted) {
      EXPECT_GE(slot, 6);
      EXPECT_LE(slot, 10);
    } else {
      EXPECT_EQ(c.slot, slot);
    }
  }
}

TEST(LuckySpinRulesTest, TheBoostRedrawsTheBigGemSlotAtMostThreeTimes) {
  // Over many seeds the boost reaches every slot from 6 to 10, and 9 only when four draws in a row
  // gave it: far less often than the other slots, yet it does come (the last redraw stands).
  std::vector<int> seen(11, 0);
  // If the five slots are equally likely, four 9s in a row come once in 5 × 5 × 5 × 5 = 625 seeds,
  // about 16 times in 10000, against roughly 2500 for slot 6. The factor 20 makes that 320, which
  // leaves ample room for chance.
  for (uint32_t seed = 1; seed <= 10000; ++seed) {
    engine::Random::InitState(seed);
    ++seen[static_cast<size_t>(Rules::Boost(0, 3))];
  }
  for (int slot : {6, 7, 8, 10}) EXPECT_GT(seen[static_cast<size_t>(slot)], 0) << slot;
  EXPECT_LT(seen[9] * 20, seen[6]);
  EXPECT_GT(seen[9], 0);
}

TEST(LuckySpinRulesTest, TheTurnAllowanceByClassAndZone) {
  const std::vector<int> byZone = {20, 15, 10, 5, 5, 5, 5, 5, 5, 5};
  struct Case {
    const char* name;
    bool paying;
    int zone;
    std::vector<int> list;
    int allowance;
  };
  // The list is read by zone less one, so zone 2 takes the second entry, 15. A zone outside the
  // ten entries, or an empty list, falls back to 3, and a paying player gets 4 whether the zone is
  // 2 or 0.
  const Case cases[] = {
      {"zone 2, default list", false, 2, byZone, 15},
      {"zone 1, default list", false, 1, byZone, 20},
      {"zone 0", false, 0, byZone, 3},
      {"zone past the list", false, 11, byZone, 3},
      {"empty list", false, 2, {}, 3},
      {"paying, zone 2", true, 2, byZone, 4},
      {"paying, zone 0", true, 0, byZone, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.allowance, Rules::Allowance(c.paying, c.zone, c.list));
  }
}

TEST(LuckySpinRulesTest, CoinAmountsGrowWithEveryTwoZonesAndTheClassMultiplier) {
  struct Case {
    float multiplier;
    int base;
    int zone;
    int64_t coins;
  };
  // The zone factor is the whole part of zone / 2, plus one: zone 3 gives 1 + 1 = 2, so 0.75 ×
  // (8000 × 2) = 12000.
  const Case cases[] = {
      {1.5f, 12000, 5, 54000},  // 1.5 × (12000 × 3)
      {1.0f, 5000, 0, 5000},   {1.0f, 5000, 1, 5000},  {1.0f, 5000, 2, 10000}, {1.0f, 100000, 9, 500000},
      {0.75f, 8000, 3, 12000}, {1.33f, 5000, 0, 6650},  // the fraction of the product is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " in zone " + std::to_string(c.zone));
    EXPECT_EQ(c.coins, Rules::CoinAmount(c.multiplier, c.base, c.zone));
  }
}

TEST(LuckySpinRulesTest, TheWaitCountsDownFromTheStoredStart) {
  const engine::Clock::TimePoint now = engine::Clock::TimePoint{} + std::chrono::hours(1000);
  EXPECT_EQ(60, Rules::SecondsLeft(now, now));
  // 15.5 seconds gone leave 44.5, which must read as 45. A start an hour old gives 60 − 3600 =
  // −3540, so a caller has to expect negative numbers once the wait is over.
  EXPECT_EQ(45, Rules::SecondsLeft(now - std::chrono::milliseconds(15500), now));
  EXPECT_EQ(-3540, Rules::SecondsLeft(now - std::chrono::hours(1), now));
  EXPECT_EQ(0, Rules::SecondsLeft(std::nullopt, now)) << "an unreadable start is no wait";
}

TEST(LuckySpinRulesTest, TheGoldenSlotsRunInOrderAndWrapAfterSeven) {
  std::vector<int> slots;
  int previous = 0;
  for (int spin = 0; spin < 9; ++spin) slots.push_back(previous = Rules::NextGoldenSlot(previous));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}), slots);
}

TEST(LuckySpinRulesTest, ThePackVariantIsTheDrawModThree) {
  int counts[3] = {0, 0, 0};
  // Draws 1 to 19 hold six multiples of 3, seven numbers with remainder 1 and six with remainder
  // 2.
  for (int draw = 1; draw <= 19; ++draw) ++counts[Rules::PackVariant(draw)];
  EXPECT_EQ(6, counts[0]);
  EXPECT_EQ(7, counts[1]);
  EXPECT_EQ(6, counts[2]);
}

TEST(LuckySpinRulesTest, TheGoldenPrizes) {
  struct Case {
    int slot;
    int k;
    GoldenPrize prize;
  };
  // k picks the pack variant: slot 2 gives pack 43 + k and slot 6 gives 40 + k. Slot 7 adds up the
  // others: 1000000 + 5000000 coins, 500 + 1000 gems, one box, and both packs of the same k, so k
  // = 1 gives 44 and 41.
  const Case cases[] = {
      {0, 0, {1000000, 0, {}, 0}},
      {1, 1, {0, 500, {}, 0}},
      {2, 0, {0, 0, {43}, 0}},
      {2, 1, {0, 0, {44}, 0}},
      {2, 2, {0, 0, {45}, 0}},
      {3, 0, {5000000, 0, {}, 0}},
      {4, 2, {0, 0, {}, 1}},
      {5, 0, {0, 1000, {}, 0}},
      {6, 0, {0, 0, {40}, 0}},
      {6, 2, {0, 0, {42}, 0}},
      {7, 1, {6000000, 1500, {44, 41}, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + ", k " + std::to_string(c.k));
    const GoldenPrize prize = GoldenPrize::OfSlot(c.slot, c.k);
    EXPECT_EQ(c.prize.coins, prize.coins);
    EXPECT_EQ(c.prize.gems, prize.gems);
    EXPECT_EQ(c.prize.packs, prize.packs);
    EXPECT_EQ(c.prize.boxes, prize.boxes);
  }
  EXPECT_THROW(GoldenPrize::OfSlot(8, 0), std::out_of_range);
  EXPECT_THROW(GoldenPrize::OfSlot(0, 3), std::out_of_range);
}

TEST(LuckySpinRulesTest, PrizeItemsNeverTakeTheLastIdOfTheirList) {
  std::set<int32_t> drawn;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    engine::Random::InitState(seed);
    drawn.insert(Rules::DrawPrizeItem());
  }
  for (int list = 0; list < 4; ++list) {
    const std::vector<int32_t>& ids = Rules::PrizeList(list);
    SCOPED_TRACE(list);
    // This also needs the last id of one list to be absent from the drawable part of the others,
    // since drawn mixes all four lists.
    EXPECT_EQ(0u, drawn.count(ids.back()));
    for (size_t i = 0; i + 1 < ids.size(); ++i) EXPECT_EQ(1u, drawn.count(ids[i])) << ids[i];
  }
}

}  // namespace
}  // namespace game::shop
