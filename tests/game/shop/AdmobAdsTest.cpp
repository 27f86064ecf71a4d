/*
 * Exercises the advert component against doubles of two networks, one addressed by ad units and
 * one by placements, and reads back the banners, loads and shows they recorded. Consent and the
 * remove-ads choice are checked through the stored preferences, and `paid` shows whether a video
 * led to a payout. Other cases cover a single instance that survives scene loads and goes quiet
 * once destroyed. The settings suite installs its own doubles, because ids have to be in the
 * environment before the component is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvertTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/shop/AdmobAds.h"
#include "support/TempDir.h"

namespace game::shop {
namespace {

using platform::AdvertAnswer;

class AdmobAdsTest : public test::AdvertFixture {
 protected:
  // Dereferences the current instance, so it must not be called once that instance has been
  // destroyed.
  AdmobAds& network() { return *AdmobAds::instance(); }
};

TEST_F(AdmobAdsTest, ConsentsAreStoredAndReadBack) {
  EXPECT_FALSE(network().UserConsentWasSet());
  EXPECT_FALSE(network().CCPAConsentWasSet());
  EXPECT_EQ(UserConsent::Unset, network().GetUserConsent());

  network().SetUserConsent(true);
  network().SetCCPAConsent(false);
  EXPECT_TRUE(network().UserConsentWasSet());
  EXPECT_TRUE(network().CCPAConsentWasSet());
  // Acceptance is stored as 1 and refusal as 2, so a refusal stays distinct from a choice never
  // made.
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("UserConsent"));
  EXPECT_EQ(2, engine::PlayerPrefs::GetInt("CcpaConsent"));
  EXPECT_EQ(UserConsent::Accept, network().GetUserConsent());
  EXPECT_EQ(UserConsent::Deny, network().GetConsent("CcpaConsent"));

  // A stored number that is neither 1 nor 2 reads as no choice made, not as acceptance.
  engine::PlayerPrefs::SetInt("UserConsent", 9);
  EXPECT_EQ(UserConsent::Unset, network().GetUserConsent());
}

TEST_F(AdmobAdsTest, AdvertSwitchFollowsTheRemoveAdsPreference) {
  EXPECT_TRUE(network().CanShowAds());
  network().reqBannerAdBottomLeft();
  network().reqBannerAdBottomRight();
  network().reqBannerAdTopLeft();
  network().reqBannerAdTopRight();
  network().reqBannerAdBox();
  ASSERT_EQ(5u, adUnit_->banners.size());

  network().RemoveAds(true);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("RemoveAds"));
  EXPECT_FALSE(network().CanShowAds());
  // The four corner banners go; the box banner is left to its own hide call.
  ASSERT_EQ(1u, adUnit_->banners.size());
  EXPECT_EQ(platform::AdSize::MediumRectangle, adUnit_->banners.front().size);
  EXPECT_EQ(4u, adUnit_->hiddenBanners.size());

  network().RemoveAds(false);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("RemoveAds", -1));
  EXPECT_TRUE(network().CanShowAds());
}

TEST_F(AdmobAdsTest, CornerRequestReplacesTheBannerAtThatCorner) {
  network().reqBannerAdTopLeft();
  ASSERT_EQ(1u, adUnit_->banners.size());
  // Copied out now, because the second request replaces the entry this is read from.
  const int first = adUnit_->banners.front().id;
  network().reqBannerAdTopLeft();
  ASSERT_EQ(1u, adUnit_->banners.size());
  EXPECT_NE(first, adUnit_->banners.front().id);
  // The old banner must be both hidden and destroyed, each once; the new one appears in neither
  // list.
  EXPECT_EQ(std::vector<int>{first}, adUnit_->hiddenBanners);
  EXPECT_EQ(std::vector<int>{first}, adUnit_->destroyedBanners);
}

TEST_F(AdmobAdsTest, InterstitialIsRequestedAgainWhenItCloses) {
  network().InterstitialAdID = "inter";
  // Assigning the id loads nothing: this one load was made earlier. The new id is first used by
  // the request that follows the show, which is why `back()` is compared below.
  ASSERT_EQ(1u, adUnit_->interstitialLoads.size());
  network().ShowAdmobInterstitialAd();
  EXPECT_EQ(1, adUnit_->interstitialShows);
  ASSERT_EQ(2u, adUnit_->interstitialLoads.size());
  EXPECT_EQ("inter", adUnit_->interstitialLoads.back());
  EXPECT_TRUE(adUnit_->IsInterstitialLoaded());
}

TEST_F(AdmobAdsTest, ClosedRewardedVideoDoesNotLoadTheNext) {
  placement_->ready = false;
  network().showAdmobRewardedVideoAd();
  EXPECT_EQ(std::vector<int>{0}, paid);
  // The count stays at one and nothing is left loaded, unlike the interstitial, which is requested
  // again when it closes.
  EXPECT_EQ(1u, adUnit_->rewardedLoads.size());
  EXPECT_FALSE(adUnit_->IsRewardedVideoLoaded());
}

TEST_F(AdmobAdsTest, PlacementRewardedVideoNotReadyShowsNothing) {
  placement_->ready = false;
  network().ShowBraskRewardedVideo();
  EXPECT_TRUE(placement_->shows.empty());
  EXPECT_TRUE(paid.empty());
}

TEST_F(AdmobAdsTest, PlacementBannerWaitsForTheNetworkToStart) {
  placement_->initialized = false;
  // The routine runs on the component and keeps waiting, so two seconds without a started network
  // must show nothing.
  network().StartRoutine(network().ShowBannerWhenInitialized());
  host_->Advance(2.0);
  EXPECT_TRUE(placement_->bannersShown.empty());

  placement_->initialized = true;
  // Leaves more than a single frame after the start, so the waiting routine may notice it on a
  // later check.
  host_->Advance(0.6);
  EXPECT_EQ(std::vector<std::string>{"banner"}, placement_->bannersShown);
  EXPECT_EQ(platform::BannerPosition::Center, placement_->bannerPosition);
}

TEST_F(AdmobAdsTest, SecondCopyRemovesItselfAndLeavesTheNetworksAlone) {
  engine::GameObject::Create("extra")->AddComponent<AdmobAds>();
  host_->Step();
  // The whole object is gone, not just the component. The counts of one below show that the second
  // copy did not initialize either network again.
  EXPECT_EQ(nullptr, host_->Find("extra"));
  EXPECT_EQ(1u, adUnit_->initializedWith.size());
  EXPECT_EQ(1u, placement_->initializedWith.size());
}

TEST_F(AdmobAdsTest, StaysAcrossScenes) {
  AdmobAds* before = AdmobAds::instance();
  host_->LoadScene(kScene);
  host_->Step();
  EXPECT_EQ(before, AdmobAds::instance());
  EXPECT_TRUE(AdmobAds::initialized());
}

TEST_F(AdmobAdsTest, GoneInstanceIsForgotten) {
  engine::Destroy(AdmobAds::instance()->gameObject());
  // The destruction is given a frame to take effect before the instance is read.
  host_->Step();
  EXPECT_EQ(nullptr, AdmobAds::instance());
  EXPECT_FALSE(AdmobAds::initialized());
  // The networks' reports no longer reach anything.
  adUnit_->SendReward();
  placement_->SendFinish("Rewarded_Android", platform::ShowResult::Finished);
  EXPECT_TRUE(paid.empty());
}

// Does without the shared advert fixture so that the environment can be filled before the
// component exists.
class AdmobAdsSettingsTest : public stonewatch::test::GameTest {
 protected:
  // The doubles are installed globally, so they are taken out here to keep them from reaching a
  // later test.
  void TearDown() override {
    platform::AdUnitAdverts::Set(nullptr);
    platform::PlacementAdverts::Set(nullptr);
  }
};

TEST_F(AdmobAdsSettingsTest, IdsComeFromTheEnvironment) {
  using stonewatch::test::ScopedEnv;
  // These settings are declared before the host, so they are still in force while the host is
  // destroyed and are put back after it.
  ScopedEnv appId("STONEWATCH_ADMOB_APP_ID", "app-1");
  ScopedEnv gameId("STONEWATCH_BRASK_GAME_ID", "game-2");
  ScopedEnv rewarded("STONEWATCH_ADMOB_REWARDED_UNIT", "rewarded-3");
  ScopedEnv interstitial("STONEWATCH_ADMOB_INTERSTITIAL_UNIT", "inter-4");
  ScopedEnv banner1("STONEWATCH_ADMOB_BANNER_UNIT_1", "banner-5");
  ScopedEnv banner5("STONEWATCH_ADMOB_BANNER_UNIT_5", "box-6");
  auto adUnit = std::make_unique<platform::AdUnitAdvertsDouble>();
  platform::AdUnitAdvertsDouble* adUnitDouble = adUnit.get();
  platform::AdUnitAdverts::Set(std::move(adUnit));
  auto placement = std::make_unique<platform::PlacementAdvertsDouble>();
  platform::PlacementAdvertsDouble* placementDouble = placement.get();
  platform::PlacementAdverts::Set(std::move(placement));

  engine::SceneManager::RegisterScene("AdmobAdsSettingsTest", [](engine::Scene&) {});
  engine::TestHost host;
  host.LoadScene("AdmobAdsSettingsTest");
  // The scene is empty, so this call is what brings the component into being; its start-up then
  // reads the settings above.
  admanager::GetInstance();
  host.Step();
  AdmobAds& ads = *AdmobAds::instance();
  EXPECT_EQ(std::vector<std::string>{"app-1"}, adUnitDouble->initializedWith);
  EXPECT_EQ(std::vector<std::string>{"game-2"}, placementDouble->initializedWith);
  // The rewarded and interstitial adverts are requested at start-up, with no call to show them.
  EXPECT_EQ(std::vector<std::string>{"rewarded-3"}, adUnitDouble->rewardedLoads);
  EXPECT_EQ(std::vector<std::string>{"inter-4"}, adUnitDouble->interstitialLoads);
  EXPECT_EQ("banner-5", ads.bannerAdId1);
  EXPECT_EQ("", ads.bannerAdId2);
  EXPECT_EQ("box-6", ads.bannerAdId5);
  // No variable is set for these two in this test, so they show the values used without a setting.
  EXPECT_EQ("Rewarded_Android", ads.mySurfacingId);
  EXPECT_EQ("banner", ads.mySurfacingIdbanner);
}

}  // namespace
}  // namespace game::shop
