// The events popup as built: its tabs in order, and enough cells in each for every task of its kind
// that the shipped event table can give one day; every box prize of the shipped prize table opens boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/live/EventsTestSupport.h"

namespace game::live {
namespace {

using data::DailyEventType;
using data::EventPrizeType;

class EventScreensTest : public test::EventsFixture {};

TEST_F(EventScreensTest, EachTabHasACellForEveryTaskOfItsKindADayCanHold) {
  const auto& events = manager()._listDailyEvent.listDailyEventModel;
  ASSERT_FALSE(events.empty());
  for (DailyEventType type : EventScreens::kTabOrder) {
    SCOPED_TRACE(static_cast<int>(type));
    std::vector<int> perEvent;
    for (const auto& event : events) {
      perEvent.push_back(
          static_cast<int>(std::count_if(event->listEventType.begin(), event->listEventType.end(),
                                         [type](const auto& task) { return task->eventType == type; })));
    }
    // The day with the most tasks of this kind: the events with the most of them, as many as a day has.
    std::sort(perEvent.begin(), perEvent.end(), std::greater<>());
    const size_t days = std::min(perEvent.size(), static_cast<size_t>(DailyEventManager::kWeekendEvents));
    int most = 0;
    for (size_t k = 0; k < days; ++k) most += perEvent[k];
    EXPECT_LE(most, EventScreens::kCellsPerTab);
  }
  OpenPopup();
  for (DailyEventType type : EventScreens::kTabOrder)
    EXPECT_EQ(static_cast<size_t>(EventScreens::kCellsPerTab), Tab(type).listEventCell.size());
}

TEST_F(EventScreensTest, TheTabsRunTopToBottomByKind) {
  OpenPopup();
  const engine::Transform* column = host().Get(test::kColumn)->transform();
  ASSERT_EQ(EventScreens::kTabOrder.size(), column->children().size());
  for (size_t k = 0; k < EventScreens::kTabOrder.size(); ++k) {
    const auto* tab = column->children()[k]->gameObject()->GetComponent<EventTabUI>();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(EventScreens::kTabOrder[k], tab->eventType);
    EXPECT_EQ(EventTabUI::kRowHeight, tab->height);
  }
}

TEST_F(EventScreensTest, EveryShippedBoxPrizeOpensAtLeastOneBox) {
  for (const auto& prize : manager().listPrizeDetail.listPrizeModel) {
    const bool box =
        prize->prizeType == EventPrizeType::allies || prize->prizeType == EventPrizeType::items ||
        prize->prizeType == EventPrizeType::material || prize->prizeType == EventPrizeType::allItem;
    if (!box) continue;
    SCOPED_TRACE(prize->name);
    EXPECT_TRUE(prize->fixValue > 0 || prize->minValue >= 1);
    EXPECT_FALSE(prize->listItemsNormal.empty());
  }
}

}  // namespace
}  // namespace game::live
