// The game-service log-in after a social-network or platform sign-in, against a loopback game service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/LoginSeverControler.h"
#include "game/online/OnlineServices.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"
#include "platform/PlatformSignInDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::online {
namespace {

using platform::SocialNetworkDouble;
using Outcome = platform::SocialNetworkDouble::Outcome;

constexpr const char* kLogin = "/GameService/LoginServlet";
constexpr const char* kSetConfig = "/GameService/SetConfigServlet";
// The limit on each wait for the network. It is well above the two-second request timeout set in
// the fixture, so a stalled post ends by its own timeout before the wait gives up.
constexpr double kNetworkSeconds = 10.0;

struct Alert {
  std::string title;
  std::string content;
};

class LoginSeverControlerTest : public stonewatch::test::GameTest {
 protected:
  // The doubles are installed before OnlineServices::Make, so the objects made there find them in
  // place. Each Set takes ownership, and the members keep borrowed pointers for steering and
  // inspecting the doubles. The social network counts as initialized from the beginning; a test
  // about a slow SDK start turns that off.
  LoginSeverControlerTest() {
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    auto social = std::make_unique<SocialNetworkDouble>();
    social_ = social.get();
    social_->initialized = true;
    platform::SocialNetwork::Set(std::move(social));
    auto signIn = std::make_unique<platform::PlatformSignInDouble>();
    signIn_ = signIn.get();
    platform::PlatformSignIn::Set(std::move(signIn));
    server_.Configure();
    // Short enough for the test with a silent service to finish quickly, since it relies on this
    // timeout to end its post.
    engine::net::WebRequest::SetDefaultTimeout(2.0);
    SaveGameController::screens.ShowAlert = [this](const std::string& title, const std::string& content) {
      alerts_.push_back({title, content});
    };
    // Keeps each show and hide in order, so the first entry tells whether the overlay came up and
    // the last whether it was left hidden.
    SaveGameController::screens.ShowPopupLoading = [this](bool show) { overlay_.push_back(show); };
    LoginSeverControler::onAskCloudChoice += [this] { ++questions_; };

    // The player data is fetched before the online objects are made. Row() dereferences the login
    // model without a check, so the model has to exist before a test uses it.
    players_ = data::PlayerManager::GetInstance();
    players_->GetPlayerData();
    OnlineServices::Make();
    // These pointers can be taken only after Make, which puts the two Instance objects in place.
    // The frame that follows lets the new objects start.
    login_ = SaveGameTavrelManager::Instance->_loginSeverControler.Get();
    client_ = SaveGameManager::Instance;
    host_.Step();
  }
  // The default timeout is static and would carry over into later tests, so it is set back to 0.0
  // here.
  ~LoginSeverControlerTest() override {
    engine::net::WebRequest::SetDefaultTimeout(0.0);
    platform::PlatformSignIn::Set(nullptr);
  }

  // A reference to the live model, not a copy: a test sees changes at once and can also reset
  // fields through it.
  data::PlayerSaveLoginDBModel& Row() const { return *players_->_playerSaveLoginDBModel; }

  std::vector<test::ServicePost> Logins() const { return server_.PostsTo(kLogin); }
  // The table names in the order the uploads arrived. A table sent twice appears twice, so
  // comparing the whole list also catches repeats.
  std::vector<std::string> Uploads() const {
    std::vector<std::string> names;
    for (const test::ServicePost& post : server_.PostsTo(kSetConfig)) names.push_back(post.Field("keyName"));
    return names;
  }

  // Both conditions are needed: the request count can be zero while a save is still beginning, and
  // the other way round. A failed ASSERT here leaves only this helper; the calling test goes on
  // with its own checks.
  void Settle() {
    ASSERT_TRUE(host_.StepUntil(
        [&] {
          return engine::net::PendingRequests() == 0 &&
                 client_->mSaveState != SaveGameManager::SaveState::Begining;
        },
        kNetworkSeconds));
    host_.Step(2);  // the routines that awaited the answers go on
  }
  // Lets the log-in and whatever it starts finish, and the overlay's last quarter second pass.
  void SettleAll() {
    Settle();
    host_.Advance(0.5);
    // The half second may have started new requests, so the wait is repeated.
    Settle();
  }

