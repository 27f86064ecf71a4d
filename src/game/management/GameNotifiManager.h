#pragma once

#include <memory>

namespace game::management {

/// Flags that tell list screens a kind of owned content changed since they last showed it. Main
/// thread only.
class GameNotifiManager {
 public:
  /// The flags; the first call makes them, all false.
  static GameNotifiManager* GetInstance();

  /// Items were gained, sold or changed.
  bool changeItem = false;
  /// Recipes were gained or the number of craftable recipes changed.
  bool changeItemRecipe = false;
  /// Main heroes changed.
  bool changeHero = false;
  /// Allies changed.
  bool changeAllies = false;

  /// Forgets the flags, so the next `GetInstance` makes them again, all false (a new run, tests).
  static void ResetInstance();
};

}  // namespace game::management
