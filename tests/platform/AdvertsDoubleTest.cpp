/*
 * Checks that the two scripted advert networks report what their answer settings tell them to.
 * Callbacks append words to a list, so that both the kind and the order of the reports can be
 * compared. One parameterised test plays each answer on both networks side by side; the plain
 * tests cover loading, showing with nothing loaded, and a network that is not started or not
 * ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AdvertsDouble.h"

namespace platform {
namespace {

using Calls = std::vector<std::string>;

// One scripted answer with the reports expected from each network, in order.
struct AnswerCase {
  AdvertAnswer answer;
  Calls adUnitCalls;
  Calls placementCalls;
};

class AdvertsDoubleAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AdvertsDoubleAnswerTest, ShowsAnswerAsScripted) {
  const AnswerCase& c = GetParam();

  Calls adUnitCalls;
  AdUnitAdvertsDouble adUnit;
  AdUnitAdverts::RewardedVideoHandlers handlers;
  handlers.onOpening = [&adUnitCalls] { adUnitCalls.push_back("opening"); };
  handlers.onRewarded = [&adUnitCalls](const std::string&, double) { adUnitCalls.push_back("rewarded"); };
  handlers.onClosed = [&adUnitCalls] { adUnitCalls.push_back("closed"); };
  // Handlers and the answer are set before the show, since the reports are compared as soon as the
  // show returns, with no waiting in between.
  adUnit.SetRewardedVideoHandlers(handlers);
  adUnit.showAnswer = c.answer;
  // The load has to come first: a show with nothing loaded reports nothing, whatever the answer.
  adUnit.LoadRewardedVideo("unit");
  adUnit.ShowRewardedVideo();
  EXPECT_EQ(c.adUnitCalls, adUnitCalls);
  // The show uses up the loaded video under every answer, even Fail and Stall, so another show
  // needs another load.
  EXPECT_FALSE(adUnit.IsRewardedVideoLoaded());

  Calls placementCalls;
  PlacementAdvertsDouble placement;
  PlacementAdverts::Listener listener;
  listener.onStart = [&placementCalls](const std::string&) { placementCalls.push_back("start"); };
  listener.onFinish = [&placementCalls](const std::string& p, ShowResult result) {
    // Result and placement are joined into one entry, for example "finished Rewarded_Android", so
    // a wrong placement name fails the comparison too.
    placementCalls.push_back(std::string(ShowResultName(result)) + " " + p);
  };
  placement.SetListener(listener);
  placement.showAnswer = c.answer;
  placement.Initialize("game");
  placement.Show("Rewarded_Android");
  EXPECT_EQ(c.placementCalls, placementCalls);
  // The request is recorded for every answer, including Fail, where no start is reported.
  EXPECT_EQ(Calls{"Rewarded_Android"}, placement.shows);
}

// The networks express the same answer differently. Skip is a close without a reward on one and a
// skipped finish on the other. Fail gives no opening or start, only the closing report. Stall
// opens and then never finishes, and GrantTwice repeats the reward within a single show.
INSTANTIATE_TEST_SUITE_P(
    Answers, AdvertsDoubleAnswerTest,
    ::testing::Values(
        AnswerCase{
            AdvertAnswer::Grant, {"opening", "rewarded", "closed"}, {"start", "finished Rewarded_Android"}},
        AnswerCase{AdvertAnswer::GrantTwice,
                   {"opening", "rewarded", "rewarded", "closed"},
                   {"start", "finished Rewarded_Android", "finished Rewarded_Android"}},
        AnswerCase{AdvertAnswer::Skip, {"opening", "closed"}, {"start", "skipped Rewarded_Android"}},
        AnswerCase{AdvertAnswer::Fail, {"closed"}, {"failed Rewarded_Android"}},
        AnswerCase{AdvertAnswer::Stall, {"opening"}, {"start"}}));

TEST(AdvertsDoubleTest, AdUnitLoadsAnswerAsScriptedAndAreRecorded) {
  AdUnitAdvertsDouble network;
  Calls calls;
  AdUnitAdverts::RewardedVideoHandlers handlers;
  handlers.onLoaded = [&calls] { calls.push_back("loaded"); };
  handlers.onFailedToLoad = [&calls](const std::string& reason) { calls.push_back("failed " + reason); };
  network.SetRewardedVideoHandlers(handlers);

  // The answer is read at each load, so one object can play three outcomes in turn.
  network.loadAnswer = AdvertAnswer::Fail;
  network.LoadRewardedVideo("u1");
  network.loadAnswer = AdvertAnswer::Stall;
  network.LoadRewardedVideo("u2");
  // The stalled load calls neither handler and leaves nothing loaded, which is why three loads
  // give only two entries below.
  EXPECT_FALSE(network.IsRewardedVideoLoaded());
  network.loadAnswer = AdvertAnswer::Grant;
  network.LoadRewardedVideo("u3");
  EXPECT_TRUE(network.IsRewardedVideoLoaded());
  EXPECT_EQ((Calls{"failed no fill", "loaded"}), calls);
  EXPECT_EQ((Calls{"u1", "u2", "u3"}), network.rewardedLoads);
}

TEST(AdvertsDoubleTest, AdUnitShowWithNothingLoadedReportsNothing) {
  AdUnitAdvertsDouble network;
  int notifications = 0;
  AdUnitAdverts::RewardedVideoHandlers handlers;
  handlers.onOpening = [&notifications] { ++notifications; };
  handlers.onRewarded = [&notifications](const std::string&, double) { ++notifications; };
  handlers.onClosed = [&notifications] { ++notifications; };
  network.SetRewardedVideoHandlers(handlers);
  network.ShowRewardedVideo();
  EXPECT_EQ(0, notifications);
  // The attempt is still counted although no handler was called.
  EXPECT_EQ(1, network.rewardedShows);

  // A reward can be sent by hand with no video showing, which lets a test produce one outside a
  // normal show.
  network.SendReward();
  EXPECT_EQ(1, notifications);
}

TEST(AdvertsDoubleTest, PlacementNotReadyOrNotStartedFails) {
  PlacementAdvertsDouble network;
  std::vector<ShowResult> results;
  PlacementAdverts::Listener listener;
  listener.onFinish = [&results](const std::string&, ShowResult result) { results.push_back(result); };
  network.SetListener(listener);
  // Two causes of failure are tried in turn: first the start itself fails, then the start succeeds
  // but the placement is not ready. Both shows end in Failed.
  network.initializeSucceeds = false;
  network.Initialize("game");
  EXPECT_FALSE(network.IsReady("Rewarded_Android"));
  network.Show("Rewarded_Android");
  network.initializeSucceeds = true;
  network.Initialize("game");
  network.ready = false;
  network.Show("Rewarded_Android");
  EXPECT_EQ((std::vector<ShowResult>{ShowResult::Failed, ShowResult::Failed}), results);
  // The failed start is recorded like the successful one, and a second Initialize after it is
  // accepted.
  EXPECT_EQ((Calls{"game", "game"}), network.initializedWith);
}

}  // namespace
}  // namespace platform