  // Looks through the events recorded since the list was last cleared, so a test that checks
  // several cases has to clear it between them.
  bool LoggedEvent(const std::string& name) const {
    for (const auto& event : analytics_->events)
      if (event.name == name) return true;
    return false;
  }

  // Members are destroyed in reverse order of declaration: the server goes before the temporary
  // folders, and the host goes last.
  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  test::GameServiceServer server_;
  platform::DeviceDouble* device_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  SocialNetworkDouble* social_ = nullptr;
  platform::PlatformSignInDouble* signIn_ = nullptr;
  data::PlayerManager* players_ = nullptr;
  LoginSeverControler* login_ = nullptr;
  SaveGameManager* client_ = nullptr;
  std::vector<Alert> alerts_;
  std::vector<bool> overlay_;
  int questions_ = 0;
};

TEST_F(LoginSeverControlerTest, ASocialSessionLinksANewAccountWithoutALogInScreenAndUploadsEveryTable) {
  // A session is already open, so the log-in can skip the social network's screen and go straight
  // to the name query.
  social_->loggedIn = true;
  SaveGameTavrelManager::Instance->LoginWithFb();
  EXPECT_TRUE(social_->loginPermissions.empty()) << "no second log-in screen";
  EXPECT_EQ(1, social_->activations);
  EXPECT_EQ((std::vector<std::string>{"me?fields=name"}), social_->graphPaths);
  // These checks come before any frame is run: the id and name are in the row before the game
  // service has answered.
  EXPECT_EQ("10001", Row().fbId) << "the session's id reaches the row";
  EXPECT_EQ("Test Player", Row().userName);
  SettleAll();

  const std::vector<test::ServicePost> logins = Logins();
  ASSERT_EQ(1u, logins.size());
  EXPECT_TRUE(logins[0].valid) << logins[0].problem;
  EXPECT_EQ("10001", logins[0].Field("fbToken"));
  EXPECT_EQ("Test Player", logins[0].Field("deviceName"));
  EXPECT_EQ("1", logins[0].Field("deviceType"));

  // The id is taken from the server's own record for this token, so the row and the save state are
  // compared with what was really assigned.
  const std::string userId = server_.UserIdOf("10001");
  EXPECT_EQ(1, Row().login);
  EXPECT_EQ(userId, Row().userId);
  EXPECT_EQ(userId, SaveGameController::PlayerSave.UserId);
  EXPECT_TRUE(SaveGameController::Instance->CanSaveData);
  EXPECT_TRUE(LoggedEvent("login_success"));
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::loginfacebooked));

  // A new account gets the success message and a full upload. It gets no question, because there
  // is no earlier cloud save to choose from.
  ASSERT_EQ(1u, alerts_.size());
  EXPECT_EQ("", alerts_[0].title);
  EXPECT_EQ("Your account has succeeded link!", alerts_[0].content);
  // Comparing with the table list itself checks the names, the order and the count together.
  const std::vector<std::string> all(SaveGameTavrelManager::kCloudSaveTables.begin(),
                                     SaveGameTavrelManager::kCloudSaveTables.end());
  EXPECT_EQ(all, Uploads()) << "eleven uploads in table order";
  EXPECT_EQ(11u, server_.StoredValues(userId).size());
  EXPECT_EQ(0, questions_);
  EXPECT_FALSE(SaveGameController::CloudChoicePending());
  ASSERT_FALSE(overlay_.empty());
  EXPECT_TRUE(overlay_.front());
  EXPECT_FALSE(overlay_.back()) << "the loading overlay is hidden at the end";
}

TEST_F(LoginSeverControlerTest, AnExistingAccountUploadsNothingAndLeavesTheChoicePendingWithTheQuestion) {
  // The account exists before the log-in, which turns the outcome around: no uploads and no
  // message, but one question and a pending choice.
  server_.AddAccount("10001");
  SaveGameTavrelManager::Instance->LoginWithFb();
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"public_profile"}}), social_->loginPermissions);
  SettleAll();
  // Goes five seconds past a whole sync period, so a periodic upload would have shown up if the
  // pending choice did not hold it back.
  host_.Advance(SaveGameTavrelManager::kSyncPeriodSeconds + 5.0);
  Settle();

  ASSERT_EQ(1u, Logins().size());
  EXPECT_EQ("10001", Logins()[0].Field("fbToken"));
  EXPECT_EQ(1, Row().login);
  EXPECT_EQ(server_.UserIdOf("10001"), Row().userId);
  EXPECT_TRUE(Uploads().empty());
  EXPECT_TRUE(alerts_.empty());
  EXPECT_EQ(1, questions_);
  EXPECT_TRUE(SaveGameController::CloudChoicePending());
}

