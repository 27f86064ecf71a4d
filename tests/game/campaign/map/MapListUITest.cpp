/*
 * Runs the scrolling list of zone cards through simulated time and checks where it opens, how it
 * scales its cards and which zone it records. The record, curZonePlay, lives in the
 * GameStageManager singleton, so it outlives a destroyed list and tells the next one where to
 * open. A test sets it before building a list, then advances the host past the opening wait and
 * reads the closest card.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapListUI.h"
#include "game/campaign/map/MapSelectorCell.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"

namespace game::campaign {
namespace {

using engine::GameObject;
using engine::ui::UIFactory;

constexpr int kCards = 10;

class MapListUITest : public ::testing::Test {
 protected:
  MapListUITest() {
    data::GameDataManager::GetInstance();
    canvas_ = UIFactory::CreateCanvas();
  }

  /// A list 600 wide of ten cards 400 wide and 100 apart, with room at both ends to centre each
  /// card: card i rests centred with the content at x = -500 i.
  MapListUI* MakeList() {
    engine::ui::Image* view =
        UIFactory::CreateImage("Zones", canvas_->transform(), {}, {600, 500}, engine::Color::Gray());
    engine::ui::RectTransform* content = UIFactory::CreateRect("Content", view->transform());
    // The width is 100 + 4000 + 900 + 100 = 5100. Card i has its centre at 100 + 200 + 500 i, and
    // the view's centre is at 300, so x = -500 i centres it; card 4 needs x = -2000.
    content->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100 + kCards * 400 + (kCards - 1) * 100 + 100, 500},
                 {0, 0});
    auto* row = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->padding = {100, 100, 50, 50};
    row->spacing = 100;
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    auto* list = view->gameObject()->AddComponent<MapListUI>();
    list->_worldScroll = view->gameObject()->AddComponent<engine::ui::ScrollSnap>();
    list->_worldScrollContent = content;
    for (int i = 0; i < kCards; ++i) {
      auto* rect =
          UIFactory::CreateRect("Zone" + std::to_string(i + 1), content->transform(), {}, {400, 400});
      auto* card = rect->gameObject()->AddComponent<MapSelectorCell>();
      card->zoneID = i + 1;
      card->_imgBG = UIFactory::CreateImage("BG", rect->transform(), {}, {400, 400}, engine::Color::White());
      // Cells are added in the order of the content's children, so one index serves both mapCell
      // and ClosestChildIndex. It is one less than the zone ID.
      list->mapCell.emplace_back(card);
    }
    return list;
  }

  static float ScaleOf(const MapListUI& list, int card) {
    return list.mapCell[static_cast<size_t>(card)]->_imgBG->transform()->localScale().x;
  }
  // Returns a reference so that a test can both set the recorded zone and read what the list
  // wrote.
  static int& CurZonePlay() { return data::GameStageManager::GetInstance()->curZonePlay; }

  data::testing::HubTestBed bed_;
  GameObject* canvas_ = nullptr;
};

TEST_F(MapListUITest, OpensAtTheZoneLastRestedOnOrEntered) {
  struct Row {
    int curZonePlay;
    int card;
  };
  // With 0 recorded the list opens at the first card, just as with 1. Otherwise zone n opens card
  // n - 1, so 10 rests at x = -4500.
  for (const Row& row : std::vector<Row>{{0, 0}, {1, 0}, {5, 4}, {10, 9}}) {
    SCOPED_TRACE(row.curZonePlay);
    CurZonePlay() = row.curZonePlay;
    MapListUI* list = MakeList();
    // The opening wait ends somewhere between 0.3 and 0.6 seconds; the two advances check on
    // either side of it.
    bed_.host().Advance(0.3);
    EXPECT_EQ(list->_worldScroll->ClosestChildIndex(), 0) << "the list waits before it moves";
    bed_.host().Advance(0.3);
    EXPECT_EQ(list->_worldScroll->ClosestChildIndex(), row.card);
    EXPECT_NEAR(list->_worldScrollContent->anchoredPosition().x, -500.0f * static_cast<float>(row.card),
                0.01f);
    EXPECT_FALSE(list->_isScrollMoving);
    // Coming to rest writes the zone back, so a recorded 0 becomes 1 here.
    EXPECT_EQ(CurZonePlay(), row.card + 1);
    // The centred card is full size, the others as small as the list draws them.
    for (int card = 0; card < kCards; ++card)
      EXPECT_NEAR(ScaleOf(*list, card), card == row.card ? 1.0f : 0.7f, 1e-3f) << card;
    // The old list goes before the next row builds its own under the same canvas.
    engine::Destroy(list->gameObject());
    bed_.host().Step();
  }
}

TEST_F(MapListUITest, TheCardTheListRestsOnIsWhereTheNextListOpens) {
  CurZonePlay() = 2;
  MapListUI* list = MakeList();
  bed_.host().Advance(0.6);
  ASSERT_EQ(list->_worldScroll->ClosestChildIndex(), 1);

  // The player moves the list on to zone 5 and it comes to rest there.
  list->_worldScroll->GoToChild(4);
  // Three frames catch the list in mid-move; the half second below lets it settle, and the zone is
  // read after that.
  bed_.host().Step(3);
  EXPECT_TRUE(list->_isScrollMoving);
  bed_.host().Advance(0.5);
  EXPECT_FALSE(list->_isScrollMoving);
  EXPECT_EQ(CurZonePlay(), 5);
  EXPECT_NEAR(ScaleOf(*list, 4), 1.0f, 1e-3f);
  EXPECT_NEAR(ScaleOf(*list, 1), 0.7f, 1e-3f);

  // Back from a battle the screen is built anew, and the list opens where it rested.
  engine::Destroy(list->gameObject());
  bed_.host().Step();
  MapListUI* again = MakeList();
  bed_.host().Advance(0.6);
  EXPECT_EQ(again->_worldScroll->ClosestChildIndex(), 4);
  EXPECT_EQ(CurZonePlay(), 5);
}

TEST_F(MapListUITest, AListHiddenBeforeItMovedStillOpensAtTheLastZone) {
  CurZonePlay() = 7;
  MapListUI* list = MakeList();
  // Hidden during the opening wait, the list still stands at card 0. It must not record that as a
  // rest, or the 7 would become 1 and the list would reopen at the wrong card.
  bed_.host().Advance(0.2);
  list->gameObject()->SetActive(false);
  bed_.host().Advance(1.0);
  list->gameObject()->SetActive(true);
  bed_.host().Advance(0.6);
  EXPECT_EQ(list->_worldScroll->ClosestChildIndex(), 6);
  EXPECT_EQ(CurZonePlay(), 7);
}

}  // namespace
}  // namespace game::campaign
