/*
 * Checks the list of stages where a material drops, from the drop table in MapManager to the rows
 * on screen. SetItemId looks up the item's stages by its id, fills one cell for each in table
 * order and hides the cells left over. The expected table is written out here a second time, so a
 * change to the game's drops has to be repeated in it. Button states come from the player's
 * progress and are refreshed by another SetItemId.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapCollectCell.h"
#include "game/campaign/map/MapCollectController.h"
#include "game/campaign/map/StageListTestBed.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/MapManager.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

using testing::StageListTestBed;

/// Where each material drops, as zone-stage pairs: the list a player finds under a material.
struct DropRow {
  // The item id, which also fixes the row's place in the game's table: id minus 601.
  int material;
  // Global stage numbers, ten to a zone.
  std::vector<int> stages;
  // The same stages in the same order as the rows show them: 33 becomes "4-3".
  std::vector<std::string> zoneStages;
};
// Ids run from 601 to 640 without a gap, and no row has more than five stages, which is why five
// cells are enough to show any of them in full.
const std::vector<DropRow> kDropTable = {
    {601, {4, 11}, {"1-4", "2-1"}},
    {602, {9, 12}, {"1-9", "2-2"}},
    {603, {7, 13}, {"1-7", "2-3"}},
    {604, {1, 6, 16}, {"1-1", "1-6", "2-6"}},
    {605, {2, 17}, {"1-2", "2-7"}},
    {606, {8, 19}, {"1-8", "2-9"}},
    {607, {22, 23}, {"3-2", "3-3"}},
    {608, {23, 28, 29}, {"3-3", "3-8", "3-9"}},
    {609, {22, 28}, {"3-2", "3-8"}},
    {610, {11, 18}, {"2-1", "2-8"}},
    {611, {21, 26, 27}, {"3-1", "3-6", "3-7"}},
    {612, {24, 28}, {"3-4", "3-8"}},
    {613, {24, 26, 29}, {"3-4", "3-6", "3-9"}},
    {614, {21, 27}, {"3-1", "3-7"}},
    {615, {23, 26, 29}, {"3-3", "3-6", "3-9"}},
    {616, {33, 38, 42, 49}, {"4-3", "4-8", "5-2", "5-9"}},
    {617, {32, 38, 42}, {"4-2", "4-8", "5-2"}},
    {618, {31, 39}, {"4-1", "4-9"}},
    {619, {32, 37, 44}, {"4-2", "4-7", "5-4"}},
    {620, {33, 36}, {"4-3", "4-6"}},
    {621, {31, 41}, {"4-1", "5-1"}},
    {622, {32, 39, 43, 46}, {"4-2", "4-9", "5-3", "5-6"}},
    {623, {31, 41, 47}, {"4-1", "5-1", "5-7"}},
    {624, {34, 36, 43}, {"4-4", "4-6", "5-3"}},
    {625, {34, 37, 44, 48}, {"4-4", "4-7", "5-4", "5-8"}},
    {626, {51, 77, 86}, {"6-1", "8-7", "9-6"}},
    {627, {53, 58, 61, 76, 91}, {"6-3", "6-8", "7-1", "8-6", "10-1"}},
    {628, {56, 87}, {"6-6", "9-7"}},
    {629, {66, 73, 88}, {"7-6", "8-3", "9-8"}},
    {630, {57, 92, 96}, {"6-7", "10-2", "10-6"}},
    {631, {54, 63}, {"6-4", "7-3"}},
    {632, {67, 79}, {"7-7", "8-9"}},
    {633, {62, 71, 84, 97}, {"7-2", "8-1", "9-4", "10-7"}},
    {634, {52, 64, 72, 83, 94}, {"6-2", "7-4", "8-2", "9-3", "10-4"}},
    {635, {68, 74, 82}, {"7-8", "8-4", "9-2"}},
    {636, {69, 78, 81, 89, 98}, {"7-9", "8-8", "9-1", "9-9", "10-8"}},
    {637, {6, 18}, {"1-6", "2-8"}},
    {638, {7, 14}, {"1-7", "2-4"}},
    {639, {24, 27}, {"3-4", "3-7"}},
    {640, {59, 93, 99}, {"6-9", "10-3", "10-9"}},
};

// The type is Material whatever the id, so when an item lists nothing, it is the id that decided
// it.
std::shared_ptr<data::ItemModel> Item(int id) {
  auto item = std::make_shared<data::ItemModel>();
  item->itemID = id;
  item->itemType = data::ItemType::Material;
  return item;
}

class MapCollectControllerTest : public stonewatch::test::GameTest {
 protected:
  /// A drop list with `cells` rows.
  MapCollectController* MakeList(int cells) {
    using engine::ui::UIFactory;
    engine::Transform* root = UIFactory::CreateRect("MapCollect", bed_.canvas(), {}, {800, 400})->transform();
    auto* list = root->gameObject()->AddComponent<MapCollectController>();
    for (int i = 0; i < cells; ++i) {
      engine::Transform* row =
          UIFactory::CreateRect("Stage" + std::to_string(i), root, {0, -80.0f * i}, {800, 80})->transform();
      auto* cell = row->gameObject()->AddComponent<MapCollectCell>();
      cell->lblMapName = UIFactory::CreateText("TextMapName", row, "", 30, {-150, 0}, {450, 80});
      cell->btnPlay = UIFactory::CreateButton("ButtonPlay", row, "Play", {200, 0}, {140, 60});
      cell->btnRaid = UIFactory::CreateButton("ButtonRaid", row, "Raid", {350, 0}, {140, 60});
      // The order of this vector decides which cell gets which stage, so rows are appended from
      // top to bottom.
      list->listCollectCell.emplace_back(cell);
    }
    return list;
  }
  /// The zone-stage of each shown cell, in list order, and how many cells are shown.
  static std::vector<std::string> Shown(const MapCollectController& list) {
    std::vector<std::string> shown;
    for (const auto& cell : list.listCollectCell) {
      // Hidden cells are passed over because they may still hold the stage of an earlier item.
      if (cell->gameObject()->activeSelf())
        shown.push_back(std::to_string(cell->zoneID) + "-" + std::to_string(cell->stageID));
    }
    return shown;
  }
  // The index is not checked, so it has to be below the number of cells given to MakeList.
  static bool Play(const MapCollectController& list, size_t i) {
    return list.listCollectCell[i]->btnPlay->interactable;
  }
  static bool Raid(const MapCollectController& list, size_t i) {
    return list.listCollectCell[i]->btnRaid->interactable;
  }

  StageListTestBed bed_;
};

TEST_F(MapCollectControllerTest, TheDropTableListsEachMaterialsStagesInOrder) {
  const auto& drops = data::MapManager::GetInstance().listMaterialDrop;
  // Asserted, not just expected: the lookup by id below would run past the end of a shorter table.
  ASSERT_EQ(drops.size(), kDropTable.size());
  MapCollectController* list = MakeList(5);
  for (const DropRow& row : kDropTable) {
    SCOPED_TRACE(row.material);
    // Material 616 is read at index 15. The expected stages are copied into a vector of int32_t so
    // that both sides have the same type.
    EXPECT_EQ(drops[static_cast<size_t>(row.material - 601)],
              std::vector<int32_t>(row.stages.begin(), row.stages.end()));
    // One list serves the whole table, so the cells are also reused between long and short rows:
    // going from 627 to 628 must hide three of the five.
    list->SetItemId(Item(row.material));
    EXPECT_EQ(Shown(*list), row.zoneStages);
  }
}

TEST_F(MapCollectControllerTest, AMaterialOfZonesFourAndFiveForAPlayerAtZoneFourStageFive) {
  // With 4-5 as the last stage won, 4-3 lies behind the player and the other three drops of 616
  // are still locked.
  bed_.At(4, 5);
  MapCollectController* list = MakeList(5);
  list->SetItemId(Item(616));
  EXPECT_EQ(Shown(*list), (std::vector<std::string>{"4-3", "4-8", "5-2", "5-9"}));
  EXPECT_TRUE(Play(*list, 0));
  EXPECT_FALSE(Raid(*list, 0)) << "4-3 was not won on hard";
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_FALSE(Play(*list, i)) << i;
    EXPECT_FALSE(Raid(*list, i)) << i;
  }
  EXPECT_EQ(list->curItemModel->itemID, 616);

  StageListTestBed::Stage(4, 3)->hardMode = 1;
  // The row does not watch the record. The new hard win shows only after the item is set again,
  // and setting the same id must not be skipped as already shown.
  list->SetItemId(Item(616));
  EXPECT_TRUE(Raid(*list, 0)) << "won on hard, 4-3 can be raided";
}

TEST_F(MapCollectControllerTest, StagesBeyondTheLastCellAreNotListed) {
  MapCollectController* list = MakeList(3);
  // Material 627 drops in five stages; 8-6 and 10-1 find no cell and are left out without an
  // error.
  list->SetItemId(Item(627));
  EXPECT_EQ(Shown(*list), (std::vector<std::string>{"6-3", "6-8", "7-1"}));
}

TEST_F(MapCollectControllerTest, ACellNotNeededIsHiddenAndAnItemThatIsNoMaterialListsNothing) {
  MapCollectController* list = MakeList(5);
  list->SetItemId(Item(636));
  // All five cells must be in use first, so that the two stages of 601 have three cells to hide.
  ASSERT_EQ(Shown(*list).size(), 5u);
  list->SetItemId(Item(601));
  EXPECT_EQ(Shown(*list), (std::vector<std::string>{"1-4", "2-1"}));
  // 600 and 641 lie just outside the table on either side. The item is still kept as the current
  // one, even though it lists nothing.
  for (int id : {600, 641, 1, 201}) {
    SCOPED_TRACE(id);
    list->SetItemId(Item(id));
    EXPECT_TRUE(Shown(*list).empty());
    EXPECT_EQ(list->curItemModel->itemID, id);
  }
  // A null item is accepted and leaves every cell hidden.
  list->SetItemId(nullptr);
  EXPECT_TRUE(Shown(*list).empty());
}

}  // namespace
}  // namespace game::campaign
