#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/data/records/ListPrizeDetailModel.h"

namespace game::data {
namespace {

std::shared_ptr<ListPrizeDetailModel> Table(const std::string& prizes) {
  return services::MapJsonText<ListPrizeDetailModel>("{\"listPrizeModel\":[" + prizes + "]}", "eventPrize");
}

std::set<int32_t> DrawnIds(ListPrizeDetailModel& table, int rarity, int draws) {
  std::set<int32_t> ids;
  for (int i = 0; i < draws; ++i) {
    auto prize = table.GetRandomPrize(rarity);
    if (prize) ids.insert(prize->id);
  }
  return ids;
}

TEST(ListPrizeDetailModelTest, DrawsByRarityNeverTheLastOfAList) {
  auto table = Table(
      R"({"id":1,"PrizeRare":0},{"id":2,"PrizeRare":0},{"id":3,"PrizeRare":0},{"id":4,"PrizeRare":1},{"id":5,"PrizeRare":7})");
  engine::Random::InitState(11);
  EXPECT_EQ(DrawnIds(*table, 0, 200), (std::set<int32_t>{1, 2}));
  EXPECT_EQ(DrawnIds(*table, 1, 20), (std::set<int32_t>{4}));
  // Any other rarity draws from the whole table, still never its last prize.
  EXPECT_EQ(DrawnIds(*table, 9, 400), (std::set<int32_t>{1, 2, 3, 4}));
  // A prize of an unknown rarity goes to no list.
  EXPECT_EQ(table->listItemCommon.size() + table->listItemRare.size() + table->listItemEpic.size() +
                table->listItemLegendary.size(),
            4u);
  // The prize is the shared table record.
  EXPECT_EQ(table->GetRandomPrize(GameItemsType::Rare), table->listPrizeModel[3]);
}

TEST(ListPrizeDetailModelTest, ATableWithoutCommonPrizesIsSplitOnce) {
  auto table = Table(R"({"id":4,"PrizeRare":1},{"id":5,"PrizeRare":1})");
  engine::Random::InitState(3);
  EXPECT_EQ(table->GetRandomPrize(1)->id, 4);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(table->GetRandomPrize(1)->id, 4);
  }
  EXPECT_EQ(table->listItemRare.size(), 2u);
}

TEST(ListPrizeDetailModelTest, AnEmptyListGivesNoPrize) {
  auto table = Table(R"({"id":1,"PrizeRare":0})");
  EXPECT_EQ(table->GetRandomPrize(3), nullptr);
  EXPECT_EQ(table->GetRandomPrize(0)->id, 1);  // a list of one prize yields it
  EXPECT_EQ(Table("")->GetRandomPrize(5), nullptr);
}

}  // namespace
}  // namespace game::data
