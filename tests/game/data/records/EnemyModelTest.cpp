/*
 * Checks the multipliers an enemy gets when its JSON gives none, and that a copy takes the stats
 * but keeps its own replay value.
 */
#include <gtest/gtest.h>

#include "game/data/records/EnemyModel.h"

namespace game::data {
namespace {

TEST(EnemyModelTest, ZoneAndReplayValuesDefaultToOne) {
  auto enemies =
      services::MapJsonText<ListEnemy>(R"({"listEnemy":[{"charID":4,"enemyType":3}]})", "gameEnemies");
  const EnemyModel& enemy = *enemies->listEnemy.at(0);
  // A default of 1 leaves a value unchanged when multiplied; zero would wipe it out.
  EXPECT_FLOAT_EQ(enemy.enemyZoneValue, 1);
  EXPECT_FLOAT_EQ(enemy.moneyZoneValue, 1);
  EXPECT_FLOAT_EQ(enemy.replayValue, 1);
  EXPECT_EQ(enemy.enemyType, EnemyType::Boss);
}

TEST(EnemyModelTest, CopyByOtherKeepsReplayValueAndSharesLists) {
  auto source =
      services::MapJsonText<EnemyModel>(R"({"charID":4,"blood":120,"replayValue":3,"skillList":[{}]})", "e");
  EnemyModel copy;
  // Differs from the source's 3, so the later check for 2 shows that the copy left it alone.
  copy.replayValue = 2;
  copy.CopyByOther(*source);
  EXPECT_EQ(copy.charID, 4);
  EXPECT_FLOAT_EQ(copy.blood, 120);
  EXPECT_FLOAT_EQ(copy.replayValue, 2);
  EXPECT_EQ(copy.skillList, source->skillList);
  EXPECT_EQ(copy.evolutionList, source->evolutionList);
  EXPECT_EQ(copy.levelUpList, source->levelUpList);
  copy.blood = 1;
  EXPECT_FLOAT_EQ(source->blood, 120);
}

}  // namespace
}  // namespace game::data
