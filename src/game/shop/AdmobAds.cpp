/*
 * Drives two ad networks from one component that survives scene changes, and keeps the consent
 * answers and the ads-removed flag in `PlayerPrefs`. Showing a rewarded video marks a flag for its
 * network; that network's callback uses up the mark and has `admanager` pay the reward. Banners
 * live in optional slots that are filled by a request and emptied by a hide. The ads-removed flag
 * stops interstitials and new banners, while rewarded videos do not consult it.
 */
#include "game/shop/AdmobAds.h"

#include <cstdlib>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/shop/admanager.h"

namespace game::shop {
namespace {

using game::services::MPHelper;
using platform::AdPosition;
using platform::AdSize;
using platform::AdUnitAdverts;
using platform::PlacementAdverts;
using platform::ShowResult;

using Holder = services::ComponentHolder<AdmobAds>;

bool& InitializedFlag() {
  static bool initialized = false;
  return initialized;
}

// The two centre-side values have no position of their own here: `CenterLeft` shares the bottom
// left corner and `CenterRight` the bottom right.
AdPosition BoxPosition(BannerBoxPos pos) {
  switch (pos) {
    case BannerBoxPos::bottomleft:
    case BannerBoxPos::CenterLeft:
      return AdPosition::BottomLeft;
    case BannerBoxPos::bottomRight:
    case BannerBoxPos::CenterRight:
      return AdPosition::BottomRight;
    case BannerBoxPos::TopLeft:
      return AdPosition::TopLeft;
    case BannerBoxPos::TopRight:
      return AdPosition::TopRight;
    case BannerBoxPos::Center:
      return AdPosition::Center;
    case BannerBoxPos::Top:
      return AdPosition::Top;
    case BannerBoxPos::Bottom:
      return AdPosition::Bottom;
  }
  // Reached just for a value that matches no enumerator, such as one cast from an integer.
  return AdPosition::BottomLeft;
}

}  // namespace

AdmobAds* AdmobAds::instance() { return Holder::Get(); }

// Needs both a held instance and a completed `Awake`, so it turns false again once that instance
// is destroyed.
bool AdmobAds::initialized() { return Holder::Held() && InitializedFlag(); }

// An unset variable reads as an empty string, so callers cannot tell it from one set to nothing.
std::string AdmobAds::Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The number is appended directly to the prefix: "KEY" with 3 reads the variable "KEY3".
std::string AdmobAds::Setting(const char* prefix, int number) {
  return Setting((std::string(prefix) + std::to_string(number)).c_str());
}

void AdmobAds::Awake() {
  // The first instance wins. A later one destroys its own object and returns before it touches the
  // networks, so the listener of the held instance stays in place.
  if (Holder::Held() && Holder::Held() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Holder::Held() = this;
  engine::DontDestroyOnLoad(gameObject());
  AdUnitAdverts::Get().Initialize(GameID);
  PlacementAdverts::Get().Initialize(BraskAdId);
  InitializedFlag() = true;
  // Listening from the start, so no video shown before the first frame loses its finish.
  engine::ObjectRef<AdmobAds> self(this);
  PlacementAdverts::Listener listener;
  listener.onFinish = [self](const std::string& placement, ShowResult result) {
    if (AdmobAds* ads = self.Get()) ads->OnBraskFinish(placement, result);
  };
  PlacementAdverts::Get().SetListener(std::move(listener));
}

void AdmobAds::OnDestroy() {
  // A duplicate rejected by `Awake` also ends here; without this check it would clear the holder
  // and the flag of the live instance.
  if (Holder::Held() != this) return;
  Holder::Reset();
  InitializedFlag() = false;
}

// A refusal is stored as a value rather than by removing the key, so `UserConsentWasSet` is true
// after either answer.
void AdmobAds::SetUserConsent(bool accept) {
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::userConsent,
                              static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
  engine::PlayerPrefs::Save();
}

void AdmobAds::SetCCPAConsent(bool accept) {
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ccpaConsent,
                              static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
  engine::PlayerPrefs::Save();
}

UserConsent AdmobAds::GetUserConsent() const {
  return GetConsent(services::PlayerPreferDefined::userConsent);
}

bool AdmobAds::UserConsentWasSet() const { return ConsentWasSet(services::PlayerPreferDefined::userConsent); }

bool AdmobAds::CCPAConsentWasSet() const { return ConsentWasSet(services::PlayerPreferDefined::ccpaConsent); }

// A missing key, or a stored number that is neither `Accept` nor `Deny`, reads as `Unset`.
UserConsent AdmobAds::GetConsent(const std::string& fileName) const {
  const int value = engine::PlayerPrefs::GetInt(fileName, static_cast<int>(UserConsent::Unset));
  if (value == static_cast<int>(UserConsent::Accept)) return UserConsent::Accept;
  if (value == static_cast<int>(UserConsent::Deny)) return UserConsent::Deny;
  return UserConsent::Unset;
}

// Tests that the key exists, not what it holds, so a number that `GetConsent` reads as `Unset`
// still counts as set.
bool AdmobAds::ConsentWasSet(const std::string& fileName) const {
  return engine::PlayerPrefs::HasKey(fileName);
}

bool AdmobAds::CanShowAds() const {
  // A missing key reads as 0, so ads are allowed until `RemoveAds(true)` has been stored.
  return engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::removeAds, 0) == 0;
}

void AdmobAds::RemoveAds(bool remove) {
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::removeAds, remove ? 1 : 0);
  engine::PlayerPrefs::Save();
  // Allowing ads again brings no banner back by itself; each has to be requested anew.
  if (!remove) return;
  hideBannerBottomLeft();
  hideBannerBottomRight();
  hideBannerTopLeft();
  hideBannerTopRight();
}

