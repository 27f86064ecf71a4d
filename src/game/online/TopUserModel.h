#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace game::online {

/// Raised when a leaderboard row's "rank" or "point" is not a whole number; the leaderboard screen
/// catches it.
class TopUserParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One row of a leaderboard answer.
class TopUserModel {
 public:
  int64_t rank = 0;
  /// The score.
  int64_t point = 0;
  std::string userName;
  /// The social-network id of the player, for the picture.
  std::string fbToken;
  /// Not shown.
  std::string date;
  /// The country.
  std::string location;

  /// Fills the row from one object of the answer's list: each of "rank", "point", "userName",
  /// "fbToken", "date" and "country" that is present is read as text (a JSON number as its digits)
  /// and sets its field; absent keys leave their field as it was. Throws `TopUserParseError` when
  /// "rank" or "point" is not a 64-bit whole number, or when `dataTop` is not an object.
  void PasterData(const nlohmann::json& dataTop);
};

}  // namespace game::online
