/*
 * Routes advert requests to one of the two networks behind `AdmobAds` and routes an earned reward
 * back to the screen that asked for it. A rewarded request stores its placement number in the
 * preferences before showing anything, and `rewardOfRewardedVideo` later reads that number to
 * choose the screen. The priority flags pick the network in the generic calls, while the other
 * show and hide calls go straight to `AdmobAds`. Without an `AdmobAds` instance nothing is shown
 * or hidden.
 */
#include "game/shop/admanager.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/PopupLoseBossController.h"
#include "game/battle/PopupLoseController.h"
#include "game/battle/PopupWinController.h"
#include "game/live/NotificationMoneyControl.h"
#include "game/live/OfflineCoinsClaim.h"
#include "game/live/PopupWinBossHunterUI.h"
#include "game/management/heroes/AlliesEvolutionControl.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/shop/AdmobAds.h"
#include "game/shop/LuckySpinWheel.h"
#include "platform/Adverts.h"

namespace game::shop {
namespace {

using Holder = services::ComponentHolder<admanager>;

}  // namespace

admanager* admanager::instance() { return Holder::Get(); }

// Once an instance is held this only returns it, so the objects are created by the first
// successful call alone.
admanager* admanager::GetInstance() {
  if (Holder::Held()) return Holder::Get();
  if (!engine::App::TryCurrent()) return nullptr;
  // `AdmobAds` has to exist before this component starts, because `Start` gives up without it and
  // would request neither video.
  if (!AdmobAds::instance()) engine::GameObject::Create("AdmobAds")->AddComponent<AdmobAds>();
  // Registered here as well: inside a scene builder the component wakes only once the build is done.
  Holder::Held() = engine::GameObject::Create("admanager")->AddComponent<admanager>();
  return Holder::Get();
}

void admanager::Awake() {
  // The test lets the held instance itself pass, since `GetInstance` may have registered it before
  // it wakes. Only a second instance removes its object.
  if (Holder::Held() && Holder::Held() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Holder::Held() = this;
  engine::DontDestroyOnLoad(gameObject());
}

void admanager::Start() {
  // A duplicate turned away in `Awake` is not the held instance, so it cannot request the adverts
  // a second time.
  if (Holder::Held() != this) return;
  AdmobAds* ads = AdmobAds::instance();
  if (!ads) return;
  ads->requestInterstital();
  ads->loadRewardVideo();
}

void admanager::OnDestroy() {
  // A duplicate being destroyed must leave the registered instance in place, so only the holder's
  // own instance clears it.
  if (Holder::Held() == this) Holder::Reset();
}

// The placement is written and saved before any network is called, because the show calls carry no
// placement. With 3 stored, the reward goes to `PopupLoseController`.
void admanager::ShowRewardedVideAdGeneric(int placement) {
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::RewardKey, placement);
  engine::PlayerPrefs::Save();
  AdmobAds* ads = AdmobAds::instance();
  if (!ads) return;
  // With both rewarded flags on, this branch wins. Only the preferred network is asked whether it
  // is ready; the other is the fallback and is called without asking.
  if (BraskPriorityRewarded) {
    if (ads->IsBraskReady(AdmobAds::kRewardedPlacement)) {
      ads->ShowBraskRewardedVideo();
    } else {
      ads->showAdmobRewardedVideoAd();
    }
  } else if (AdmobPriorityRewarded) {
    if (ads->IsAdmobRewardedVideoLoaded()) {
      ads->showAdmobRewardedVideoAd();
    } else {
      ads->ShowBraskRewardedVideo();
    }
  }
}

void admanager::rewardOfRewardedVideo() {
  const int placement = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::RewardKey, 0);
  if (claimForTests) {
    claimForTests(placement);
    return;
  }
  // The labels mix the screens' own constants with the literals 2, 3 and 4, so a new placement
  // needs a number none of them uses, or the switch will not compile. Each screen is looked up at
  // payout time, not remembered from the request.
  switch (placement) {
    case live::PopupWinBossHunterUI::kVideoPlacement:
      if (live::PopupWinBossHunterUI* popup = live::PopupWinBossHunterUI::ins()) popup->ClaimX2Coins();
      break;
    case LuckySpinWheel::kVideoPlacement:
      // Always the normal wheel: the golden one is turned only by its purchases.
      if (LuckySpinWheel* wheel = LuckySpinWheel::ins()) wheel->RewardVideoSpin();
      break;
    case 2:
      if (battle::PopupWinController* popup = battle::PopupWinController::ins()) popup->ClaimX2Coins();
      break;
    case 3:
      if (battle::PopupLoseController* popup = battle::PopupLoseController::ins()) popup->ClaimX2Coins();
      break;
    case 4:
      if (battle::PopupLoseBossController* popup = battle::PopupLoseBossController::ins())
        popup->ClaimX2Coins();
      break;
    case management::AlliesEvolutionControl::kVideoPlacement:
      if (management::AlliesEvolutionControl* screen = management::AlliesEvolutionControl::GetInstance())
        screen->RewardedVideoManagerVideoRewarded();
      break;
    case live::OfflineCoinsClaim::kVideoPlacement:
      if (live::OfflineCoinsClaim* popup = live::OfflineCoinsClaim::ins())
        popup->RewardedVideoManagerVideoRewarded();
      break;
    case live::NotificationMoneyControl::kVideoPlacement:
      if (live::NotificationMoneyControl* popup = live::NotificationMoneyControl::ins())
        popup->RewardedVideoManagerVideoRewarded();
      break;
    default:
      break;
  }
}

