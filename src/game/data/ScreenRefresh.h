#pragma once

#include <functional>

#include "game/services/SingletonHolder.h"

namespace game::data {

/// Refreshes of screens that may or may not be in the current scene, asked for by the code that
/// changes what they show (a grant, a sale, a stamina tick). Each screen sets its call while it
/// exists and clears it when it goes; an empty call means the screen is not there, and is skipped. The
/// run's reset (`services::ResetRegistry`) clears them all.
struct ScreenRefresh {
  /// The scene's currency bar (`PlayerController::UpdatePlayerData`).
  static inline services::ResetOnNewRun<std::function<void()>> updatePlayerData;
  /// The allies list (`ListAlliesUI::ReloadListAllies`).
  static inline services::ResetOnNewRun<std::function<void()>> reloadListAllies;
  /// The inventory screen (`ListItemTabController::ReloadItemList`).
  static inline services::ResetOnNewRun<std::function<void()>> reloadItemList;
  /// The home screen's craft mark (`HomeController::CheckNotifiCraftITem`).
  static inline services::ResetOnNewRun<std::function<void()>> checkNotifiCraftItem;

  /// Forgets every call (a new run, tests).
  static void Clear() {
    updatePlayerData = {};
    reloadListAllies = {};
    reloadItemList = {};
    checkNotifiCraftItem = {};
  }
};

}  // namespace game::data
