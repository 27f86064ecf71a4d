#pragma once

#include <string>

namespace game::online {

/// Where the game service lives. The base address is a deployment setting (the environment setting
/// STONEWATCH_GAME_SERVICE, an http or https address of the service's host); with none set, or with
/// one that is not an http(s) address, the game is offline and posts nothing.
class SaveGameConfig {
 public:
  /// Name of the environment setting that holds the base address.
  static constexpr const char* kBaseAddressSetting = "STONEWATCH_GAME_SERVICE";
  /// Path of the score endpoint under the base address; the trailing "?" is part of it.
  static constexpr const char* kPostScorePath = "/GameService/UpUserPointServlet?";
  /// The device kind the service is told about.
  static constexpr int deviceType = 1;

  /// The configured base address without a trailing "/"; empty when offline.
  static std::string BaseAddress();
  /// The score endpoint (base address + path); empty when offline.
  static std::string URL_POST_SCORE();
};

}  // namespace game::online
