/*
 * Checks that a boss read from JSON starts at level 1 with multipliers of 1, and that its current
 * level picks the matching row.
 */
#include <gtest/gtest.h>

#include "game/data/records/BossHunterModel.h"

namespace game::data {
namespace {

TEST(BossHunterModelTest, CurrentLevelSelectsItsRow) {
  auto bosses = services::MapJsonText<ListBossModel>(R"({"listBossModel":[{"bossID":2,"bossName":"Golem",
      "listBossModel":[{"blood":100},{"blood":200},{"blood":300}],"skillList":[{"skillID":4}]}]})",
                                                     "Level/ListAllBoss");
  BossHunterModel& boss = *bosses->listBossModel.at(0);
  EXPECT_EQ(boss.curLevel, 1);
  EXPECT_FLOAT_EQ(boss.enemyGoal.enemyZoneValue, 1);
  EXPECT_FLOAT_EQ(boss.enemyGoal.moneyZoneValue, 1);
  EXPECT_FLOAT_EQ(boss.listBossModel[0].enemyZoneValue, 1);
  boss.curLevel = 3;
  // Levels count from 1, so level 3 reads the third row, blood 300; 0 and 4 fall just outside and
  // throw.
  EXPECT_FLOAT_EQ(boss.GetCurrentBossModel().blood, 300);
  for (int32_t level : {0, 4}) {
    boss.curLevel = level;
    EXPECT_THROW(boss.GetCurrentBossModel(), std::out_of_range) << level;
  }
}

}  // namespace
}  // namespace game::data
