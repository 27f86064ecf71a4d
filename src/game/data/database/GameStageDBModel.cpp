/*
 * Maps stage progress rows to their table and reads back the rows of one stage. The key is an
 * automatic id, so the mapping itself does not stop two rows from sharing a zone and stage.
 */
#include "game/data/database/GameStageDBModel.h"

#include "game/data/database/DataService.h"

namespace game::data {

const TableMapping& GameStageDBModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<GameStageDBModel>("GameStageDBModel")
          .Column("id", &GameStageDBModel::id, columns::PrimaryKey | columns::AutoIncrement | columns::Unique)
          .Column("stageID", &GameStageDBModel::stageID)
          .Column("zoneID", &GameStageDBModel::zoneID)
          .Column("numbStar", &GameStageDBModel::numbStar)
          .Column("dailyPlay", &GameStageDBModel::dailyPlay)
          .Column("easyMode", &GameStageDBModel::easyMode)
          .Column("normalMode", &GameStageDBModel::normalMode)
          .Column("hardMode", &GameStageDBModel::hardMode)
          .Build();
  return mapping;
}

// Both filters must match, as a stage is named by zone and stage together. A stage without a row
// gives an empty list.
std::vector<GameStageDBModel> GameStageDBModel::StoredRows(DataService& ds, int zoneID, int stageID) {
  return ds._connection.Table<GameStageDBModel>()
      .Where(&GameStageDBModel::zoneID, zoneID)
      .Where(&GameStageDBModel::stageID, stageID)
      .ToList();
}

}  // namespace game::data
