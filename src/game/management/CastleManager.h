#pragma once

namespace game::management {

/// The player's castle: the castle table, the player's castle row and the line-up the battle reads.
class CastleManager {
 public:
  /// The singleton; the first call loads the castle table (not the row).
  static CastleManager* GetInstance();
  /// Drops the singleton, so the next `GetInstance` loads the table again.
  static void ResetInstance();
  /// Reads the castle row and builds the line-ups, once per singleton.
  void GetCastleData();
};

}  // namespace game::management
