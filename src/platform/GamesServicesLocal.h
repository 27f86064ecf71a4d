#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GamesServices.h"

namespace platform {

/// The local stand-in: there are no games services on the desktop. The local user signs in only when
/// the setting STONEWATCH_GAMES_SERVICES_USER names one; scores are recorded in memory (and logged) and
/// taken only from a signed-in user; the leaderboard screen is a log line. Completions are called at
/// once.
class GamesServicesLocal : public GamesServices {
 public:
  /// Name of the environment setting that names the local user.
  static constexpr const char* kUserSetting = "STONEWATCH_GAMES_SERVICES_USER";

  /// One score taken.
  struct Post {
    int64_t value = 0;
    std::string boardId;
    bool operator==(const Post&) const = default;
  };

  void Activate(const GamesServicesConfig& config) override;
  bool IsAuthenticated() override { return !user_.empty(); }
  void Authenticate(Completion done) override;
  void ReportScore(int64_t value, const std::string& boardId, Completion done) override;
  void ShowLeaderboardUI() override;

  /// The signed-in user's name, "" before a sign-in.
  const std::string& user() const { return user_; }
  /// The scores taken, in order.
  const std::vector<Post>& posts() const { return posts_; }
  /// How often the leaderboard screen was opened.
  int shownCount() const { return shownCount_; }

 private:
  std::string user_;
  std::vector<Post> posts_;
  int shownCount_ = 0;
  bool debugLog_ = false;
};

}  // namespace platform
