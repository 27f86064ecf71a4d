#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "LootBoxTestSupport.h"
#include "engine/core/Random.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

using data::LootBoxDBModel;
using data::TreasureItemModel;

struct Counters {
  int medium;
  int hard;
  int superHard;
};

// A box's rates and pity settings, the counters before the opening, and the three thresholds that the
// rules give for them, worked out by hand: the normal share of r1, the medium share of r2 and the hard
// share of r3.
struct RollCase {
  const char* what;
  float N, M, H, S, maxM, maxH, maxS, iM, iH, iS;
  Counters before;
  float normalShare, mediumShare, hardShare;
};

TreaSureModel BoxOf(const RollCase& c, int id) {
  TreaSureModel box;
  box.id = id;
  box.normalRare = c.N;
  box.mediumRare = c.M;
  box.hardRare = c.H;
  box.superHardRate = c.S;
  box.maxMediumRare = c.maxM;
  box.MaxHardRare = c.maxH;
  box.MaxsuperHardRate = c.maxS;
  box.increaseMediumRare = c.iM;
  box.increaseHardRare = c.iH;
  box.increasesuperHardRate = c.iS;
  return box;
}

const RollCase kRollCases[] = {
    // a = 0.2 × 20 = 4, b = 0.5 × 10 = 5, c = 61 ≥ 0 so d = 1 × 4 = 4; medium 20 + 4 within 30, hard
    // 8 + 5 within 15, super-hard 2 + 4 above 5 so capped at 3. Shares: normal 70 − 4 − 5 − 3 = 58 %,
    // medium 24 of 42, hard 13 of 18.
    {"pity within ceilings",
     70,
     20,
     8,
     2,
     30,
     15,
     5,
     1,
     0.5f,
     0.2f,
     {4, 10, 20},
     0.58f,
     24.0f / 42,
     13.0f / 18},
    // a = 10, b = 5, c = −5 < 0: medium 20 − 5 = 15, no medium increase; hard 30 + 5 above 32 so 2;
    // super-hard 40 + 10 above 45 so 5. Normal (10 − 0 − 2 − 5) = 3 %, medium 15 of 92, hard 32 of 77.
    {"normal share used up", 10, 20, 30, 40, 100, 32, 45, 3, 5, 5, {7, 1, 2}, 0.03f, 15.0f / 92, 32.0f / 77},
    // a = 10, c = −10: medium 5 − 10 < 0 takes hard to 25 and medium to 0; super-hard 65 + 10 within 80.
    // Normal (0 − 0 − 0 − 10) < 0, medium 0 of 100, hard 25 of 100.
    {"medium share used up", 0, 5, 30, 65, 10, 40, 80, 1, 0, 1, {3, 0, 10}, -0.10f, 0.0f, 0.25f},
    // No pity yet: the base rates.
    {"fresh box", 60, 25, 10, 5, 40, 20, 10, 2, 1, 0.5f, {0, 0, 0}, 0.60f, 25.0f / 40, 10.0f / 15},
};

class TreaSureModelTest : public LootBoxTest {
 protected:
  LootBoxDBModel& RowOf(int id, Counters counters) {
    auto row = std::make_shared<LootBoxDBModel>();
    row->id = id;
    row->numbOpen = 5;
    row->numbMediumOpen = counters.medium;
    row->numbHardOpen = counters.hard;
    row->numbSuperHardOpen = counters.superHard;
    LootBoxManager::GetInstance()->listLootBoxDBModel[id] = row;
    return *row;
  }
};

