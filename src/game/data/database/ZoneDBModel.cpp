#include "game/data/database/ZoneDBModel.h"

namespace game::data {

const TableMapping& ZoneDBModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<ZoneDBModel>("ZoneDBModel")
          .Column("id", &ZoneDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("stageID", &ZoneDBModel::stageID)
          .Column("zoneID", &ZoneDBModel::zoneID)
          .Column("numbStage", &ZoneDBModel::numbStage)
          .Column("treasureClaim", &ZoneDBModel::treasureClaim)
          .Build();
  return mapping;
}

}  // namespace game::data