TEST_F(LoginSeverControlerTest, APlatformUserIsSentAsGFollowedByItsIdWithItsDisplayName) {
  signIn_->onWorkerThread = true;
  SaveGameTavrelManager::Instance->LoginWithGG();
  // Without this wait, SettleAll could find no request pending and return while the worker was
  // still completing the sign-in.
  signIn_->WaitForWorkers();
  SettleAll();

  ASSERT_EQ(1u, Logins().size());
  // The prefix keeps platform ids apart from social ones: user id 123 is sent as g123, and the row
  // stores the same text.
  EXPECT_EQ("g123", Logins()[0].Field("fbToken"));
  EXPECT_EQ("Platform Player", Logins()[0].Field("deviceName"));
  EXPECT_TRUE(Logins()[0].valid) << Logins()[0].problem;
  EXPECT_EQ("g123", Row().fbId);
  EXPECT_EQ("Platform Player", Row().userName);
  EXPECT_EQ(1, Row().login);
  EXPECT_EQ(1, signIn_->signIns);

  // A later platform log-in listens once more, not twice.
  server_.ClearPosts();
  SaveGameTavrelManager::Instance->LoginWithGG();
  signIn_->WaitForWorkers();
  SettleAll();
  EXPECT_EQ(1u, Logins().size());
}

TEST_F(LoginSeverControlerTest, APlatformSignInWithoutAUserSendsNothing) {
  for (auto outcome :
       {platform::PlatformSignInDouble::Outcome::Fail, platform::PlatformSignInDouble::Outcome::Cancel}) {
    signIn_->outcome = outcome;
    SaveGameTavrelManager::Instance->LoginWithGG();
    // Settling after each outcome gives a post that was wrongly started the time to arrive before
    // the count is checked.
    SettleAll();
  }
  EXPECT_EQ(0u, server_.PostCount());
  EXPECT_EQ("", Row().fbId);
}

TEST_F(LoginSeverControlerTest, ASecondTapWhileTheLogInIsOutstandingSendsNoSecondRequest) {
  // Stall keeps the first log-in open. loginOnce stays true meanwhile and turns the second tap
  // away, so a single log-in screen is recorded.
  social_->loginOutcome = Outcome::Stall;
  SaveGameTavrelManager::Instance->LoginWithFb();
  host_.Step();
  SaveGameTavrelManager::Instance->LoginWithFb();
  host_.Step();
  EXPECT_EQ(1u, social_->loginPermissions.size());
  EXPECT_TRUE(login_->loginOnce);

  social_->Release(Outcome::Succeed);
  // No frame runs between the release and this check, so loginOnce is cleared by the callback
  // itself.
  EXPECT_FALSE(login_->loginOnce);
  SettleAll();
  EXPECT_EQ(1u, Logins().size());
}

TEST_F(LoginSeverControlerTest, TwoLogInsInARowWhileTheSdkStartsShowOneLogInScreen) {
  // With the SDK not yet started, both calls have to wait. The two seconds cover waiting without
  // any screen, and the step after initialization lasts one poll interval plus a small margin. The
  // two waiting calls must then end in one screen, not two.
  social_->initialized = false;
  social_->loginOutcome = Outcome::Stall;
  login_->CallFBLogin();
  login_->CallFBLogin();
  host_.Advance(2.0);
  EXPECT_TRUE(social_->loginPermissions.empty()) << "nothing before the SDK has started";
  social_->initialized = true;
  host_.Advance(LoginSeverControler::kInitPollSeconds + 0.05);
  EXPECT_EQ(1u, social_->loginPermissions.size());
}

