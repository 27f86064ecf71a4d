#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Adverts.h"

namespace platform {

/// How a test double answers a video it is asked to show.
enum class AdvertAnswer {
  /// Watched to the end: the reward is reported once.
  Grant,
  /// Closed early: no reward.
  Skip,
  /// The video cannot play: no reward.
  Fail,
  /// Nothing is reported at all (the test may send notifications itself later).
  Stall,
  /// Watched to the end, and the reward is reported twice.
  GrantTwice,
};

/// An ad-unit network for tests. Loads answer at once as `loadAnswer` says (`Grant` loads, `Fail`
/// reports a failed load, `Stall` never answers); shows answer at once as `showAnswer` says: `Grant`
/// reports opening, reward and close, `GrantTwice` the reward twice, `Skip` opening and close, `Fail`
/// only the close, `Stall` only the opening. Every call is recorded, and the `Send` calls deliver a
/// notification whether or not anything was shown.
class AdUnitAdvertsDouble : public AdUnitAdverts {
 public:
  struct Banner {
    int id = 0;
    std::string adUnitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;
  };

  void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }

  void LoadRewardedVideo(const std::string& adUnitId) override {
    rewardedLoads.push_back(adUnitId);
    if (loadAnswer == AdvertAnswer::Stall) return;
    if (loadAnswer == AdvertAnswer::Fail) {
      if (auto onFailed = rewardedHandlers().onFailedToLoad) onFailed("no fill");
      return;
    }
    SendLoaded();
  }
  bool IsRewardedVideoLoaded() const override { return rewardedLoaded; }
  void ShowRewardedVideo() override {
    ++rewardedShows;
    if (!rewardedLoaded) return;
    rewardedLoaded = false;
    if (showAnswer != AdvertAnswer::Fail) SendOpening();
    if (showAnswer == AdvertAnswer::Stall) return;
    if (showAnswer == AdvertAnswer::Grant || showAnswer == AdvertAnswer::GrantTwice) SendReward();
    if (showAnswer == AdvertAnswer::GrantTwice) SendReward();
    SendClosed();
  }

  void LoadInterstitial(const std::string& adUnitId, InterstitialHandlers handlers) override {
    interstitialLoads.push_back(adUnitId);
    interstitial = std::move(handlers);
    if (loadAnswer == AdvertAnswer::Stall) return;
    if (loadAnswer == AdvertAnswer::Fail) {
      if (auto onFailed = interstitial.onFailedToLoad) onFailed("no fill");
      return;
    }
    interstitialLoaded = true;
    if (auto onLoaded = interstitial.onLoaded) onLoaded();
  }
  bool IsInterstitialLoaded() const override { return interstitialLoaded; }
  void ShowInterstitial() override {
    ++interstitialShows;
    if (!interstitialLoaded) return;
    interstitialLoaded = false;
    if (auto onOpening = interstitial.onOpening) onOpening();
    if (showAnswer == AdvertAnswer::Stall) return;
    if (auto onClosed = interstitial.onClosed) onClosed();
  }

  int CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                   BannerHandlers handlers) override {
    const int id = nextBannerId++;
    banners.push_back({id, adUnitId, size, position});
    if (handlers.onLoaded) handlers.onLoaded();
    return id;
  }
  void HideBanner(int id) override { hiddenBanners.push_back(id); }
  void DestroyBanner(int id) override {
    destroyedBanners.push_back(id);
    std::erase_if(banners, [id](const Banner& b) { return b.id == id; });
  }

  /// Reports a rewarded video loaded.
  void SendLoaded() {
    rewardedLoaded = true;
    if (auto onLoaded = rewardedHandlers().onLoaded) onLoaded();
  }
  /// Reports a rewarded video opening.
  void SendOpening() {
    if (auto onOpening = rewardedHandlers().onOpening) onOpening();
  }
  /// Reports a reward earned.
  void SendReward() {
    if (auto onRewarded = rewardedHandlers().onRewarded) onRewarded("coins", 1.0);
  }
  /// Reports the rewarded video closed.
  void SendClosed() {
    if (auto onClosed = rewardedHandlers().onClosed) onClosed();
  }

  AdvertAnswer loadAnswer = AdvertAnswer::Grant;
  AdvertAnswer showAnswer = AdvertAnswer::Grant;
  bool rewardedLoaded = false;
  bool interstitialLoaded = false;
  InterstitialHandlers interstitial;
  std::vector<std::string> initializedWith;
  std::vector<std::string> rewardedLoads;
  int rewardedShows = 0;
  std::vector<std::string> interstitialLoads;
  int interstitialShows = 0;
  /// Banners made and not dropped.
  std::vector<Banner> banners;
  std::vector<int> hiddenBanners;
  std::vector<int> destroyedBanners;
  int nextBannerId = 1;
};

/// A placement network for tests. `initializeSucceeds` decides whether it starts; `ready` whether a
/// started network has videos; a show of a ready placement answers at once as `showAnswer` says:
/// `Grant` reports start and "finished", `GrantTwice` "finished" twice, `Skip` "skipped", `Fail`
/// "failed" (with no start), `Stall` only the start. A show that is not ready reports "failed". Every
/// call is recorded, and `SendFinish` delivers a finish whether or not anything was shown.
class PlacementAdvertsDouble : public PlacementAdverts {
 public:
  void Initialize(const std::string& gameId) override {
    initializedWith.push_back(gameId);
    initialized = initializeSucceeds;
  }
  bool IsInitialized() const override { return initialized; }
  bool IsReady(const std::string& placement) const override {
    readyChecks.push_back(placement);
    return initialized && ready;
  }
  void Show(const std::string& placement) override {
    shows.push_back(placement);
    if (!(initialized && ready) || showAnswer == AdvertAnswer::Fail) {
      SendFinish(placement, ShowResult::Failed);
      return;
    }
    if (auto onStart = listener().onStart) onStart(placement);
    switch (showAnswer) {
      case AdvertAnswer::Grant:
        SendFinish(placement, ShowResult::Finished);
        break;
      case AdvertAnswer::GrantTwice:
        SendFinish(placement, ShowResult::Finished);
        SendFinish(placement, ShowResult::Finished);
        break;
      case AdvertAnswer::Skip:
        SendFinish(placement, ShowResult::Skipped);
        break;
      case AdvertAnswer::Fail:
      case AdvertAnswer::Stall:
        break;
    }
  }
  void SetBannerPosition(BannerPosition position) override { bannerPosition = position; }
  void ShowBanner(const std::string& placement) override { bannersShown.push_back(placement); }
  void HideBanner() override { ++bannerHides; }

  /// Reports a video of `placement` ended with `result`.
  void SendFinish(const std::string& placement, ShowResult result) {
    if (auto onFinish = listener().onFinish) onFinish(placement, result);
  }

  bool initializeSucceeds = true;
  bool initialized = false;
  bool ready = true;
  AdvertAnswer showAnswer = AdvertAnswer::Grant;
  std::vector<std::string> initializedWith;
  mutable std::vector<std::string> readyChecks;
  std::vector<std::string> shows;
  std::vector<std::string> bannersShown;
  int bannerHides = 0;
  BannerPosition bannerPosition = BannerPosition::BottomCenter;
};

}  // namespace platform