TEST_F(TreaSureModelTest, TierRollFollowsThePityRulesAndMovesTheCounters) {
  for (const RollCase& c : kRollCases) {
    std::array<int, 5> seen{};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      TreaSureModel box = BoxOf(c, 50);
      LootBoxDBModel& row = RowOf(50, c.before);

      // The draws the rules consume, in their order: r1, then r2 only past the normal share, then r3.
      engine::Random::InitState(seed);
      int expected;
      const float r1 = engine::Random::value();
      if (r1 <= c.normalShare) {
        expected = 1;
      } else if (engine::Random::value() <= c.mediumShare) {
        expected = 2;
      } else {
        expected = engine::Random::value() <= c.hardShare ? 3 : 4;
      }
      engine::Random::InitState(seed);
      ASSERT_EQ(expected, box.GetRandomItem()) << c.what << ", seed " << seed;
      ++seen[static_cast<size_t>(expected)];

      EXPECT_EQ(6, row.numbOpen);
      const Counters& b = c.before;
      const Counters after = expected == 1   ? Counters{b.medium + 1, b.hard + 1, b.superHard + 1}
                             : expected == 2 ? Counters{0, b.hard + 1, b.superHard + 1}
                             : expected == 3 ? Counters{b.medium + 1, 0, b.superHard + 1}
                                             : Counters{b.medium + 1, b.hard + 1, 0};
      EXPECT_EQ(after.medium, row.numbMediumOpen) << c.what << ", tier " << expected;
      EXPECT_EQ(after.hard, row.numbHardOpen) << c.what << ", tier " << expected;
      EXPECT_EQ(after.superHard, row.numbSuperHardOpen) << c.what << ", tier " << expected;
      EXPECT_EQ(&row, box._lootBoxDBModel.get());
    }
    // Each case is wide enough that 300 seeds meet every tier its shares allow.
    if (c.normalShare > 0) {
      EXPECT_GT(seen[1], 0) << c.what;
    }
    if (c.hardShare > 0) {
      EXPECT_GT(seen[3], 0) << c.what;
    }
    EXPECT_GT(seen[4], 0) << c.what;
  }
}

TEST_F(TreaSureModelTest, TierChancesMatchTheSharesOverManyOpenings) {
  // The first case above: normal 58 %, medium 24 %, hard 13 %, super-hard 5 %.
  const RollCase& c = kRollCases[0];
  TreaSureModel box = BoxOf(c, 51);
  engine::Random::InitState(2024);
  std::array<int, 5> seen{};
  const int openings = 2000;
  for (int i = 0; i < openings; ++i) {
    RowOf(51, c.before);
    ++seen[static_cast<size_t>(box.GetRandomItem())];
  }
  const double expected[] = {0, 0.58, 0.24, 0.13, 0.05};
  for (int tier = 1; tier <= 4; ++tier) {
    EXPECT_NEAR(expected[tier], seen[static_cast<size_t>(tier)] / double(openings), 0.03) << "tier " << tier;
  }
}

TEST_F(TreaSureModelTest, PityRaisesTheRareTiersUpToTheirCeilings) {
  // Base 90 / 5 / 3 / 2 with ceilings 10 / 8 / 4: after 20 or 30 openings without a medium, hard or
  // super-hard result every increase has passed its ceiling, so the shares hold at normal
  // 90 − 5 − 5 − 2 = 78 %, medium 10 %, hard 8 %, super-hard 4 %.
  TreaSureModel box;
  box.id = 52;
  box.normalRare = 90;
  box.mediumRare = 5;
  box.hardRare = 3;
  box.superHardRate = 2;
  box.maxMediumRare = 10;
  box.MaxHardRare = 8;
  box.MaxsuperHardRate = 4;
  box.increaseMediumRare = 1;
  box.increaseHardRare = 1;
  box.increasesuperHardRate = 1;
  for (int since : {20, 30}) {
    engine::Random::InitState(77);
    std::array<int, 5> seen{};
    const int openings = 2000;
    for (int i = 0; i < openings; ++i) {
      RowOf(52, {since, since, since});
      ++seen[static_cast<size_t>(box.GetRandomItem())];
    }
    EXPECT_NEAR(0.78, seen[1] / double(openings), 0.03) << since;
    EXPECT_NEAR(0.10, seen[2] / double(openings), 0.03) << since;
    EXPECT_NEAR(0.08, seen[3] / double(openings), 0.03) << since;
    EXPECT_NEAR(0.04, seen[4] / double(openings), 0.03) << since;
  }
}

TEST_F(TreaSureModelTest, AnAllNormalBoxAlwaysGivesTheNormalTier) {
  TreaSureModel box;
  box.id = 53;
  box.normalRare = 100;
  engine::Random::InitState(5);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(1, box.GetRandomItem());
  const LootBoxDBModel& row = *LootBoxManager::GetInstance()->listLootBoxDBModel.at(53);
  EXPECT_EQ(500, row.numbOpen);
  EXPECT_EQ(500, row.numbMediumOpen);
  EXPECT_EQ(500, row.numbHardOpen);
  EXPECT_EQ(500, row.numbSuperHardOpen);
}

