// The platform sign-in as the game sees it: whatever thread the sign-in service completes on, the result
// is raised on the main thread at a later frame, once per attempt.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/online/FireBaseConfig.h"
#include "game/online/GoogleSigninController.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/PlatformSignInDouble.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::online {
namespace {

using platform::PlatformSignInDouble;
using services::PlayerPreferDefined;

// One call of the sign-in event as the listener saw it. The thread and the controller's state are
// copied during the call, because both can look different by the time a test reads them.
struct Raised {
  bool isSuccess = false;
  std::optional<platform::PlatformUser> user;
  std::thread::id thread;
  // IsSignin as read inside the listener. False together with isSuccess true means the event ran
  // before the controller stored the user.
  bool signedInAlready = false;
};

class GoogleSigninControllerTest : public stonewatch::test::GameTest {
 protected:
  // Set takes ownership of the double, so signIn_ is a borrowed pointer that stays good only until
  // another Set replaces it. The double is installed before the controller is requested.
  GoogleSigninControllerTest() {
    auto signIn = std::make_unique<PlatformSignInDouble>();
    signIn_ = signIn.get();
    platform::PlatformSignIn::Set(std::move(signIn));
    controller_ = GoogleSigninController::GetInstance();
    // controller_ is read when the event arrives, not when the listener is added, so a test that
    // replaces the controller has to reassign controller_ before the next result.
    GoogleSigninController::OnLoginGoogleListener +=
        [this](bool isSuccess, const std::optional<platform::PlatformUser>& user) {
          raised_.push_back({isSuccess, user, std::this_thread::get_id(), controller_->IsSignin});
        };
  }
  ~GoogleSigninControllerTest() override { platform::PlatformSignIn::Set(nullptr); }

  engine::TestHost host_;
  PlatformSignInDouble* signIn_ = nullptr;
  GoogleSigninController* controller_ = nullptr;
  std::vector<Raised> raised_;
};

TEST_F(GoogleSigninControllerTest, ASignInCompletedOnAWorkerThreadIsRaisedOnTheMainThreadBeforeItIsKept) {
  signIn_->onWorkerThread = true;
  controller_->OnSignIn();
  // Waiting here makes the empty list meaningful: the worker has delivered its result, and only
  // the missing frame keeps the event back.
  signIn_->WaitForWorkers();
  EXPECT_TRUE(raised_.empty()) << "the result waits for the main thread's next frame";

  host_.Step();
  ASSERT_EQ(1u, raised_.size());
  EXPECT_TRUE(raised_[0].isSuccess);
  ASSERT_TRUE(raised_[0].user.has_value());
  EXPECT_EQ("123", raised_[0].user->userId);
  EXPECT_EQ("Platform Player", raised_[0].user->displayName);
  EXPECT_EQ(std::this_thread::get_id(), raised_[0].thread);
  EXPECT_FALSE(raised_[0].signedInAlready) << "the event comes before the user is kept";

  EXPECT_TRUE(controller_->IsSignin);
  ASSERT_TRUE(controller_->googleSignInUser.has_value());
  EXPECT_EQ("123", controller_->googleSignInUser->userId);
  // Reading the preferences again checks what was stored, not just the value held in memory.
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt(PlayerPreferDefined::last_signin_gg)) << "saved at once";
  EXPECT_EQ(1, signIn_->signIns);
  EXPECT_EQ(0, signIn_->silentSignIns);
}

TEST_F(GoogleSigninControllerTest, AFailedOrCancelledSignInIsRaisedOnceWithoutAUserAndKeepsNothing) {
  for (PlatformSignInDouble::Outcome outcome :
       {PlatformSignInDouble::Outcome::Fail, PlatformSignInDouble::Outcome::Cancel}) {
    SCOPED_TRACE(outcome == PlatformSignInDouble::Outcome::Fail ? "failed" : "cancelled");
    raised_.clear();
    signIn_->outcome = outcome;
    controller_->OnSignIn();
    // Three frames leave room for a repeated event to show up; the count must still be one.
    host_.Step(3);
    ASSERT_EQ(1u, raised_.size());
    EXPECT_FALSE(raised_[0].isSuccess);
    EXPECT_FALSE(raised_[0].user.has_value());
    EXPECT_FALSE(controller_->IsSignin);
    EXPECT_FALSE(controller_->googleSignInUser.has_value());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPreferDefined::last_signin_gg));
  }
}

TEST_F(GoogleSigninControllerTest, AResultThatComesAfterTheControllerWentIsDropped) {
  // The order is the point of the test: Stall keeps the attempt open, the controller is destroyed
  // and a frame runs, and only then does the attempt succeed.
  signIn_->outcome = PlatformSignInDouble::Outcome::Stall;
  controller_->OnSignIn();
  engine::Destroy(controller_->gameObject());
  host_.Step();
  signIn_->Release(PlatformSignInDouble::Outcome::Succeed);
  host_.Step(2);
  EXPECT_TRUE(raised_.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPreferDefined::last_signin_gg));
}

