#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace game::live {

class UserDetailUI;

/// The profile popup ("PopupProfile": a profile card over the statistics panel) and the profile card
/// that the leaderboard popup shows too.
class ProfileScreens {
 public:
  static constexpr const char* kPopupProfile = "PopupProfile";

  /// Registers the profile popup and the account-conflict popup in the popup registry.
  static void Register();
  /// Builds a profile card of `size` under `parent` (centred) and returns it. `onTopUser` marks the
  /// leaderboard's card, which invites the player to join the leaderboard and never registers itself
  /// for the account question.
  static UserDetailUI* BuildCard(engine::Transform* parent, engine::Vector2 size, bool onTopUser);
};

}  // namespace game::live
