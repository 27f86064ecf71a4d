#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game::online {

/// Sends the player's new bests to the game service's score endpoint. Lives on the scene object
/// "TopUserLocalServerManager", kept across scene switches; each post is a routine of its own, so
/// several can be on their way at once. A post is made only while the player is logged in to the game
/// service, the service's address and signing key are set and the log-in record has a user id; the
/// caller learns whether the service took it, so a best is kept only once it is on the board.
class TopUserLocalServerManager : public engine::ComponentOf<TopUserLocalServerManager> {
 public:
  /// Name of the scene object that carries the manager.
  static constexpr const char* kObjectName = "TopUserLocalServerManager";
  /// Leaderboard types of a post.
  static constexpr int kTypeStar = 1;
  static constexpr int kTypeLevel = 2;
  static constexpr int kTypeCombatPower = 3;

  /// The registered manager; when there is none, makes its scene object, registers it and keeps it
  /// across scene switches.
  static TopUserLocalServerManager* GetInStance();
  /// The registered manager, or null; makes nothing.
  static TopUserLocalServerManager* instance();

  /// Removes its own scene object when another manager is registered; else registers itself.
  void Start() override;

  /// Told whether the service took a post (an answer with status 0); false for a post not made.
  using Answered = std::function<void(bool accepted)>;

  /// Posts the level number (type 2) when logged in; else nothing. The post's routine, or an empty
  /// handle when none was started; `answered` is told the outcome either way.
  engine::RoutineHandle SendTopUserLevel(int64_t level, Answered answered = {});
  /// Posts the total of stars (type 1) when logged in; else nothing.
  engine::RoutineHandle SendTopUserStar(int64_t totalStar, Answered answered = {});
  /// Posts the combat power (type 3) when logged in; else nothing.
  engine::RoutineHandle SendTopUserCombatPower(int64_t combatPower, Answered answered = {});
  /// One post: the signed score form to the score endpoint, its answer logged. Offline (no service
  /// address) it says so once a run; a post that gets no answer is dropped without a word.
  engine::Routine SendTopUser(int type, int64_t point, Answered answered = {});

  /// Whether the player is logged in to the game service (the log-in row's `login` above 0).
  static bool IsLoggedIn();
  /// Largest piece of an answer that goes into the log.
  static constexpr size_t kMaxLoggedAnswer = 1024;

 private:
  engine::RoutineHandle Send(int type, int64_t point, Answered answered);
};

}  // namespace game::online
