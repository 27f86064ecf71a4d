#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/database/DataService.h"
#include "game/data/database/EventDBModel.h"
#include "game/data/records/EventModel.h"
#include "game/data/records/ListPrizeDetailModel.h"
#include "game/live/DailyEventModel.h"
#include "game/services/SingletonHolder.h"

namespace game::live {

/// Today's daily events: the event and prize tables, today's tasks and their rows.
///
/// Each calendar day the player gets three or four events (five on Saturdays and Sundays) drawn from
/// the event table; every task of an event carries a prize drawn by rarity when the day is made, and
/// its row in the "EventDBModel" table holds its progress and state (0 running, 1 claimable, 2
/// claimed). The table holds today's rows only. The manager also lends its prize draw by rates to the
/// boss-hunter victory. A failure while the singleton loads reaches the caller, and the next
/// `GetInstance` tries again; `ResetInstance` makes the next one load anew. Main thread only.
class DailyEventManager {
 public:
  /// Name of the content file of the event table.
  static constexpr const char* kDailyEventAsset = "dailyEvent";
  /// Name of the content file of the event-prize table.
  static constexpr const char* kEventPrizeAsset = "eventPrize";
  /// A day has three or four events, Saturdays and Sundays five.
  static constexpr int kFewestEvents = 3;
  static constexpr int kMostWeekdayEvents = 4;
  static constexpr int kWeekendEvents = 5;
  /// How often the draw by rates picks again to avoid a coins or gems prize.
  static constexpr int kMaxRepicks = 10;

  using TaskList = std::vector<std::shared_ptr<DailyEventModel>>;

  /// The singleton; the first call loads both tables.
  static DailyEventManager* GetInstance();
  /// Drops the singleton.
  static void ResetInstance();

  /// Loads the event and event-prize tables from the content holder (the resources of the same names
  /// when no holder exists) and takes `ds` from the player manager. A content error throws naming the
  /// file and the key.
  void Init();

  /// Makes a new day's events when "DailyEvent" is 1; otherwise refreshes the progress of the tasks in
  /// memory, or, on the first call of a run, rebuilds them from their rows (a row whose event, task or
  /// prize is no longer in the content is skipped with a line on stderr). Sets `totalNotifi`.
  void CheckDailyEvent();
  /// Writes one row straight to the database: an update when the table holds exactly one row with its
  /// id, else an insert. A write that fails is reported on stderr and dropped; the task keeps its state
  /// in memory.
  void SaveEventDBModel(const data::EventDBModel& row);

  /// The first event of the event table with that id, or null.
  std::shared_ptr<data::EventModel> GetEventWithID(int32_t id) const;
  /// The first prize of the event-prize table with that id, or null.
  std::shared_ptr<data::EventPrizeModel> GetPrizeWithID(int32_t id) const;
  /// The first task of `event` with that id, or null.
  std::shared_ptr<data::EventTypeModel> GetEventTypeWithID(int32_t id, const data::EventModel& event) const;

  /// Draws the prize of a new task by the task's four rarity rates; the chance the rates leave over
  /// gives a common prize. A drawn prize enters `dictPrizeCount`. Throws `services::ContentError` when the
  /// prize table has no prize of the rarity drawn.
  std::shared_ptr<data::EventPrizeModel> GetPrizeNewEvent(const data::EventTypeModel& task);
  /// Draws a prize by four rates in percent, picking again (up to 10 times) while the pick is coins
  /// or gems; null when the draw falls in the chance the rates leave over, or the rarity drawn has no
  /// prize.
  std::shared_ptr<data::EventPrizeModel> GetEventPrizeWithPercent(float common, float rare, float epic,
                                                                  float legendary);

  /// The singleton's holder; the run's reset drops it.
  using Holder = services::SingletonHolder<DailyEventManager>;
  /// The one instance (the holder's handle).
  static std::unique_ptr<DailyEventManager>& instance;

  /// The player database's service.
  std::shared_ptr<data::DataService> ds;
  /// The event table; its list is shuffled in place each new day.
  data::ListDailyEventModel _listDailyEvent;
  /// The event-prize table.
  data::ListPrizeDetailModel listPrizeDetail;
  /// Today's tasks, in row order.
  TaskList listDailyEventModel;
  /// Today's tasks of each kind, in row order.
  TaskList listDailyEventTime;
  TaskList listDailyEventLevelPass;
  TaskList listDailyLevelHardPass;
  TaskList listDailyEventKillEnemy;
  TaskList listDailyEventKillBoss;
  /// Prize id to a count, kept while the day's prizes are drawn: every prize a task drew by its rarity
  /// is entered once with count 1. The same prize may go to several tasks of a day.
  std::map<int32_t, int32_t> dictPrizeCount;
  /// The number of claimable tasks, shown on the events button; the events screen changes it too.
  int32_t totalNotifi = 0;

 private:
  void MakeNewDay();
  void RefreshTasks();
  void RebuildFromRows();
  /// Clears the six lists of tasks.
  void ClearTasks();
  /// Appends `task` to the typed list of its kind (a kind outside 0 to 4 joins none).
  void AddToTypedList(const std::shared_ptr<DailyEventModel>& task);
};

}  // namespace game::live
