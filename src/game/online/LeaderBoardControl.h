#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/SingletonHolder.h"

namespace game::online {

/// The platform's games-services leaderboards (`platform::GamesServices`), apart from the game
/// service's own: signs the player in to the games services, posts the best level, stars and combat
/// power to three boards, and opens the platform's leaderboard screen. Lives on the kept
/// "OnlineServices" object; reached through `GetInstance()`. The three board ids are settings:
/// STONEWATCH_LEADERBOARD_LEVEL, STONEWATCH_LEADERBOARD_STAR and STONEWATCH_LEADERBOARD_COMBAT_POWER.
class LeaderBoardControl : public engine::ComponentOf<LeaderBoardControl> {
 public:
  static constexpr const char* kLevelBoardSetting = "STONEWATCH_LEADERBOARD_LEVEL";
  static constexpr const char* kStarBoardSetting = "STONEWATCH_LEADERBOARD_STAR";
  static constexpr const char* kCombatPowerBoardSetting = "STONEWATCH_LEADERBOARD_COMBAT_POWER";

  /// Whether the first start signs in by itself; cleared once it has.
  struct AutoAuthenticate {
    bool value = true;
  };
  static inline services::ResetOnNewRun<AutoAuthenticate> sAutoAuthenticate;

  /// The started component, or null before any has started.
  static LeaderBoardControl* GetInstance();

  /// Becomes the instance, signs in once when the device is online and `sAutoAuthenticate` is set, and
  /// reads the highest values from the stored bests.
  void Start() override;

  /// Signs the local user in; a call while signed in or signing in is ignored with a warning.
  void Authenticate();
  /// Whether the platform's local user is signed in.
  bool Authenticated() const;

  /// Posts a level of 2 or more that is not below the highest posted (signed in only).
  void PostHighLevel(int32_t level);
  /// Posts a star total of 1 or more that is not below the highest posted (signed in only).
  void PostHighStar(int32_t star);
  /// Posts a combat power of 2 or more that is not below the highest posted (signed in only).
  void PostHighCombatPower(int64_t combatPower);
  /// Opens the platform's leaderboard screen, signing in first when needed; nothing while offline.
  void ShowLeaderBoard();

  bool mAuthenticating = false;
  int32_t mHighestPostedLevel = 0;
  int32_t mHighestPostedStar = 0;
  int64_t mHighestPostedCombatPower = 0;

 private:
  /// Signs in and then runs `then` when it worked.
  void SignIn(std::function<void()> then);
  /// The board id a setting names; "" (told once a run) when unset.
  static std::string BoardId(const char* setting);
};

}  // namespace game::online
