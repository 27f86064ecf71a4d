/*
 * Drives a zone pager against a real stage list and checks which zone the list's cells end up
 * showing. The fixture wires list, scroll view and pager together on a hidden screen. A test then
 * chooses zones through the pager, before or after showing the screen, and reads the result back
 * from the list's stageID and cells. Showing the screen has to be followed by a step of the host,
 * because the list builds its cells only once it runs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/CampaignMapScreens.h"
#include "game/campaign/map/LevelCell.h"
#include "game/campaign/map/LevelController.h"
#include "game/campaign/map/LevelMapController.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"

namespace game::campaign {
namespace {

using engine::GameObject;
using engine::ui::UIFactory;

class LevelMapControllerTest : public ::testing::Test {
 protected:
  LevelMapControllerTest() {
    CampaignMapScreens::Register();
    data::GameDataManager::GetInstance();
    data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
    player.zoneID = 5;
    player.stageID = 2;

    // The stage list with the cells of the game's template, hidden until a test shows it.
    GameObject* canvas = UIFactory::CreateCanvas();
    screen_ = UIFactory::CreateRect("StageList", canvas->transform(), {}, {1000, 1400})->gameObject();
    // Hidden before the components are added, so the list does not start while its fields are
    // still being wired below.
    screen_->SetActive(false);
    list_ = screen_->AddComponent<LevelController>();
    pager_ = screen_->AddComponent<LevelMapController>();
    pager_->levelMapController = list_;
    auto* view = UIFactory::CreateRect("Levels", screen_->transform(), {}, {1000, 1400});
    view->SetPivot({0.5f, 1.0f});
    auto* content = UIFactory::CreateRect("Content", view->transform(), {}, {1000, 4000});
    // Pinned to the view's top edge with a top pivot, so a positive y scrolls down the list. With
    // 4000 of content in a 1400 view there are 2600 units of travel, which leaves room for the 777
    // used further down.
    content->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1000, 4000}, {0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    list_->scrollRect = scroll;
    list_->listLevelUI = content->gameObject();
    list_->contentPanel = content->gameObject();
    list_->levelCell = CampaignMapScreens::kLevelCellTemplate;
  }

  /// The zone every cell shows; 0 when the list holds no cell, -1 when the cells disagree.
  int ZoneOfCells() const {
    // Zero doubles as "no cell seen yet", so the first cell sets the zone and later ones must
    // match it. Cells of zones 3, 3, 4 give -1 at the third.
    int zone = 0;
    for (const auto& cell : list_->listLevelCell) {
      if (!cell || !cell->currentLevel) return -1;
      if (zone != 0 && cell->currentLevel->zoneId != zone) return -1;
      zone = cell->currentLevel->zoneId;
    }
    return zone;
  }

  data::testing::HubTestBed bed_;
  GameObject* screen_ = nullptr;
  LevelController* list_ = nullptr;
  LevelMapController* pager_ = nullptr;
};

TEST_F(LevelMapControllerTest, AZoneChosenBeforeTheListStartsIsTheOneItBuilds) {
  pager_->OnSelectZone(4);
  EXPECT_EQ(list_->stageID, 4);
  EXPECT_TRUE(list_->listLevelCell.empty()) << "nothing is built before the list has its level index";
  screen_->SetActive(true);
  bed_.host().Step(2);
  EXPECT_EQ(list_->listLevelCell.size(), 10u);
  EXPECT_EQ(ZoneOfCells(), 4);
}

TEST_F(LevelMapControllerTest, AnotherZoneReloadsTheListAndTheZoneShownIsLeftAlone) {
  screen_->SetActive(true);
  bed_.host().Step(2);
  // The player stands in zone 5, yet the list opens on zone 1: it follows its own stageID and not
  // the player's progress.
  ASSERT_EQ(ZoneOfCells(), 1);

  pager_->OnSelectZone(3);
  EXPECT_EQ(list_->stageID, 3);
  EXPECT_EQ(ZoneOfCells(), 3);

  // Choosing the zone shown again does not rebuild it: the list stays where the player scrolled it.
  auto* content = list_->contentPanel->GetComponent<engine::ui::RectTransform>();
  // A rebuild would be noticed here by the content losing this offset.
  content->SetAnchoredPosition({0, 777});
  pager_->OnSelectZone(3);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 777.0f);
  EXPECT_EQ(ZoneOfCells(), 3);
}

TEST_F(LevelMapControllerTest, APagerWithoutAListDoesNothing) {
  // The list keeps the stageID it was created with, as the pager has nowhere to write the 6.
  pager_->levelMapController = nullptr;
  pager_->OnSelectZone(6);
  EXPECT_EQ(list_->stageID, 1);
}

}  // namespace
}  // namespace game::campaign
