/*
 * Plays the games services in memory: the environment names the user, and a non-empty `user_` is
 * what being signed in means, which decides whether scores are taken.
 */
#include "platform/GamesServicesLocal.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace platform {

void GamesServicesLocal::Activate(const GamesServicesConfig& config) {
  debugLog_ = config.debugLog;
  if (debugLog_)
    engine::Log::Info(std::string("games services: active (saved games ") +
                      (config.savedGames ? "on" : "off") + ")");
}

void GamesServicesLocal::Authenticate(Completion done) {
  const char* setting = std::getenv(kUserSetting);
  // Read afresh at each call, so signing in again after the setting is gone signs the user out.
  user_ = setting != nullptr ? setting : "";
  if (debugLog_)
    engine::Log::Info(user_.empty()
                          ? std::string("games services: no local user is set (") + kUserSetting + ")"
                          : "games services: signed in as " + user_);
  if (done) done(!user_.empty());
}

void GamesServicesLocal::ReportScore(int64_t value, const std::string& boardId, Completion done) {
  // A refused score is neither kept nor logged; only `done` hears of it, with false.
  const bool taken = IsAuthenticated() && !boardId.empty();
  if (taken) {
    posts_.push_back({value, boardId});
    engine::Log::Info("games services: score " + std::to_string(value) + " on " + boardId);
  }
  if (done) done(taken);
}

void GamesServicesLocal::ShowLeaderboardUI() {
  ++shownCount_;
  engine::Log::Info("games services: the leaderboard screen opens");
}

}  // namespace platform