TEST_F(LoginSeverControlerTest, AFailedNameQueryStillLogsInWithTheNameHeldBefore) {
  social_->loggedIn = true;
  social_->graphOutcome = Outcome::Fail;
  // The name to fall back on. The failed query must neither clear it nor stop the log-in, which
  // still sends the id from the session.
  login_->UserName = "Earlier Name";
  SaveGameTavrelManager::Instance->LoginWithFb();
  SettleAll();
  ASSERT_EQ(1u, Logins().size());
  EXPECT_EQ("Earlier Name", Logins()[0].Field("deviceName"));
  EXPECT_EQ("10001", Logins()[0].Field("fbToken"));
  EXPECT_EQ("Earlier Name", Row().userName);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::loginfacebooked));
}

TEST_F(LoginSeverControlerTest, AFailedCancelledOrEmptySocialLogInSendsNothingAndMayBeTriedAgain) {
  for (Outcome outcome : {Outcome::Fail, Outcome::Cancel, Outcome::NoResult}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    social_->loginOutcome = outcome;
    SaveGameTavrelManager::Instance->LoginWithFb();
    host_.Step();
    // Each unsuccessful outcome has to clear loginOnce, or the next pass would be refused. The
    // three recorded screens below show that all three attempts really started.
    EXPECT_FALSE(login_->loginOnce);
  }
  EXPECT_EQ(3u, social_->loginPermissions.size());
  EXPECT_TRUE(social_->graphPaths.empty());
  SettleAll();
  EXPECT_EQ(0u, server_.PostCount());
}

TEST_F(LoginSeverControlerTest, OfflineTheSocialLogInDoesNotStart) {
  device_->reachability = platform::NetworkReachability::NotReachable;
  // With a session already open, the missing network is the only thing left to stop the log-in.
  // The overlay must not even be shown, so nothing has to hide it later.
  social_->loggedIn = true;
  SaveGameTavrelManager::Instance->LoginWithFb();
  host_.Advance(1.0);
  EXPECT_TRUE(social_->graphPaths.empty());
  EXPECT_TRUE(social_->loginPermissions.empty());
  EXPECT_TRUE(overlay_.empty());
  EXPECT_EQ(0u, server_.PostCount());
}

TEST_F(LoginSeverControlerTest, TheLocalSocialNetworkLogsInTheAccountOfItsSetting) {
  stonewatch::test::ScopedEnv account(platform::SocialNetworkLocal::kUserSetting, "fb-local:Local Name");
  // Taking the double out makes the local implementation answer, with the account from the setting
  // above. social_ must not be used in this test after this line. The setting is split at the
  // colon: fb-local becomes the id and Local Name the device name.
  platform::SocialNetwork::Set(nullptr);
  platform::SocialNetwork::Get().Init({}, {});
  SaveGameTavrelManager::Instance->LoginWithFb();
  SettleAll();
  ASSERT_EQ(1u, Logins().size());
  EXPECT_EQ("fb-local", Logins()[0].Field("fbToken"));
  EXPECT_EQ("Local Name", Logins()[0].Field("deviceName"));
  EXPECT_EQ(1, Row().login);
}

TEST_F(LoginSeverControlerTest, WithoutTheServicesAddressNothingIsSentAndTheOverlayGoes) {
  stonewatch::test::ScopedEnv noAddress(SaveGameConfig::kBaseAddressSetting, nullptr);
  social_->loggedIn = true;
  // The second tap checks that giving up for lack of an address leaves no state behind that would
  // keep the overlay on screen.
  for (int tap = 0; tap < 2; ++tap) SaveGameTavrelManager::Instance->LoginWithFb();
  host_.Advance(1.0);
  EXPECT_EQ(0u, server_.PostCount());
  EXPECT_EQ(0, Row().login);
  ASSERT_FALSE(overlay_.empty());
  EXPECT_FALSE(overlay_.back());
}

