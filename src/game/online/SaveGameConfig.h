#pragma once

#include <string>

namespace game::online {

/// Where the game service lives. The base address is a deployment setting (the environment setting
/// STONEWATCH_GAME_SERVICE): an https address of the service's host, or plain http to this machine
/// only. With none set, with one the web requests refuse, or with no signing key
/// (STONEWATCH_GAME_SERVICE_KEY), the game is offline for the service: it sends nothing and
/// `OfflineReason` says why.
class SaveGameConfig {
 public:
  /// Name of the environment setting that holds the base address.
  static constexpr const char* kBaseAddressSetting = "STONEWATCH_GAME_SERVICE";
  /// Paths of the five endpoints under the base address; the trailing "?" is part of each.
  static constexpr const char* kLoginPath = "/GameService/LoginServlet?";
  static constexpr const char* kGetConfigPath = "/GameService/GetConfigServlet?";
  static constexpr const char* kSetConfigPath = "/GameService/SetConfigServlet?";
  static constexpr const char* kPostScorePath = "/GameService/UpUserPointServlet?";
  static constexpr const char* kGetTopUserPath = "/GameService/GetTopUserServlet?";
  /// The device kind the service is told about.
  static constexpr int deviceType = 1;

  /// The configured base address without a trailing "/"; empty when unset or refused.
  static std::string BaseAddress();
  /// True when both the base address and the signing key are set and usable (the key: 30 letters and
  /// digits). When not, the reason is logged, once for each new reason, never with the key in it.
  static bool IsConfigured();
  /// Why the game is offline for the service, as a line a player can read; empty when configured.
  static std::string OfflineReason();

  /// The endpoints (base address + path); empty when offline.
  static std::string URL_LOGIN();
  static std::string URL_GET_CONFIG();
  static std::string URL_SET_CONFIG();
  static std::string URL_POST_SCORE();
  static std::string URL_GET_TOP_USER();
};

}  // namespace game::online
