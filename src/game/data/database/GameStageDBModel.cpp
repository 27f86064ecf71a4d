#include "game/data/database/GameStageDBModel.h"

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

}  // namespace game::data
