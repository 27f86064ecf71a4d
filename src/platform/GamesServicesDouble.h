#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/GamesServices.h"

namespace platform {

/// Games services for tests: each operation succeeds, fails or stalls as the test says; stalled
/// completions wait until the test finishes them with `FinishStalled`. Everything asked is recorded.
class GamesServicesDouble : public GamesServices {
 public:
  enum class Outcome { Succeed, Fail, Stall };

  struct Post {
    int64_t value = 0;
    std::string boardId;
    bool operator==(const Post&) const = default;
  };

  void Activate(const GamesServicesConfig& config) override { activations.push_back(config); }
  bool IsAuthenticated() override { return signedIn; }
  void Authenticate(Completion done) override {
    ++signInCount;
    Answer(signIn, [this, done](bool success) {
      if (success) signedIn = true;
      if (done) done(success);
    });
  }
  void ReportScore(int64_t value, const std::string& boardId, Completion done) override {
    posts.push_back({value, boardId});
    Answer(report, std::move(done));
  }
  void ShowLeaderboardUI() override { ++shownCount; }

  /// Finishes every stalled completion with `success`, in the order they were asked.
  void FinishStalled(bool success) {
    std::vector<Completion> waiting = std::move(stalled);
    stalled.clear();
    for (Completion& done : waiting)
      if (done) done(success);
  }

  Outcome signIn = Outcome::Succeed;
  Outcome report = Outcome::Succeed;
  bool signedIn = false;
  int signInCount = 0;
  int shownCount = 0;
  std::vector<GamesServicesConfig> activations;
  std::vector<Post> posts;
  std::vector<Completion> stalled;

 private:
  void Answer(Outcome outcome, Completion done) {
    if (outcome == Outcome::Stall) {
      stalled.push_back(std::move(done));
    } else if (done) {
      done(outcome == Outcome::Succeed);
    }
  }
};

}  // namespace platform