// An empty lastSignIn means the key is absent, which is a different case from a stored number.
// silentSignIns is also the expected number of events, and 1 means signed in at the end.
struct StartCase {
  const char* name;
  std::optional<int> lastSignIn;
  int silentSignIns;
};

TEST_F(GoogleSigninControllerTest, AtStartOnlyAPlayerWhoSignedInBeforeIsSignedInSilently) {
  const StartCase cases[] = {
      {"never signed in", std::nullopt, 0},
      {"signed in before", 1, 1},
      {"any other value", 2, 0},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    raised_.clear();
    // The preference has to be settled before the controller's first frame, where the start logic
    // reads it. In the first case GetInstance gives the fixture's controller, which has not run a
    // frame yet.
    engine::PlayerPrefs::DeleteKey(PlayerPreferDefined::last_signin_gg);
    if (c.lastSignIn) engine::PlayerPrefs::SetInt(PlayerPreferDefined::last_signin_gg, *c.lastSignIn);
    signIn_->silentSignIns = 0;
    controller_ = GoogleSigninController::GetInstance();
    host_.Step(3);
    EXPECT_EQ(signIn_->silentSignIns, c.silentSignIns);
    EXPECT_EQ(signIn_->signIns, 0);
    EXPECT_EQ(raised_.size(), static_cast<size_t>(c.silentSignIns));
    EXPECT_EQ(controller_->IsSignin, c.silentSignIns == 1);
    // Destroying the controller makes the next GetInstance build a new one, which then starts with
    // the next case's stored value.
    engine::Destroy(controller_->gameObject());
    host_.Step();
  }
}

TEST_F(GoogleSigninControllerTest, TheSignInsAreConfiguredForTheWebClientAndTheGamesSignInAsksNoIdToken) {
  // The fixture's controller was made before this setting existed, so it is destroyed and a new
  // one starts under the setting.
  stonewatch::test::ScopedEnv client(FireBaseConfig::kWebClientIdSetting, "web-client-9");
  engine::Destroy(controller_->gameObject());
  host_.Step();
  controller_ = GoogleSigninController::GetInstance();
  host_.Step();
  EXPECT_EQ(controller_->webClientId, "web-client-9");

  controller_->OnSignIn();
  host_.Step(2);
  controller_->OnGamesSignIn();
  host_.Step(2);
  // One configuration is recorded per attempt, in call order: index 0 is the plain sign-in, index
  // 1 the games sign-in.
  ASSERT_EQ(signIn_->configurations.size(), 2u);
  EXPECT_EQ(signIn_->configurations[0].webClientId, "web-client-9");
  EXPECT_TRUE(signIn_->configurations[0].requestIdToken);
  EXPECT_FALSE(signIn_->configurations[0].useGameSignIn);
  EXPECT_EQ(signIn_->configurations[1].webClientId, "web-client-9");
  EXPECT_FALSE(signIn_->configurations[1].requestIdToken);
  EXPECT_TRUE(signIn_->configurations[1].useGameSignIn);
  EXPECT_EQ(signIn_->signIns, 2) << "both interactive";
  ASSERT_EQ(raised_.size(), 2u);
  ASSERT_TRUE(raised_[0].user.has_value());
  EXPECT_EQ(raised_[0].user->idToken, "id-token-123");
  ASSERT_TRUE(raised_[1].user.has_value());
  EXPECT_EQ(raised_[1].user->idToken, "") << "the games sign-in gives no id token";
}

TEST_F(GoogleSigninControllerTest, SignOutActsOnlyWhenSignedInAndDisconnectAlwaysForgetsTheUser) {
  host_.Step();
  controller_->OnSignOut();
  EXPECT_EQ(signIn_->signOuts, 0) << "nobody signed in: nothing called";

  controller_->OnSignIn();
  host_.Step(2);
  ASSERT_TRUE(controller_->IsSignin);
  controller_->OnSignOut();
  EXPECT_EQ(signIn_->signOuts, 1);
  EXPECT_FALSE(controller_->IsSignin);
  EXPECT_FALSE(controller_->googleSignInUser.has_value());
  // Signing out leaves the stored 1 in place, the value that makes a later start sign in silently.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPreferDefined::last_signin_gg), 1)
      << "the next start still signs in";

  // Signed in again, so that OnDisconnect has a user to forget.
  controller_->OnSignIn();
  host_.Step(2);
  controller_->OnDisconnect();
  EXPECT_EQ(signIn_->disconnects, 1);
  EXPECT_FALSE(controller_->IsSignin);
  EXPECT_FALSE(controller_->googleSignInUser.has_value());
}

}  // namespace
}  // namespace game::online