void admanager::ShowGenericVideoAd() {
  AdmobAds* ads = AdmobAds::instance();
  if (!ads) return;
  // Here the ad-unit flag is tested first, the reverse of the rewarded order, so it wins when both
  // interstitial flags are on. With both off nothing is shown.
  if (AdmobPriorityInter) {
    if (ads->IsAdmobInterstitialLoaded()) {
      ads->ShowAdmobInterstitialAd();
    } else {
      ads->showBraskInterstitialAd();
    }
  } else if (BraskPriorityInter) {
    if (ads->IsBraskReady(platform::PlacementAdverts::kDefaultPlacement)) {
      ads->showBraskInterstitialAd();
    } else {
      ads->ShowAdmobInterstitialAd();
    }
  }
}

void admanager::showVideoAd() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->ShowAdmobInterstitialAd();
}

// Ignores the priority flags and stores no placement, so "RewardKey" keeps the number of the last
// generic request.
void admanager::showRewardedVideoAd() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->showAdmobRewardedVideoAd();
}

void admanager::ShowBraskBannerAd() {
  // The routine is started on the `AdmobAds` component, not on this one, so the wait belongs to
  // that object.
  if (AdmobAds* ads = AdmobAds::instance()) ads->StartRoutine(ads->ShowBannerWhenInitialized());
}

void admanager::showbannerbottomLeft() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->reqBannerAdBottomLeft();
}

void admanager::showbannerbottomRight() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->reqBannerAdBottomRight();
}

void admanager::showbannerTopLeft() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->reqBannerAdTopLeft();
}

void admanager::showbannerTopRight() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->reqBannerAdTopRight();
}

// The position travels through the `boxbannerpos` field because the request takes no argument, so
// it must be set first. For example, 3 sets `Bottom`, while 8 leaves the earlier position and
// still requests the banner.
void admanager::showBoxBanner(int i) {
  AdmobAds* ads = AdmobAds::instance();
  if (!ads) return;
  switch (i) {
    case 0:
      ads->boxbannerpos = BannerBoxPos::CenterLeft;
      break;
    case 1:
      ads->boxbannerpos = BannerBoxPos::CenterRight;
      break;
    case 2:
      ads->boxbannerpos = BannerBoxPos::Top;
      break;
    case 3:
      ads->boxbannerpos = BannerBoxPos::Bottom;
      break;
    case 4:
      ads->boxbannerpos = BannerBoxPos::bottomleft;
      break;
    case 5:
      ads->boxbannerpos = BannerBoxPos::bottomRight;
      break;
    case 6:
      ads->boxbannerpos = BannerBoxPos::TopLeft;
      break;
    case 7:
      ads->boxbannerpos = BannerBoxPos::TopRight;
      break;
    default:
      break;
  }
  ads->reqBannerAdBox();
}

// The hide calls keep no record here of which banners are up; they just pass the request on.
void admanager::hideBottomLeftBanner() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->hideBannerBottomLeft();
}

void admanager::hideBottomRightBanner() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->hideBannerBottomRight();
}

void admanager::hideTopLeftBanner() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->hideBannerTopLeft();
}

void admanager::hideTopRightBanner() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->hideBannerTopRight();
}

void admanager::hideBoxBanner() {
  if (AdmobAds* ads = AdmobAds::instance()) ads->hidereqBannerAdBox();
}

}  // namespace game::shop
