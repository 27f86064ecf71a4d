/*
 * Checks that the zone map gives its ten stage nodes the right zone and redraws them, with the
 * zone's name and picture when it has them. Maps are built hidden, so a test can fill their fields
 * and decide when they start. The cases differ in order: started alone, moved to a zone before the
 * start, or moved repeatedly after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapLevel.h"
#include "game/campaign/map/MapZoneUI.h"
#include "game/data/GameConstant.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/data/database/PlayerDataModel.h"

namespace game::campaign {
namespace {

using engine::GameObject;
using engine::ui::UIFactory;

class MapZoneUITest : public ::testing::Test {
 protected:
  MapZoneUITest() {
    data::GameDataManager::GetInstance();
    data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
    // The player stands in zone 3, so the tests draw a zone already passed, the current one and
    // zones not yet reached.
    player.zoneID = 3;
    player.stageID = 4;
    canvas_ = UIFactory::CreateCanvas();
  }

  /// A zone map whose nodes were given zone `zone`, hidden until shown; with its name and picture
  /// when `titled`.
  MapZoneUI* MakeMap(int zone, bool titled) {
    GameObject* object =
        UIFactory::CreateRect("MapZone", canvas_->transform(), {}, {900, 1200})->gameObject();
    // Hidden before the component is added, so the map cannot start with its fields still empty.
    object->SetActive(false);
    auto* map = object->AddComponent<MapZoneUI>();
    if (titled) {
      map->lblMapName = UIFactory::CreateText("Title", object->transform(), "", 40, {0, 550}, {600, 80});
      map->imgMap =
          UIFactory::CreateImage("Map", object->transform(), {}, {900, 1100}, engine::Color::White());
      map->mapSprite = &pictures_;
    }
    for (int stage = 1; stage <= 10; ++stage) {
      // Nodes stand in a column 100 apart, from stage 1 at y = -450 to stage 10 at y = 450.
      auto* rect = UIFactory::CreateRect("Stage" + std::to_string(stage), object->transform(),
                                         {0, -450.0f + 100.0f * static_cast<float>(stage - 1)}, {80, 80});
      auto* node = rect->gameObject()->AddComponent<MapLevel>();
      node->_zone = zone;
      node->_level = stage;
      node->_button = rect->gameObject()->AddComponent<engine::ui::Button>();
      node->_imgBG = UIFactory::CreateImage("BG", rect->transform(), {}, {80, 80}, engine::Color::White());
      node->_txtLevel = UIFactory::CreateText("Level", rect->transform(), "", 30, {}, {80, 40});
      map->listMapLevel.emplace_back(node);
    }
    return map;
  }

  static std::string LevelText(const MapZoneUI& map, int stage) {
    // Stages count from 1 and the list from 0; stage 0 would wrap to a huge index, so callers pass
    // 1 to 10.
    return map.listMapLevel[static_cast<size_t>(stage - 1)]->_txtLevel->text;
  }

  data::testing::HubTestBed bed_;
  const data::SpriteDataByString pictures_ = data::PlaceholderArt::NamedPictures();
  GameObject* canvas_ = nullptr;
};

TEST_F(MapZoneUITest, NodesDrawThemselvesForTheirOwnZoneWhenTheMapFirstStarts) {
  MapZoneUI* map = MakeMap(2, false);
  // The flag is false until the map has started, which here takes both the activation and one
  // frame.
  EXPECT_FALSE(map->isUpdataData);
  map->gameObject()->SetActive(true);
  bed_.host().Step();
  EXPECT_TRUE(map->isUpdataData);
  for (int stage = 1; stage <= 10; ++stage) {
    EXPECT_TRUE(map->listMapLevel[static_cast<size_t>(stage - 1)]->isUpdateData) << stage;
    // The nodes keep the zone they were built with, 2, because nobody moved this map.
    EXPECT_EQ(LevelText(*map, stage), "2-" + std::to_string(stage));
  }
}

TEST_F(MapZoneUITest, AMapMovedToAZoneBeforeItStartsKeepsThatZone) {
  // A card press shows the popup and moves it in the same frame; its start must not undo the move.
  MapZoneUI* map = MakeMap(1, true);
  map->gameObject()->SetActive(true);
  map->UpgradeMapDataWithZone(3);
  bed_.host().Step();
  for (int stage = 1; stage <= 10; ++stage) {
    // The map was built with zone 1, so a 3 here proves that the move survived the start in the
    // frame above.
    EXPECT_EQ(map->listMapLevel[static_cast<size_t>(stage - 1)]->_zone, 3);
    EXPECT_EQ(LevelText(*map, stage), "3-" + std::to_string(stage));
  }
  // The name is written out instead of looked up, which ties zone 3 to this very entry.
  EXPECT_EQ(map->lblMapName->text, "Plateau of Gorgoroth");
}

TEST_F(MapZoneUITest, EachZoneShownRedrawsTheNodesWithItsNameAndPicture) {
  MapZoneUI* map = MakeMap(1, true);
  map->gameObject()->SetActive(true);
  bed_.host().Step();
  // The map goes to a later zone and back to an earlier one. No frame runs after either move, so
  // the call itself must redraw the label, the picture and the nodes.
  for (int zone : {7, 2}) {
    map->UpgradeMapDataWithZone(zone);
    const std::string& name = data::GameConstant::GetZoneName(zone);
    EXPECT_EQ(map->lblMapName->text, name);
    ASSERT_TRUE(map->imgMap->sprite.has_value());
    EXPECT_EQ(map->imgMap->sprite->name, pictures_.GetSprite(name)->name);
    for (int stage = 1; stage <= 10; ++stage) {
      EXPECT_EQ(map->listMapLevel[static_cast<size_t>(stage - 1)]->_zone, zone);
      EXPECT_EQ(LevelText(*map, stage), std::to_string(zone) + "-" + std::to_string(stage));
    }
  }
  // Without a name label and picture the nodes are still moved.
  MapZoneUI* bare = MakeMap(1, false);
  bare->gameObject()->SetActive(true);
  // The label, picture and picture set are all unset here, so the move has to skip them and still
  // reach the last node.
  bare->UpgradeMapDataWithZone(5);
  EXPECT_EQ(bare->listMapLevel.back()->_zone, 5);
}

}  // namespace
}  // namespace game::campaign
