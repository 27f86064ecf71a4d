// The home screen's events button: it refreshes today's events when it starts, is locked below level
// 10 (where the press says so instead of opening the popup), and its badge follows the claimable tasks.
// Also the box prizes claimed on the home screen, whose scene opens the boxes.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/live/EventButtonUI.h"
#include "game/live/EventsTestSupport.h"
#include "game/shell/popups/AlertController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

using data::DailyEventType;
using data::EventPrizeType;
using test::Prize;

// Drives the home screen's events button from setup to press and checks what the player then sees.
// Each test puts its state in place first (zone and stage, remote setting, tasks, counters), and
// only then calls Home(), because the button takes its lock, visibility and badge from that state
// as the home screen comes up. The results are read back through object paths, the alert's text
// and the event manager's total. The last two tests follow a claimed box prize into either the
// scene's own popup host or the app-wide popup, depending on whether the host is free.
class EventButtonUITest : public test::EventsFixture {
 public:
  // A missing or inactive alert gives "(no alert)", while an active alert without a controller or
  // label gives an empty string, so a failed comparison tells the two apart.
  std::string AlertText() {
    engine::GameObject* alert = app().popupAlert.Get();
    if (!alert || !alert->activeSelf()) return "(no alert)";
    auto* controller = alert->GetComponent<shell::AlertController>();
    return controller && controller->lblContent ? controller->lblContent->text : "";
  }
  // The model is loaded on first use and kept in PlayerManager. The reference points at that
  // shared object, so a counter set through it is the one held there, not a copy.
  static data::GameStatsDBModel& Stats() {
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    if (!players->_gameStatsDBModel) players->_gameStatsDBModel = players->GetGameStatsDBModel();
    return *players->_gameStatsDBModel;
  }
};

TEST_F(EventButtonUITest, TheButtonIsLockedBelowLevelTenWhereThePressSaysSo) {
  struct Case {
    int zone, stage;
    bool locked;
  };
  // The middle cases sit on both sides of the limit: zone 1 stage 9 is level 10 + 9 - 10 = 9,
  // still locked, and stage 10 is level 10, open. Zone 2 stage 3 is level 13, which shows that the
  // zone counts as well as the stage.
  for (const Case& c : {Case{1, 1, true}, Case{1, 9, true}, Case{1, 10, false}, Case{2, 3, false}}) {
    SCOPED_TRACE("level " + std::to_string(10 * c.zone + c.stage - 10));
    ASSERT_NE(nullptr, Home(c.zone, c.stage));
    ASSERT_TRUE(Active(test::kHomeEventButton));
    EXPECT_EQ(c.locked, Active(test::kHomeEventButton + "/IconLock"));
    ASSERT_TRUE(host().Click(test::kHomeEventButton));
    host().Advance(0.6);
    EXPECT_EQ(!c.locked, Active(test::kPopup));
    EXPECT_EQ(c.locked ? "Feature unlock at level 10" : "(no alert)", AlertText());
  }
}

TEST_F(EventButtonUITest, TheButtonShowsOnlyWithTheRemoteSettingOn) {
  online::RemoteSettingSaveGame::GetInstance()->showEvent = false;
  ASSERT_NE(nullptr, Home());
  EXPECT_FALSE(Active(test::kHomeEventButton));
  // The setting is changed before Home() is called again, so the test covers a home screen opened
  // after the change, not a button that is already showing.
  online::RemoteSettingSaveGame::GetInstance()->showEvent = true;
  ASSERT_NE(nullptr, Home());
  EXPECT_TRUE(Active(test::kHomeEventButton));
}

TEST_F(EventButtonUITest, StartingTheButtonMakesANewDaysEvents) {
  ClearTasks();
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 1);
  ASSERT_NE(nullptr, Home());
  // The fallback of 1 matters: a missing key would read as 1 and fail, so a 0 here means the start
  // really stored it.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::DailyEvent, 1));
  EXPECT_GE(manager().listDailyEventModel.size(), 3u);
  EXPECT_FALSE(Active(test::kHomeEventButton + "/Badge"));
}

TEST_F(EventButtonUITest, TheBadgeCountsTasksCompletedSinceTheLastLookAndLeavesWithTheLastClaim) {
  // The counter has to be in place before Home(), since the button's start compares it with the
  // task. 12 kills against a target of 10 turn the task's status from 0 to 1.
  Stats().todayenemyKill = 12;
  const auto kills = AddTask(DailyEventType::KillEnemy, 10, 0, 0, Prize(EventPrizeType::gem, 0, 0, 20));
  ASSERT_NE(nullptr, Home());
  // The start looked at today's counters: the kill task is complete.
  EXPECT_EQ(1, kills->eventDBModel->eventStatus);
  ASSERT_TRUE(Active(test::kHomeEventButton + "/Badge"));
  EXPECT_EQ("1", Text(test::kHomeEventButton + "/Badge/Count"));

  ASSERT_NE(nullptr, OpenFromHome());
  EXPECT_EQ("1", Text(test::TabPath(DailyEventType::KillEnemy) + "/Header/Badge/Count"));
  OpenTab(DailyEventType::KillEnemy);
  EXPECT_EQ("kill 12/10",
            Text(test::CellPath(DailyEventType::KillEnemy, 0) + "/ProgressCounter/TextProgress"));
  ASSERT_TRUE(host().Click(test::CellPath(DailyEventType::KillEnemy, 0) + "/ButtonClaim"));
  // One frame after the click is all the badges get: the only claimable task is gone, so the tab's
  // badge, the home badge and the manager's total must all have cleared.
  host().Step();
  EXPECT_FALSE(Active(test::TabPath(DailyEventType::KillEnemy) + "/Header/Badge"));
  EXPECT_FALSE(Active(test::kHomeEventButton + "/Badge"));
  EXPECT_EQ(0, manager().totalNotifi);
}

