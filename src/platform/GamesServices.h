#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// How the games services are set up before the first sign-in.
struct GamesServicesConfig {
  /// The services write their own debug lines to the log.
  bool debugLog = false;
  /// Saved games are enabled for the app.
  bool savedGames = false;
};

/// The platform's games services: a local user who signs in, leaderboards that take scores, and the
/// platform's own leaderboard screen. One instance serves the whole app through `Get()`; tests put a
/// `GamesServicesDouble` in its place with `Set()`. Main thread only; completions are called on the
/// main thread.
class GamesServices {
 public:
  /// Called with true when the operation succeeded.
  using Completion = std::function<void(bool success)>;

  virtual ~GamesServices() = default;

  /// The services in use: the one given to `Set()`, else the local stand-in (made on first use).
  static GamesServices& Get();
  /// Replaces the services in use; an empty pointer goes back to the local stand-in. Call it between
  /// uses only.
  static void Set(std::unique_ptr<GamesServices> services);

  /// Initialises the services with `config` and makes them the app's active social platform.
  virtual void Activate(const GamesServicesConfig& config) = 0;
  /// Whether the local user is signed in.
  virtual bool IsAuthenticated() = 0;
  /// Signs the local user in; `done` is told whether it worked.
  virtual void Authenticate(Completion done) = 0;
  /// Reports `value` to the leaderboard `boardId`; `done` is told whether it was taken.
  virtual void ReportScore(int64_t value, const std::string& boardId, Completion done) = 0;
  /// Opens the platform's leaderboard screen.
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace platform
