/*
 * Checks that copying a castle shares its lists but not its level, and that the current level
 * picks a bounds-checked upgrade row.
 */
#include <gtest/gtest.h>

#include "game/data/records/CastleModel.h"

namespace game::data {
namespace {

// Maps a new castle on each call, so a test may change its copy freely.
std::shared_ptr<CastleModel> Castle() {
  return services::MapJsonText<ListCastle>(R"({"listCastle":[{"castleId":1,"name":"Stone","level":2,
      "listLevelUp":[{"level":1,"slot":1},{"level":2,"slot":3,"coinUpgrade":500}],
      "casltleSkillList":[{"skillID":1,"Kind":1}]}]})",
                                           "gameCastle")
      ->listCastle.at(0);
}

TEST(CastleModelTest, CopyFromOtherSharesTheThreeLists) {
  auto source = Castle();
  CastleModel copy;
  copy.CopyFromOther(*source);
  EXPECT_EQ(copy.castleId, 1);
  EXPECT_EQ(copy.listLevelUp, source->listLevelUp);
  EXPECT_EQ(copy.skillList, source->skillList);
  EXPECT_EQ(copy.casltleSkillList, source->casltleSkillList);
  EXPECT_EQ(copy.casltleSkillList->at(0).Kind, SkillKind::Passive);
  // A plain value is separate after the copy, so the source stays at level 2.
  copy.level = 1;
  EXPECT_EQ(source->level, 2);
}

TEST(CastleModelTest, CurrentLevelUpIsBoundsChecked) {
  auto castle = Castle();
  // Level 2 reads the second row, whose slot is 3; levels 0, 3 and -1 have no row.
  EXPECT_EQ(castle->GetCurrentLevelUp().slot, 3);
  for (int32_t level : {0, 3, -1}) {
    castle->level = level;
    EXPECT_THROW(castle->GetCurrentLevelUp(), std::out_of_range) << level;
  }
}

}  // namespace
}  // namespace game::data