// Both loading and showing call this, so the handlers are in place whichever comes first; the flag
// makes later calls do nothing.
void AdmobAds::AttachRewardedHandlers() {
  if (rewardedHandlersAttached_) return;
  rewardedHandlersAttached_ = true;
  engine::ObjectRef<AdmobAds> self(this);
  AdUnitAdverts::RewardedVideoHandlers handlers;
  handlers.onLoaded = [] { MPHelper::DebugLog("Video Loaded"); };
  handlers.onFailedToLoad = [](const std::string& reason) {
    engine::Log::Error("Video not loaded: " + reason);
  };
  handlers.onOpening = [] { MPHelper::DebugLog("Video Loading"); };
  handlers.onClosed = [self] {
    if (AdmobAds* ads = self.Get()) ads->OnAdmobRewardedClosed();
  };
  // The reward type and amount reported by the network are ignored; what the player gets is left
  // to `admanager`.
  handlers.onRewarded = [self](const std::string&, double) {
    if (AdmobAds* ads = self.Get()) ads->OnAdmobRewardEarned();
  };
  handlers.onLeavingApplication = [] { MPHelper::DebugLog("Video Loading failed"); };
  AdUnitAdverts::Get().SetRewardedVideoHandlers(std::move(handlers));
}

void AdmobAds::loadRewardVideo() {
  AttachRewardedHandlers();
  AdUnitAdverts::Get().LoadRewardedVideo(rewarded_Ad_ID);
}

void AdmobAds::showAdmobRewardedVideoAd() {
  AttachRewardedHandlers();
  AdUnitAdverts& network = AdUnitAdverts::Get();
  if (!network.IsRewardedVideoLoaded()) {
    // Nothing is shown: the player presses again once the video has loaded.
    loadRewardVideo();
    engine::Log::Error("Rewarded Video ad not loaded");
    return;
  }
  // Marked before the show: a network may report the reward inside the call.
  admobRewardedShowing_ = true;
  network.ShowRewardedVideo();
}

void AdmobAds::ShowBraskRewardedVideo() {
  PlacementAdverts& network = PlacementAdverts::Get();
  if (!network.IsReady(mySurfacingId)) {
    engine::Log::Error("Rewarded video is not ready at the moment! Please try again later!");
    return;
  }
  // Marked before the show, so a finish reported inside the call still finds it.
  braskRewardedShowing_ = true;
  network.Show(mySurfacingId);
}

void AdmobAds::OnAdmobRewardEarned() {
  MPHelper::DebugLog("Video rewarded");
  if (!admobRewardedShowing_) return;
  // Cleared before paying, so a second reward event from the same video pays nothing.
  admobRewardedShowing_ = false;
  if (admanager* ads = admanager::instance()) ads->rewardOfRewardedVideo();
}

void AdmobAds::OnAdmobRewardedClosed() {
  // A video closed without its reward has ended unpaid; a closed video does not load the next one.
  admobRewardedShowing_ = false;
}

void AdmobAds::OnBraskFinish(const std::string&, ShowResult result) {
  // The placement is not compared: any video of this network watched to the end pays the reward of
  // the rewarded video on screen.
  const bool paying = braskRewardedShowing_ && result == ShowResult::Finished;
  // Cleared for every result, after `paying` has been taken from it. A skipped or failed video
  // therefore leaves no mark that a later interstitial, which reports to the same listener, could
  // turn into a reward.
  braskRewardedShowing_ = false;
  if (result == ShowResult::Failed) {
    engine::Log::Error("The ad did not finish due to an error.");
    return;
  }
  if (result == ShowResult::Skipped) return;
  MPHelper::DebugLog("The ad finished");
  // An interstitial watched to the end stops here: its finish is logged, but no rewarded video was
  // marked as showing.
  if (!paying) return;
  if (admanager* ads = admanager::instance()) ads->rewardOfRewardedVideo();
}

// Closing an interstitial requests the next one, so a single call keeps the cycle going after each
// show. A failed load is only logged, and loading resumes with another call to this method.
void AdmobAds::requestInterstital() {
  engine::ObjectRef<AdmobAds> self(this);
  AdUnitAdverts::InterstitialHandlers handlers;
  handlers.onLoaded = [] { MPHelper::DebugLog("Ad Loaded"); };
  handlers.onFailedToLoad = [](const std::string& reason) {
    engine::Log::Error("couldnt load ad " + reason);
  };
  handlers.onOpening = [] { MPHelper::DebugLog("HandleAdOpened event received"); };
  handlers.onClosed = [self] {
    MPHelper::DebugLog("Ad Closed");
    if (AdmobAds* ads = self.Get()) ads->requestInterstital();
  };
  handlers.onLeavingApplication = [] { MPHelper::DebugLog("HandleAdLeavingApplication event received"); };
  AdUnitAdverts::Get().LoadInterstitial(InterstitialAdID, std::move(handlers));
}

