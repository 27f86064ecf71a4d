/*
 * Ties the fields of a daily-event task to columns of the same names, so that generic table code
 * can read and write its rows.
 */
#include "game/data/database/EventDBModel.h"

namespace game::data {

const TableMapping& EventDBModel::Mapping() {
  // Built on the first call and kept for good, because GameTables holds on to its address.
  static const TableMapping mapping =
      TableMapping::Of<EventDBModel>("EventDBModel")
          .Column("id", &EventDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("eventType", &EventDBModel::eventType)
          .Column("eventMainId", &EventDBModel::eventMainId)
          .Column("eventChildId", &EventDBModel::eventChildId)
          .Column("eventValue", &EventDBModel::eventValue)
          .Column("eventPrize", &EventDBModel::eventPrize)
          .Column("eventStatus", &EventDBModel::eventStatus)
          .Column("currentValue", &EventDBModel::currentValue)
          .Build();
  return mapping;
}

}  // namespace game::data
