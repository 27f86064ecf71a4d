#pragma once

#include "game/data/database/TableMapping.h"

namespace game::data {

/// Opening counters of one loot-box kind; the counters since the last medium, hard and top result raise those
/// tiers' chances.
struct LootBoxDBModel {
  int id = 0;
  int numbOpen = 0;
  int numbMediumOpen = 0;
  int numbHardOpen = 0;
  int numbSuperHardOpen = 0;

  /// The table "LootBoxDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
