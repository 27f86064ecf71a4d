#pragma once

#include "game/data/database/TableMapping.h"

namespace game::data {

/// One task of today's daily events: kind, ids, target, prize, status (0 running, 1 complete, 2 claimed) and
/// progress.
struct EventDBModel {
  int id = 0;
  int eventType = 0;
  int eventMainId = 0;
  int eventChildId = 0;
  int eventValue = 0;
  int eventPrize = 0;
  int eventStatus = 0;
  int currentValue = 0;

  /// The table "EventDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
