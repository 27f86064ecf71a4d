#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {

/// The rewarded-video front: the one call the game makes asks for a video under a placement number
/// (0 boss-hunter win, 1 lucky spin, 2 stage win, 3 stage loss, 4 boss-hunter loss, 5 ally
/// evolution, 6 offline earnings, 7 push gifts), and the reward, once earned, is paid by calling that
/// screen back. It also offers the interstitials and banners, which nothing in the game asks for. The
/// videos come from the networks of `AdmobAds`.
///
/// The priority flags say which network a video is taken from first. As the game is built, rewarded
/// videos and interstitials come from the placement network first and the ad-unit network when it has
/// none ready (`BraskPriorityRewarded` and `BraskPriorityInter` on, the other two off).
class admanager : public engine::ComponentOf<admanager> {
 public:
  /// The run's instance; null before one is made.
  static admanager* instance();
  /// The run's instance, making it first when there is none: an object "AdmobAds" (unless one lives)
  /// and an object "admanager", both kept across scene switches, on the advert networks in use
  /// (`platform::AdUnitAdverts::Get()` and `platform::PlacementAdverts::Get()`: the local ones unless
  /// a test has put doubles there before this call). The rewarded video and interstitial are
  /// requested at the next frame. Null when no app runs.
  static admanager* GetInstance();

  /// For tests only: when set, `rewardOfRewardedVideo` hands the placement to it instead of paying a
  /// screen, so a test sees which placement a reward reached without building the popups.
  static inline services::ResetOnNewRun<std::function<void(int placement)>> claimForTests;

  /// Removes its object when another instance is registered; else registers and stays across scenes.
  void Awake() override;
  /// Requests an interstitial and a rewarded video.
  void Start() override;
  void OnDestroy() override;

  /// Stores the placement under "RewardKey" and shows a rewarded video from the preferred network,
  /// else the other; with both rewarded priority flags off nothing is shown.
  void ShowRewardedVideAdGeneric(int placement);
  /// Pays the reward of the placement in "RewardKey" by calling that screen's claim; nothing when
  /// the screen is not open.
  void rewardOfRewardedVideo();

  /// Shows an interstitial from the preferred network, else the other (when adverts are on).
  void ShowGenericVideoAd();
  /// Shows the ad-unit network's interstitial.
  void showVideoAd();
  /// Shows the ad-unit network's rewarded video.
  void showRewardedVideoAd();
  /// Shows the placement network's banner once that network has started.
  void ShowBraskBannerAd();
  /// The ad-unit network's banners.
  void showbannerbottomLeft();
  void showbannerbottomRight();
  void showbannerTopLeft();
  void showbannerTopRight();
  /// Places the box banner (0 centre-left, 1 centre-right, 2 top, 3 bottom, 4 bottom-left,
  /// 5 bottom-right, 6 top-left, 7 top-right; other numbers keep its place) and shows it.
  void showBoxBanner(int i);
  void hideBottomLeftBanner();
  void hideBottomRightBanner();
  void hideTopLeftBanner();
  void hideTopRightBanner();
  void hideBoxBanner();

  bool AdmobPriorityInter = false;
  bool BraskPriorityInter = true;
  bool AdmobPriorityRewarded = false;
  bool BraskPriorityRewarded = true;
};

}  // namespace game::shop
