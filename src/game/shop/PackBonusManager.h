#pragma once

namespace game::shop {

/// Decides, after each won or lost stage battle, whether the player is shown a pack offer and which.
class PackBonusManager {
 public:
  /// The instance, its win and loss counters reloaded from the preferences.
  static PackBonusManager* GetInstance();
  /// After a stage win in `zoneID`.
  void CheckShowBonusPackOnWin(int zoneID);
  /// After a stage loss in `zoneID`.
  void CheckShowBonusPackOnlose(int zoneID);

  int numbWin = 0;
  int numbLose = 0;
};

}  // namespace game::shop
