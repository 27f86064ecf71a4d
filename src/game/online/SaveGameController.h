#pragma once

#include <string>

#include "game/online/PlayerSaveModel.h"
#include "game/services/SingletonHolder.h"

namespace game::online {

/// The game-service session of the online services: the log-in record that the requests take the
/// player's user id from.
class SaveGameController {
 public:
  /// The log-in record of the linked account; a new run starts without one.
  static services::ResetOnNewRun<PlayerSaveModel> PlayerSave;

  /// Takes the user id and session key of the account-login row into `PlayerSave`.
  static void TakeLoginRow(const std::string& userId, const std::string& sessionKey);
  /// Makes the player manager hand the log-in row to `TakeLoginRow` whenever it loads the player's
  /// rows; call once at start-up, before the player manager is first made.
  static void ListenToLoginRow();
};

}  // namespace game::online
