#pragma once

#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

/// The account row: whether the linked account is logged in to the game service, with the ids it issued. The
/// session key is a secret and never appears in logs.
struct PlayerSaveLoginDBModel {
  int id = 0;
  int login = 0;
  std::string sessionKey;
  std::string userId;
  std::string fbId;
  std::string userName;

  /// The table "PlayerSaveLoginDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
