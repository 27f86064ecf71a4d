#pragma once

#include <map>
#include <memory>

#include "game/data/database/CastleDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/CharacterModel.h"

namespace game::management {

/// The player's castle: the castle table, the player's castle row and the line-up the battle reads.
/// One per run: the start-up drops it and loads it again, the account resets drop it. The row, the
/// castle definition and the line-ups are changed in place by the castle screens, which save the row
/// through `UpdateCastle`. Main thread only.
class CastleManager {
 public:
  /// Slot number (1 to 4) to the ally standing there.
  using LineUp = std::map<int, std::shared_ptr<data::CharacterModel>>;

  /// Name of the content table the castles are read from.
  static constexpr const char* kCastleAsset = "gameCastle";
  /// Left front slot, stored in the row's `leftHero1`.
  static constexpr int kSlotLeftHero1 = 1;
  /// Right front slot, stored in `rightHero1`.
  static constexpr int kSlotRightHero1 = 2;
  /// Left back slot, stored in `leftHero2`.
  static constexpr int kSlotLeftHero2 = 3;
  /// Right back slot, stored in `rightHero2`.
  static constexpr int kSlotRightHero2 = 4;

  /// The singleton; the first call loads the castle table (not the row).
  static CastleManager* GetInstance();
  /// Drops the singleton, so the next `GetInstance` loads the table again.
  static void ResetInstance();
  /// Reads the castle row and builds the line-ups, once per singleton.
  void GetCastleData();

  /// The line-up, live: changes made through it are what the battle reads.
  LineUp& GetListSupportHero() { return listSupportHero; }
  /// The fixed line-up of the tutorial battle (ally content records, not owned copies), live.
  LineUp& GetListSupportHeroTutorial() { return listSupportHeroTutorial; }
  /// The castle table.
  const std::shared_ptr<data::ListCastle>& GetlistCastle() const { return listCastle; }
  /// Writes the row to its table at once (an update by its `id`) and marks the table for the cloud
  /// save; does nothing without a database service.
  void UpdateCastle(const data::CastleDBModel& _Castle);
  /// Puts the held row back to level 1 with empty slots, empties the line-up, saves the row and drops
  /// the singleton, which destroys this manager. Throws `std::logic_error` when no row is loaded.
  void ResetData();

  /// The player's castle row; null until `GetCastleData` has read it.
  std::shared_ptr<data::CastleDBModel> curCastleDBModel;
  /// The table's own definition of the player's castle, its `level` set from the row; null until loaded.
  std::shared_ptr<data::CastleModel> curCastleModel;
  /// The line-up: owned ally records by slot, each with its `equip` flag set.
  LineUp listSupportHero;
  /// The tutorial line-up: ally content records by slot.
  LineUp listSupportHeroTutorial;
  /// The player manager's database service.
  std::shared_ptr<data::DataService> ds;
  /// The castle table.
  std::shared_ptr<data::ListCastle> listCastle;
};

}  // namespace game::management
