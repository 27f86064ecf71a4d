/*
 * Holds the construction, daily reset and table mapping of a quest progress row; both operations
 * change the object only, and saving it is left to the caller.
 */
#include "game/data/database/PlayerQuestData.h"

namespace game::data {

// questID stays 0 here; inserting the row writes the generated key back into it.
PlayerQuestData::PlayerQuestData(campaign::QuestType type, int value1, int value2, int target)
    : Type(campaign::QuestTypeName(type)), Value1(value1), Value2(value2), TargetID(target) {}

void PlayerQuestData::ResetDaily(const std::string& date) {
  DailyDate = date;
  DailyCurrentValue = 0;
}

const TableMapping& PlayerQuestData::Mapping() {
  using Q = PlayerQuestData;
  // AutoIncrement keeps questID out of plain inserts, so SQLite assigns it.
  static const TableMapping mapping =
      TableMapping::Of<Q>("PlayerQuestData")
          .Column("questID", &Q::questID, columns::PrimaryKey | columns::AutoIncrement | columns::Unique)
          .Column("Type", &Q::Type)
          .Column("Value1", &Q::Value1)
          .Column("Value2", &Q::Value2)
          .Column("TargetID", &Q::TargetID)
          .Column("DailyDate", &Q::DailyDate)
          .Column("DailyCurrentValue", &Q::DailyCurrentValue)
          .Build();
  return mapping;
}

}  // namespace game::data
