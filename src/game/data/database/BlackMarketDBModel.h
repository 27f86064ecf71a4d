#pragma once

#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

/// The black market's state: refresh countdown start, bought slots, paid refreshes and the offers shown (ids
/// joined by "#", "_1" marks a coins-only offer).
struct BlackMarketDBModel {
  int id = 0;
  std::string openTime;
  int numbOpen = 0;
  int slotExpand = 0;
  int numbReset = 0;
  std::string listItemID;

  /// The table "BlackMarketDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
