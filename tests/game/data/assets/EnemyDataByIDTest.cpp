/*
 * Checks that enemies and boss hunters are looked up by id in separate lists, where the first
 * match wins and a missing id throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/data/assets/EnemyDataByID.h"

namespace game::data {
namespace {

TEST(EnemyDataByIDTest, FirstEntryWithTheIdInItsOwnList) {
  EnemyDataByID table;
  table.Enemys = {{1, "Gnoll"}, {2, "Thorn"}, {2, "ThornCopy"}};
  // Id 1 is in both lists under different names, which shows that neither lookup reads the other's
  // list.
  table.BossHunter = {{21, "BossMotherThornHunter"}, {1, "NotAnEnemy"}};
  EXPECT_EQ("Gnoll", table.GetGameObjectByID(1));
  EXPECT_EQ("Thorn", table.GetGameObjectByID(2));
  EXPECT_EQ("BossMotherThornHunter", table.GetBossHunterByID(21));
  EXPECT_EQ("NotAnEnemy", table.GetBossHunterByID(1));
  EXPECT_THROW(table.GetGameObjectByID(21), std::out_of_range);
  EXPECT_THROW(table.GetBossHunterByID(2), std::out_of_range);
}

}  // namespace
}  // namespace game::data
