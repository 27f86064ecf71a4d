/*
 * Checks the lookup of a level index entry by zone and stage, where the stage is matched against
 * the entry's id.
 */
#include <gtest/gtest.h>

#include "game/data/records/ListLevelSave.h"

namespace game::data {
namespace {

TEST(ListLevelSaveTest, GetLevelFindsTheFirstEntryOfZoneAndStage) {
  auto index = services::MapJsonText<ListLevelSave>(R"({"listLevelSaveModel":[
      {"id":1,"zoneID":1,"levelJsonPath":"Level_1_1.json","levelType":0,"materialID":[601,604]},
      {"id":2,"zoneID":1,"levelJsonPath":"Level_1_2.json","levelType":2},
      {"id":2,"zoneID":1,"levelJsonPath":"duplicate.json"}]})",
                                                    "ListAllLevel");
  // Two entries share zone 1 and id 2; the earlier one must win. A pair that is not listed gives
  // null instead of an exception.
  ASSERT_NE(index->GetLevel(1, 2), nullptr);
  EXPECT_EQ(index->GetLevel(1, 2)->levelJsonPath, "Level_1_2.json");
  EXPECT_EQ(index->GetLevel(1, 2)->levelType, LevelType::bigBoss);
  EXPECT_EQ(index->GetLevel(1, 1)->materialID, (std::vector<int32_t>{601, 604}));
  EXPECT_EQ(index->GetLevel(2, 1), nullptr);
}

}  // namespace
}  // namespace game::data
