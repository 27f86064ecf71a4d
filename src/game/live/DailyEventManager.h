#pragma once

namespace game::live {

/// Today's daily events: the event and prize tables, today's tasks and their rows.
class DailyEventManager {
 public:
  /// The singleton; the first call loads both tables.
  static DailyEventManager* GetInstance();
  /// Drops the singleton.
  static void ResetInstance();
};

}  // namespace game::live