TreasureItemModel Entry(int itemID, float dropRate) {
  TreasureItemModel entry;
  entry.numb = 1;
  entry.dropRate = dropRate;
  entry.items.itemID = itemID;
  return entry;
}

TEST_F(TreaSureModelTest, ItemDrawTriesTheHighestRatesFirstAndFallsBackToRaidTickets) {
  // Rates 20, 50, 30 in file order are tried as 50, 30, 20: r up to 0.5 gives the 50 entry, up to 0.8
  // the 30 entry, the rest the 20 entry.
  const std::vector<TreasureItemModel> entries = {Entry(1, 20), Entry(2, 50), Entry(3, 30)};
  std::array<int, 4> seen{};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    const float r = engine::Random::value();
    const int expected = r <= 0.5f ? 2 : r <= 0.8f ? 3 : 1;
    engine::Random::InitState(seed);
    ASSERT_EQ(expected, TreaSureModel::GetItemTreasure(entries, 9).items.itemID) << "r = " << r;
    ++seen[static_cast<size_t>(expected)];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);

  // Equal rates keep their file order.
  const std::vector<TreasureItemModel> tied = {Entry(7, 30), Entry(8, 30), Entry(9, 40)};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    const float r = engine::Random::value();
    const int expected = r <= 0.4f ? 9 : r <= 0.7f ? 7 : 8;
    engine::Random::InitState(seed);
    ASSERT_EQ(expected, TreaSureModel::GetItemTreasure(tied, 0).items.itemID);
  }

  // Rates short of the draw, and an empty tier, give the tier's raid tickets.
  const std::vector<TreasureItemModel> short_ = {Entry(4, 10), Entry(5, 20)};
  int tickets = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    const float r = engine::Random::value();
    engine::Random::InitState(seed);
    const TreasureItemModel result = TreaSureModel::GetItemTreasure(short_, 6);
    if (r > 0.3f) {
      ++tickets;
      EXPECT_EQ(-1, result.items.itemID);
      EXPECT_EQ("Raid Ticket", result.items.itemName);
      EXPECT_EQ(6, result.numb);
    } else {
      EXPECT_NE(-1, result.items.itemID);
    }
  }
  EXPECT_GT(tickets, 100);
  const TreasureItemModel none = TreaSureModel::GetItemTreasure({}, 0);
  EXPECT_EQ(-1, none.items.itemID);
  EXPECT_EQ(0, none.numb);
  EXPECT_EQ(data::BonusItems::BonusItemType::RaidTicket, none.items.bonusItemTypes);
}

TEST_F(TreaSureModelTest, AnOpeningDrawsFromTheRolledTiersListWithItsTicketCount) {
  TreaSureModel normalOnly;
  normalOnly.id = 54;
  normalOnly.normalRare = 100;
  normalOnly.raidTicketNormal = 7;
  normalOnly.raidTicketMedium = 99;
  engine::Random::InitState(9);
  for (int i = 0; i < 50; ++i) {
    const TreasureItemModel result = normalOnly.GetItemLootBox();
    EXPECT_EQ(-1, result.items.itemID);
    EXPECT_EQ(7, result.numb);
  }

  // Nothing but the medium tier: its list is drawn from.
  TreaSureModel mediumOnly;
  mediumOnly.id = 55;
  mediumOnly.mediumRare = 100;
  mediumOnly.maxMediumRare = 100;
  mediumOnly.listItemsNormal = {Entry(11, 100)};
  mediumOnly.listItemsMedium = {Entry(22, 100)};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(22, mediumOnly.GetItemLootBox().items.itemID);
  EXPECT_EQ(0, LootBoxManager::GetInstance()->listLootBoxDBModel.at(55)->numbMediumOpen);
  EXPECT_EQ(50, LootBoxManager::GetInstance()->listLootBoxDBModel.at(55)->numbOpen);
}

TEST_F(TreaSureModelTest, TheTutorialOpeningGivesAllyOneAndTouchesNoCounter) {
  const TreasureItemModel ally = TreaSureModel::GetItemLootBoxTutorial();
  EXPECT_EQ(data::BonusItems::BonusItemType::AllyHero, ally.items.bonusItemTypes);
  EXPECT_EQ(1, ally.items.itemID);
  EXPECT_EQ(1, ally.numb);
  EXPECT_TRUE(LootBoxManager::GetInstance()->listLootBoxDBModel.empty());
}

}  // namespace
}  // namespace game::shop
