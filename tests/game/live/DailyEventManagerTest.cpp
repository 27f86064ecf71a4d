/*
 * Checks how DailyEventManager makes, restores and advances the day's tasks, and how it draws
 * their prizes. The tests replace the two content tables, fix the clock and the random seed, and
 * then call CheckDailyEvent. A set preference makes that call build a new day in the database;
 * otherwise it rebuilds the tasks from the stored rows, and it then compares them with today's
 * counters. A task's status goes from 0 (running) to 1 (claimable) to 2 (claimed). Tests read both
 * the tasks in memory and the rows in the database, since the two differ between writes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/EventDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/live/DailyEventManager.h"
#include "game/services/JsonMapping.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "support/GameTest.h"

namespace game::live {
namespace {

using data::DailyEventType;
using data::EventDBModel;
using data::EventPrizeType;
using data::GameItemsType;

// Five events, one with three tasks and one of a kind the game does not count; every task's rates add
// up to 100.
constexpr const char* kEvents = R"({"listDailyEventModel": [
  {"id": 1, "name": "Watchman", "description": "Stay on watch.", "listEventType": [
    {"id": 1, "name": "Online 30 minutes", "eventType": 0, "RequestValue1": 1800,
     "commonPrizeRate": 40, "rarePrizeRate": 30, "epicPrizeRate": 20, "legendDaryPrizeRate": 10}]},
  {"id": 2, "name": "Campaign", "description": "Clear stages and enemies.", "listEventType": [
    {"id": 1, "name": "Pass 3 stages", "eventType": 1, "RequestValue1": 3,
     "commonPrizeRate": 40, "rarePrizeRate": 30, "epicPrizeRate": 20, "legendDaryPrizeRate": 10},
    {"id": 2, "name": "Pass 2 hard stages", "eventType": 2, "RequestValue1": 2,
     "commonPrizeRate": 40, "rarePrizeRate": 30, "epicPrizeRate": 20, "legendDaryPrizeRate": 10},
    {"id": 3, "name": "Kill 100 enemies", "eventType": 3, "RequestValue1": 100,
     "commonPrizeRate": 40, "rarePrizeRate": 30, "epicPrizeRate": 20, "legendDaryPrizeRate": 10}]},
  {"id": 3, "name": "Cull", "description": "Defeat enemies.", "listEventType": [
    {"id": 1, "name": "Kill 100 enemies", "eventType": 3, "RequestValue1": 100,
     "commonPrizeRate": 40, "rarePrizeRate": 30, "epicPrizeRate": 20, "legendDaryPrizeRate": 10}]},
  {"id": 4, "name": "Bosses", "description": "Defeat bosses.", "listEventType": [
    {"id": 1, "name": "Kill 2 bosses", "eventType": 4, "RequestValue1": 2,
     "commonPrizeRate": 40, "rarePrizeRate": 30, "epicPrizeRate": 20, "legendDaryPrizeRate": 10}]},
  {"id": 5, "name": "Oddity", "description": "Counts nothing.", "listEventType": [
    {"id": 1, "name": "Unknown kind", "eventType": 9, "RequestValue1": 0,
     "commonPrizeRate": 40, "rarePrizeRate": 30, "epicPrizeRate": 20, "legendDaryPrizeRate": 10}]}
]})";

// Prizes of every rarity. The last common prize is never drawn (the draw leaves out the last of a
// longer list).
constexpr const char* kPrizes = R"({"listPrizeModel": [
  {"id": 1, "name": "Coins", "prizeType": 1, "minValue": 1000, "maxValue": 5000, "PrizeRare": 0},
  {"id": 2, "name": "Raid tickets", "prizeType": 3, "minValue": 1, "maxValue": 3, "PrizeRare": 0},
  {"id": 3, "name": "Never drawn", "prizeType": 1, "PrizeRare": 0},
  {"id": 11, "name": "Rare box", "prizeType": 5, "PrizeRare": 1},
  {"id": 21, "name": "Epic allies", "prizeType": 4, "PrizeRare": 2},
  {"id": 31, "name": "Legend box", "prizeType": 7, "PrizeRare": 3}
]})";

// Common and legendary prizes are all coins or gems; rare ones mix a box among the coins and gems.
constexpr const char* kCurrencyPrizes = R"({"listPrizeModel": [
  {"id": 1, "name": "Coins", "prizeType": 1, "PrizeRare": 0},
  {"id": 2, "name": "Gems", "prizeType": 2, "PrizeRare": 0},
  {"id": 3, "name": "Coins", "prizeType": 1, "PrizeRare": 0},
  {"id": 11, "name": "Coins", "prizeType": 1, "PrizeRare": 1},
  {"id": 12, "name": "Rare box", "prizeType": 5, "PrizeRare": 1},
  {"id": 13, "name": "Gems", "prizeType": 2, "PrizeRare": 1},
  {"id": 21, "name": "Epic box", "prizeType": 7, "PrizeRare": 2},
  {"id": 31, "name": "Coins", "prizeType": 1, "PrizeRare": 3},
  {"id": 32, "name": "Gems", "prizeType": 2, "PrizeRare": 3},
  {"id": 33, "name": "Coins", "prizeType": 1, "PrizeRare": 3}
]})";

// `count` events with ids 1, 2, ..., one kill task each.
std::string EventTable(int count) {
  // The common rate of 100 makes each generated task draw a common prize, so the prize table used
  // with it needs at least one of that rarity.
  std::string text = R"({"listDailyEventModel": [)";
  for (int id = 1; id <= count; ++id) {
    if (id > 1) text += ",";
    text +=
        R"({"id": )" + std::to_string(id) + R"(, "name": "Event", "listEventType": [{"id": 1, "eventType": 3,
        "RequestValue1": 10, "commonPrizeRate": 100}]})";
  }
  return text + "]}";
}

// The local noon of a day of May 2026: the 14th is a Thursday, the 16th a Saturday.
engine::Clock::TimePoint May2026(int day) { return data::testing::LocalTime(2026, 5, day, 12); }

// The defaults describe a running task to kill 100 enemies, and the current value is left as the
// model sets it. The row exists in memory until Store or SaveEventDBModel writes it.
EventDBModel Row(int id, int eventMainId, int eventChildId, int eventPrize, int eventStatus = 0,
                 DailyEventType type = DailyEventType::KillEnemy, int eventValue = 100) {
  EventDBModel row;
  row.id = id;
  row.eventType = static_cast<int>(type);
  row.eventMainId = eventMainId;
  row.eventChildId = eventChildId;
  row.eventValue = eventValue;
  row.eventPrize = eventPrize;
  row.eventStatus = eventStatus;
  return row;
}

class DailyEventManagerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // The default day is a Thursday, when three or four of the five events are drawn. A test that
    // needs a certain event moves the clock to a Saturday, when all five come up.
    engine::Clock::SetFixed(May2026(14));
    UseTables(kEvents, kPrizes);
  }

  /// Content for the next manager made.
  void UseTables(const std::string& events, const std::string& prizes) {
    // The manager reads its tables when it is created, so the old instance has to go before new
    // content can have an effect. The next call of Manager() makes the new one.
    DailyEventManager::ResetInstance();
    bed_.SetContent("dailyEvent", events);
    bed_.SetContent("eventPrize", prizes);
  }

  static DailyEventManager* Manager() { return DailyEventManager::GetInstance(); }
  // This is the connection the manager itself writes through, so the rows read here are the ones
  // it stored.
  static data::SQLiteConnection& Db() { return data::PlayerManager::GetInstance()->ds->_connection; }
  static std::vector<EventDBModel> Rows() { return Db().Table<EventDBModel>().ToList(); }
  static data::GameStatsDBModel& Stats() {
    data::PlayerManager* manager = data::PlayerManager::GetInstance();
    // The counters are loaded once and kept in the player manager. CheckDailyEvent sees what a
    // test writes into this object, so no save is needed in between.
    if (!manager->_gameStatsDBModel) manager->_gameStatsDBModel = manager->GetGameStatsDBModel();
    return *manager->_gameStatsDBModel;
  }

  /// Marks a new day, as the daily-login check does, and checks the events.
  static void NewDay() {
    // The value 1 announces a new day and CheckDailyEvent sets it back to 0 once the set is made.
    // Without it the call would restore the stored rows instead of drawing events.
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 1);
    Manager()->CheckDailyEvent();
  }

  /// The distinct events of today's tasks, in task order.
  static std::vector<int> EventsOfToday() {
    // Comparing with the last entry is enough because the tasks of one event follow each other. An
    // event that came back later in the list would be entered a second time, which the test of the
    // daily counts looks for.
    std::vector<int> events;
    for (const auto& task : Manager()->listDailyEventModel)
      if (events.empty() || events.back() != task->eventDBModel->eventMainId)
        events.push_back(task->eventDBModel->eventMainId);
    return events;
  }

  /// Today's task of that event and task id.
  static std::shared_ptr<DailyEventModel> Task(int eventId, int taskId) {
    // The result is null when the event was not drawn today, so callers work on a Saturday and
    // check the pointer.
    for (const auto& task : Manager()->listDailyEventModel)
      if (task->eventDBModel->eventMainId == eventId && task->eventDBModel->eventChildId == taskId)
        return task;
    return nullptr;
  }

  /// Writes a row straight into the table, as an earlier run left it.
  static void Store(EventDBModel row) { Db().Insert(row); }

  static EventDBModel StoredRow(int id) {
    // Reads the database and not the task in memory, which lets a test tell a value that was
    // written from one that was merely updated.
    return Db().Table<EventDBModel>().Where(&EventDBModel::id, id).First();
  }

  data::testing::HubTestBed bed_;
};

// ---- Creation and lookups ----

TEST_F(DailyEventManagerTest, LoadsBothTablesAndFindsTheFirstOfAnIdInListOrder) {
  UseTables(R"({"listDailyEventModel": [
      {"id": 7, "name": "First seven", "listEventType": [{"id": 2, "name": "first two"}, {"id": 2, "name": "second two"}]},
      {"id": 7, "name": "Second seven"}]})",
            R"({"listPrizeModel": [{"id": 5, "name": "First five"}, {"id": 5, "name": "Second five"}]})");
  DailyEventManager* manager = Manager();
  // A second call returns the same instance, so the tables are not loaded again.
  EXPECT_EQ(manager, Manager());
  EXPECT_EQ(data::PlayerManager::GetInstance()->ds, manager->ds);
  EXPECT_EQ(0, manager->totalNotifi);
  EXPECT_TRUE(manager->listDailyEventModel.empty());
  EXPECT_TRUE(manager->dictPrizeCount.empty());

  const auto event = manager->GetEventWithID(7);
  ASSERT_NE(nullptr, event);
  EXPECT_EQ("First seven", event->name);
  EXPECT_EQ(nullptr, manager->GetEventWithID(8));
  ASSERT_NE(nullptr, manager->GetEventTypeWithID(2, *event));
  EXPECT_EQ("first two", manager->GetEventTypeWithID(2, *event)->name);
  // The search stays inside the event that is passed in: the first event has two tasks with id 2
  // and none with id 1, so id 1 finds nothing.
  EXPECT_EQ(nullptr, manager->GetEventTypeWithID(1, *event));
  ASSERT_NE(nullptr, manager->GetPrizeWithID(5));
  EXPECT_EQ("First five", manager->GetPrizeWithID(5)->name);
  EXPECT_EQ(nullptr, manager->GetPrizeWithID(6));
}

TEST_F(DailyEventManagerTest, AContentErrorNamesTheFileAndKeyAndTheNextCallTriesAgain) {
  UseTables(R"({"listDailyEventModel": [{"id": 1, "listEventType": [{"id": 1, "RequestValue": 5}]}]})",
            kPrizes);
  try {
    // The tables are read inside this first call, so the error surfaces here. An unknown key is
    // refused and not skipped, as it would otherwise leave a task with a default target.
    Manager();
    ADD_FAILURE() << "a misspelt key was accepted";
  } catch (const services::ContentError& error) {
    EXPECT_EQ("dailyEvent", error.file());
    EXPECT_NE(std::string::npos, error.key().find("RequestValue")) << error.key();
  }
  // A failed creation leaves no half-filled instance behind. That is why correcting the content is
  // enough for the next call, with no reset in between.
  EXPECT_FALSE(DailyEventManager::instance);

  bed_.SetContent("dailyEvent", kEvents);
  ASSERT_NE(nullptr, Manager());
  EXPECT_NE(nullptr, Manager()->GetEventWithID(5));
}

TEST_F(DailyEventManagerTest, TheShippedTablesMakeDaysWhoseTasksAllHavePrizes) {
  DailyEventManager::ResetInstance();
  bed_.SetContent("dailyEvent", engine::Resources::LoadText("dailyEvent"));
  bed_.SetContent("eventPrize", engine::Resources::LoadText("eventPrize"));
  // Events and prizes are drawn at random, so twenty seeds cover different days of the shipped
  // content. A rarity without a prize would raise a content error in one of them.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    NewDay();
    ASSERT_FALSE(Manager()->listDailyEventModel.empty());
    for (const auto& task : Manager()->listDailyEventModel) {
      ASSERT_NE(nullptr, task->eventPrizeModel);
      // The task points to the entry of the prize table itself, and the row stores that entry's
      // id. The id is all a later start has to find the prize again.
      EXPECT_EQ(task->eventPrizeModel, Manager()->GetPrizeWithID(task->eventDBModel->eventPrize));
    }
  }
}

// ---- A new day ----

TEST_F(DailyEventManagerTest, ADayHasThreeOrFourEventsAndFiveOnSaturdaysAndSundays) {
  struct Case {
    const char* name;
    int day;  // of May 2026
    int eventsInTable;
    std::set<int> counts;
  };
  // The size of the table caps the number of events: a Saturday wants five but gets two from a
  // table of two, and a Thursday that draws four gets three from a table of three.
  const Case cases[] = {
      {"Saturday", 16, 7, {5}},
      {"Sunday", 17, 7, {5}},
      {"Thursday", 14, 7, {3, 4}},
      {"Monday", 18, 7, {3, 4}},
      {"Saturday with only two events", 16, 2, {2}},
      {"Thursday with only three events", 14, 3, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseTables(EventTable(c.eventsInTable), kPrizes);
    engine::Clock::SetFixed(May2026(c.day));
    // The set gathers the counts seen over forty seeds and is compared as a whole. A Thursday that
    // gave three events each time would fail just as one that gave five.
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      engine::Random::InitState(seed);
      NewDay();
      const std::vector<int> events = EventsOfToday();
      EXPECT_EQ(events.size(), std::set<int>(events.begin(), events.end()).size()) << "an event came twice";
      seen.insert(static_cast<int>(events.size()));
    }
    EXPECT_EQ(c.counts, seen) << "every count possible on the day, and no other, comes up";
  }
}

TEST_F(DailyEventManagerTest, ANewDayReplacesTheTableWithOneRowPerTaskNumberedFromOne) {
  engine::Clock::SetFixed(May2026(16));  // a Saturday: all five events
  // Yesterday's claimed row has an id far above the new ones, so it would stand out if the table
  // were added to instead of replaced.
  Store(Row(99, 3, 1, 11, 2));
  // The counters are high on purpose. If a new day read them at once, the kill and stage tasks
  // would be claimable from the start and the zero checks below would fail.
  Stats().todayenemyKill = 500;  // far above every kill target
  Stats().todayLevelPass = 50;
  engine::Random::InitState(7);
  NewDay();
  DailyEventManager* manager = Manager();

  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::DailyEvent, -1));
  EXPECT_EQ(5u, EventsOfToday().size());
  const std::vector<EventDBModel> rows = Rows();
  // The five events bring 1 + 3 + 1 + 1 + 1 = 7 tasks, and each task is one row.
  ASSERT_EQ(7u, rows.size()) << "seven tasks in five events; yesterday's row is gone";
  ASSERT_EQ(rows.size(), manager->listDailyEventModel.size());

  std::vector<int> campaignRows;
  for (size_t n = 0; n < rows.size(); ++n) {
    SCOPED_TRACE(n);
    const EventDBModel& row = rows[n];
    const auto& task = manager->listDailyEventModel[n];
    EXPECT_EQ(static_cast<int>(n) + 1, row.id);
    EXPECT_EQ(row.id, task->eventDBModel->id);
    const auto event = manager->GetEventWithID(row.eventMainId);
    ASSERT_NE(nullptr, event);
    // The task id joins the row and the event: row 3 made for event 2 becomes 3 + 10 × 2 = 23.
    // Rows are numbered across the whole day, not afresh for each event.
    EXPECT_EQ(row.id + 10 * event->id, task->id);
    EXPECT_EQ(event->name, task->name);
    EXPECT_EQ(event->description, task->description);
    EXPECT_EQ(manager->GetEventTypeWithID(row.eventChildId, *event), task->eventTypeModel);
    EXPECT_EQ(static_cast<int>(task->eventTypeModel->eventType), row.eventType);
    EXPECT_EQ(task->eventTypeModel->RequestValue1, row.eventValue);
    ASSERT_NE(nullptr, task->eventPrizeModel);
    EXPECT_EQ(task->eventPrizeModel->id, row.eventPrize);
    EXPECT_EQ(1u, manager->dictPrizeCount.count(row.eventPrize)) << "the drawn prize is in the tally";
    // A new day's tasks are not read yet, whatever today's counters say.
    EXPECT_EQ(0, row.eventStatus);
    EXPECT_EQ(0, row.currentValue);
    EXPECT_EQ(0, task->eventDBModel->currentValue);
    if (row.eventMainId == 2) campaignRows.push_back(row.id);
  }
  ASSERT_EQ(3u, campaignRows.size());
  // The three campaign tasks take neighbouring rows, so an event's tasks are written together even
  // though the events come in random order.
  EXPECT_EQ(campaignRows[0] + 1, campaignRows[1]);
  EXPECT_EQ(campaignRows[1] + 1, campaignRows[2]);
  EXPECT_EQ(0, manager->totalNotifi);
  // The tally marks which prizes were drawn and does not add up draws: two tasks with the same
  // prize still leave its count at 1.
  for (const auto& [prize, count] : manager->dictPrizeCount) EXPECT_EQ(1, count) << prize;

  // Each task sits in the typed list of its kind, in row order; the unknown kind joins none.
  const std::vector<std::pair<DailyEventType, const DailyEventManager::TaskList*>> typed = {
      {DailyEventType::Time, &manager->listDailyEventTime},
      {DailyEventType::LevelPass, &manager->listDailyEventLevelPass},
      {DailyEventType::HardLevelPass, &manager->listDailyLevelHardPass},
      {DailyEventType::KillEnemy, &manager->listDailyEventKillEnemy},
      {DailyEventType::KillBoss, &manager->listDailyEventKillBoss}};
  // Adding up the typed lists shows that no task is lost or entered twice. Seven tasks less the
  // one of the unknown kind make 6, two of them kill tasks from different events.
  size_t typedTasks = 0;
  for (const auto& [type, list] : typed) {
    DailyEventManager::TaskList expected;
    for (const auto& task : manager->listDailyEventModel)
      if (task->eventTypeModel->eventType == type) expected.push_back(task);
    EXPECT_EQ(expected, *list) << static_cast<int>(type);
    typedTasks += list->size();
  }
  EXPECT_EQ(6u, typedTasks);
  EXPECT_EQ(2u, manager->listDailyEventKillEnemy.size());
}

TEST_F(DailyEventManagerTest, ATaskOfEventFourWithRowSevenIsTaskFortySevenWhenMadeAndWhenRebuilt) {
  // A single event with seven tasks puts row 7 under event 4 for certain, whatever the seed, as no
  // other event can be drawn before it.
  std::string tasks;
  for (int id = 1; id <= 7; ++id)
    tasks += std::string(id > 1 ? "," : "") + R"({"id": )" + std::to_string(id) +
             R"(, "eventType": 3, "RequestValue1": 10, "commonPrizeRate": 100})";
  UseTables(R"({"listDailyEventModel": [{"id": 4, "name": "Long hunt", "listEventType": [)" + tasks + "]}]}",
            kPrizes);
  NewDay();
  ASSERT_EQ(7u, Manager()->listDailyEventModel.size());
  EXPECT_EQ(1, Manager()->listDailyEventModel.front()->eventDBModel->id);
  EXPECT_EQ(7, Manager()->listDailyEventModel.back()->eventDBModel->id);
  EXPECT_EQ(47, Manager()->listDailyEventModel.back()->id);

  DailyEventManager::ResetInstance();  // the next run of the same day
  // The preference is 0 after the first check, so this call rebuilds the tasks from the rows. The
  // ids must come out by the same sum as before: 1 + 40 = 41 for the first and 7 + 40 = 47 for the
  // last.
  Manager()->CheckDailyEvent();
  ASSERT_EQ(7u, Manager()->listDailyEventModel.size());
  EXPECT_EQ(47, Manager()->listDailyEventModel.back()->id);
  EXPECT_EQ(41, Manager()->listDailyEventModel.front()->id);
}

TEST_F(DailyEventManagerTest, APrizeTableWithoutTheDrawnRarityFailsNamingTheTable) {
  // The tasks draw common prizes with certainty and the table holds a rare one alone. The fault
  // lies in the prize content, so the error names that table and not the one with the events.
  UseTables(EventTable(3), R"({"listPrizeModel": [{"id": 11, "name": "Rare box", "PrizeRare": 1}]})");
  try {
    NewDay();
    ADD_FAILURE() << "a task was made without a prize";
  } catch (const services::ContentError& error) {
    EXPECT_EQ("eventPrize", error.file());
    EXPECT_EQ("PrizeRare", error.key());
  }
}

// ---- Progress ----

TEST_F(DailyEventManagerTest, EachKindOfTaskReadsItsOwnCounterOfToday) {
  // The counter is a pointer to a member, so one loop can raise a different field in each case
  // while the other fields stay at 0.
  struct Case {
    const char* name;
    int data::GameStatsDBModel::*counter;
    DailyEventType type;
    int count;  // the target of every task of the kind
    size_t tasks;
  };
  const Case cases[] = {
      {"levels passed", &data::GameStatsDBModel::todayLevelPass, DailyEventType::LevelPass, 3, 1},
      {"hard levels passed", &data::GameStatsDBModel::todayLevelHardPass, DailyEventType::HardLevelPass, 2,
       1},
      {"enemies killed", &data::GameStatsDBModel::todayenemyKill, DailyEventType::KillEnemy, 100, 2},
      {"bosses killed", &data::GameStatsDBModel::todayBossKill, DailyEventType::KillBoss, 2, 1},
  };
  engine::Clock::SetFixed(May2026(16));  // all five events
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new day, because a task made claimable by the case before would keep
    // its status and spoil the counts.
    NewDay();
    data::GameStatsDBModel& stats = Stats();
    // The counters survive the new day in this test, so they are cleared by hand before the one
    // under test is set to its target exactly.
    stats.todayLevelPass = stats.todayLevelHardPass = stats.todayenemyKill = stats.todayBossKill = 0;
    stats.*(c.counter) = c.count;
    Manager()->CheckDailyEvent();

    size_t claimable = 0;
    for (const auto& task : Manager()->listDailyEventModel) {
      // Tasks of the other kinds have to stay at 0. This covers the unknown kind as well, whose
      // target of 0 would be met by any counter.
      const bool ofKind = task->eventTypeModel->eventType == c.type;
      EXPECT_EQ(ofKind ? 1 : 0, task->eventDBModel->eventStatus) << task->id;
      EXPECT_EQ(ofKind ? 1 : 0, StoredRow(task->eventDBModel->id).eventStatus) << task->id;
      if (ofKind) {
        EXPECT_EQ(c.count, task->eventDBModel->currentValue) << task->id;
        ++claimable;
      }
    }
    EXPECT_EQ(c.tasks, claimable);
    EXPECT_EQ(static_cast<int>(c.tasks), Manager()->totalNotifi);
  }
}

TEST_F(DailyEventManagerTest, AKillTaskBecomesClaimableWhenTheCounterReachesItsTargetAndKeepsTheFullCount) {
  engine::Clock::SetFixed(May2026(16));
  NewDay();
  const auto cull = Task(3, 1);  // kill 100 enemies
  ASSERT_NE(nullptr, cull);
  const int row = cull->eventDBModel->id;

  // One kill short of the target of 100, the check updates the count in memory and leaves the row
  // alone. Nothing is lost by that, as the next check takes the count from the statistics again.
  Stats().todayenemyKill = 99;
  Manager()->CheckDailyEvent();
  EXPECT_EQ(0, cull->eventDBModel->eventStatus);
  EXPECT_EQ(99, cull->eventDBModel->currentValue);
  EXPECT_EQ(0, StoredRow(row).currentValue) << "progress alone is not written";
  EXPECT_EQ(0, Manager()->totalNotifi);

  // Reaching the target is what causes the write: status and count go into the row together. Event
  // 2 has a kill task with the same target, so the total is 2.
  Stats().todayenemyKill = 130;
  Manager()->CheckDailyEvent();
  EXPECT_EQ(1, cull->eventDBModel->eventStatus);
  EXPECT_EQ(130, cull->eventDBModel->currentValue) << "the count is not cut to the target";
  EXPECT_EQ(1, StoredRow(row).eventStatus);
  EXPECT_EQ(130, StoredRow(row).currentValue);
  EXPECT_EQ(2, Manager()->totalNotifi) << "the campaign's kill task too";

  // The status does not change this time, so memory moves on to 180 while the row keeps the 130 of
  // the moment the task became claimable.
  Stats().todayenemyKill = 180;
  Manager()->CheckDailyEvent();
  EXPECT_EQ(180, cull->eventDBModel->currentValue);
  EXPECT_EQ(130, StoredRow(row).currentValue) << "a claimable task is not written again";
}

TEST_F(DailyEventManagerTest, AnOnlineTaskOfThirtyMinutesBecomesClaimableAtTheFirstCheckAfterThem) {
  engine::Clock::SetFixed(May2026(16));
  data::GameDataManager::GetInstance();  // the controller's ticks need the player row
  NewDay();
  const auto watch = Task(1, 1);
  ASSERT_NE(nullptr, watch);
  ASSERT_EQ(1800, watch->eventDBModel->eventValue);

  // Without the app-wide controller the count it stored is read.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::TimeOnline, 1740);
  Manager()->CheckDailyEvent();
  EXPECT_EQ(1740, watch->eventDBModel->currentValue);

  // From here on the controller exists and its own count is used in place of the stored one.
  shell::MainController* controller = shell::MainController::GetInstance();
  bed_.host().Step();  // it starts from the stored count
  // A tick is worth 30 seconds: 1740 + 30 = 1770 is still short of 1800, and the second tick below
  // reaches it exactly, which is enough.
  bed_.host().Advance(shell::MainController::kStaminaTick);
  ASSERT_EQ(1770, controller->timeOnline);
  Manager()->CheckDailyEvent();
  EXPECT_EQ(1770, watch->eventDBModel->currentValue);
  EXPECT_EQ(0, watch->eventDBModel->eventStatus);

  bed_.host().Advance(shell::MainController::kStaminaTick);
  ASSERT_EQ(1800, controller->timeOnline);
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::TimeOnline, 0);  // the controller's count wins
  Manager()->CheckDailyEvent();
  EXPECT_EQ(1800, watch->eventDBModel->currentValue);
  EXPECT_EQ(1, watch->eventDBModel->eventStatus);
  EXPECT_EQ(1, StoredRow(watch->eventDBModel->id).eventStatus);
  EXPECT_EQ(1, Manager()->totalNotifi);
}

TEST_F(DailyEventManagerTest, AClaimedTaskStaysClaimedWhileItsCounterRises) {
  engine::Clock::SetFixed(May2026(16));
  NewDay();
  const auto bosses = Task(4, 1);
  ASSERT_NE(nullptr, bosses);
  bosses->eventDBModel->eventStatus = 2;  // the events screen paid the prize
  // The changed status is written at once, so that the row and the task agree before the counters
  // move.
  Manager()->SaveEventDBModel(*bosses->eventDBModel);

  // The target is 2 bosses, so the values lie below, at and above it. The count follows the
  // counter, but the status must not fall back to 1, or the prize could be claimed again.
  for (int kills : {1, 2, 5}) {
    Stats().todayBossKill = kills;
    Manager()->CheckDailyEvent();
    EXPECT_EQ(2, bosses->eventDBModel->eventStatus) << kills;
    EXPECT_EQ(kills, bosses->eventDBModel->currentValue);
    EXPECT_EQ(2, StoredRow(bosses->eventDBModel->id).eventStatus);
    EXPECT_EQ(0, Manager()->totalNotifi);
  }
}

TEST_F(DailyEventManagerTest, ATaskOfAnUnknownKindNeverMoves) {
  engine::Clock::SetFixed(May2026(16));
  NewDay();
  // With a target of 0 a plain comparison of count and target would make the task claimable at the
  // first check. It stays at 0 because no counter belongs to its kind.
  const auto odd = Task(5, 1);  // target 0
  ASSERT_NE(nullptr, odd);
  Stats().todayenemyKill = 7;
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::TimeOnline, 600);
  Manager()->CheckDailyEvent();
  EXPECT_EQ(0, odd->eventDBModel->currentValue);
  EXPECT_EQ(0, odd->eventDBModel->eventStatus);
}

// ---- A later start of the same day ----

TEST_F(DailyEventManagerTest, ALaterStartOfTheDayRebuildsTheSameTasksWithTheSamePrizes) {
  engine::Clock::SetFixed(May2026(16));
  engine::Random::InitState(3);
  NewDay();
  // Gathers what identifies a task and its prize as plain values, so that the lists from before
  // and after the restart can be compared when the old objects are gone.
  struct Made {
    int id, row, event, task, prize;
    std::string name;
    bool operator==(const Made&) const = default;
  };
  auto made = [] {
    std::vector<Made> list;
    for (const auto& t : Manager()->listDailyEventModel)
      list.push_back({t->id, t->eventDBModel->id, t->eventDBModel->eventMainId, t->eventTypeModel->id,
                      t->eventPrizeModel->id, t->name});
    return list;
  };
  const std::vector<Made> before = made();
  const auto kills = Task(2, 3);
  ASSERT_NE(nullptr, kills);
  // One task is left claimable and one claimed, both saved. No kill or boss counter is raised in
  // this test, so after the restart these states can come from the rows alone.
  kills->eventDBModel->eventStatus = 1;
  Manager()->SaveEventDBModel(*kills->eventDBModel);
  const auto bosses = Task(4, 1);
  bosses->eventDBModel->eventStatus = 2;
  Manager()->SaveEventDBModel(*bosses->eventDBModel);
  const std::vector<EventDBModel> rowsBefore = Rows();

  // Both the manager and the player's data are made anew, as in a fresh run. The stage counter is
  // set after the restart, because the statistics object from before is no longer the one in use.
  DailyEventManager::ResetInstance();
  bed_.Restart();
  Stats().todayLevelPass = 3;  // pass 3 stages: reached
  Manager()->CheckDailyEvent();

  EXPECT_EQ(before, made());
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::DailyEvent, -1));
  EXPECT_EQ(2, Manager()->totalNotifi)
      << "the claimable kill task and the reached stage task, not the claimed one";
  EXPECT_EQ(2, Task(4, 1)->eventDBModel->eventStatus);
  // The check that follows the rebuild already advances tasks: the stage task meets its target of
  // 3 and its new status is written.
  EXPECT_EQ(1, StoredRow(Task(2, 1)->eventDBModel->id).eventStatus);
  EXPECT_EQ(rowsBefore.size(), Rows().size());
  EXPECT_TRUE(Manager()->dictPrizeCount.empty()) << "no prize is drawn when the day is rebuilt";
  EXPECT_EQ(1u, Manager()->listDailyEventTime.size());
  EXPECT_EQ(2u, Manager()->listDailyEventKillEnemy.size());
}

TEST_F(DailyEventManagerTest, AnEmptyTableOnADayAlreadyMadeMakesANewSet) {
  // The preference says that today's set exists while the table is empty. The manager goes by the
  // table and draws a new set, so the player is not left without tasks for the day.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 0);
  ASSERT_TRUE(Rows().empty());
  Manager()->CheckDailyEvent();
  EXPECT_FALSE(Manager()->listDailyEventModel.empty());
  EXPECT_EQ(Manager()->listDailyEventModel.size(), Rows().size());
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::DailyEvent, -1));
}

TEST_F(DailyEventManagerTest, ARowTheContentNoLongerKnowsIsSkippedWithALineNamingIt) {
  Store(Row(1, 3, 1, 11));
  Store(Row(2, 42, 1, 11));  // event 42 is gone
  Store(Row(3, 2, 9, 11));   // event 2 has no task 9
  Store(Row(4, 3, 1, 77));   // prize 77 is gone
  // This row and the first are the two that can still be resolved. It is stored as claimable, so
  // it must also count in the notification total.
  Store(Row(5, 4, 1, 21, 1, DailyEventType::KillBoss, 2));
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 0);

  ::testing::internal::CaptureStderr();
  Manager()->CheckDailyEvent();
  const std::string log = ::testing::internal::GetCapturedStderr();

  const struct {
    const char* row;
    const char* missing;
  } skipped[] = {{"row 2 ", "event 42"}, {"row 3 ", "task 9"}, {"row 4 ", "prize 77"}};
  size_t lines = 0;
  // Counting line ends gives the number of reports: one for each skipped row and none for the two
  // good ones.
  for (size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', at + 1)) ++lines;
  EXPECT_EQ(3u, lines) << log;
  for (const auto& s : skipped) {
    // The search text ends with a space, so row 2 does not match a longer number. The line is then
    // cut out, so the missing part has to be named beside its own row.
    const size_t line = log.find(s.row);
    ASSERT_NE(std::string::npos, line) << log;
    const std::string text = log.substr(line, log.find('\n', line) - line);
    EXPECT_NE(std::string::npos, text.find(s.missing)) << text;
  }

  ASSERT_EQ(2u, Manager()->listDailyEventModel.size());
  // The kept rows retain their numbers in spite of the gap between them: 1 + 10 × 3 = 31 and 5 +
  // 10 × 4 = 45.
  EXPECT_EQ(31, Manager()->listDailyEventModel[0]->id);
  EXPECT_EQ(45, Manager()->listDailyEventModel[1]->id);
  EXPECT_EQ(1, Manager()->totalNotifi);
  EXPECT_EQ(1u, Manager()->listDailyEventKillEnemy.size());
  EXPECT_EQ(1u, Manager()->listDailyEventKillBoss.size());
  EXPECT_EQ(5u, Rows().size()) << "the rows themselves are left as they are";
}

TEST_F(DailyEventManagerTest, ADayWhoseRowsTheContentAllForgotGetsANewSet) {
  // The one stored row is claimable but belongs to an event that the content does not hold. With
  // no task left after the rebuild, the manager treats the day as not made; the old row goes and
  // adds nothing to the total.
  Store(Row(1, 42, 1, 11, 1));
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 0);
  ::testing::internal::CaptureStderr();
  Manager()->CheckDailyEvent();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("event 42")) << log;

  ASSERT_FALSE(Manager()->listDailyEventModel.empty());
  for (const EventDBModel& row : Rows()) EXPECT_NE(42, row.eventMainId);
  EXPECT_EQ(Manager()->listDailyEventModel.size(), Rows().size());
  EXPECT_EQ(0, Manager()->totalNotifi);
}

// ---- Writing rows ----

TEST_F(DailyEventManagerTest, SavingARowInsertsItOnceAndThenUpdatesIt) {
  // The row is written twice under the same id. The first save finds no such row and inserts it,
  // the second updates it, and the prize must survive the update.
  EventDBModel row = Row(3, 2, 1, 11);
  Manager()->SaveEventDBModel(row);
  row.eventStatus = 1;
  row.currentValue = 120;
  Manager()->SaveEventDBModel(row);
  const std::vector<EventDBModel> rows = Rows();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(1, rows[0].eventStatus);
  EXPECT_EQ(120, rows[0].currentValue);
  EXPECT_EQ(11, rows[0].eventPrize);
}

TEST_F(DailyEventManagerTest, AFailedWriteIsReportedAndTheTaskKeepsItsState) {
  NewDay();
  const auto task = Manager()->listDailyEventModel.front();
  // The table is dropped after the day was made, so the task exists in memory and its write has
  // nowhere to go.
  Db().DropTable<EventDBModel>();
  task->eventDBModel->eventStatus = 2;

  ::testing::internal::CaptureStderr();
  // A failed write ends in a log line with the row and its table. It does not throw, so the caller
  // carries on with the status it has just set.
  EXPECT_NO_THROW(Manager()->SaveEventDBModel(*task->eventDBModel));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("row 1 of EventDBModel not written")) << log;
  EXPECT_EQ(2, task->eventDBModel->eventStatus);
}

// ---- Prize draws ----

// The four rates of a task, and which rarity a draw v falls under with them.
struct Rates {
  float common, rare, epic, legendary;
  // The rates are percentages that add up to rising bounds. With 10, 20, 30 and 40 the bounds are
  // 0.1, 0.3, 0.6 and 1.0, so a draw of 0.25 is rare. With four rates of 5 the last bound is 0.2,
  // and a draw of 0.5 falls under no rarity.
  std::optional<GameItemsType> RarityOf(float v) const {
    if (v <= common / 100.0f) return GameItemsType::Common;
    if (v <= (common + rare) / 100.0f) return GameItemsType::Rare;
    if (v <= (common + rare + epic) / 100.0f) return GameItemsType::Epic;
    if (v <= (common + rare + epic + legendary) / 100.0f) return GameItemsType::Legendary;
    return std::nullopt;
  }
};

TEST_F(DailyEventManagerTest, ATaskDrawsAPrizeOfTheRarityItsRatesGiveAndTheRestOfTheChanceIsCommon) {
  const struct {
    const char* name;
    Rates rates;
  } cases[] = {
      {"rates of 100", {25, 25, 25, 25}}, {"rates of 100, rising", {10, 20, 30, 40}},
      {"only rare", {0, 100, 0, 0}},      {"rates of 20", {5, 5, 5, 5}},
      {"no rates", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data::EventTypeModel task;
    task.commonPrizeRate = c.rates.common;
    task.rarePrizeRate = c.rates.rare;
    task.epicPrizeRate = c.rates.epic;
    task.legendDaryPrizeRate = c.rates.legendary;
    // The tally is kept across draws, so it is cleared for each set of rates; otherwise prizes
    // from the case before would appear in it.
    Manager()->dictPrizeCount.clear();
    std::set<int> tallied;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      // The seed is set twice. The first time the test reads the value v itself, the second time
      // the manager's first draw gets the same v, so the expected rarity is known exactly and not
      // just by likelihood.
      engine::Random::InitState(seed);
      const float v = engine::Random::value();
      engine::Random::InitState(seed);
      const auto prize = Manager()->GetPrizeNewEvent(task);
      ASSERT_NE(nullptr, prize);
      const std::optional<GameItemsType> rarity = c.rates.RarityOf(v);
      // A draw outside the rates still gives a prize here, a common one, since a task must not be
      // without. Such a prize stays out of the tally, unlike one drawn by its rarity.
      EXPECT_EQ(rarity.value_or(GameItemsType::Common), prize->PrizeRare) << "v " << v;
      if (rarity) tallied.insert(prize->id);
    }
    // The prizes drawn by a rarity, and only those, are in the tally, each once.
    std::set<int> inTally;
    for (const auto& [id, count] : Manager()->dictPrizeCount) {
      inTally.insert(id);
      EXPECT_EQ(1, count) << id;
    }
    EXPECT_EQ(tallied, inTally);
  }
  EXPECT_TRUE(Manager()->dictPrizeCount.empty()) << "a draw with no rates never touches the tally";
}

TEST_F(DailyEventManagerTest, ADrawByRatesGivesAPrizeOfTheDrawnRarityOrNoneForTheRestOfTheChance) {
  const Rates cases[] = {{25, 25, 25, 25}, {10, 20, 30, 40}, {5, 5, 5, 5}, {0, 0, 0, 0}};
  for (const Rates& rates : cases) {
    SCOPED_TRACE(rates.common);
    int none = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      engine::Random::InitState(seed);
      const float v = engine::Random::value();
      engine::Random::InitState(seed);
      const auto prize =
          Manager()->GetEventPrizeWithPercent(rates.common, rates.rare, rates.epic, rates.legendary);
      const std::optional<GameItemsType> rarity = rates.RarityOf(v);
      // This call leaves the rest of the chance to its caller by returning null, where
      // GetPrizeNewEvent falls back to a common prize.
      if (!rarity) {
        EXPECT_EQ(nullptr, prize) << "v " << v;
        ++none;
        continue;
      }
      ASSERT_NE(nullptr, prize) << "v " << v;
      EXPECT_EQ(*rarity, prize->PrizeRare);
    }
    // Rates of 20 in total leave about four draws in five without a prize, so 300 seeds are sure
    // to show some. Rates that add up to 100 are left out of this check.
    if (rates.common + rates.rare + rates.epic + rates.legendary < 100) {
      EXPECT_GT(none, 0);
    }
  }
  EXPECT_TRUE(Manager()->dictPrizeCount.empty()) << "the draw by rates keeps no tally";
}

TEST_F(DailyEventManagerTest, ADrawByRatesPicksAgainPastCoinsAndGemsUpToTenTimes) {
  UseTables(kEvents, kCurrencyPrizes);
  // Rare prizes mix a box among coins and gems: the box comes out.
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    engine::Random::InitState(seed);
    // The pick leaves out the last of the three rare prizes, so it falls on the coins with id 11
    // or the box with id 12. Coins are drawn again; eleven coins in a row would have a chance of 1
    // in 2048 for a seed.
    const auto prize = Manager()->GetEventPrizeWithPercent(0, 100, 0, 0);
    ASSERT_NE(nullptr, prize);
    EXPECT_EQ(12, prize->id) << seed;
  }
  // Legendary prizes are all coins or gems: after the first pick and ten more, the last one is given.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    const auto prize = Manager()->GetEventPrizeWithPercent(0, 0, 0, 100);
    ASSERT_NE(nullptr, prize);
    EXPECT_TRUE(prize->prizeType == EventPrizeType::coins || prize->prizeType == EventPrizeType::gem);
    EXPECT_EQ(GameItemsType::Legendary, prize->PrizeRare);
    // The next value of the generator reveals how far the call has advanced it, and it is compared
    // with the replay below.
    const float after = engine::Random::value();

    engine::Random::InitState(seed);
    // The replay repeats the call's use of the generator: one value for the rarity, then eleven
    // picks between the indexes 0 and 1 of the three legendary prizes. A last pick of 1 means
    // prize 31 + 1 = 32; prize 33 is out of reach.
    engine::Random::value();
    int last = 0;
    for (int pick = 0; pick < 11; ++pick) last = engine::Random::Range(0, 2);
    EXPECT_EQ(31 + last, prize->id) << "the eleventh pick is the prize";
    EXPECT_EQ(engine::Random::value(), after) << "exactly one draw and eleven picks were made";
  }
  // A single prize that is not currency is taken at once.
  engine::Random::InitState(5);
  // The epic list has one entry, so the rule that leaves out the last does not apply to it, and a
  // box needs no second pick.
  EXPECT_EQ(21, Manager()->GetEventPrizeWithPercent(0, 0, 100, 0)->id);
}

}  // namespace
}  // namespace game::live
