#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/Adverts.h"

namespace game::shop {

/// Where the box banner goes.
enum class BannerBoxPos : int {
  bottomleft = 0,
  bottomRight = 1,
  TopLeft = 2,
  TopRight = 3,
  Center = 4,
  Top = 5,
  Bottom = 6,
  CenterLeft = 7,
  CenterRight = 8,
};

/// A stored advert consent.
enum class UserConsent : int { Unset = 0, Accept = 1, Deny = 2 };

/// The run's connection to the two advert networks: the ad-unit network ("Admob": rewarded videos,
/// interstitials and banners by ad-unit id) and the placement network ("Brask": videos and a banner by
/// placement name). It shows what `admanager` asks for and hands a watched rewarded video's reward to
/// `admanager::rewardOfRewardedVideo`, once per video shown: a network that reports a reward twice for
/// one video, or reports one when no rewarded video of it was shown, pays nothing more.
///
/// The networks' ids are deployment settings, read from the environment when the component is made
/// (empty when unset; the local networks need none): STONEWATCH_ADMOB_APP_ID (`GameID`),
/// STONEWATCH_BRASK_GAME_ID (`BraskAdId`), STONEWATCH_ADMOB_REWARDED_UNIT (`rewarded_Ad_ID`),
/// STONEWATCH_ADMOB_INTERSTITIAL_UNIT (`InterstitialAdID`) and STONEWATCH_ADMOB_BANNER_UNIT_1 to _5
/// (`bannerAdId1` to `bannerAdId5`).
class AdmobAds : public engine::ComponentOf<AdmobAds> {
 public:
  /// The placement network's rewarded placement and banner placement as the game is built.
  static constexpr const char* kRewardedPlacement = "Rewarded_Android";
  static constexpr const char* kBannerPlacement = "banner";
  /// Environment settings of the ids.
  static constexpr const char* kAppIdSetting = "STONEWATCH_ADMOB_APP_ID";
  static constexpr const char* kGameIdSetting = "STONEWATCH_BRASK_GAME_ID";
  static constexpr const char* kRewardedUnitSetting = "STONEWATCH_ADMOB_REWARDED_UNIT";
  static constexpr const char* kInterstitialUnitSetting = "STONEWATCH_ADMOB_INTERSTITIAL_UNIT";
  /// Followed by 1 to 5.
  static constexpr const char* kBannerUnitSettingPrefix = "STONEWATCH_ADMOB_BANNER_UNIT_";
  /// Steps of the wait for the placement network before its banner is shown.
  static constexpr float kBannerWaitStep = 0.5f;

  /// The registered instance; null when none lives.
  static AdmobAds* instance();
  /// True once the registered instance has initialised both networks.
  static bool initialized();

  /// Removes its object when another instance is registered; else registers, stays across scenes,
  /// initialises both networks and listens to the placement network.
  void Awake() override;
  void OnDestroy() override;

  /// Stores `Accept` or `Deny` under "UserConsent".
  void SetUserConsent(bool accept);
  /// Stores `Accept` or `Deny` under "CcpaConsent".
  void SetCCPAConsent(bool accept);
  /// The stored "UserConsent".
  UserConsent GetUserConsent() const;
  bool UserConsentWasSet() const;
  bool CCPAConsentWasSet() const;
  /// The consent stored under `fileName`; `Unset` when absent or not a known value.
  UserConsent GetConsent(const std::string& fileName) const;
  /// True when a consent is stored under `fileName`.
  bool ConsentWasSet(const std::string& fileName) const;

  /// True when the preference "RemoveAds" is absent or 0: interstitials and banners may show.
  bool CanShowAds() const;
  /// Stores the switch; switching adverts off also hides and drops the four corner banners.
  void RemoveAds(bool remove);

  /// Asks the ad-unit network for a rewarded video (its handlers are attached the first time).
  void loadRewardVideo();
  /// Shows the ad-unit network's rewarded video when one is loaded; else starts loading one and shows
  /// nothing.
  void showAdmobRewardedVideoAd();
  /// Shows the placement network's rewarded placement when it is ready.
  void ShowBraskRewardedVideo();
  /// Asks the ad-unit network for an interstitial (again after each one closes).
  void requestInterstital();
  /// Shows the ad-unit network's interstitial when adverts are on and one is loaded.
  void ShowAdmobInterstitialAd();
  /// Shows the placement network's default placement when adverts are on and it is ready.
  void showBraskInterstitialAd();
  /// Corner banners: each hides and drops the banner at its corner and makes a new one, when adverts
  /// are on.
  void reqBannerAdBottomLeft();
  void reqBannerAdBottomRight();
  void reqBannerAdTopLeft();
  void reqBannerAdTopRight();
  /// The medium-rectangle banner at `boxbannerpos`, when adverts are on.
  void reqBannerAdBox();
  /// Each hides and drops one banner.
  void hideBannerBottomLeft();
  void hideBannerBottomRight();
  void hideBannerTopLeft();
  void hideBannerTopRight();
  void hidereqBannerAdBox();
  /// Waits until the placement network has started, then shows its banner at the centre when adverts
  /// are on. Start it on this component.
  engine::Routine ShowBannerWhenInitialized();

  /// True when the ad-unit network has a rewarded video loaded.
  bool IsAdmobRewardedVideoLoaded() const;
  /// True when the ad-unit network has an interstitial loaded.
  bool IsAdmobInterstitialLoaded() const;
  /// True when the placement network can show `placement` now.
  bool IsBraskReady(const std::string& placement) const;

  std::string GameID = Setting(kAppIdSetting);
  std::string BraskAdId = Setting(kGameIdSetting);
  std::string mySurfacingId = kRewardedPlacement;
  std::string mySurfacingIdbanner = kBannerPlacement;
  std::string bannerAdId1 = Setting(kBannerUnitSettingPrefix, 1);
  std::string bannerAdId2 = Setting(kBannerUnitSettingPrefix, 2);
  std::string bannerAdId3 = Setting(kBannerUnitSettingPrefix, 3);
  std::string bannerAdId4 = Setting(kBannerUnitSettingPrefix, 4);
  std::string bannerAdId5 = Setting(kBannerUnitSettingPrefix, 5);
  std::string InterstitialAdID = Setting(kInterstitialUnitSetting);
  std::string rewarded_Ad_ID = Setting(kRewardedUnitSetting);
  BannerBoxPos boxbannerpos = BannerBoxPos::bottomleft;

 private:
  static std::string Setting(const char* name);
  static std::string Setting(const char* prefix, int number);

  void AttachRewardedHandlers();
  void OnAdmobRewardEarned();
  void OnAdmobRewardedClosed();
  void OnBraskFinish(const std::string& placement, platform::ShowResult result);
  void RequestBanner(std::optional<int>& slot, const std::string& adUnitId, platform::AdSize size,
                     platform::AdPosition position);
  static void DropBanner(std::optional<int>& slot);

  bool rewardedHandlersAttached_ = false;
  // A rewarded video of that network is on screen and has not paid yet: only then does a reward
  // report pay.
  bool admobRewardedShowing_ = false;
  bool braskRewardedShowing_ = false;
  std::optional<int> bannerBottomLeft_;
  std::optional<int> bannerBottomRight_;
  std::optional<int> bannerTopLeft_;
  std::optional<int> bannerTopRight_;
  std::optional<int> bannerBox_;
};

}  // namespace game::shop
