#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game::shop {

/// An older rewarded-video component that the boss-hunter daily-limit popup still asks for its
/// extra-play video. It is connected to no advert network: a request only marks itself pending (while
/// the network is reachable), no video is ever shown, the mark is never cleared and the reward
/// notification is never raised. Rewarded videos that pay are asked of `admanager`.
class RewardedVideoManager : public engine::ComponentOf<RewardedVideoManager> {
 public:
  /// Name of the object `GetInstance` makes.
  static constexpr const char* kObjectName = "RewardedVideoManager";

  /// The registered instance; null when none lives.
  static RewardedVideoManager* instance();
  /// The registered instance, else a new object "RewardedVideoManager" carrying one, kept across
  /// scenes. Null when no app runs.
  static RewardedVideoManager* GetInstance();

  /// Registers itself unless another instance is registered.
  void Awake() override;
  void OnDestroy() override;

  /// Marks a video request pending when the network is reachable and none is pending yet.
  void ShowRewardedVideoAds();

  /// The network's notifications; they only log.
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoLeftApplication();

  /// A video request is pending.
  bool isShowAds = false;
  /// Raised when a video was watched; nothing raises it.
  engine::Event<> rewardedVideoManagerVideoRewarded;
};

}  // namespace game::shop
