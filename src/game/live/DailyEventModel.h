#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/database/EventDBModel.h"
#include "game/data/records/EventModel.h"
#include "game/data/records/ListPrizeDetailModel.h"

namespace game::live {

/// One of today's daily tasks in memory: its row, its prize and its task record. The daily-event
/// manager owns these; the events screen holds them and changes their rows in place. Main thread only.
class DailyEventModel {
 public:
  /// Row `id` + 10 × event `id`, so tasks of different events never share an id.
  int32_t id = 0;
  /// The event's name.
  std::string name;
  /// The event's description.
  std::string description;
  /// The task's row of the "EventDBModel" table.
  std::shared_ptr<data::EventDBModel> eventDBModel;
  /// The prize drawn for the task when the day's events were made.
  std::shared_ptr<data::EventPrizeModel> eventPrizeModel;
  /// The task's record in the event table.
  std::shared_ptr<data::EventTypeModel> eventTypeModel;

  /// Reads the task's progress (online seconds of today, or today's counter of its kind) into the row;
  /// a running task that reached its target becomes claimable and its row is written. The value is
  /// not clamped to the target, and reaches the table only with the row's next write. A task of an
  /// unknown kind is left as it is. Needs its row and task record.
  void CheckEvent();
};

}  // namespace game::live
