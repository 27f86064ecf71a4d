/*
 * Drives LeaderBoardControl against doubles of the games service and the device, checking when it
 * signs in, which values it posts and when the leaderboard screen appears. The fixture installs
 * the doubles and the board ids first; a test then sets the doubles' outcomes, starts a component
 * and compares the recorded calls. The component reads its highest posted values from the
 * preferences at start, and accepted posts raise them. The permission for one automatic sign-in is
 * static, so it is shared by the components a test starts and the order of those starts matters.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/online/LeaderBoardControl.h"
#include "game/online/OnlineServices.h"
#include "platform/DeviceDouble.h"
#include "platform/GamesServicesDouble.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using Outcome = platform::GamesServicesDouble::Outcome;
using Posts = std::vector<platform::GamesServicesDouble::Post>;

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

class LeaderBoardControlTest : public stonewatch::test::GameTest {
 public:
  // The board ids are in the environment before a component starts; a test that needs a board
  // without an id removes it between SetUp and Started. Both Set calls take ownership, so
  // services_ and device_ are borrowed pointers.
  void SetUp() override {
    ::setenv(LeaderBoardControl::kLevelBoardSetting, "board_level", 1);
    ::setenv(LeaderBoardControl::kStarBoardSetting, "board_star", 1);
    ::setenv(LeaderBoardControl::kCombatPowerBoardSetting, "board_cp", 1);
    auto services = std::make_unique<platform::GamesServicesDouble>();
    services_ = services.get();
    platform::GamesServices::Set(std::move(services));
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
  }
  // Environment variables belong to the process, not the fixture, and would otherwise reach the
  // next test.
  void TearDown() override {
    ::unsetenv(LeaderBoardControl::kLevelBoardSetting);
    ::unsetenv(LeaderBoardControl::kStarBoardSetting);
    ::unsetenv(LeaderBoardControl::kCombatPowerBoardSetting);
  }

  // A started component, on an object of its own.
  LeaderBoardControl* Started() {
    // Each call adds a component on a new object and leaves earlier ones alive. The short advance
    // runs its start, including a sign-in that the double answers without stalling.
    auto* control = engine::GameObject::Create("LeaderBoard")->AddComponent<LeaderBoardControl>();
    host_.Advance(0.05f);
    return control;
  }
  void SetOnline(bool online) {
    device_->reachability = online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                   : platform::NetworkReachability::NotReachable;
  }

  engine::TestHost host_;
  platform::GamesServicesDouble* services_ = nullptr;
  platform::DeviceDouble* device_ = nullptr;
};

TEST_F(LeaderBoardControlTest, TheFirstStartOnlineSignsInOnceAndReadsTheStoredBests) {
  PlayerPrefs::SetInt("topLevel", 14);
  PlayerPrefs::SetInt("topStar", 40);
  // Nine billion does not fit a 32-bit int, whose largest value is 2147483647, so the combat power
  // is stored as text and compared as a 64-bit number.
  PlayerPrefs::SetString("topCombatPower", "9000000000");
  // A start without a network must not use up the automatic sign-in: the flag stays true and the
  // next online start can still use it.
  SetOnline(false);
  LeaderBoardControl* offline = Started();
  EXPECT_EQ(0, services_->signInCount);
  EXPECT_TRUE(LeaderBoardControl::sAutoAuthenticate.value);
  EXPECT_EQ(offline, LeaderBoardControl::GetInstance());
  EXPECT_EQ(14, offline->mHighestPostedLevel);
  EXPECT_EQ(40, offline->mHighestPostedStar);
  EXPECT_EQ(9000000000LL, offline->mHighestPostedCombatPower);

  SetOnline(true);
  LeaderBoardControl* online = Started();
  EXPECT_EQ(1, services_->signInCount);
  ASSERT_EQ(1u, services_->activations.size());
  EXPECT_TRUE(services_->activations[0].debugLog);
  EXPECT_TRUE(services_->activations[0].savedGames);
  EXPECT_TRUE(online->Authenticated());
  EXPECT_FALSE(online->mAuthenticating);
  EXPECT_FALSE(LeaderBoardControl::sAutoAuthenticate.value);
  EXPECT_EQ(online, LeaderBoardControl::GetInstance());

  // Signed out by hand, so a further start would have a reason to sign in. The count staying at 1
  // shows that the cleared flag prevents it.
  services_->signedIn = false;
  Started();  // the automatic sign-in is spent
  EXPECT_EQ(1, services_->signInCount);
}

// Covers the real way the component is made: OnlineServices::Make puts it on its own object, and
// one short advance is enough for the sign-in.
TEST_F(LeaderBoardControlTest, TheKeptOnlineObjectCarriesItAndItsStartSignsIn) {
  engine::GameObject* online = OnlineServices::Make();
  host_.Advance(0.05f);
  LeaderBoardControl* control = LeaderBoardControl::GetInstance();
  ASSERT_NE(nullptr, control);
  EXPECT_EQ(online, control->gameObject());
  EXPECT_EQ(1, services_->signInCount);
  EXPECT_TRUE(control->Authenticated());
}

TEST_F(LeaderBoardControlTest, ValuesArePostedByTheirRules) {
  services_->signedIn = true;
  SetOnline(false);  // posting does not look at the network
  LeaderBoardControl* control = Started();
  control->PostHighLevel(1);  // never
  control->PostHighLevel(5);
  control->PostHighLevel(5);  // an equal level goes again
  control->PostHighLevel(4);  // below the highest
  control->PostHighStar(0);   // never
  control->PostHighStar(1);
  control->PostHighStar(1);
  control->PostHighCombatPower(1);  // never
  control->PostHighCombatPower(2);
  control->PostHighCombatPower(9000000000LL);
  control->PostHighCombatPower(8999999999LL);
  // Six of the eleven calls get through, in call order. For the level, 5 raises the highest from 0
  // to 5, the second 5 equals it and goes out, and 4 is below it and is dropped. Likewise
  // 8999999999 is dropped for being one below the highest combat power.
  EXPECT_EQ((Posts{{5, "board_level"},
                   {5, "board_level"},
                   {1, "board_star"},
                   {1, "board_star"},
                   {2, "board_cp"},
                   {9000000000LL, "board_cp"}}),
            services_->posts);
  EXPECT_EQ(5, control->mHighestPostedLevel);
  EXPECT_EQ(1, control->mHighestPostedStar);
  EXPECT_EQ(9000000000LL, control->mHighestPostedCombatPower);
}

TEST_F(LeaderBoardControlTest, TheHighestRisesAtOnceWhateverThePlatformAnswers) {
  services_->signedIn = true;
  LeaderBoardControl* control = Started();
  for (Outcome outcome : {Outcome::Fail, Outcome::Stall}) {
    services_->report = outcome;
    // Back to zero, so that the second outcome also has to show the rise to 9. The 8 that follows
    // is dropped because the highest rose without waiting for a successful report.
    control->mHighestPostedLevel = 0;
    control->PostHighLevel(9);
    control->PostHighLevel(8);
    EXPECT_EQ(9, control->mHighestPostedLevel);
  }
  EXPECT_EQ((Posts{{9, "board_level"}, {9, "board_level"}}), services_->posts);
}

TEST_F(LeaderBoardControlTest, NotSignedInAPostChangesNothing) {
  // The failed automatic sign-in leaves the component signed out. The highest values must then
  // stay at 0, or they would block later posts although nothing was sent.
  services_->signIn = Outcome::Fail;
  LeaderBoardControl* control = Started();
  control->PostHighLevel(7);
  control->PostHighStar(7);
  control->PostHighCombatPower(7000);
  EXPECT_TRUE(services_->posts.empty());
  EXPECT_EQ(0, control->mHighestPostedLevel);
  EXPECT_EQ(0, control->mHighestPostedStar);
  EXPECT_EQ(0, control->mHighestPostedCombatPower);
}

TEST_F(LeaderBoardControlTest, ABoardWithoutAnIdGetsNothingAndTheOthersStillDo) {
  ::unsetenv(LeaderBoardControl::kStarBoardSetting);
  services_->signedIn = true;
  LeaderBoardControl* control = Started();
  control->PostHighStar(3);
  control->PostHighLevel(3);
  EXPECT_EQ((Posts{{3, "board_level"}}), services_->posts);
  // The highest value stays unchanged when the board has no id, just as it does when nobody is
  // signed in.
  EXPECT_EQ(0, control->mHighestPostedStar);
}

TEST_F(LeaderBoardControlTest, ARepeatedSignInIsIgnoredWithAWarning) {
  services_->signIn = Outcome::Stall;
  LeaderBoardControl* control = Started();
  EXPECT_TRUE(control->mAuthenticating);
  // Capturing starts after the component's own sign-in and ends before the retries below, so the
  // log covers just the two calls that must be refused.
  testing::internal::CaptureStderr();
  control->Authenticate();  // one is under way
  services_->FinishStalled(true);
  EXPECT_FALSE(control->mAuthenticating);
  control->Authenticate();  // signed in already
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(1, services_->signInCount);
  EXPECT_EQ(2u, Count(log, "Ignoring repeated call to Authenticate()."));

  // A failed sign-in may be tried again.
  services_->signedIn = false;
  services_->signIn = Outcome::Fail;
  control->Authenticate();
  control->Authenticate();
  // One sign-in from the start plus two failed retries makes three. Each failure has to clear
  // mAuthenticating, or the second retry would be ignored.
  EXPECT_EQ(3, services_->signInCount);
  EXPECT_FALSE(control->mAuthenticating);
}

TEST_F(LeaderBoardControlTest, TheLeaderboardScreenSignsInFirstWhenNeededAndNeverOffline) {
  // online, signedIn and signIn set up the doubles; signIns and shown are the calls expected from
  // one ShowLeaderBoard.
  struct Case {
    const char* what;
    bool online, signedIn;
    Outcome signIn;
    int signIns, shown;
  };
  const std::vector<Case> cases = {
      {"offline", false, true, Outcome::Succeed, 0, 0},
      {"offline, signed out", false, false, Outcome::Succeed, 0, 0},
      {"signed in", true, true, Outcome::Succeed, 0, 1},
      {"sign-in then show", true, false, Outcome::Succeed, 1, 1},
      {"sign-in fails", true, false, Outcome::Fail, 1, 0},
      {"sign-in stalls", true, false, Outcome::Stall, 1, 0},
  };
  // Without this the start would sign in by itself, before the table sets up its first case.
  LeaderBoardControl::sAutoAuthenticate.value = false;
  LeaderBoardControl* control = Started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One component serves all the cases, so the counters, the open sign-ins and the busy flag are
    // reset to keep one row from affecting the next.
    services_->signInCount = 0;
    services_->shownCount = 0;
    services_->stalled.clear();
    control->mAuthenticating = false;
    SetOnline(c.online);
    services_->signedIn = c.signedIn;
    services_->signIn = c.signIn;
    control->ShowLeaderBoard();
    EXPECT_EQ(c.signIns, services_->signInCount);
    EXPECT_EQ(c.shown, services_->shownCount);
  }
  // The request to show the screen outlives the wait: once the stalled sign-in succeeds, the
  // screen appears without a second ShowLeaderBoard call.
  services_->FinishStalled(true);  // the stalled sign-in of the last case comes through
  EXPECT_EQ(1, services_->shownCount);
}

}  // namespace
}  // namespace game::online
