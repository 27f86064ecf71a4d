#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game::online {

/// Sends the player's new bests to the game service's score endpoint. Lives on the scene object
/// "TopUserLocalServerManager", kept across scene switches; each post is a routine of its own, so
/// several can be on their way at once. A post is made only while the player is logged in to the game
/// service, the service's address and signing key are set and the log-in record has a user id.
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

  /// Posts the level number (type 2) when logged in; else nothing. The post's routine, or an empty
  /// handle when none was started.
  engine::RoutineHandle SendTopUserLevel(int64_t level);
  /// Posts the total of stars (type 1) when logged in; else nothing.
  engine::RoutineHandle SendTopUserStar(int64_t totalStar);
  /// Posts the combat power (type 3) when logged in; else nothing.
  engine::RoutineHandle SendTopUserCombatPower(int64_t combatPower);
  /// One post: the signed score form to the score endpoint, its answer logged. A post that gets no
  /// answer is dropped without a word and never repeated.
  engine::Routine SendTopUser(int type, int64_t point);

  /// Whether the player is logged in to the game service (the log-in row's `login` above 0).
  static bool IsLoggedIn();
  /// Largest piece of an answer that goes into the log.
  static constexpr size_t kMaxLoggedAnswer = 1024;
};

}  // namespace game::online