void AdmobAds::ShowAdmobInterstitialAd() {
  AdUnitAdverts& network = AdUnitAdverts::Get();
  if (CanShowAds() && network.IsInterstitialLoaded()) network.ShowInterstitial();
}

void AdmobAds::showBraskInterstitialAd() {
  PlacementAdverts& network = PlacementAdverts::Get();
  if (CanShowAds() && network.IsReady(PlacementAdverts::kDefaultPlacement)) {
    // Does not set `braskRewardedShowing_`, since this video must not earn a reward.
    network.Show(PlacementAdverts::kDefaultPlacement);
  } else {
    engine::Log::Error("Interstitial ad not ready at the moment! Please try again later!");
  }
}

// An empty slot is left alone, so hiding a banner twice does no harm. Resetting the slot at the
// end keeps the destroyed banner's id from being used again.
void AdmobAds::DropBanner(std::optional<int>& slot) {
  if (!slot) return;
  AdUnitAdverts& network = AdUnitAdverts::Get();
  network.HideBanner(*slot);
  network.DestroyBanner(*slot);
  slot.reset();
}

// With ads removed this returns before touching the slot. Otherwise the old banner is dropped
// first, so a slot never refers to more than one banner and no id is overwritten while its banner
// still exists.
void AdmobAds::RequestBanner(std::optional<int>& slot, const std::string& adUnitId, AdSize size,
                             AdPosition position) {
  if (!CanShowAds()) return;
  DropBanner(slot);
  AdUnitAdverts::BannerHandlers handlers;
  handlers.onLoaded = [] { MPHelper::DebugLog("Banner loaded"); };
  handlers.onFailedToLoad = [](const std::string& reason) {
    engine::Log::Error("Banner failed to load: " + reason);
  };
  // The slot takes the id as soon as the banner is created. A load failure reported later does not
  // empty it; the next request or hide does.
  slot = AdUnitAdverts::Get().CreateBanner(adUnitId, size, position, std::move(handlers));
}

void AdmobAds::reqBannerAdBottomLeft() {
  RequestBanner(bannerBottomLeft_, bannerAdId1, AdSize::Banner, AdPosition::BottomLeft);
}

void AdmobAds::reqBannerAdBottomRight() {
  RequestBanner(bannerBottomRight_, bannerAdId2, AdSize::Banner, AdPosition::BottomRight);
}

void AdmobAds::reqBannerAdTopLeft() {
  RequestBanner(bannerTopLeft_, bannerAdId3, AdSize::Banner, AdPosition::TopLeft);
}

void AdmobAds::reqBannerAdTopRight() {
  RequestBanner(bannerTopRight_, bannerAdId4, AdSize::Banner, AdPosition::TopRight);
}

void AdmobAds::reqBannerAdBox() {
  // `boxbannerpos` is read at each request, so a change to it applies from the next request and
  // does not move a banner already shown.
  RequestBanner(bannerBox_, bannerAdId5, AdSize::MediumRectangle, BoxPosition(boxbannerpos));
}

void AdmobAds::hideBannerBottomLeft() { DropBanner(bannerBottomLeft_); }
void AdmobAds::hideBannerBottomRight() { DropBanner(bannerBottomRight_); }
void AdmobAds::hideBannerTopLeft() { DropBanner(bannerTopLeft_); }
void AdmobAds::hideBannerTopRight() { DropBanner(bannerTopRight_); }
void AdmobAds::hidereqBannerAdBox() { DropBanner(bannerBox_); }

engine::Routine AdmobAds::ShowBannerWhenInitialized() {
  while (!PlacementAdverts::Get().IsInitialized()) co_await engine::Wait(kBannerWaitStep);
  // Checked after the wait, so ads removed while the network was still starting are respected.
  if (!CanShowAds()) co_return;
  PlacementAdverts& network = PlacementAdverts::Get();
  // The position is set before the show so that the banner appears in the centre from the start.
  network.SetBannerPosition(platform::BannerPosition::Center);
  network.ShowBanner(mySurfacingIdbanner);
}

// This query and the two below ask the network each time and cache nothing, so an answer may
// change between calls.
bool AdmobAds::IsAdmobRewardedVideoLoaded() const { return AdUnitAdverts::Get().IsRewardedVideoLoaded(); }

bool AdmobAds::IsAdmobInterstitialLoaded() const { return AdUnitAdverts::Get().IsInterstitialLoaded(); }

bool AdmobAds::IsBraskReady(const std::string& placement) const {
  return PlacementAdverts::Get().IsReady(placement);
}

}  // namespace game::shop
