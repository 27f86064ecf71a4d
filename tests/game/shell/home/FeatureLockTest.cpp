/*
 * Checks that a tab's lock is worked out from the player's zone and stage when the component
 * starts, and that a press then either raises the unlock alert or goes through the tab bar and is
 * reported to analytics. The fixture builds a bar with five bare buttons and puts the lock on the
 * fourth. LockFor writes the player's progress before it adds the component, because the frame it
 * runs at the end is when the lock reads it. Events are read back through a raw pointer to an
 * analytics double that the platform owns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/home/FeatureLock.h"
#include "game/shell/home/GameTabbar.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::shell {
namespace {

using engine::GameObject;

constexpr const char* kAlertText = "MainController/PopupAlert/Panel/TextContent";

class FeatureLockTest : public ::testing::Test {
 protected:
  FeatureLockTest() {
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    services::Lang::getInstance()->languageData = {{"alert_unlock", "Unlocks at stage "}, {"close", "Close"}};
    MainControllerTemplate::Register();
    engine::Instantiate(MainController::kTemplateName);
    data::GameDataManager::GetInstance();

    GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    engine::ui::RectTransform* barRect =
        engine::ui::UIFactory::CreateRect("Tabbar", canvas->transform(), {0, -800}, {1000, 200});
    bar_ = barRect->gameObject()->AddComponent<GameTabbar>();
    bar_->_rectTrans = barRect;
    for (int i = 0; i < 5; ++i)
      bar_->_buttonTrans.emplace_back(
          engine::ui::UIFactory::CreateRect("Tab" + std::to_string(i), barRect->transform(), {}, {200, 150}));
  }

  static data::PlayerDataModel& Player() { return *data::PlayerManager::_instance->_playerdata; }

  // A lock on tab `tab` until zone 2 stage 5, for a player at `zone` and `stage`, started.
  FeatureLock* LockFor(int zone, int stage) {
    Player().zoneID = zone;
    Player().stageID = stage;
    // The lock sits on button 3, yet tests pass other indices to OnTabButtonClicked: the tab to
    // open comes from the argument, not from the button that carries the lock.
    engine::ui::RectTransform* button = bar_->_buttonTrans[3].Get();
    auto* lock = button->gameObject()->AddComponent<FeatureLock>();
    lock->_gameTabBar = bar_;
    lock->zoneID = 2;
    lock->stageID = 5;
    lock->imgLock =
        engine::ui::UIFactory::CreateImage("Lock", button->transform(), {}, {50, 50}, engine::Color::White());
    bed_.host().Step();
    return lock;
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& event : analytics_->events) names.push_back(event.name);
    return names;
  }

  data::testing::HubTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  GameTabbar* bar_ = nullptr;
};

TEST_F(FeatureLockTest, TheTabIsLockedUntilThePlayerReachesItsStage) {
  struct Case {
    int zone;
    int stage;
    bool locked;
  };
  // The zone outranks the stage against the lock's 2-5: {3, 0} is open although 0 is below 5, and
  // {1, 9} is locked although 9 is above it. {2, 5} is the boundary, where just reaching the stage
  // is enough.
  const Case cases[] = {{2, 4, true}, {2, 5, false}, {3, 0, false}, {1, 9, true}, {2, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("zone " + std::to_string(c.zone) + " stage " + std::to_string(c.stage));
    FeatureLock* lock = LockFor(c.zone, c.stage);
    EXPECT_EQ(c.locked, lock->isLock);
    EXPECT_EQ(c.locked, lock->imgLock->gameObject()->activeSelf());
    // Each row puts its lock on the same button, so the old image and lock go first, with a frame
    // for the destruction to finish.
    engine::Destroy(lock->imgLock->gameObject());
    engine::Destroy(lock);
    bed_.host().Step();
  }
}

TEST_F(FeatureLockTest, ALockedTabShowsTheUnlockAlertWithTheStageAndNothingElse) {
  FeatureLock* lock = LockFor(2, 4);
  const int before = bar_->_currentIndex;
  lock->OnTabButtonClicked(3);
  bed_.host().Advance(0.5);
  EXPECT_TRUE(MainController::GetInstance()->popupAlert->activeSelf());
  EXPECT_EQ("Unlocks at stage 5", bed_.host().TextOf(kAlertText));
  EXPECT_EQ(before, bar_->_currentIndex);
  EXPECT_TRUE(Events().empty());
}

TEST_F(FeatureLockTest, TheLockIsDecidedOnceWhenTheSceneStarts) {
  FeatureLock* lock = LockFor(2, 4);
  const int before = bar_->_currentIndex;
  // The player now meets 2-5, but the lock was decided in LockFor's frame at 2-4, so it stays shut
  // and the press leaves the bar alone.
  Player().stageID = 5;
  bed_.host().Step();
  lock->OnTabButtonClicked(3);
  EXPECT_TRUE(lock->isLock);
  EXPECT_EQ(before, bar_->_currentIndex);
}

TEST_F(FeatureLockTest, AnUnlockedTabOpensThroughTheBarAndReportsItsTab) {
  struct Case {
    int index;
    int opened;
    const char* event;
  };
  // Index 7 opens the last tab, 4, yet reports nothing, so the event name cannot be taken from the
  // tab that ended up open.
  const Case cases[] = {{0, 0, "press_shop_tab"},   {1, 1, "press_craft_tab"},  {2, 2, "press_fight_tab"},
                        {3, 3, "press_heroes_tab"}, {4, 4, "press_castle_tab"}, {7, 4, nullptr}};
  FeatureLock* lock = LockFor(3, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // With -1 no tab counts as open, so each row is a real change and cannot pass because its tab
    // was open already.
    bar_->_currentIndex = -1;
    analytics_->events.clear();
    lock->OnTabButtonClicked(c.index);
    EXPECT_EQ(c.opened, bar_->_currentIndex);
    EXPECT_EQ(c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}, Events());
  }
  EXPECT_FALSE(MainController::GetInstance()->popupAlert->activeSelf());
}

TEST_F(FeatureLockTest, AnUnlockedPressWhileTabsMayNotChangeIsStillReported) {
  FeatureLock* lock = LockFor(3, 0);
  const int before = bar_->_currentIndex;
  bar_->canChangeTab = false;
  lock->OnTabButtonClicked(1);
  EXPECT_EQ(before, bar_->_currentIndex);
  EXPECT_EQ(std::vector<std::string>{"press_craft_tab"}, Events());
}

}  // namespace
}  // namespace game::shell
