/*
 * Imitates both advert networks without fetching anything: loads set a flag and answer inside the
 * call, and shows run an `AdvertCountdown` whose end callback reports the result. `showing_`
 * blocks a second video of the same network meanwhile. Callbacks hold a weak reference to `life_`,
 * so one that fires after its network is destroyed touches no member.
 */
#include "platform/AdvertsLocal.h"

#include <utility>

namespace platform {

void AdUnitAdvertsLocal::Initialize(const std::string&) { initialized_ = true; }

void AdUnitAdvertsLocal::LoadRewardedVideo(const std::string&) {
  rewardedLoaded_ = true;
  if (auto onLoaded = rewardedHandlers().onLoaded) onLoaded();
}

void AdUnitAdvertsLocal::ShowRewardedVideo() {
  if (!rewardedLoaded_ || showing_) return;
  // Consumed before any handler runs, so a handler can already load the next video and its flag
  // survives.
  rewardedLoaded_ = false;
  if (auto onOpening = rewardedHandlers().onOpening) onOpening();
  std::weak_ptr<int> life = life_;
  showing_ = AdvertCountdown::Show(kVideoSeconds, [this, life] {
    if (life.expired()) return;
    // Cleared first, so a handler that shows the next video is not turned away by the `showing_`
    // check.
    showing_.Reset();
    // Copies: a handler may replace the handlers while it runs.
    if (auto onRewarded = rewardedHandlers().onRewarded) onRewarded(kRewardType, 1.0);
    // The reward handler may have replaced this network through `Set()`, destroying it, so its
    // life is checked again.
    if (life.expired()) return;
    if (auto onClosed = rewardedHandlers().onClosed) onClosed();
  });
  // With no app to show it on, the video closes unwatched.
  if (!showing_) {
    if (auto onClosed = rewardedHandlers().onClosed) onClosed();
  }
}

void AdUnitAdvertsLocal::LoadInterstitial(const std::string&, InterstitialHandlers handlers) {
  interstitial_ = std::move(handlers);
  interstitialLoaded_ = true;
  if (auto onLoaded = interstitial_.onLoaded) onLoaded();
}

void AdUnitAdvertsLocal::ShowInterstitial() {
  if (!interstitialLoaded_ || showing_) return;
  interstitialLoaded_ = false;
  if (auto onOpening = interstitial_.onOpening) onOpening();
  std::weak_ptr<int> life = life_;
  // Serves both endings: the countdown running out, and no countdown having been made.
  auto closed = [this, life] {
    if (life.expired()) return;
    showing_.Reset();
    // A copy, since the handler may load another interstitial and so overwrite `interstitial_`.
    if (auto onClosed = interstitial_.onClosed) onClosed();
  };
  showing_ = AdvertCountdown::Show(kVideoSeconds, closed);
  if (!showing_) closed();
}

int AdUnitAdvertsLocal::CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                     BannerHandlers handlers) {
  const int id = nextBannerId_++;
  // Ids are not reused: after banners 1 and 2, dropping 1 still gives the next one 3. `onLoaded`
  // runs before the caller has the id.
  banners_[id] = Banner{adUnitId, size, position, true};
  if (handlers.onLoaded) handlers.onLoaded();
  return id;
}

void AdUnitAdvertsLocal::HideBanner(int id) {
  if (auto found = banners_.find(id); found != banners_.end()) found->second.visible = false;
}

void AdUnitAdvertsLocal::DestroyBanner(int id) { banners_.erase(id); }

void PlacementAdvertsLocal::Initialize(const std::string&) { initialized_ = true; }

bool PlacementAdvertsLocal::IsReady(const std::string&) const { return initialized_ && !showing_; }

void PlacementAdvertsLocal::Show(const std::string& placement) {
  if (!IsReady(placement)) {
    // Refused shows report a finish without a start.
    if (auto onFinish = listener().onFinish) onFinish(placement, ShowResult::Failed);
    return;
  }
  if (auto onStart = listener().onStart) onStart(placement);
  std::weak_ptr<int> life = life_;
  // `placement` is captured by value because the countdown ends after this call has returned.
  showing_ = AdvertCountdown::Show(kVideoSeconds, [this, life, placement] {
    if (life.expired()) return;
    showing_.Reset();
    if (auto onFinish = listener().onFinish) onFinish(placement, ShowResult::Finished);
  });
  // Without a countdown the listener gets a start followed by "failed".
  if (!showing_) {
    if (auto onFinish = listener().onFinish) onFinish(placement, ShowResult::Failed);
  }
}

void PlacementAdvertsLocal::ShowBanner(const std::string& placement) {
  // Before `Initialize` the request is ignored.
  if (initialized_) bannerPlacement_ = placement;
}

}  // namespace platform
