/*
 * Drives the advert manager against two scripted networks, one working by placement and one by ad
 * unit, and checks which of them shows and what gets paid. A typical test sets what a network has
 * ready and how it will answer, calls a show method, then reads the recorded shows, loads and
 * `paid`. The placement number travels through the stored "RewardKey", so a payout goes to the
 * number written last. A network's report pays only while a video of that same network is
 * outstanding, and it uses that video up. The final test runs a countdown on the host's clock with
 * the local networks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvertTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/shop/AdmobAds.h"
#include "game/shop/admanager.h"
#include "platform/AdvertsLocal.h"

namespace game::shop {
namespace {

using platform::AdPosition;
using platform::AdvertAnswer;
using platform::ShowResult;

// Adds nothing to the shared fixture. The parameterised suites derive from that fixture
// separately, because TEST_P also needs WithParamInterface.
class admanagerTest : public test::AdvertFixture {};

// ---- Which network a rewarded video comes from ----

enum class Shown { None, AdUnit, Placement };

// One row of the rewarded decision table: two preference flags and two readiness flags go in, and
// the network that shows comes out. Shown::None also means that nothing is paid.
struct RewardedChoice {
  const char* name;
  bool braskPriority;
  bool admobPriority;
  bool placementReady;
  bool adUnitLoaded;
  Shown shown;
  // The ad-unit network was asked to load a video because it had none to show.
  bool loadAsked;
};

class admanagerRewardedChoiceTest : public test::AdvertFixture,
                                    public ::testing::WithParamInterface<RewardedChoice> {};

TEST_P(admanagerRewardedChoiceTest, ShowsFromThePreferredNetworkElseTheOther) {
  const RewardedChoice& c = GetParam();
  ads_->BraskPriorityRewarded = c.braskPriority;
  ads_->AdmobPriorityRewarded = c.admobPriority;
  placement_->ready = c.placementReady;
  adUnit_->rewardedLoaded = c.adUnitLoaded;
  // A load asked for during the show stays unanswered, so it cannot turn a "not loaded" row into
  // one with a video to show.
  adUnit_->loadAnswer = AdvertAnswer::Stall;
  // Start-up has already asked for one rewarded video, so the check below looks for growth and not
  // for a fixed count.
  const size_t loadsBefore = adUnit_->rewardedLoads.size();

  ads_->ShowRewardedVideAdGeneric(3);

  // The key is written even when no video shows, as in the row with both flags off. The fallback
  // of -1 is no real placement, so a missing key fails here.
  EXPECT_EQ(3, engine::PlayerPrefs::GetInt("RewardKey", -1));
  EXPECT_EQ(
      c.shown == Shown::Placement ? std::vector<std::string>{"Rewarded_Android"} : std::vector<std::string>{},
      placement_->shows);
  EXPECT_EQ(c.shown == Shown::AdUnit ? 1 : 0, adUnit_->rewardedShows);
  EXPECT_EQ(c.loadAsked, adUnit_->rewardedLoads.size() > loadsBefore);
  // No time passes between the show and this check: with the fixture's usual answer the reward is
  // paid inside the show call.
  EXPECT_EQ(c.shown == Shown::None ? std::vector<int>{} : std::vector<int>{3}, paid);
}

// With both flags on, the placement network goes first. The two rows with nothing ready differ in
// the last column: a load is asked for when the ad-unit network is the fallback, but not when it
// was tried first and the placement network then had nothing either.
INSTANTIATE_TEST_SUITE_P(
    Flags, admanagerRewardedChoiceTest,
    ::testing::Values(
        RewardedChoice{"BraskFirstReady", true, false, true, true, Shown::Placement, false},
        RewardedChoice{"BraskFirstNotReady", true, false, false, true, Shown::AdUnit, false},
        RewardedChoice{"BraskFirstNeitherReady", true, false, false, false, Shown::None, true},
        RewardedChoice{"AdmobFirstLoaded", false, true, true, true, Shown::AdUnit, false},
        RewardedChoice{"AdmobFirstNotLoaded", false, true, true, false, Shown::Placement, false},
        RewardedChoice{"AdmobFirstNeitherReady", false, true, false, false, Shown::None, false},
        RewardedChoice{"BothOnBraskFirst", true, true, true, true, Shown::Placement, false},
        RewardedChoice{"BothOffOnlyStoresTheKey", false, false, true, true, Shown::None, false}),
    [](const ::testing::TestParamInfo<RewardedChoice>& info) { return std::string(info.param.name); });

// Later tests lean on these defaults: they reach the ad-unit network just by setting
// `placement_->ready` to false, without touching a flag.
TEST_F(admanagerTest, BuiltPreferringThePlacementNetwork) {
  EXPECT_TRUE(ads_->BraskPriorityRewarded);
  EXPECT_FALSE(ads_->AdmobPriorityRewarded);
  EXPECT_TRUE(ads_->BraskPriorityInter);
  EXPECT_FALSE(ads_->AdmobPriorityInter);
}

// ---- Paying the reward ----

TEST_F(admanagerTest, EachPlacementsRewardReachesItsPlacement) {
  for (int placement : {0, 1, 2, 3, 4}) {
    ads_->ShowRewardedVideAdGeneric(placement);
    EXPECT_EQ(placement, engine::PlayerPrefs::GetInt("RewardKey", -1));
  }
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), paid);
}

// The payout step is called directly here and pays with no video shown. The check for an
// outstanding video therefore acts earlier, when a network reports, and a missing key reads as 0.
TEST_F(admanagerTest, AbsentRewardKeyPaysPlacementZero) {
  engine::PlayerPrefs::DeleteKey("RewardKey");
  ads_->rewardOfRewardedVideo();
  EXPECT_EQ(std::vector<int>{0}, paid);
}

// Both videos stay unanswered, so the key goes from 2 to 4 before any reward arrives. The first
// finish pays 4 and uses up the one outstanding video; the second finish finds none and pays
// nothing.
TEST_F(admanagerTest, SecondVideoAskedBeforeTheFirstsRewardPaysTheSecondPlacementOnce) {
  placement_->showAnswer = AdvertAnswer::Stall;
  ads_->ShowRewardedVideAdGeneric(2);
  ads_->ShowRewardedVideAdGeneric(4);
  placement_->SendFinish("Rewarded_Android", ShowResult::Finished);
  placement_->SendFinish("Rewarded_Android", ShowResult::Finished);
  EXPECT_EQ(std::vector<int>{4}, paid);
}

struct UnpaidCase {
  const char* name;
  bool fromPlacementNetwork;
  AdvertAnswer answer;
};

class admanagerUnpaidTest : public test::AdvertFixture, public ::testing::WithParamInterface<UnpaidCase> {};

TEST_P(admanagerUnpaidTest, VideoNotWatchedToTheEndPaysNothing) {
  const UnpaidCase& c = GetParam();
  // This flag alone picks the network: with the default preference, a placement network that is
  // not ready passes the show on to the ad unit. Both networks get the same answer below, so the
  // choice does not matter there.
  placement_->ready = c.fromPlacementNetwork;
  placement_->showAnswer = c.answer;
  adUnit_->showAnswer = c.answer;
  ads_->ShowRewardedVideAdGeneric(2);
  // Gives a payout made some frames later the time to appear, so that an empty `paid` means more
  // than "not yet".
  host_->Advance(5.0);
  EXPECT_TRUE(paid.empty());
  // Shows that the ad-unit rows really played an ad-unit video, and did not pass merely because
  // nothing was shown.
  EXPECT_EQ(c.fromPlacementNetwork ? 0 : 1, adUnit_->rewardedShows);
}

INSTANTIATE_TEST_SUITE_P(Answers, admanagerUnpaidTest,
                         ::testing::Values(UnpaidCase{"PlacementSkipped", true, AdvertAnswer::Skip},
                                           UnpaidCase{"PlacementFailed", true, AdvertAnswer::Fail},
                                           UnpaidCase{"PlacementNeverAnswers", true, AdvertAnswer::Stall},
                                           UnpaidCase{"AdUnitClosedEarly", false, AdvertAnswer::Skip},
                                           UnpaidCase{"AdUnitFailed", false, AdvertAnswer::Fail},
                                           UnpaidCase{"AdUnitNeverAnswers", false, AdvertAnswer::Stall}),
                         [](const ::testing::TestParamInfo<UnpaidCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(admanagerTest, RewardReportedTwiceForOneVideoPaysOnce) {
  placement_->showAnswer = AdvertAnswer::GrantTwice;
  ads_->ShowRewardedVideAdGeneric(2);
  EXPECT_EQ(std::vector<int>{2}, paid);

  // Moves the second half to the ad-unit network. Paying 3 after 2 keeps the two apart, so a
  // repeated payout would show which network caused it.
  placement_->ready = false;
  adUnit_->showAnswer = AdvertAnswer::GrantTwice;
  ads_->ShowRewardedVideAdGeneric(3);
  EXPECT_EQ((std::vector<int>{2, 3}), paid);
}

TEST_F(admanagerTest, RewardReportedWithNoVideoShownPaysNothing) {
  ads_->ShowRewardedVideAdGeneric(2);
  ASSERT_EQ(std::vector<int>{2}, paid);
  // The paid video is no longer outstanding, so a stray report from either network must leave the
  // list at its one entry.
  adUnit_->SendReward();
  placement_->SendFinish("Rewarded_Android", ShowResult::Finished);
  EXPECT_EQ(std::vector<int>{2}, paid);
}

TEST_F(admanagerTest, RewardOfTheOtherNetworkThanTheOneShowingPaysNothing) {
  placement_->showAnswer = AdvertAnswer::Stall;
  ads_->ShowRewardedVideAdGeneric(3);
  // The wrong network's reward must be ignored without using up the pending video; otherwise the
  // genuine finish below would pay nothing.
  adUnit_->SendReward();
  EXPECT_TRUE(paid.empty());
  placement_->SendFinish("Rewarded_Android", ShowResult::Finished);
  EXPECT_EQ(std::vector<int>{3}, paid);
}

// For the ad-unit network the reward has to come before the close. Once the video has closed it is
// no longer outstanding, and a reward arriving afterwards is dropped.
TEST_F(admanagerTest, AdUnitVideoClosedBeforeALateRewardPaysNothing) {
  placement_->ready = false;
  adUnit_->showAnswer = AdvertAnswer::Skip;
  ads_->ShowRewardedVideAdGeneric(3);
  adUnit_->SendReward();
  EXPECT_TRUE(paid.empty());
}

// The placement named in the finish is not compared with the one shown. The payout depends on the
// outstanding video and the stored key, here 4.
TEST_F(admanagerTest, PlacementNetworksFinishPaysWhateverPlacementItNames) {
  placement_->showAnswer = AdvertAnswer::Stall;
  ads_->ShowRewardedVideAdGeneric(4);
  placement_->SendFinish("some_other_placement", ShowResult::Finished);
  EXPECT_EQ(std::vector<int>{4}, paid);
}

// Three shows give two payouts. The first plays the video loaded at start-up and asks for no
// other; the second finds none, shows nothing and asks for a load; the third plays what that load
// brought. A finished load does not start a video by itself.
TEST_F(admanagerTest, AdUnitVideoIsLoadedAgainOnlyWhenAShowFindsNone) {
  placement_->ready = false;
  ASSERT_EQ(1u, adUnit_->rewardedLoads.size());
  ads_->ShowRewardedVideAdGeneric(2);
  EXPECT_EQ(1u, adUnit_->rewardedLoads.size());
  ads_->ShowRewardedVideAdGeneric(2);
  EXPECT_EQ(2u, adUnit_->rewardedLoads.size());
  EXPECT_EQ(std::vector<int>{2}, paid);
  ads_->ShowRewardedVideAdGeneric(2);
  EXPECT_EQ((std::vector<int>{2, 2}), paid);
}

TEST_F(admanagerTest, WithAdvertsSwitchedOffRewardedVideosStillPlayButNothingElseShows) {
  engine::PlayerPrefs::SetInt("RemoveAds", 1);
  ads_->ShowRewardedVideAdGeneric(3);
  EXPECT_EQ(std::vector<int>{3}, paid);

  // The rewarded video above was recorded here too, and would hide whether an interstitial was
  // shown.
  placement_->shows.clear();
  ads_->ShowGenericVideoAd();
  // Repeats the call with the other flag on as well, so the switch is checked under both settings.
  ads_->AdmobPriorityInter = true;
  ads_->ShowGenericVideoAd();
  ads_->showVideoAd();
  ads_->showbannerbottomLeft();
  ads_->showbannerTopRight();
  ads_->showBoxBanner(2);
  ads_->ShowBraskBannerAd();
  // Lets a banner that waits for the next frame appear before the lists are checked.
  host_->Step();
  EXPECT_TRUE(placement_->shows.empty());
  EXPECT_EQ(0, adUnit_->interstitialShows);
  EXPECT_TRUE(adUnit_->banners.empty());
  EXPECT_TRUE(placement_->bannersShown.empty());
}

// ---- Interstitials and banners ----

struct InterstitialChoice {
  const char* name;
  // The columns run the other way round from RewardedChoice: the ad-unit network's flag and
  // readiness come before the placement network's. A row copied between the tables needs both
  // pairs swapped.
  bool admobPriority;
  bool braskPriority;
  bool adUnitLoaded;
  bool placementReady;
  Shown shown;
};

class admanagerInterstitialChoiceTest : public test::AdvertFixture,
                                        public ::testing::WithParamInterface<InterstitialChoice> {};

TEST_P(admanagerInterstitialChoiceTest, ShowsFromThePreferredNetworkElseTheOther) {
  const InterstitialChoice& c = GetParam();
  ads_->AdmobPriorityInter = c.admobPriority;
  ads_->BraskPriorityInter = c.braskPriority;
  adUnit_->interstitialLoaded = c.adUnitLoaded;
  placement_->ready = c.placementReady;
  ads_->ShowGenericVideoAd();
  EXPECT_EQ(c.shown == Shown::AdUnit ? 1 : 0, adUnit_->interstitialShows);
  EXPECT_EQ(c.shown == Shown::Placement ? std::vector<std::string>{""} : std::vector<std::string>{},
            placement_->shows);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, admanagerInterstitialChoiceTest,
    ::testing::Values(InterstitialChoice{"AdmobFirstLoaded", true, false, true, true, Shown::AdUnit},
                      InterstitialChoice{"AdmobFirstNotLoaded", true, false, false, true, Shown::Placement},
                      InterstitialChoice{"BraskFirstReady", false, true, true, true, Shown::Placement},
                      InterstitialChoice{"BraskFirstNotReady", false, true, true, false, Shown::AdUnit},
                      InterstitialChoice{"BothOff", false, false, true, true, Shown::None}),
    [](const ::testing::TestParamInfo<InterstitialChoice>& info) { return std::string(info.param.name); });

// Numbers 4 and 5 repeat the corners of 0 and 1, and numbers outside the range, such as 8 and -1,
// land in the top right like 7.
TEST_F(admanagerTest, BoxBannerIsPlacedByNumber) {
  struct Row {
    int number;
    AdPosition position;
  };
  const Row rows[] = {{0, AdPosition::BottomLeft}, {1, AdPosition::BottomRight}, {2, AdPosition::Top},
                      {3, AdPosition::Bottom},     {4, AdPosition::BottomLeft},  {5, AdPosition::BottomRight},
                      {6, AdPosition::TopLeft},    {7, AdPosition::TopRight},    {8, AdPosition::TopRight},
                      {-1, AdPosition::TopRight}};
  for (const Row& row : rows) {
    ads_->showBoxBanner(row.number);
    // Nothing is hidden between rows, so a count of one proves that each call replaces the banner
    // before it. The check must stop the test, since front() on an empty list is undefined.
    ASSERT_EQ(1u, adUnit_->banners.size()) << row.number;
    EXPECT_EQ(row.position, adUnit_->banners.front().position) << row.number;
    EXPECT_EQ(platform::AdSize::MediumRectangle, adUnit_->banners.front().size);
  }
  ads_->hideBoxBanner();
  EXPECT_TRUE(adUnit_->banners.empty());
}

TEST_F(admanagerTest, CornerBannersUseTheirOwnAdUnits) {
  AdmobAds* network = AdmobAds::instance();
  // The ids are set before any banner is shown and all differ, so a corner using its neighbour's
  // id is caught. Unlike box banners, the four corner banners stay up together.
  network->bannerAdId1 = "bl";
  network->bannerAdId2 = "br";
  network->bannerAdId3 = "tl";
  network->bannerAdId4 = "tr";
  ads_->showbannerbottomLeft();
  ads_->showbannerbottomRight();
  ads_->showbannerTopLeft();
  ads_->showbannerTopRight();
  ASSERT_EQ(4u, adUnit_->banners.size());
  const std::pair<const char*, AdPosition> expected[] = {{"bl", AdPosition::BottomLeft},
                                                         {"br", AdPosition::BottomRight},
                                                         {"tl", AdPosition::TopLeft},
                                                         {"tr", AdPosition::TopRight}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(expected[i].first, adUnit_->banners[i].adUnitId);
    EXPECT_EQ(expected[i].second, adUnit_->banners[i].position);
  }
  ads_->hideBottomLeftBanner();
  ads_->hideBottomRightBanner();
  ads_->hideTopLeftBanner();
  ads_->hideTopRightBanner();
  EXPECT_TRUE(adUnit_->banners.empty());
}

// ---- The run's advert objects ----

TEST_F(admanagerTest, GetInstanceMakesBothObjectsOnceAndKeepsThemAcrossScenes) {
  EXPECT_EQ(ads_, admanager::GetInstance());
  EXPECT_EQ(ads_, admanager::instance());
  ASSERT_NE(nullptr, host_->Find("admanager"));
  ASSERT_NE(nullptr, host_->Find("AdmobAds"));
  EXPECT_TRUE(AdmobAds::initialized());
  EXPECT_EQ(1u, adUnit_->interstitialLoads.size());
  EXPECT_EQ(1u, adUnit_->rewardedLoads.size());

  // Loading the scene again must neither destroy the manager nor build a second one; an unchanged
  // count of rewarded loads shows that start-up did not run twice.
  host_->LoadScene(kScene);
  host_->Step();
  EXPECT_EQ(ads_, admanager::instance());
  EXPECT_NE(nullptr, AdmobAds::instance());
  EXPECT_EQ(1u, engine::FindObjectsOfType<admanager>().size());
  EXPECT_EQ(1u, adUnit_->rewardedLoads.size());
}

TEST_F(admanagerTest, SecondCopyRemovesItself) {
  engine::GameObject::Create("extra")->AddComponent<admanager>();
  // The extra copy is gone after one step, together with its whole game object. It must also leave
  // the shared instance alone and ask for no video of its own.
  host_->Step();
  EXPECT_EQ(ads_, admanager::instance());
  EXPECT_EQ(1u, engine::FindObjectsOfType<admanager>().size());
  EXPECT_EQ(nullptr, host_->Find("extra"));
  EXPECT_EQ(1u, adUnit_->rewardedLoads.size());
}

TEST_F(admanagerTest, ScreensOfPlacementsThatAreNotOpenArePaidNothing) {
  // With the test hook emptied, payouts take their ordinary route while no placement's screen is
  // open. The numbers 5 and -1 add keys outside the placements used elsewhere.
  admanager::claimForTests = {};
  for (int placement : {0, 1, 2, 3, 4, 5, -1}) {
    engine::PlayerPrefs::SetInt("RewardKey", placement);
    EXPECT_NO_THROW(ads_->rewardOfRewardedVideo());
  }
}

// ---- With the local networks ----

class admanagerLocalTest : public stonewatch::test::GameTest {
 protected:
  // The hook and both networks are static and outlive a test. The hook also refers to a vector
  // local to the test body, so it must not stay set for the next test.
  void TearDown() override {
    admanager::claimForTests = {};
    platform::AdUnitAdverts::Set(nullptr);
    platform::PlacementAdverts::Set(nullptr);
  }
};

TEST_F(admanagerLocalTest, VideoCountsDownThenPaysItsPlacement) {
  // Declared before the host, so it is destroyed after it: the hook writes to this vector by
  // reference for as long as the host can run.
  std::vector<int> paid;
  admanager::claimForTests = [&paid](int placement) { paid.push_back(placement); };
  engine::SceneManager::RegisterScene("admanagerLocalTest", [](engine::Scene&) {});
  engine::TestHost host;
  host.LoadScene("admanagerLocalTest");
  admanager* ads = admanager::GetInstance();
  host.Step();

  ads->ShowRewardedVideAdGeneric(3);
  EXPECT_EQ("Advert", host.TextOf("AdvertCountdown/Title"));
  EXPECT_EQ("3", host.TextOf("AdvertCountdown/Seconds"));
  // Stops just short of the three seconds; the next 0.2 brings the total to 3.1, past the end,
  // when the reward is paid and the countdown is removed.
  host.Advance(2.9);
  EXPECT_TRUE(paid.empty());
  host.Advance(0.2);
  EXPECT_EQ(std::vector<int>{3}, paid);
  EXPECT_EQ(nullptr, host.Find("AdvertCountdown"));

  // The ad-unit network's video counts down the same way.
  ads->BraskPriorityRewarded = false;
  // Both flags have to change: with both on, the placement network would still go first.
  ads->AdmobPriorityRewarded = true;
  ads->ShowRewardedVideAdGeneric(4);
  EXPECT_EQ("3", host.TextOf("AdvertCountdown/Seconds"));
  host.Advance(3.2);
  EXPECT_EQ((std::vector<int>{3, 4}), paid);
}

}  // namespace
}  // namespace game::shop
