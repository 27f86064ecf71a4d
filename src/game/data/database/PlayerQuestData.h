#pragma once

#include <string>

#include "game/campaign/QuestVocabulary.h"
#include "game/data/database/TableMapping.h"

namespace game::data {

/// Progress of one quest kind and target: a running total and the count of one day.
struct PlayerQuestData {
  int questID = 0;
  std::string Type;
  int Value1 = 0;
  int Value2 = 0;
  int TargetID = 0;
  std::string DailyDate;
  int DailyCurrentValue = 0;

  /// An empty row (numbers 0, texts empty).
  PlayerQuestData() = default;
  /// A row of `type` (stored by its name) with its total, sub-key and target; no date yet.
  PlayerQuestData(campaign::QuestType type, int value1, int value2, int target);

  /// Starts a new day: `DailyDate` = date, `DailyCurrentValue` = 0; the total stays.
  void ResetDaily(const std::string& date);

  /// The table "PlayerQuestData", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
