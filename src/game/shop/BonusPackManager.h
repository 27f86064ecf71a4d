#pragma once

#include <memory>

#include "game/data/database/BonusPackDBModel.h"
#include "game/data/database/DataService.h"

namespace game::shop {

/// Holds the two rows of the bonus-pack table for the run: the starter-pack timer row (id 1) and the
/// bonus-pack rotation row (any other id). The timed badges and the pack list change the rows in place
/// and write them back with `SaveBonusPackDBModel`; the popup host reads the rotation index. The rows
/// ship in the packaged database; the game never creates them. Main thread only.
class BonusPackManager {
 public:
  /// The row id of the starter-pack timer.
  static constexpr int kStartPackId = 1;

  /// The instance; the first call takes the player database's service and loads the rows.
  static BonusPackManager* GetInstance();
  /// Forgets the instance, so the next `GetInstance` loads again (a new data folder, or a test).
  static void ResetInstance();

  /// Reads every row in table order, once: returns at once when `startPack` is already set. The row
  /// with id 1 becomes `startPack`, any other `bonusPack` (the last one read wins).
  void GetlistBonuspackDBModel();
  /// Writes the row back by its id (an update, never an insert) and returns the rows written; 0, and a
  /// line on stderr, when the table has no row with that id. Does nothing without `ds`.
  int SaveBonusPackDBModel(const data::BonusPackDBModel& row);

  /// The player database's service.
  std::shared_ptr<data::DataService> ds;
  /// The starter-pack timer row; null when the table lacks it.
  std::shared_ptr<data::BonusPackDBModel> startPack;
  /// The bonus-pack rotation row; null when the table lacks it.
  std::shared_ptr<data::BonusPackDBModel> bonusPack;
};

}  // namespace game::shop
