#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "platform/AdvertCountdown.h"
#include "platform/Adverts.h"

namespace platform {

/// The ad-unit network of this build: no advert is fetched from anywhere. Every load succeeds at once;
/// a rewarded video or an interstitial shows the countdown screen (`AdvertCountdown`) for
/// `kVideoSeconds` of real time, after which a rewarded video reports its reward and then its close,
/// and an interstitial its close. Banners are only recorded (`banners()`), not drawn.
class AdUnitAdvertsLocal : public AdUnitAdverts {
 public:
  /// Length of every video, in seconds.
  static constexpr int kVideoSeconds = 3;
  /// What a watched rewarded video reports as earned.
  static constexpr const char* kRewardType = "Reward";

  /// A banner as the network keeps it.
  struct Banner {
    std::string adUnitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;
    bool visible = true;
  };

  void Initialize(const std::string& appId) override;
  void LoadRewardedVideo(const std::string& adUnitId) override;
  bool IsRewardedVideoLoaded() const override { return rewardedLoaded_; }
  void ShowRewardedVideo() override;
  void LoadInterstitial(const std::string& adUnitId, InterstitialHandlers handlers) override;
  bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
  void ShowInterstitial() override;
  int CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                   BannerHandlers handlers) override;
  void HideBanner(int id) override;
  void DestroyBanner(int id) override;

  /// True while one of its videos is on screen.
  bool IsShowing() const { return static_cast<bool>(showing_); }
  /// The banners made and not dropped, by id.
  const std::map<int, Banner>& banners() const { return banners_; }

 private:
  // Lets a countdown that outlives this network (replaced by a test) end without calling it.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool initialized_ = false;
  bool rewardedLoaded_ = false;
  bool interstitialLoaded_ = false;
  InterstitialHandlers interstitial_;
  engine::ObjectRef<AdvertCountdown> showing_;
  std::map<int, Banner> banners_;
  int nextBannerId_ = 1;
};

/// The placement network of this build: it starts at once, every placement is ready while no video
/// is on screen, and a video shows the countdown screen (`AdvertCountdown`) for `kVideoSeconds` of real
/// time and then finishes ("finished"). Showing while not ready reports "failed" at once. The banner
/// is only recorded (`bannerPlacement()`), not drawn.
class PlacementAdvertsLocal : public PlacementAdverts {
 public:
  /// Length of every video, in seconds.
  static constexpr int kVideoSeconds = 3;

  void Initialize(const std::string& gameId) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement) override;
  void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
  void ShowBanner(const std::string& placement) override;
  void HideBanner() override { bannerPlacement_.clear(); }

  /// True while one of its videos is on screen.
  bool IsShowing() const { return static_cast<bool>(showing_); }
  /// The placement of the banner on screen; empty when none is.
  const std::string& bannerPlacement() const { return bannerPlacement_; }
  /// Where the banner is shown.
  BannerPosition bannerPosition() const { return bannerPosition_; }

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool initialized_ = false;
  engine::ObjectRef<AdvertCountdown> showing_;
  std::string bannerPlacement_;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};

}  // namespace platform
