/*
 * Checks what a zone card shows for a given player progress, what pressing it does and which
 * scales it accepts. The fixture makes a hidden zone map with ten stage nodes and builds cards
 * that point to it. Progress comes from the live player row and stars from saved stage rows, so a
 * test sets both before it creates cards. A frame is then run for the cards to fill themselves in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapLevel.h"
#include "game/campaign/map/MapSelectorCell.h"
#include "game/campaign/map/MapZoneUI.h"
#include "game/data/GameConstant.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/popups/PopupController.h"

namespace game::campaign {
namespace {

using engine::GameObject;
using engine::ui::UIFactory;

class MapSelectorCellTest : public ::testing::Test {
 protected:
  MapSelectorCellTest() {
    data::GameDataManager::GetInstance();
    canvas_ = UIFactory::CreateCanvas();
    GameObject* zoneMap = UIFactory::CreateRect("MapZone", canvas_->transform())->gameObject();
    // Hidden before its components are added, so the map stays closed until a card opens it. The
    // press test depends on that starting state.
    zoneMap->SetActive(false);
    zoneMap->AddComponent<shell::PopupController>();
    zoneMap_ = zoneMap->AddComponent<MapZoneUI>();
    for (int stage = 1; stage <= 10; ++stage) {
      auto* node = UIFactory::CreateRect("Stage" + std::to_string(stage), zoneMap->transform())
                       ->gameObject()
                       ->AddComponent<MapLevel>();
      // Stages are numbered from 1, while the list that holds the nodes counts from 0.
      node->_level = stage;
      zoneMap_->listMapLevel.emplace_back(node);
    }
  }

  /// A card of `zone` with every part the card fills.
  MapSelectorCell* MakeCard(int zone) {
    auto* rect = UIFactory::CreateRect("Zone" + std::to_string(zone), canvas_->transform(), {}, {600, 1000});
    auto* card = rect->gameObject()->AddComponent<MapSelectorCell>();
    card->zoneID = zone;
    card->_imgBG = UIFactory::CreateImage("BG", rect->transform(), {}, {600, 1000}, engine::Color::White());
    engine::Transform* at = card->_imgBG->transform();
    card->lblName = UIFactory::CreateText("Name", at, "", 40, {0, 400}, {500, 80});
    card->lblStage = UIFactory::CreateText("Stage", at, "", 40, {0, -300}, {200, 80});
    card->lblTotalStar = UIFactory::CreateText("Stars", at, "", 40, {0, -400}, {200, 80});
    card->imgMap = UIFactory::CreateImage("Map", at, {}, {500, 600}, engine::Color::White());
    card->btnSelect = UIFactory::CreateButton("ButtonSelect", at, "", {}, {500, 600});
    card->lockObj = UIFactory::CreateRect("Lock", at)->gameObject();
    // The card is given the address of the fixture's picture set, which the test also uses to look
    // up the expected sprite.
    card->mapSprite = &pictures_;
    card->mapZoneUI = zoneMap_;
    return card;
  }

  // This is the live row held by PlayerManager, so an assignment through it changes the progress
  // that later cards read.
  static data::PlayerDataModel& Player() { return *data::PlayerManager::GetInstance()->_playerdata; }

  /// Saves `stars` on a stage, as a win would.
  static void SaveStars(int zone, int stage, int stars) {
    auto* stages = data::GameStageManager::GetInstance();
    // The row is fetched, changed and saved again, so its other fields keep the values they had.
    auto row = stages->GetGameStage(zone, stage);
    row->numbStar = stars;
    stages->SaveGameStage(row);
  }

  data::testing::HubTestBed bed_;
  const data::SpriteDataByString pictures_ = data::PlaceholderArt::NamedPictures();
  GameObject* canvas_ = nullptr;
  MapZoneUI* zoneMap_ = nullptr;
};

TEST_F(MapSelectorCellTest, CardsOfAPlayerInZoneFourAtStageSix) {
  // Zones before the player's count as finished, 10/10, even where no stage row was saved. The
  // player's own zone shows stageID, 6/10, and later zones are locked at 0/10.
  Player().zoneID = 4;
  Player().stageID = 6;
  // The stars of zone 2 add up to 3 + 3 + 2 = 8, shown out of 30 for ten stages of three stars.
  for (auto [stage, stars] : std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 2}})
    SaveStars(2, stage, stars);
  // Five stages with one star each give zone 4 its 5/30.
  for (int stage = 1; stage <= 5; ++stage) SaveStars(4, stage, 1);
  SaveStars(5, 1, 3);  // a locked zone shows nothing of what is saved there

  struct Row {
    int zone;
    bool locked;
    const char* stages;
    const char* stars;
  };
  const std::vector<Row> rows = {{1, false, "10/10", "0/30"}, {2, false, "10/10", "8/30"},
                                 {3, false, "10/10", "0/30"}, {4, false, "6/10", "5/30"},
                                 {5, true, "0/10", "0/30"},   {6, true, "0/10", "0/30"},
                                 {7, true, "0/10", "0/30"},   {8, true, "0/10", "0/30"},
                                 {9, true, "0/10", "0/30"},   {10, true, "0/10", "0/30"}};
  std::vector<MapSelectorCell*> cards;
  for (const Row& row : rows) cards.push_back(MakeCard(row.zone));
  bed_.host().Step();

  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const MapSelectorCell& card = *cards[i];
    // Zone names are indexed from 0 and the rows run from zone 1 upward, so row i uses name i.
    const std::string& name = data::GameConstant::zoneName[i];
    SCOPED_TRACE("zone " + std::to_string(row.zone));
    EXPECT_EQ(card.isUnlock, !row.locked);
    EXPECT_EQ(card.lockObj->activeSelf(), row.locked);
    EXPECT_EQ(card.lblStage->text, row.stages);
    EXPECT_EQ(card.lblTotalStar->text, row.stars);
    EXPECT_EQ(card.lblName->text, name);
    ASSERT_TRUE(card.imgMap->sprite.has_value());
    EXPECT_EQ(card.imgMap->sprite->name, pictures_.GetSprite(name)->name);
    // A locked card gets no listener at all, so its button has nothing to call. An unlocked one
    // gets exactly one, since a second would open the map twice for a press.
    EXPECT_EQ(card.btnSelect->onClick.GetListenerCount(), row.locked ? 0 : 1);
  }
}

TEST_F(MapSelectorCellTest, PressingAnUnlockedCardOpensTheZoneMapAtItsZone) {
  Player().zoneID = 4;
  Player().stageID = 6;
  MapSelectorCell* open = MakeCard(3);
  MapSelectorCell* locked = MakeCard(6);
  // The cards add their button listeners during this frame; before it a press would open nothing.
  bed_.host().Step();

  // The locked card is pressed first, while the map is still hidden. After the other press the
  // map's active flag could no longer tell the two cards apart.
  locked->btnSelect->Press();
  EXPECT_FALSE(zoneMap_->gameObject()->activeSelf()) << "a locked card opens nothing";

  ASSERT_TRUE(open->btnSelect->Press());
  EXPECT_TRUE(zoneMap_->gameObject()->activeSelf());
  // The nodes were made without a zone, so the 3 comes from the card that was pressed.
  for (const auto& node : zoneMap_->listMapLevel) EXPECT_EQ(node->_zone, 3);
}

TEST_F(MapSelectorCellTest, AScaleOutsideTheListsRangeLeavesTheLastOne) {
  MapSelectorCell* card = MakeCard(1);
  bed_.host().Step();
  struct Row {
    float scale;
    float kept;
  };
  // The order of the rows matters, as a refused scale must leave the last accepted one. 0.6 is
  // refused and 0.61 taken, while 1.0 is taken and 1.01 refused, so the lower bound is excluded
  // and the upper one included.
  const std::vector<Row> rows = {{0.8f, 0.8f}, {0.6f, 0.8f}, {0.61f, 0.61f}, {1.0f, 1.0f}, {1.01f, 1.0f},
                                 {0.7f, 0.7f}, {0.0f, 0.7f}, {-1.0f, 0.7f},  {2.0f, 0.7f}};
  for (const Row& row : rows) {
    card->SetScale(row.scale);
    EXPECT_FLOAT_EQ(card->_imgBG->transform()->localScale().x, row.kept) << row.scale;
    EXPECT_FLOAT_EQ(card->_imgBG->transform()->localScale().y, row.kept) << row.scale;
  }
  EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f) << "only the backdrop is scaled";
}

}  // namespace
}  // namespace game::campaign
