#pragma once

#include "engine/core/Component.h"

namespace game::shop {

/// The rewarded-video front: the one call the game makes asks for a video under a placement number
/// (0 boss-hunter win, 1 lucky spin, 2 stage win, 3 stage loss, 4 boss-hunter loss), and the reward,
/// once earned, is paid by calling that screen back.
class admanager : public engine::ComponentOf<admanager> {
 public:
  /// The run's instance; null before one is made.
  static admanager* instance();
  /// Stores the placement under "RewardKey" and shows a rewarded video.
  void ShowRewardedVideAdGeneric(int placement);
  /// Pays the reward of the placement in "RewardKey".
  void rewardOfRewardedVideo();
};

}  // namespace game::shop
