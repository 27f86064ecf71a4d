/*
 * Exercises a level record: queries over its waves, star rewards, the conversion between zone and
 * stage and a running level number, spawn positions, and the random raid, material and recipe
 * rewards. Random tests seed the engine's global generator just before the call, so a result
 * depends on the seed and on the exact number and order of draws. Rates are percentages compared
 * with a drawn value × 100, and amount ranges exclude their upper end.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/data/records/LevelModel.h"

namespace game::data {
namespace {

// Builds a new level for each caller. It has two waves with two enemies and one enemy, the boss
// sits only in the second wave, and enemy 2 has two goals so that first-match lookup can be told
// from last-match.
std::shared_ptr<LevelModel> Level() {
  return services::MapJsonText<LevelModel>(R"({"id":1,"zoneId":1,
      "bonusCoin1Star":100,"bonusCoin2Star":200,"bonusCoin3Star":300,
      "bonusGem1star":1,"bonusGem2Star":2,"bonusGem3Star":3,
      "listEnemyGoal":[{"enemyID":2,"enemyZoneValue":1.5},{"enemyID":2,"enemyZoneValue":9}],
      "listWaveLevel":[{"delayTime":2.5,"listEnemy":[{"enemyID":1,"posX":3,"posY":2},{"enemyID":2}]},
                       {"delayTime":4,"listEnemy":[{"enemyID":5,"posX":12,"posY":12,"isBoss":true}]}]})",
                                           "Level/Level_1_1");
}

TEST(LevelModelTest, WaveQueries) {
  auto level = Level();
  EXPECT_EQ(level->GetLeveEnemyAmount(), 3);
  EXPECT_EQ(level->GetWaveEnemyAmount(0), 2);
  EXPECT_EQ(level->GetWaveEnemyAmount(1), 1);
  // The two wave queries treat a bad index differently: the amount throws, while the boss check
  // answers false.
  EXPECT_THROW(level->GetWaveEnemyAmount(2), std::out_of_range);
  EXPECT_FALSE(level->CheckWaveHasBoss(0));
  EXPECT_TRUE(level->CheckWaveHasBoss(1));
  EXPECT_FALSE(level->CheckWaveHasBoss(2));
  EXPECT_FALSE(level->CheckWaveHasBoss(-1));
  // The wave delays are summed and a fixed 20 is added: 2.5 + 4 + 20 = 26.5. A level without waves
  // gives just the 20.
  EXPECT_FLOAT_EQ(level->GetAllTimeTakeToSpawn(), 26.5f);
  EXPECT_FLOAT_EQ(LevelModel().GetAllTimeTakeToSpawn(), 20.0f);
}

TEST(LevelModelTest, EnemyGoalIsTheFirstMatch) {
  auto level = Level();
  ASSERT_NE(level->GetEnemyGoal(2), nullptr);
  EXPECT_FLOAT_EQ(level->GetEnemyGoal(2)->enemyZoneValue, 1.5f);
  // The JSON does not set this field, so 1 is its default.
  EXPECT_FLOAT_EQ(level->GetEnemyGoal(2)->moneyZoneValue, 1);
  EXPECT_EQ(level->GetEnemyGoal(7), nullptr);
}

TEST(LevelModelTest, StarRewards) {
  auto level = Level();
  // Only one to three stars pay; the entries for 0 and 4 check both sides of that range.
  const int expectedCoins[] = {0, 100, 200, 300, 0};
  const int expectedGems[] = {0, 1, 2, 3, 0};
  for (int stars = 0; stars <= 4; ++stars) {
    EXPECT_EQ(level->GetBonusCoins(stars), expectedCoins[stars]) << stars;
    EXPECT_EQ(level->GetBonusGem(stars), expectedGems[stars]) << stars;
  }
  EXPECT_EQ(level->GetBonusCoins(-1), 0);
}

TEST(LevelModelTest, LevelNumberBothWays) {
  struct Case {
    int32_t zone, stage, number;
  };
  // The number is (zone − 1) × 10 + stage, so zone 2 stage 6 is 16. Stage 10 is the edge for the
  // way back: 10 must read as zone 1 stage 10, not as zone 2 stage 0.
  const Case cases[] = {{1, 1, 1}, {1, 10, 10}, {2, 1, 11}, {2, 6, 16}, {3, 4, 24}, {10, 10, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "zone " << c.zone << " stage " << c.stage);
    EXPECT_EQ(LevelNumber(c.zone, c.stage), c.number);
    EXPECT_EQ(ZoneOfLevelNumber(c.number), c.zone);
    EXPECT_EQ(StageOfLevelNumber(c.number), c.stage);
  }
  // The player row's stage 0 (nothing cleared yet in the zone reached) counts the zones before it.
  EXPECT_EQ(LevelNumber(1, 0), 0);
  // This equals the number of zone 1 stage 10, so a stage of 0 cannot be recovered from the
  // number, and the reverse functions are not checked here.
  EXPECT_EQ(LevelNumber(2, 0), 10);
  EXPECT_EQ(LevelNumber(10, 0), 90);
}

TEST(LevelModelTest, SpawnGrid) {
  auto level = Level();
  // The index is posX + 21 × posY, a grid 21 cells wide: 3 + 42 = 45 here, and 12 + 252 = 264 for
  // the boss.
  EXPECT_EQ(level->listWaveLevel[0].listEnemy[0].GetSpawnIndex(), 3 + 21 * 2);
  EXPECT_EQ(level->listWaveLevel[1].listEnemy[0].GetSpawnIndex(), 264);
}

TEST(LevelModelTest, WaveCopyReplacesItsEntriesWithCopies) {
  auto level = Level();
  WaveModel copy;
  // Five entries are there beforehand, so a copy that appended would end with seven instead of
  // two.
  copy.listEnemy.resize(5);
  copy.CopyFromOther(level->listWaveLevel[0]);
  EXPECT_FLOAT_EQ(copy.delayTime, 2.5f);
  ASSERT_EQ(copy.listEnemy.size(), 2u);
  // Changing the copied entry must not reach the source wave.
  copy.listEnemy[0].posX = 20;
  EXPECT_EQ(level->listWaveLevel[0].listEnemy[0].posX, 3);
}

TEST(LevelModelTest, RaidRewardsFollowTheirChance) {
  LevelModel level;
  level.minCoinRaid = 10;
  level.maxCoinRaid = 20;
  level.minGemRaid = 1;
  level.maxGemRaid = 2;
  // At rate 100 each seed pays coins within [10, 20); at rate 0 no seed pays gems.
  level.coinRaidRate = 100;
  level.gemRaidRate = 0;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    engine::Random::InitState(seed);
    const int coins = level.GetBonuRaidCoin();
    EXPECT_GE(coins, 10);
    EXPECT_LT(coins, 20);
    EXPECT_EQ(level.GetBonusRaidGem(), 0);
  }
  // One draw for the chance, then one for the amount.
  engine::Random::InitState(77);
  // These calls replay by hand the draws the method is expected to make, in the same order, so
  // reseeding with 77 must give the same amount.
  const float chance = engine::Random::value();
  const int amount = engine::Random::Range(10, 20);
  ASSERT_LT(chance * 100, 100);
  engine::Random::InitState(77);
  EXPECT_EQ(level.GetBonuRaidCoin(), amount);
}

TEST(LevelModelTest, MaterialDropsPassBelowTheirRateOnly) {
  LevelModel level;
  BonusMaterial never;  // rate 0: never drops
  never.materialId = 601;
  never.minNumbMaterial = 1;
  never.maxNumbMaterial = 5;
  BonusMaterial emptyRange;  // count range [0, 1): never listed
  emptyRange.materialId = 602;
  emptyRange.materialRate = 100;
  emptyRange.maxNumbMaterial = 1;
  BonusMaterial hardOnly;
  hardOnly.materialId = 603;
  // Only the hard rate is set; in the other modes this entry's rate is 0, and the whole list
  // yields nothing.
  hardOnly.materialRateHard = 100;
  hardOnly.minNumbMaterial = 2;
  hardOnly.maxNumbMaterial = 4;
  level.listBonusMaterial = {never, emptyRange, hardOnly};

  for (LevelMode mode : {LevelMode::Easy, LevelMode::Normal, LevelMode::Hard}) {
    level.leveMode = mode;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
      engine::Random::InitState(seed);
      const auto drops = level.GetListBonusMaterial();
      if (mode == LevelMode::Hard) {
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].materialId, 603);
        EXPECT_GE(drops[0].numbMaterial, 2);
        EXPECT_LT(drops[0].numbMaterial, 4);
      } else {
        EXPECT_TRUE(drops.empty());
      }
    }
  }
  EXPECT_EQ(level.listBonusMaterial[2].numbMaterial, 0);  // the level's own entries keep their values
}

TEST(LevelModelTest, RecipeDropsPassAtTheirRateEvenWithCountZero) {
  LevelModel level;
  BonusRecipe zeroCount;
  zeroCount.recipeID = 11;
  zeroCount.recipeRateNormal = 100;
  // The count range [0, 1) can only give 0. Unlike a material, a recipe that passes its rate is
  // still listed with that count.
  zeroCount.maxNumbRecipe = 1;
  BonusRecipe never;
  never.recipeID = 12;
  never.minNumbRecipe = 1;
  never.maxNumbRecipe = 3;
  level.listBonusRecipe = {zeroCount, never};
  level.leveMode = LevelMode::Normal;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    engine::Random::InitState(seed);
    const auto drops = level.GetBonusRecipe();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].recipeID, 11);
    EXPECT_EQ(drops[0].numbRecipe, 0);
  }
  level.leveMode = LevelMode::Easy;
  // Only the normal rate is set, so the same entry never passes in easy mode.
  EXPECT_TRUE(level.GetBonusRecipe().empty());
  EXPECT_TRUE(LevelModel().GetBonusRecipe().empty());
}

TEST(LevelModelTest, DropRollsDrawInListOrder) {
  LevelModel level;
  level.leveMode = LevelMode::Easy;
  BonusMaterial material;
  material.materialRate = 100;
  material.minNumbMaterial = 1;
  material.maxNumbMaterial = 100;
  for (int32_t id : {601, 602, 603}) {
    material.materialId = id;
    level.listBonusMaterial.push_back(material);
  }
  engine::Random::InitState(5);
  int expected[3];
  // Each entry takes two draws, first the chance and then the count, before the next entry begins.
  // The assertion makes sure the replayed chance would pass a rate of 100.
  for (int& count : expected) {
    ASSERT_LT(engine::Random::value(), 1.0f);
    count = engine::Random::Range(1, 100);
  }
  const float next = engine::Random::value();

  engine::Random::InitState(5);
  const auto drops = level.GetListBonusMaterial();
  ASSERT_EQ(drops.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(drops[i].numbMaterial, expected[i]);
  // The following draw also matches, so the method used exactly six draws and left the generator
  // where the replay did.
  EXPECT_EQ(engine::Random::value(), next);
}

}  // namespace
}  // namespace game::data