TEST_F(LoginSeverControlerTest, NoAnswerHidesTheOverlayAndLeavesTheRowNotLinked) {
  server_.SetMode(test::ServiceMode::Stall);
  social_->loggedIn = true;
  SaveGameTavrelManager::Instance->LoginWithFb();
  // Settle is enough here: the stalled post counts as pending until the two-second timeout ends
  // it, well within the ten seconds allowed.
  Settle();  // the time limit ends the post
  server_.SetMode(test::ServiceMode::Normal);
  ASSERT_EQ(1u, Logins().size());
  EXPECT_EQ(0, Row().login);
  // The id and name were written before the post, so they survive its failure. Only login, still
  // 0, tells that the account is not linked.
  EXPECT_EQ("10001", Row().fbId) << "kept in memory for the row's next save";
  EXPECT_EQ("Test Player", Row().userName);
  ASSERT_FALSE(overlay_.empty());
  EXPECT_FALSE(overlay_.back());
  EXPECT_FALSE(LoggedEvent("login_success"));
}

TEST_F(LoginSeverControlerTest, UnlinkingSwitchesTheCloudSaveOffAndLogsOutOfTheSocialNetwork) {
  social_->loggedIn = true;
  SaveGameTavrelManager::Instance->LoginWithFb();
  SettleAll();
  // Stops the test here if the log-in failed; otherwise the false expected after unlinking would
  // prove nothing.
  ASSERT_TRUE(SaveGameController::Instance->CanSaveData);

  SaveGameTavrelManager::Instance->UnlinkAccount();
  EXPECT_FALSE(SaveGameController::Instance->CanSaveData);
  // The log-in set this preference to 1, and unlinking has to take it back along with the social
  // session.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::loginfacebooked));
  EXPECT_EQ(1, social_->logOuts);
  EXPECT_FALSE(social_->loggedIn);
}

// Passes answers straight to ProgressDataLogin, without a request. Numbers and texts are
// interchangeable in an accepted answer: status "0" counts as zero and a numeric user id 7 is
// taken. The text "zero" and null do not count as a status of zero.
TEST_F(LoginSeverControlerTest, ALogInAnswerIsTakenOnlyWithStatusZeroAndAUserId) {
  struct Case {
    const char* name;
    const char* body;
    bool accepted;
  };
  const Case cases[] = {
      {"no status", R"({"sessionKey":"s-1","userId":"u-1","userNew":0})", false},
      {"no user id", R"({"status":0,"sessionKey":"s-1","userNew":0})", false},
      {"empty user id", R"({"status":0,"sessionKey":"s-1","userId":"","userNew":0})", false},
      {"refused", R"({"status":3,"sessionKey":"s-1","userId":"u-1","userNew":0})", false},
      {"status not a number", R"({"status":"zero","sessionKey":"s-1","userId":"u-1","userNew":0})", false},
      {"status null", R"({"status":null,"sessionKey":"s-1","userId":"u-1","userNew":0})", false},
      {"not an object", R"([{"status":0,"userId":"u-1"}])", false},
      {"not JSON", "<html>busy</html>", false},
      {"status and user id", R"({"status":0,"sessionKey":"s-1","userId":"u-1","userNew":0})", true},
      {"as texts", R"({"status":"0","sessionKey":"s-1","userId":7,"userNew":"0"})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An accepted answer changes the row, the save switch, the pending choice and the event list,
    // so everything is put back before the next case is judged.
    Row().login = 0;
    Row().userId.clear();
    SaveGameController::Instance->CanSaveData = false;
    SaveGameController::SetCloudChoicePending(false);
    analytics_->events.clear();
    questions_ = 0;

    login_->ProgressDataLogin(c.body);
    EXPECT_EQ(c.accepted ? 1 : 0, Row().login);
    EXPECT_EQ(c.accepted, SaveGameController::Instance->CanSaveData);
    EXPECT_EQ(c.accepted, LoggedEvent("login_success"));
    // Both accepted answers carry userNew 0, which marks an existing account, so acceptance shows
    // as a pending choice and one question.
    EXPECT_EQ(c.accepted, SaveGameController::CloudChoicePending());
    EXPECT_EQ(c.accepted ? 1 : 0, questions_);
  }
  host_.Step();
  // Checked after a frame, so an upload started by an accepted answer would have had its chance to
  // begin. Existing accounts send nothing and show no message.
  EXPECT_EQ(0u, server_.PostCount());
  EXPECT_TRUE(alerts_.empty());
}

}  // namespace
}  // namespace game::online
