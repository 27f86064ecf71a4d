#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Where a banner of the ad-unit network sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// The ad-unit network's banner sizes: the standard strip (320 x 50) and the medium rectangle (300 x 250).
enum class AdSize { Banner, MediumRectangle };

/// The advert network that serves rewarded videos, interstitials and banners by ad-unit id once it is
/// initialised with the game's app id. It has one rewarded-video object per run, whose notifications
/// go to the handlers given to `SetRewardedVideoHandlers`. Notifications arrive on the main thread, and
/// may arrive inside the call that caused them (a test double answers at once). A watched video reports
/// its reward before it reports the video closed. One instance serves the whole app through `Get()`;
/// tests put an `AdUnitAdvertsDouble` in its place with `Set()`.
class AdUnitAdverts {
 public:
  /// The rewarded-video object's notifications; any may be empty.
  struct RewardedVideoHandlers {
    std::function<void()> onLoaded;
    std::function<void(const std::string& reason)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    /// The video was watched far enough to earn its reward.
    std::function<void(const std::string& type, double amount)> onRewarded;
    std::function<void()> onLeavingApplication;
  };
  /// An interstitial's notifications; any may be empty.
  struct InterstitialHandlers {
    std::function<void()> onLoaded;
    std::function<void(const std::string& reason)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
  };
  /// A banner's notifications; either may be empty.
  struct BannerHandlers {
    std::function<void()> onLoaded;
    std::function<void(const std::string& reason)> onFailedToLoad;
  };

  virtual ~AdUnitAdverts() = default;

  /// The network in use: the one given to `Set()`, else the local one (made on first use).
  static AdUnitAdverts& Get();
  /// Replaces the network in use; an empty pointer goes back to the local one. Handlers given to the
  /// old one are not carried over.
  static void Set(std::unique_ptr<AdUnitAdverts> network);

  /// Starts the network with the game's app id.
  virtual void Initialize(const std::string& appId) = 0;

  /// Replaces the rewarded-video object's handlers.
  void SetRewardedVideoHandlers(RewardedVideoHandlers handlers) { rewarded_ = std::move(handlers); }
  /// Asks for a rewarded video of `adUnitId`; `onLoaded` or `onFailedToLoad` answers.
  virtual void LoadRewardedVideo(const std::string& adUnitId) = 0;
  /// True while a loaded rewarded video waits to be shown.
  virtual bool IsRewardedVideoLoaded() const = 0;
  /// Shows the loaded rewarded video (consuming it); nothing when none is loaded.
  virtual void ShowRewardedVideo() = 0;

  /// Drops the current interstitial and asks for a new one of `adUnitId` with `handlers`.
  virtual void LoadInterstitial(const std::string& adUnitId, InterstitialHandlers handlers) = 0;
  /// True while a loaded interstitial waits to be shown.
  virtual bool IsInterstitialLoaded() const = 0;
  /// Shows the loaded interstitial (consuming it); nothing when none is loaded.
  virtual void ShowInterstitial() = 0;

  /// Makes a banner of `adUnitId`, shows it at `position` and loads it; returns its id.
  virtual int CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                           BannerHandlers handlers) = 0;
  /// Hides the banner `id`; nothing for an unknown id.
  virtual void HideBanner(int id) = 0;
  /// Drops the banner `id`; nothing for an unknown id.
  virtual void DestroyBanner(int id) = 0;

 protected:
  /// The handlers of the rewarded-video object, for the network to call.
  const RewardedVideoHandlers& rewardedHandlers() const { return rewarded_; }

 private:
  RewardedVideoHandlers rewarded_;
};

/// How a video of the placement network ended.
enum class ShowResult { Failed, Skipped, Finished };

/// The result's name as the placement network reports it ("failed", "skipped", "finished").
const char* ShowResultName(ShowResult result);

/// Where the placement network's banner sits on the screen.
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

/// The advert network that is initialised with a game id and shows videos and banners by placement
/// name. Its notifications go to one listener, on the main thread, and may arrive inside the call that
/// caused them. One instance serves the whole app through `Get()`; tests put a
/// `PlacementAdvertsDouble` in its place with `Set()`.
class PlacementAdverts {
 public:
  /// The placement name that stands for the network's default placement.
  static constexpr const char* kDefaultPlacement = "";

  /// The listener's notifications; any may be empty.
  struct Listener {
    std::function<void(const std::string& placement)> onReady;
    std::function<void(const std::string& message)> onError;
    std::function<void(const std::string& placement)> onStart;
    /// A video of `placement` ended with `result`.
    std::function<void(const std::string& placement, ShowResult result)> onFinish;
  };

  virtual ~PlacementAdverts() = default;

  /// The network in use: the one given to `Set()`, else the local one (made on first use).
  static PlacementAdverts& Get();
  /// Replaces the network in use; an empty pointer goes back to the local one. The listener of the
  /// old one is not carried over.
  static void Set(std::unique_ptr<PlacementAdverts> network);

  /// Starts the network with the game's game id.
  virtual void Initialize(const std::string& gameId) = 0;
  /// True once the network has started.
  virtual bool IsInitialized() const = 0;
  /// Replaces the listener.
  void SetListener(Listener listener) { listener_ = std::move(listener); }
  /// True when a video of `placement` can be shown now.
  virtual bool IsReady(const std::string& placement) const = 0;
  /// Shows a video of `placement`; its end is reported to the listener's `onFinish`.
  virtual void Show(const std::string& placement) = 0;

  /// Where the next banner is shown.
  virtual void SetBannerPosition(BannerPosition position) = 0;
  /// Shows the banner of `placement`.
  virtual void ShowBanner(const std::string& placement) = 0;
  /// Hides the banner.
  virtual void HideBanner() = 0;

 protected:
  /// The listener, for the network to call.
  const Listener& listener() const { return listener_; }

 private:
  Listener listener_;
};

}  // namespace platform
