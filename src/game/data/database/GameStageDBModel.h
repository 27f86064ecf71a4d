#pragma once

#include <vector>

#include "game/data/database/TableMapping.h"

namespace game::data {

class DataService;

/// Progress of one stage: best stars, plays today and the modes won. Its logical key is (zoneID, stageID).
struct GameStageDBModel {
  int id = 0;
  int stageID = 0;
  int zoneID = 0;
  int numbStar = 0;
  int dailyPlay = 0;
  int easyMode = 0;
  int normalMode = 0;
  int hardMode = 0;

  /// The table "GameStageDBModel", a column per field.
  static const TableMapping& Mapping();

  /// Reads the stored rows of the stage `stageID` of the zone `zoneID`, in table order.
  static std::vector<GameStageDBModel> StoredRows(DataService& ds, int zoneID, int stageID);
};

}  // namespace game::data
