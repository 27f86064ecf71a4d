/*
 * Checks what the zone map does when it opens: it scrolls to the next stage to play and, during
 * some lessons, shows a hand on that stage and locks the map and the tab bar. Both depend on the
 * player's zone, stage and lesson step and on two stored flags. A test therefore sets these first,
 * builds a hidden map, shows it and lets time run. Positions are checked against nodes laid out at
 * round distances, so the expected offsets can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapController.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/home/GameTabbar.h"

namespace game::campaign {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::ui::RectTransform;
using engine::ui::UIFactory;

constexpr float kStageMapHeight = 1000.0f;

class MapControllerTest : public ::testing::Test {
 protected:
  MapControllerTest() {
    data::GameDataManager::GetInstance();
    canvas_ = UIFactory::CreateCanvas();
    GameObject* bar = UIFactory::CreateRect("Tabbar", canvas_->transform())->gameObject();
    bar->SetActive(false);  // only its lock is looked at
    tabbar_ = bar->AddComponent<shell::GameTabbar>();
  }

  /// A map 500 wide and 1000 high whose bottom edge is the canvas's middle line less 500, over
  /// `zones` stage maps of 1000 stacked from the bottom, each with ten nodes rising 100 apart from
  /// 450 below its middle, and five hands on the first five nodes of zone 1. Built hidden.
  MapController* MakeMap(int zones) {
    engine::ui::Image* view =
        UIFactory::CreateImage("Map", canvas_->transform(), {}, {500, 1000}, engine::Color::Gray());
    view->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {500, 1000}, {0, -500});
    // Hidden until the fields below are filled and the test has placed the player, as the map
    // reads both when it starts.
    view->gameObject()->SetActive(false);
    RectTransform* content = UIFactory::CreateRect("Content", view->transform());
    // Always three stage maps high, whatever `zones` is. The start at -300 is neither end of the
    // range, so a map that stays put can be told from one that has scrolled.
    content->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {500, kStageMapHeight * 3}, {0, -300});
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // A 1000 high view over 3000 of content lets y run from -2000 to 0 and no further.
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto* map = view->gameObject()->AddComponent<MapController>();
    map->scrollRect = scroll;
    map->contentPanel = content;
    map->gameTabbar = tabbar_;
    for (int zone = 1; zone <= zones; ++zone) {
      RectTransform* stageMap =
          UIFactory::CreateRect("StageMap" + std::to_string(zone), content->transform());
      // The pivot is the middle, so zone 2 is centred at 1500 and its nodes run from 1050 for
      // stage 1 to 1950 for stage 10.
      stageMap->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {500, kStageMapHeight},
                    {0, kStageMapHeight * (static_cast<float>(zone) - 0.5f)});
      for (int stage = 1; stage <= 10; ++stage) {
        RectTransform* node =
            UIFactory::CreateRect("Stage" + std::to_string(stage), stageMap->transform(),
                                  {0, -450.0f + 100.0f * static_cast<float>(stage - 1)}, {80, 80});
        if (zone == 1 && stage <= 5) {
          GameObject* hand = UIFactory::CreateRect("Hand", node->transform())->gameObject();
          hand->SetActive(false);
          // Appended in stage order, so hand i sits on stage i + 1.
          map->listHandTutorial.emplace_back(hand);
        }
      }
      map->listStageMap.emplace_back(stageMap->gameObject());
    }
    return map;
  }

  static data::PlayerDataModel& Player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  // `stage` is the last one won, which makes stage + 1 the next to play; 0 means none yet in that
  // zone. Call it before the map is shown.
  static void Place(int zone, int stage, int step) {
    Player().zoneID = zone;
    Player().stageID = stage;
    Player().Tutorial = step;
  }
  /// The hand shown, or -1.
  static int ShownHand(const MapController& map) {
    // Two or more visible hands give 99, an index no test expects, so a hand left on by mistake
    // fails the comparison instead of being hidden by the last one found.
    int shown = -1;
    for (size_t i = 0; i < map.listHandTutorial.size(); ++i)
      if (map.listHandTutorial[i]->activeSelf()) shown = shown < 0 ? static_cast<int>(i) : 99;
    return shown;
  }
  static float ContentY(const MapController& map) { return map.contentPanel->anchoredPosition().y; }

  data::testing::HubTestBed bed_;
  GameObject* canvas_ = nullptr;
  shell::GameTabbar* tabbar_ = nullptr;
};

TEST_F(MapControllerTest, OpensWithTheNextStageToPlay600AboveTheBottom) {
  struct Row {
    int zone;
    int stage;
    float contentY;
    const char* why;
  };
  // Node s of zone z lies 1000 (z - 0.5) - 450 + 100 (s - 1) above the content's bottom.
  const std::vector<Row> rows = {
      {2, 3, -750.0f, "stage 4 of zone 2 at 1350"},
      {2, 10, -1350.0f, "a finished zone shows its last node, at 1950"},
      {3, 0, -1450.0f, "stage 1 of zone 3 at 2050"},
      {1, 0, 0.0f, "stage 1 of zone 1 at 50: the map can't go below its bottom"},
      {4, 2, -300.0f, "no stage map for zone 4: the map stays"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Step 9 is past the lessons, so no hand comes up to lock the scroll view.
    Place(row.zone, row.stage, 9);
    MapController* map = MakeMap(3);
    map->gameObject()->SetActive(true);
    engine::ui::Canvas::ForceUpdateCanvases();  // the map laid out, as on a screen already shown
    bed_.host().Step(2);
    EXPECT_NEAR(ContentY(*map), row.contentY, 0.01f);
    engine::Destroy(map->gameObject());
    // Gives the destroyed map a step to go away before the next row builds its own.
    bed_.host().Step();
  }
}

TEST_F(MapControllerTest, TheTutorialHandPointsAtTheNextStageWhileTheLessonsWantIt) {
  struct Row {
    int step;
    int ready;       // "ReadyTutorial"
    int showBefore;  // "ShowMapTutorial" before, -1 for none
    int zone, stage;
    int hand;       // the hand shown, -1 for none
    int showAfter;  // "ShowMapTutorial" after
    const char* why;
  };
  // The step first settles the flag: 3 raises it, 9 and 10 lower it, 7 goes by "ReadyTutorial",
  // and 5 leaves it as stored. A raised flag then shows the hand whose index equals the stages
  // won, but only in zone 1 and up to 4, since there are five hands.
  const std::vector<Row> rows = {
      {3, 1, -1, 1, 2, 2, 1, "the quest lesson raises the flag: hand 2 at stage 3"},
      {9, 0, 1, 1, 2, -1, 0, "the lessons are over: no hand, the flag lowered"},
      {10, 0, 1, 1, 0, -1, 0, "after the castle guide's repeat too"},
      {7, 1, 0, 1, 2, -1, 0, "the treasure lesson ready in the shop leaves the flag down"},
      {7, 0, -1, 1, 0, 0, 1, "the treasure lesson not ready yet raises it: hand 0 at stage 1"},
      {5, 0, 1, 1, 4, 4, 1, "a raised flag shows the hand at any lesson: hand 4 at stage 5"},
      {5, 0, 0, 1, 1, -1, 0, "a lowered flag shows none"},
      {3, 1, -1, 1, 5, -1, 1, "past stage 5 no hand points"},
      {3, 1, -1, 2, 1, -1, 1, "nor outside zone 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Place(row.zone, row.stage, row.step);
    PlayerPrefs::SetInt("ReadyTutorial", row.ready);
    // Stored values outlast the map, so each row puts back both keys. A key that was never written
    // is a case of its own, apart from a stored 0.
    if (row.showBefore < 0)
      PlayerPrefs::DeleteKey("ShowMapTutorial");
    else
      PlayerPrefs::SetInt("ShowMapTutorial", row.showBefore);
    // The tab bar is shared by all rows, and a row that shows a hand leaves it locked.
    tabbar_->canChangeTab = true;
    MapController* map = MakeMap(2);
    map->gameObject()->SetActive(true);
    // The two advances, 0.4 and then 0.6 in total, fall on either side of the half second delay.
    bed_.host().Advance(0.4);
    EXPECT_EQ(ShownHand(*map), -1) << "the hand waits half a second";
    bed_.host().Advance(0.2);
    EXPECT_EQ(ShownHand(*map), row.hand);
    EXPECT_EQ(PlayerPrefs::GetInt("ShowMapTutorial"), row.showAfter);
    // The lock follows the visible hand and not the flag. Past stage 5 the flag is still 1, but
    // with no hand to follow the player must be free to scroll and change tabs.
    const bool locked = row.hand >= 0;
    EXPECT_EQ(tabbar_->canChangeTab, !locked);
    EXPECT_EQ(static_cast<bool>(map->scrollRect->enabled), !locked);
    engine::Destroy(map->gameObject());
    bed_.host().Step();
  }
}

TEST_F(MapControllerTest, TheShownHandPulsesAndTheMapStaysStill) {
  Place(1, 2, 3);
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  MapController* map = MakeMap(2);
  map->gameObject()->SetActive(true);
  bed_.host().Advance(0.6);
  ASSERT_EQ(ShownHand(*map), 2);
  GameObject* hand = map->listHandTutorial[2].Get();

  // A second after it shows, the hand shrinks to 0.7 over 0.3 s and grows back, again and again.
  bed_.host().Advance(0.9);
  EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 1.0f);
  float smallest = 1.0f;
  float largestAfterSmallest = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    bed_.host().Step();
    const float scale = hand->transform()->localScale().x;
    // Each new low restarts the search for the peak. For scales 1.0, 0.85, 0.7, 0.85, 1.0 the peak
    // after the low is the final 1.0; without the restart the 1.0 from before the shrink would
    // pass as growing back.
    if (scale < smallest) {
      smallest = scale;
      largestAfterSmallest = scale;
    }
    largestAfterSmallest = std::max(largestAfterSmallest, scale);
  }
  EXPECT_NEAR(smallest, 0.7f, 0.02f);
  EXPECT_GT(largestAfterSmallest, 0.95f);

  // A drag on the locked map moves nothing.
  engine::ui::Canvas::ForceUpdateCanvases();
  const float before = ContentY(*map);
  // Read after the forced layout, so the press lands in the middle of the map as it is really
  // placed.
  const engine::RectF rect = map->gameObject()->GetComponent<RectTransform>()->ScreenRect();
  const float x = rect.x + rect.w / 2.0f;
  const float y = rect.y + rect.h / 2.0f;
  bed_.host().PointerDown(x, y);
  bed_.host().Step();
  for (int i = 1; i <= 10; ++i) {
    bed_.host().PointerMove(x, y + 40.0f * static_cast<float>(i));
    bed_.host().Step();
  }
  bed_.host().PointerUp(x, y + 400.0f);
  // Time for any movement left over from the release to show before the position is compared.
  bed_.host().Advance(0.5);
  EXPECT_FLOAT_EQ(ContentY(*map), before);

  map->HideAllTutorial();
  EXPECT_EQ(ShownHand(*map), -1);
}

}  // namespace
}  // namespace game::campaign
