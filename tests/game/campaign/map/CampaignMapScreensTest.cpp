/*
 * Builds the campaign map screens from code and checks what the game scripts rely on: child order,
 * wired references, starting visibility and listeners. The fixture registers the screens and
 * supplies a canvas, on which each test builds a fight map, a stage list or a world map. Clicks
 * are made by pressing buttons and then advancing the test host, because the height changes take
 * time. The caption tests compare screen rectangles, so the canvases must be laid out before
 * anything is measured.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/CampaignMapScreens.h"
#include "game/campaign/map/LevelCell.h"
#include "game/campaign/map/LevelController.h"
#include "game/campaign/map/MapController.h"
#include "game/campaign/map/MapLevel.h"
#include "game/campaign/map/MapLineUI.h"
#include "game/campaign/map/MapZoneUI.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/Lang.h"
#include "support/DrawnArt.h"

namespace game::campaign {
namespace {

using engine::GameObject;
using engine::ui::UIFactory;

// Members are built before the constructor body runs, so the test bed is in place when the screens
// are registered and the data manager is first fetched. English is set because the captions are
// compared as English text.
class CampaignMapScreensTest : public ::testing::Test {
 protected:
  CampaignMapScreensTest() {
    CampaignMapScreens::Register();
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
    data::GameDataManager::GetInstance();
    canvas_ = UIFactory::CreateCanvas();
  }

  data::testing::HubTestBed bed_;
  GameObject* canvas_ = nullptr;
};

TEST_F(CampaignMapScreensTest, EachStageMapOfTheFightTabHoldsItsTenNodesAloneInStageOrder) {
  MapController* map = CampaignMapScreens::BuildFightMap(canvas_->transform());
  // Zones and stages count from 1 while the lists count from 0, hence the zone - 1 and stage - 1
  // below.
  ASSERT_EQ(map->listStageMap.size(), 10u);
  for (int zone = 1; zone <= 10; ++zone) {
    const engine::Transform* stageMap = map->listStageMap[static_cast<size_t>(zone - 1)]->transform();
    // The scroller takes the next stage's node by its place among the map's children.
    ASSERT_EQ(stageMap->childCount(), 10) << zone;
    for (int stage = 1; stage <= 10; ++stage) {
      const GameObject* child = stageMap->GetChild(stage - 1)->gameObject();
      EXPECT_EQ(child->name, "Stage" + std::to_string(stage));
      const MapLevel* node = child->GetComponent<MapLevel>();
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->_zone, zone);
      EXPECT_EQ(node->_level, stage);
      // A line leads from a node to the next one, so stages 1 to 9 have one and stage 10 has none.
      EXPECT_EQ(static_cast<bool>(node->levelLine), stage < 10) << "the last node leads nowhere";
    }
  }
  // The hands hang on the nodes of stages 1 to 5, not on the map itself, so they leave its count
  // of ten children untouched. They start hidden.
  ASSERT_EQ(map->listHandTutorial.size(), 5u);
  for (size_t i = 0; i < map->listHandTutorial.size(); ++i) {
    const GameObject* hand = map->listHandTutorial[i].Get();
    EXPECT_EQ(hand->transform()->parent(), map->listStageMap[0]->transform()->GetChild(static_cast<int>(i)))
        << "hand " << i << " points at stage " << i + 1 << " of zone 1";
    EXPECT_FALSE(hand->activeSelf());
  }
}

TEST_F(CampaignMapScreensTest, AStageListCellIsBuiltWithItsPartsAndButtons) {
  // Made from the registered template, the same one that the stage list is given in the next test.
  GameObject* object = engine::Instantiate(CampaignMapScreens::kLevelCellTemplate, canvas_->transform());
  const LevelCell* cell = object->GetComponent<LevelCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_FLOAT_EQ(object->GetComponent<engine::ui::RectTransform>()->sizeDelta().y, LevelCell::kFoldedHeight);

  const engine::Transform* root = object->transform();
  // Gives null for a path that does not exist, so a renamed part shows up as a failed comparison
  // with the cell's reference.
  auto find = [&](const char* path) {
    const engine::Transform* found = root->Find(path);
    return found ? found->gameObject() : nullptr;
  };
  EXPECT_EQ(cell->titleObj.Get(), find("Title"));
  EXPECT_EQ(cell->infoPlayObj.Get(), find("Info"));
  EXPECT_EQ(cell->lockObj.Get(), find("Lock"));
  // A new cell is folded and not marked as locked; title, info and lock appear only once the cell
  // is filled or expanded.
  for (const GameObject* folded : {cell->titleObj.Get(), cell->infoPlayObj.Get(), cell->lockObj.Get()})
    EXPECT_FALSE(folded->activeSelf()) << folded->name;
  EXPECT_EQ(cell->btnRaidX1->gameObject(), find("Info/ButtonRaidX1"));
  EXPECT_EQ(cell->btnRaidX10->gameObject(), find("Info/ButtonRaidX10"));
  for (int i = 0; i < 3; ++i) {
    const engine::ui::Toggle* star = cell->listStar[static_cast<size_t>(i)].Get();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->gameObject(), find(("ButtonSelect/Star" + std::to_string(i)).c_str()));
    // A toggle shows its state through its graphic, so without one the star would never look lit.
    EXPECT_NE(star->graphic.Get(), nullptr);
  }
  for (const auto* label : {&cell->lblLevel, &cell->lblDailyPlay, &cell->lblStamina, &cell->lblRaidTicket})
    EXPECT_TRUE(static_cast<bool>(*label));
  EXPECT_TRUE(static_cast<bool>(cell->itemCoins));
  EXPECT_TRUE(static_cast<bool>(cell->itemGems));
  // The cell can show only as many drops as it has item cells, so the lists must match the
  // declared numbers.
  EXPECT_EQ(cell->listRecipeItemUI.size(), static_cast<size_t>(CampaignMapScreens::kRecipeCells));
  EXPECT_EQ(cell->listMaterialsItemUI.size(), static_cast<size_t>(CampaignMapScreens::kMaterialCells));

  // The play button is the cell's own; the header and the raid buttons are bound by the list.
  EXPECT_EQ(find("Info/ButtonPlay")->GetComponent<engine::ui::Button>()->onClick.GetListenerCount(), 1);
  EXPECT_NE(find(LevelController::kButtonSelect)->GetComponent<engine::ui::Button>(), nullptr);
}

TEST_F(CampaignMapScreensTest, CellsTheListMakesFromTheTemplateExpandAndFoldOnTheirHeader) {
  data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  // Two stages of zone 1 are cleared, which makes stage 3 the next one. This is set before the
  // host advances, when the list makes its cells and picks the one to open.
  player.zoneID = 1;
  player.stageID = 2;
  GameObject* screen =
      UIFactory::CreateRect("StageList", canvas_->transform(), {}, {1000, 1400})->gameObject();
  // The fields are filled in by hand here, so all of them must be set before the first advance.
  auto* list = screen->AddComponent<LevelController>();
  GameObject* content = UIFactory::CreateRect("Content", screen->transform(), {}, {1000, 2400})->gameObject();
  content->AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = 10;
  list->listLevelUI = content;
  list->contentPanel = content;
  list->levelCell = CampaignMapScreens::kLevelCellTemplate;
  // Lets the list make its cells and gives the opening cell time to reach its full height.
  bed_.host().Advance(0.5);
  // All ten stages of the zone get a cell, including those the player cannot reach yet.
  ASSERT_EQ(list->listLevelCell.size(), 10u);

  auto height = [](const LevelCell* cell) {
    return cell->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta().y;
  };
  auto header = [](const LevelCell* cell) {
    return cell->transform()
        ->Find(LevelController::kButtonSelect)
        ->gameObject()
        ->GetComponent<engine::ui::Button>();
  };
  // The next stage to play, stage 3, opens expanded.
  const LevelCell* next = list->listLevelCell[2].Get();
  const LevelCell* first = list->listLevelCell[0].Get();
  EXPECT_TRUE(next->isShow);
  EXPECT_TRUE(next->infoPlayObj->activeSelf());
  EXPECT_FLOAT_EQ(height(next), LevelCell::kExpandedHeight);
  EXPECT_FLOAT_EQ(height(first), LevelCell::kFoldedHeight);

  // Press reports whether the button took the click; if it did not, the checks below would say
  // nothing about folding.
  ASSERT_TRUE(header(first)->Press());
  bed_.host().Advance(0.5);
  // The list keeps one current cell: opening stage 1 also folds stage 3.
  EXPECT_EQ(list->_curLevelCell.Get(), first);
  EXPECT_TRUE(first->titleObj->activeSelf());
  EXPECT_TRUE(first->infoPlayObj->activeSelf());
  EXPECT_FLOAT_EQ(height(first), LevelCell::kExpandedHeight);
  EXPECT_FALSE(next->infoPlayObj->activeSelf());
  EXPECT_FLOAT_EQ(height(next), LevelCell::kFoldedHeight);

  // A second press on the same header folds the cell again and opens no other in its place.
  ASSERT_TRUE(header(first)->Press());
  bed_.host().Advance(0.5);
  EXPECT_FALSE(first->isShow);
  EXPECT_FALSE(first->infoPlayObj->activeSelf());
  EXPECT_FLOAT_EQ(height(first), LevelCell::kFoldedHeight);
}

// Where the zone's caption lies on a map: nowhere on a node, its icon or its stars, and its text
// fits inside it, so no node hides any of it.
void ExpectCaptionClearOfTheNodes(const engine::ui::Text& caption, const std::vector<MapLevel*>& nodes) {
  // Screen rectangles make the caption comparable with nodes that have other parents. They are
  // valid only after a layout pass, which the callers run first.
  const engine::RectF box = caption.rectTransform()->ScreenRect();
  // The overlap check below uses the caption's box, so it covers the letters only if the text fits
  // inside that box.
  EXPECT_LE(caption.PreferredWidth(), caption.rectTransform()->rect().width) << caption.text;
  EXPECT_LE(caption.PreferredHeight(), caption.rectTransform()->rect().height) << caption.text;
  for (const MapLevel* node : nodes) {
    std::vector<const engine::ui::RectTransform*> parts = {node->GetComponent<engine::ui::RectTransform>()};
    for (const engine::Transform* child : node->transform()->children()) {
      // Matches names that begin with "Line"; such a child is left out of the comparison.
      if (child->gameObject()->name.rfind("Line", 0) == 0) continue;  // the path runs under the nodes
      parts.push_back(child->gameObject()->GetComponent<engine::ui::RectTransform>());
    }
    for (const engine::ui::RectTransform* part : parts) {
      const engine::RectF overlap = box.Intersect(part->ScreenRect());
      // A shared edge gives an overlap of zero width or height and counts as clear.
      EXPECT_TRUE(overlap.w <= 0.0f || overlap.h <= 0.0f)
          << caption.text << " lies on " << node->name() << "/" << part->gameObject()->name;
    }
  }
}

// Zone `zone`'s map shows its caption beside the picture, the picture itself without one, and the
// caption clear of every node.
void ExpectZoneCaption(const MapZoneUI& zoneMap, const engine::ui::Image& picture, int zone) {
  // A fatal check leaves only this function, so the calling loop goes on with the next zone.
  ASSERT_TRUE(zoneMap.lblZoneCaption);
  EXPECT_EQ("Zone " + std::to_string(zone), zoneMap.lblZoneCaption->text);
  // The picture itself no longer writes the caption in its middle, under the nodes.
  ASSERT_TRUE(picture.sprite.has_value());
  EXPECT_EQ("", picture.sprite->label);
  std::vector<MapLevel*> nodes;
  for (const auto& node : zoneMap.listMapLevel) nodes.push_back(node.Get());
  ExpectCaptionClearOfTheNodes(*zoneMap.lblZoneCaption, nodes);
}

void Screenshot(engine::TestHost& host, const std::string& name) {
  // The two literals are joined at compile time, so the build directory macro must expand to a
  // string literal.
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host.Screenshot((shots / (name + ".png")).string()));
  stonewatch::test::ExpectDrawnArt(host);
}

TEST_F(CampaignMapScreensTest, EveryZonesCaptionOnTheHomeMapLiesClearOfItsNodes) {
  MapController* map = CampaignMapScreens::BuildFightMap(canvas_->transform());
  // The nodes and captions were only just created; this lays them out so that their rectangles can
  // be measured.
  engine::ui::Canvas::ForceUpdateCanvases();
  for (int zone = 1; zone <= 10; ++zone) {
    SCOPED_TRACE(zone);
    const engine::GameObject* stageMap = map->listStageMap[static_cast<size_t>(zone - 1)].Get();
    const auto* zoneMap = stageMap->GetComponent<MapZoneUI>();
    // On the home map each zone has its own object, which carries both the zone script and the
    // picture.
    ExpectZoneCaption(*zoneMap, *stageMap->GetComponent<engine::ui::Image>(), zone);
  }
  bed_.host().Step();
  Screenshot(bed_.host(), "home_map_caption");
}

TEST_F(CampaignMapScreensTest, EveryZonesCaptionOnTheWorldMapsZoneMapLiesClearOfItsNodes) {
  engine::GameObject* world = CampaignMapScreens::BuildWorldMap(canvas_->transform());
  // The popup sits inside the world map, so both must be active for it to be laid out and drawn.
  world->SetActive(true);
  engine::GameObject* popup = bed_.host().Get("WorldMap/MapZone");
  popup->SetActive(true);
  auto* zoneMap = popup->GetComponent<MapZoneUI>();
  bed_.host().Step();
  for (int zone = 1; zone <= 10; ++zone) {
    SCOPED_TRACE(zone);
    // One popup serves all the zones, so each pass must replace the caption, picture and nodes of
    // the zone before.
    zoneMap->UpgradeMapDataWithZone(zone);
    // Repeated for each zone because refilling the popup changes what was measured in the previous
    // pass.
    engine::ui::Canvas::ForceUpdateCanvases();
    ExpectZoneCaption(*zoneMap, *zoneMap->imgMap, zone);
  }
  bed_.host().Step();
  // The picture shows zone 10, the last one loaded.
  Screenshot(bed_.host(), "zone_map_caption");
}

}  // namespace
}  // namespace game::campaign
