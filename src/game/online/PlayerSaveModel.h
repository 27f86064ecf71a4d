#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game::online {

/// The game-service log-in as kept in memory: the ids the service issued to the linked account.
/// The session key is a secret and never appears in logs.
struct PlayerSaveModel {
  /// Session key issued at log-in; kept, never sent.
  std::string SessionKey;
  /// The player's user id on the game service; goes with every config and leaderboard request.
  std::string UserId;
  /// True when the log-in answer said the account is new.
  bool UserNew = false;

  /// Takes an accepted log-in answer (the caller has checked its status): "sessionKey", "userId" and
  /// "userNew" (1 = new, anything else = not new) replace the fields they are present for; then the
  /// account-login row gets the session key, the user id and `login` = 1 and is saved (queued to the
  /// main thread), and `SaveGameController::onLoginChanged` is raised for the profile cards. Values may
  /// be JSON texts or numbers; any other kind counts as absent. Throws `std::invalid_argument` when the
  /// answer is not a JSON object.
  void ParseData(const nlohmann::json& answer);
};

}  // namespace game::online
