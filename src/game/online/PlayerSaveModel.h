#pragma once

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
};

}  // namespace game::online
