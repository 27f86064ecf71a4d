#pragma once

#include "game/data/database/TableMapping.h"

namespace game::data {

class DataService;

/// Progress of one zone: the highest starred stage saved in it and the star chests claimed.
struct ZoneDBModel {
  int id = 0;
  int stageID = 0;
  int zoneID = 0;
  int numbStage = 0;
  int treasureClaim = 0;

  /// The table "ZoneDBModel", a column per field.
  static const TableMapping& Mapping();

  /// Reads the zone table: `id` when no stored row has it, else one above the highest id stored.
  static int FreeId(DataService& ds, int id);
};

}  // namespace game::data
