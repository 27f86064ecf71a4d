#pragma once

// The app-wide controller with the events popup on the shipped content, for the tests of the events
// screen: a player past the tutorial at level 13, the remote setting that shows the events button on,
// and today's tasks set by the test itself in place of the day's draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/EventDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyEventManager.h"
#include "game/live/EventCell.h"
#include "game/live/EventScreens.h"
#include "game/live/EventTabUI.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeScene.h"
#include "support/FreshHome.h"
#include "support/GameTest.h"

namespace game::live::test {

inline const std::string kPopup = "MainController/PopupEvent";
inline const std::string kColumn = kPopup + "/Panel/Scroll/Viewport/Content";
inline const std::string kHomeEventButton = "/Canvas/Panels/FightTab/ButtonEvent";

/// The tab of `type` under the popup's column.
inline std::string TabPath(data::DailyEventType type) {
  switch (type) {
    case data::DailyEventType::Time:
      return kColumn + "/TabTime";
    case data::DailyEventType::LevelPass:
      return kColumn + "/TabLevelPass";
    case data::DailyEventType::HardLevelPass:
      return kColumn + "/TabHardLevelPass";
    case data::DailyEventType::KillEnemy:
      return kColumn + "/TabKillEnemy";
    case data::DailyEventType::KillBoss:
      return kColumn + "/TabKillBoss";
  }
  return kColumn;
}

/// Cell `k` of the tab of `type`.
inline std::string CellPath(data::DailyEventType type, int k) {
  return TabPath(type) + "/Body/EventCell" + std::to_string(k);
}

/// A prize of the event-prize table's shape.
inline std::shared_ptr<data::EventPrizeModel> Prize(
    data::EventPrizeType type, int minValue, int maxValue, int fixValue, const std::string& name = "Prize",
    data::GameItemsType rarity = data::GameItemsType::Common) {
  auto prize = std::make_shared<data::EventPrizeModel>();
  prize->id = 90;
  prize->name = name;
  prize->prizeType = type;
  prize->minValue = minValue;
  prize->maxValue = maxValue;
  prize->fixValue = fixValue;
  prize->PrizeRare = rarity;
  return prize;
}

class EventsFixture : public stonewatch::test::GameTest {
 public:
  EventsFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    data::GameDataManager::GetInstance();
    data::PlaceholderArt::RegisterTemplates();
    engine::DontDestroyOnLoad(engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate));
    stonewatch::test::PrepareHome(host());
    online::RemoteSettingSaveGame::GetInstance();
    host().Step();
    online::RemoteSettingSaveGame::GetInstance()->showEvent = true;
    player().Tutorial = 9;
    player().zoneID = 2;
    player().stageID = 3;
    player().vipLevel = 1;
    // Today's events exist already; the tests put their own tasks in place of the draw.
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 0);
    ClearTasks();
  }

  engine::TestHost& host() { return bed_.host(); }
  static data::PlayerDataModel& player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  static shell::MainController& app() { return *shell::MainController::GetInstance(); }
  static DailyEventManager& manager() { return *DailyEventManager::GetInstance(); }

  /// No task today, in memory or in the table.
  static void ClearTasks() {
    DailyEventManager& events = manager();
    events.ds->DeleteAll<data::EventDBModel>();
    for (DailyEventManager::TaskList* list :
         {&events.listDailyEventModel, &events.listDailyEventTime, &events.listDailyEventLevelPass,
          &events.listDailyLevelHardPass, &events.listDailyEventKillEnemy, &events.listDailyEventKillBoss})
      list->clear();
    events.totalNotifi = 0;
  }

  /// Adds one of today's tasks, its row written, and counts it in the manager's badge when claimable.
  static std::shared_ptr<DailyEventModel> AddTask(data::DailyEventType type, int target, int current,
                                                  int status, std::shared_ptr<data::EventPrizeModel> prize,
                                                  const std::string& name = "Task") {
    DailyEventManager& events = manager();
    auto record = std::make_shared<data::EventTypeModel>();
    record->id = static_cast<int32_t>(events.listDailyEventModel.size()) + 1;
    record->name = name;
    record->eventType = type;
    record->RequestValue1 = target;
    auto row = std::make_shared<data::EventDBModel>();
    row->id = record->id;
    row->eventType = static_cast<int>(type);
    row->eventMainId = 1;
    row->eventChildId = record->id;
    row->eventValue = target;
    row->eventPrize = prize ? prize->id : 0;
    row->eventStatus = status;
    row->currentValue = current;
    auto task = std::make_shared<DailyEventModel>();
    task->id = row->id + 10;
    task->eventDBModel = row;
    task->eventPrizeModel = std::move(prize);
    task->eventTypeModel = record;
    events.listDailyEventModel.push_back(task);
    const_cast<DailyEventManager::TaskList&>(EventTabUI::TasksOf(events, type)).push_back(task);
    events.SaveEventDBModel(*row);
    if (status == 1) ++events.totalNotifi;
    return task;
  }

  /// A fresh home screen (fight tab) for a player at `zone`, `stage`; its events button has started.
  engine::GameObject* Home(int zone = 2, int stage = 3) {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (zone != 2 || stage != 3) {
      player().zoneID = zone;
      player().stageID = stage;
      host().LoadScene(shell::HomeScene::kSceneName);
      host().Advance(2.5);
      for (engine::Transform* popup : app().transform()->children()) popup->gameObject()->SetActive(false);
    }
    return host().Find("/Canvas");
  }
  /// The events popup as the home screen's events button opens it.
  engine::GameObject* OpenFromHome() {
    if (!host().Click(kHomeEventButton)) return nullptr;
    host().Advance(0.6);
    engine::GameObject* popup = host().Find(kPopup);
    return popup && popup->activeInHierarchy() ? popup : nullptr;
  }
  /// The events popup as the app-wide controller opens it.
  engine::GameObject* OpenPopup() {
    app().ShowPopupEvent();
    host().Advance(0.6);
    return host().Find(kPopup);
  }

  /// Opens the tab of `type` with its header, as the player does, unless it is open.
  void OpenTab(data::DailyEventType type) {
    if (Tab(type).isShow) return;
    EXPECT_TRUE(host().Click(TabPath(type) + "/Header"));
    host().Advance(EventTabUI::kTweenSeconds + 0.05);
  }
  /// Opens the tabs of `open` and closes the others, as the player does: the popup keeps its tabs
  /// as they were left between showings.
  void SetTabs(std::initializer_list<data::DailyEventType> open) {
    for (data::DailyEventType type : EventScreens::kTabOrder) {
      const bool wanted = std::find(open.begin(), open.end(), type) != open.end();
      if (Tab(type).isShow == wanted || !Active(TabPath(type) + "/Header")) continue;
      EXPECT_TRUE(host().Click(TabPath(type) + "/Header"));
      host().Advance(EventTabUI::kTweenSeconds + 0.05);
    }
  }
  EventTabUI& Tab(data::DailyEventType type) {
    return *host().Get(TabPath(type))->GetComponent<EventTabUI>();
  }
  EventCell& Cell(data::DailyEventType type, int k) {
    return *host().Get(CellPath(type, k))->GetComponent<EventCell>();
  }
  bool Active(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }
  std::string Text(const std::string& path) { return host().TextOf(path); }

  /// The stored row of task `id`, once the frame's writes are in.
  data::EventDBModel StoredRow(int id) {
    host().Step(2);
    return data::PlayerManager::GetInstance()
        ->ds->_connection.Table<data::EventDBModel>()
        .Where(&data::EventDBModel::id, id)
        .First();
  }
  /// The player row as the database holds it, once the frame's writes are in.
  data::PlayerDataModel StoredPlayer() {
    host().Step(2);
    return *data::PlayerManager::GetInstance()->GetSavePlayerDataModel();
  }

  data::testing::HubTestBed bed_;
};

}  // namespace game::live::test
