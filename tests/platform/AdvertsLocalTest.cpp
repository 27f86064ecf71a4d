/*
 * Plays the local versions of two advert networks against a simulated clock and checks what each
 * of them reports. A test asks a network to show something, advances the host's time past a
 * three-second countdown and then compares the recorded calls as an ordered list. Full-screen
 * adverts are also looked up in the scene, where an object named AdvertCountdown stands for as
 * long as one runs. Banners have no countdown and are checked through the network's own records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "platform/AdvertsLocal.h"

namespace platform {
namespace {

class AdvertsLocalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene builder adds nothing, so an AdvertCountdown found later cannot come from the scene
    // itself. Registration has to come first, because the scene is loaded by name.
    engine::SceneManager::RegisterScene("AdvertsLocalTest", [](engine::Scene&) {});
    host_.LoadScene("AdvertsLocalTest");
  }

  // Each handler appends one word to calls_, so a single list comparison checks which calls came,
  // in what order and how often. The handlers point at the fixture, which outlives the networks
  // the tests create.
  AdUnitAdverts::RewardedVideoHandlers Recording() {
    AdUnitAdverts::RewardedVideoHandlers handlers;
    handlers.onLoaded = [this] { calls_.push_back("loaded"); };
    handlers.onOpening = [this] { calls_.push_back("opening"); };
    handlers.onRewarded = [this](const std::string&, double) { calls_.push_back("rewarded"); };
    handlers.onClosed = [this] { calls_.push_back("closed"); };
    return handlers;
  }

  engine::TestHost host_;
  std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;

TEST_F(AdvertsLocalTest, RewardedVideoCountsDownThenRewardsAndCloses) {
  AdUnitAdvertsLocal network;
  network.SetRewardedVideoHandlers(Recording());
  network.LoadRewardedVideo("unit");
  EXPECT_TRUE(network.IsRewardedVideoLoaded());

  network.ShowRewardedVideo();
  // Showing uses up the loaded video at once, not when it ends.
  EXPECT_FALSE(network.IsRewardedVideoLoaded());
  EXPECT_TRUE(network.IsShowing());
  EXPECT_EQ("3", host_.TextOf("AdvertCountdown/Seconds"));
  EXPECT_EQ((Calls{"loaded", "opening"}), calls_);

  // 2.9 seconds is just short of the three, so nothing new may be reported yet. The next step
  // brings the total to 3.1 and crosses the end, where the reward has to come before the close.
  host_.Advance(2.9);
  EXPECT_EQ((Calls{"loaded", "opening"}), calls_);
  host_.Advance(0.2);
  EXPECT_EQ((Calls{"loaded", "opening", "rewarded", "closed"}), calls_);
  EXPECT_FALSE(network.IsShowing());
  EXPECT_EQ(nullptr, host_.Find("AdvertCountdown"));
}

TEST_F(AdvertsLocalTest, RewardedVideoNeedsALoadForEachShow) {
  AdUnitAdvertsLocal network;
  network.SetRewardedVideoHandlers(Recording());
  // Nothing is loaded yet, so the request is dropped without a call and without a countdown.
  network.ShowRewardedVideo();
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(nullptr, host_.Find("AdvertCountdown"));

  network.LoadRewardedVideo("unit");
  network.ShowRewardedVideo();
  host_.Advance(3.1);
  // Clearing removes the calls of the first, complete video. Whatever stands in the list
  // afterwards could only come from the second show, which had no load of its own.
  calls_.clear();
  network.ShowRewardedVideo();
  host_.Advance(3.1);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(AdvertsLocalTest, NetworkGoneDuringAVideoIsNotCalled) {
  bool rewarded = false;
  {
    AdUnitAdvertsLocal network;
    AdUnitAdverts::RewardedVideoHandlers handlers;
    handlers.onRewarded = [&rewarded](const std::string&, double) { rewarded = true; };
    network.SetRewardedVideoHandlers(handlers);
    network.LoadRewardedVideo("unit");
    // The block ends here with the countdown still running, so the network is destroyed in the
    // middle of its video. The flag lives outside the block and can still record a late call.
    network.ShowRewardedVideo();
  }
  host_.Advance(3.1);
  EXPECT_FALSE(rewarded);
}

TEST_F(AdvertsLocalTest, InterstitialCountsDownThenCloses) {
  AdUnitAdvertsLocal network;
  std::vector<std::string> calls;
  AdUnitAdverts::InterstitialHandlers handlers;
  handlers.onLoaded = [&calls] { calls.push_back("loaded"); };
  handlers.onOpening = [&calls] { calls.push_back("opening"); };
  handlers.onClosed = [&calls] { calls.push_back("closed"); };
  // Here the handlers travel with the load request, while the rewarded video takes them beforehand
  // through a setter. The load finishes without any time being advanced.
  network.LoadInterstitial("inter", handlers);
  ASSERT_TRUE(network.IsInterstitialLoaded());
  network.ShowInterstitial();
  EXPECT_FALSE(network.IsInterstitialLoaded());
  EXPECT_NE(nullptr, host_.Find("AdvertCountdown"));
  host_.Advance(3.1);
  EXPECT_EQ((Calls{"loaded", "opening", "closed"}), calls);
}

TEST_F(AdvertsLocalTest, BannersAreKeptUntilDropped) {
  AdUnitAdvertsLocal network;
  bool loaded = false;
  const int first =
      network.CreateBanner("b1", AdSize::Banner, AdPosition::BottomLeft, {[&loaded] { loaded = true; }, {}});
  const int box = network.CreateBanner("b5", AdSize::MediumRectangle, AdPosition::Top, {});
  EXPECT_TRUE(loaded);
  EXPECT_NE(first, box);
  // A hidden banner keeps its entry and only loses its visible flag; destroying it removes the
  // entry.
  network.HideBanner(first);
  EXPECT_FALSE(network.banners().at(first).visible);
  EXPECT_TRUE(network.banners().at(box).visible);
  network.DestroyBanner(first);
  // An id that was never handed out is ignored, so exactly one banner is left.
  network.DestroyBanner(999);
  ASSERT_EQ(1u, network.banners().size());
  EXPECT_EQ("b5", network.banners().at(box).adUnitId);
  EXPECT_EQ(AdSize::MediumRectangle, network.banners().at(box).size);
}

TEST_F(AdvertsLocalTest, PlacementVideoStartsCountsDownAndFinishes) {
  PlacementAdvertsLocal network;
  std::vector<std::string> calls;
  PlacementAdverts::Listener listener;
  listener.onStart = [&calls](const std::string& placement) { calls.push_back("start " + placement); };
  listener.onFinish = [&calls](const std::string& placement, ShowResult result) {
    calls.push_back(std::string(ShowResultName(result)) + " " + placement);
  };
  network.SetListener(listener);
  EXPECT_FALSE(network.IsReady("Rewarded_Android"));
  network.Initialize("game");
  ASSERT_TRUE(network.IsReady("Rewarded_Android"));

  network.Show("Rewarded_Android");
  EXPECT_FALSE(network.IsReady("Rewarded_Android"));
  EXPECT_EQ("3", host_.TextOf("AdvertCountdown/Seconds"));
  // A second request during a running video is refused at once under its own placement name. The
  // running one is not disturbed and still finishes later.
  network.Show("other");
  EXPECT_EQ((Calls{"start Rewarded_Android", "failed other"}), calls);

  host_.Advance(3.1);
  EXPECT_EQ((Calls{"start Rewarded_Android", "failed other", "finished Rewarded_Android"}), calls);
  // The placement becomes ready again by itself when the video ends, with no load call in between.
  EXPECT_TRUE(network.IsReady("Rewarded_Android"));
}

TEST_F(AdvertsLocalTest, PlacementVideoBeforeTheStartFails) {
  PlacementAdvertsLocal network;
  std::vector<ShowResult> results;
  PlacementAdverts::Listener listener;
  listener.onFinish = [&results](const std::string&, ShowResult result) { results.push_back(result); };
  network.SetListener(listener);
  // Without Initialize the answer is an immediate failure, and no countdown appears.
  network.Show("Rewarded_Android");
  EXPECT_EQ(std::vector<ShowResult>{ShowResult::Failed}, results);
  EXPECT_EQ(nullptr, host_.Find("AdvertCountdown"));
}

TEST_F(AdvertsLocalTest, PlacementBannerIsRecordedOnceStarted) {
  PlacementAdvertsLocal network;
  // A banner asked for before Initialize is not recorded, nor is it caught up on afterwards: the
  // same request has to be made again.
  network.ShowBanner("banner");
  EXPECT_EQ("", network.bannerPlacement());
  network.Initialize("game");
  network.SetBannerPosition(BannerPosition::Center);
  network.ShowBanner("banner");
  EXPECT_EQ("banner", network.bannerPlacement());
  EXPECT_EQ(BannerPosition::Center, network.bannerPosition());
  network.HideBanner();
  EXPECT_EQ("", network.bannerPlacement());
}

}  // namespace
}  // namespace platform