TEST_F(EventButtonUITest, TheOnlineTaskCompletedWhileThePopupIsOpenRaisesTheHomeBadge) {
  // Ten seconds short of the target, so no badge shows at first. One addition of 30 s takes 1790
  // to 1820, past 1800.
  app().timeOnline = 1790;
  AddTask(DailyEventType::Time, 1800, 0, 0, Prize(EventPrizeType::gem, 0, 0, 20));
  ASSERT_NE(nullptr, Home());
  EXPECT_FALSE(Active(test::kHomeEventButton + "/Badge"));
  ASSERT_NE(nullptr, OpenFromHome());
  // The app-wide counter adds its 30 s; the cell looks within 20 s after.
  host().Advance(30 + EventCell::kOnlineCheckSeconds);
  EXPECT_EQ("Finish", Text(test::CellPath(DailyEventType::Time, 0) + "/TextStatus"));
  EXPECT_TRUE(Active(test::kHomeEventButton + "/Badge"));
  EXPECT_EQ("1", Text(test::kHomeEventButton + "/Badge/Count"));
}

TEST_F(EventButtonUITest, ABoxPrizeOnTheHomeScreenOpensInTheScenesLootBoxPopup) {
  auto prize = Prize(EventPrizeType::material, 0, 0, 1, "Material Box");
  prize->id = 1;
  prize->listItemsNormal = manager().GetPrizeWithID(1)->listItemsNormal;
  // Target 0 with status 1 makes the task claimable from the start, without any counter having to
  // move.
  AddTask(DailyEventType::KillEnemy, 0, 0, 1, prize);
  player().vipLevel = 2;
  ASSERT_NE(nullptr, Home());
  ASSERT_NE(nullptr, OpenFromHome());
  host().Advance(1);  // the scene host takes no popup within a second of its last
  OpenTab(DailyEventType::KillEnemy);
  const int64_t coins = player().money;
  ASSERT_TRUE(host().Click(test::CellPath(DailyEventType::KillEnemy, 0) + "/ButtonClaim"));
  shell::GamePopupController* scene = shell::GamePopupController::GetInstance();
  ASSERT_NE(nullptr, scene);
  ASSERT_NE(nullptr, scene->popupLootBoxInfo.Get());
  const auto* box = scene->popupLootBoxInfo->GetComponentInChildren<shop::PopupLootBoxInfo>(true);
  ASSERT_NE(nullptr, box->curLootBox);
  // The box's id is the prize's id plus 100, and the fixed amount of 1 is doubled to two boxes by
  // VIP level 2.
  EXPECT_EQ(101, box->curLootBox->id);
  EXPECT_EQ(2, box->numbLootBoxOpen);
  EXPECT_EQ(coins, player().money);  // the prize's boxes cost nothing
  // The events popup makes way, so the boxes are seen opening and their close button can be pressed.
  host().Advance(6);
  EXPECT_FALSE(Active(test::kPopup));
  ASSERT_TRUE(box->btnClose && box->btnClose->gameObject()->activeInHierarchy());
  EXPECT_TRUE(host().Click(stonewatch::test::PathOf(*box->btnClose->gameObject())));
}

TEST_F(EventButtonUITest, ABoxPrizeWhileTheSceneHostIsBusyOpensInTheAppWidePopup) {
  auto prize = Prize(EventPrizeType::items, 0, 0, 1, "Equipment Box");
  prize->id = 2;
  prize->listItemsNormal = manager().GetPrizeWithID(2)->listItemsNormal;
  AddTask(DailyEventType::KillEnemy, 0, 0, 1, prize);
  ASSERT_NE(nullptr, Home());
  ASSERT_NE(nullptr, OpenFromHome());
  OpenTab(DailyEventType::KillEnemy);
  shell::GamePopupController* scene = shell::GamePopupController::GetInstance();
  ASSERT_NE(nullptr, scene);
  // Set by hand just before the claim, after the events popup and its tab are open, so that only
  // the box popup meets a busy host and has to go to the app-wide one.
  scene->isOpen = true;  // another popup opened a moment ago
  ASSERT_TRUE(host().Click(test::CellPath(DailyEventType::KillEnemy, 0) + "/ButtonClaim"));
  engine::GameObject* detail = app().popupItemDetail.Get();
  ASSERT_NE(nullptr, detail);
  EXPECT_TRUE(detail->activeSelf());
  const auto* box = detail->GetComponentInChildren<shop::PopupLootBoxInfo>(true);
  ASSERT_NE(nullptr, box->curLootBox);
  EXPECT_EQ(102, box->curLootBox->id);
  // The test leaves the VIP level alone, and the count is the plain fixed amount of 1.
  EXPECT_EQ(1, box->numbLootBoxOpen);
}

}  // namespace
}  // namespace game::live
