// The hosted-backend sign-in as the game drives it: a player database well into the game, a backend
// double that answers on worker threads, and the sign-in stand-ins scripted. What the player would
// notice is read back: the result events, the stored kind and user id, the signed-in user, the
// database rows after an account switch, and the scene the game restarts from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/management/CastleManager.h"
#include "game/online/FacebookController.h"
#include "game/online/FireBaseConfig.h"
#include "game/online/FireBaseHandler.h"
#include "game/online/SaveGameController.h"
#include "platform/DeviceDouble.h"
#include "platform/HostedAuthDouble.h"
#include "platform/PlatformSignInDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;
using platform::HostedAuthDouble;
using platform::HostedAuthError;
using platform::HostedCredential;
using LoginType = FireBaseHandler::LoginType;
using stonewatch::test::ScopedEnv;

// The device double reports this id. The handler makes the guest's e-mail from it, and the
// password must not contain it.
constexpr const char* kDeviceId = "device-42";
// Domain and display name reach the handler through environment settings, which the fixture's
// domain_ and name_ hold.
constexpr const char* kGuestDomain = "guests.stonewatch.test";
constexpr const char* kGuestName = "Guardian";

// One raised event without its message. The defaulted comparison lets a test compare whole
// vectors, so a missing, doubled or reordered event fails as well.
struct Reported {
  LoginType type;
  bool success;
  bool operator==(const Reported&) const = default;
};

// A player well into the game: coins, level, stages, a built-up castle.
void SeedProgress(data::SQLiteConnection& db) {
  // These values differ from those of a fresh game, so later checks can tell kept progress from
  // wiped progress: money 12345 against 0, level 7 against 1.
  data::PlayerDataModel player;
  player.id = 1;
  player.money = 12345;
  player.diamond = 678;
  player.level = 7;
  player.stageID = 4;
  player.zoneID = 3;
  player.Tutorial = 9;
  player.name = "Hero";
  db.Insert(player);
  // The updates have no where clause and change every row, so they rely on the zone and castle
  // rows being there already.
  db.Execute("update \"ZoneDBModel\" set \"treasureClaim\" = 2, \"stageID\" = 7, \"numbStage\" = 7");
  db.Execute("update \"CastleDBModel\" set \"level\" = 5, \"heroes\" = '1#2', \"leftHero1\" = 1");
}

// Keeps the test bed, the scripted doubles and a record of each event the handler raises. A test
// scripts the doubles, calls Start, lets Settle run the chain of answers and then reads the
// records, preferences and database.
class FireBaseHandlerTest : public ::testing::Test {
 public:
  FireBaseHandlerTest() {
    // Seeding comes before the managers load, so that their copies in memory hold the seeded
    // progress.
    bed_.SeedDatabase(SeedProgress);
    // Loaded as a start leaves them.
    data::GameDataManager::GetInstance();
    data::PlayerManager::GetInstance()->GetPlayerData();
    data::GameStageManager::GetInstance();
    management::CastleManager::GetInstance()->GetCastleData();
    bed_.host().Step(2);

    auto device = std::make_unique<platform::DeviceDouble>();
    device->uniqueIdentifier = kDeviceId;
    platform::Device::Set(std::move(device));
    auto auth = std::make_unique<HostedAuthDouble>();
    // As with the two doubles below, the plain pointer is kept for scripting while ownership moves
    // to the platform slot.
    auth_ = auth.get();
    platform::HostedAuth::Set(std::move(auth));
    auto signIn = std::make_unique<platform::PlatformSignInDouble>();
    signIn_ = signIn.get();
    // The platform sign-in answers from another thread, so the handler has to bring the result to
    // the main thread itself.
    signIn_->onWorkerThread = true;
    platform::PlatformSignIn::Set(std::move(signIn));
    auto social = std::make_unique<platform::SocialNetworkDouble>();
    social_ = social.get();
    platform::SocialNetwork::Set(std::move(social));

    // An empty scene under the restart name gives the handler something to load; scenes_ then
    // shows whether and how often it restarted the game.
    engine::SceneManager::RegisterScene(FireBaseHandler::kRestartScene, [](engine::Scene&) {});
    sceneToken_ = engine::SceneManager::sceneLoaded() +=
        [this](engine::Scene& scene) { scenes_.push_back(scene.name()); };

    // The three listeners note the calling thread beside the event, which lets a test prove that
    // listeners run on the main thread.
    FireBaseHandler::OnLoginFirebaseListener += [this](LoginType type, bool success, const std::string&) {
      signIns_.push_back({type, success});
      threads_.push_back(std::this_thread::get_id());
    };
    FireBaseHandler::OnconnectAccountListener += [this](LoginType type, bool success, const std::string&) {
      links_.push_back({type, success});
      threads_.push_back(std::this_thread::get_id());
    };
    FireBaseHandler::OnAuthStateChangedListener += [this](const platform::HostedUser& user) {
      signedIn_.push_back(user);
      threads_.push_back(std::this_thread::get_id());
    };
  }

  ~FireBaseHandlerTest() override {
    // The listener captures this fixture, so it must be gone before the fixture is.
    engine::SceneManager::sceneLoaded() -= sceneToken_;
    // The waits run in the destructor's body, before any member is destroyed, so the doubles'
    // workers have finished when the test bed goes down.
    auth_->WaitForWorkers();
    signIn_->WaitForWorkers();
  }

  /// The guest's e-mail, as the handler builds it.
  static std::string GuestEmail() { return std::string(kDeviceId) + "@" + kGuestDomain; }

  /// Makes the guest account of this install on the backend, signed out.
  void SeedGuestAccount() {
    // GuestPassword returns the same password on later calls, so the handler's own sign-in will
    // match this account.
    auth_->accounts().CreateUserWithEmailAndPassword(GuestEmail(), FireBaseConfig::GuestPassword(), {});
    // Creating an account also signs it in. Without the sign-out the handler would find a user and
    // not have to sign in.
    auth_->accounts().SignOut();
  }

  /// The handler, started (its first frame run).
  FireBaseHandler* Start() {
    // Gives a new handler after the former one was destroyed, which the table tests use to imitate
    // a new run.
    handler_ = FireBaseHandler::GetInstance();
    bed_.host().Step();
    return handler_;
  }

  /// Frames with the workers' answers let in between them, long enough for a chain of answers and the
  /// polling routines.
  void Settle(int frames = 60) {
    // Each round first waits for the workers and then steps one frame, so the frame sees their
    // answers. What that frame starts is waited for in the next round, so a chain of several
    // answers needs several rounds.
    for (int frame = 0; frame < frames; ++frame) {
      auth_->WaitForWorkers();
      signIn_->WaitForWorkers();
      bed_.host().Step();
    }
  }

  // Reads the row from the database and not from the manager's copy, so it shows what was really
  // written. It throws if the table is empty.
  json PlayerRow() { return bed_.OpenDatabase()->QueryJson(data::PlayerDataModel::Mapping()).at(0); }

  // Declared before bed_, so both settings are in force while the bed is built and outlast it when
  // the fixture is destroyed.
  ScopedEnv domain_{FireBaseConfig::kGuestDomainSetting, kGuestDomain};
  ScopedEnv name_{FireBaseConfig::kGuestDisplayNameSetting, kGuestName};
  data::testing::HubTestBed bed_;
  HostedAuthDouble* auth_ = nullptr;
  platform::PlatformSignInDouble* signIn_ = nullptr;
  platform::SocialNetworkDouble* social_ = nullptr;
  FireBaseHandler* handler_ = nullptr;
  // Results of sign-ins; links_ holds those of account links, and signedIn_ the users announced by
  // state changes.
  std::vector<Reported> signIns_;
  std::vector<Reported> links_;
  std::vector<platform::HostedUser> signedIn_;
  std::vector<std::thread::id> threads_;
  std::vector<std::string> scenes_;
  engine::EventToken sceneToken_;
};

TEST_F(FireBaseHandlerTest, AGuestWithoutAnAccountGetsOneWithTheCurrentNameAndIsAnnouncedOnTheMainThread) {
  Start();
  Settle();

  // No account was seeded, so the first sign-in finds none and the handler creates one with the
  // same e-mail and password. The assertion guards the two indexed reads below.
  ASSERT_EQ(auth_->credentials.size(), 2u) << "the sign-in, then the creation";
  const HostedCredential& signIn = auth_->credentials[0];
  EXPECT_EQ(signIn.kind, HostedCredential::Kind::EmailPassword);
  EXPECT_EQ(signIn.email, GuestEmail());
  EXPECT_EQ(signIn.password.size(), 64u);
  EXPECT_EQ(signIn.password.find(kDeviceId), std::string::npos) << "the password is no device id";
  EXPECT_EQ(auth_->credentials[1].email, signIn.email);
  EXPECT_EQ(auth_->credentials[1].password, signIn.password);

  // The display name is set by one profile update after the creation.
  ASSERT_EQ(auth_->profiles.size(), 1u);
  EXPECT_EQ(auth_->profiles[0].displayName, kGuestName);
  const std::optional<platform::HostedUser> user = auth_->CurrentUser();
  ASSERT_TRUE(user.has_value());
  EXPECT_EQ(user->displayName, kGuestName);

  // Failed sign-in, creation and profile update together announce the user once.
  ASSERT_EQ(signedIn_.size(), 1u);
  EXPECT_EQ(signedIn_[0].userId, user->userId);
  EXPECT_EQ(handler_->firebaseUserId, user->userId);
  EXPECT_EQ(PlayerPrefs::GetString(FireBaseHandler::KEY_FIREBASE_UID), user->userId);
  // The failed first attempt is not reported; the player hears of one success.
  EXPECT_EQ(signIns_, (std::vector<Reported>{{LoginType::DeviceId, true}}));
  EXPECT_TRUE(PlayerPrefs::HasKey(FireBaseHandler::KEY_LOGIN_TYPE));
  // The fallback -5 is no valid kind, so a missing key could not pass for the guest's 0.
  EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE, -5), 0);
  // The backend answers on worker threads, while the test steps the frames itself, so its own
  // thread is the main thread.
  for (const std::thread::id& thread : threads_) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(FireBaseHandlerTest, TheGuestPasswordIsMadeOnceAndKeptForTheOwnerAlone) {
  const std::string first = FireBaseConfig::GuestPassword();
  EXPECT_EQ(first.size(), 64u);
  // No position found means that all 64 characters are lowercase hexadecimal digits.
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(FireBaseConfig::GuestPassword(), first);
  // Mode 600 lets the file's owner read and write it and gives group and others nothing.
  EXPECT_EQ(stonewatch::test::ModeOf(engine::AppData::Path() / FireBaseConfig::kGuestSecretFile), "600");
}

struct StoredKindCase {
  const char* name;
  // nullopt leaves the key out altogether, as on a first run.
  std::optional<int> stored;
  HostedCredential::Kind credential;
  LoginType reported;
};

TEST_F(FireBaseHandlerTest, TheStoredKindChoosesTheCredentialAndAnythingElseIsTheGuest) {
  const StoredKindCase cases[] = {
      {"nothing stored", std::nullopt, HostedCredential::Kind::EmailPassword, LoginType::DeviceId},
      {"0", 0, HostedCredential::Kind::EmailPassword, LoginType::DeviceId},
      {"3", 3, HostedCredential::Kind::EmailPassword, LoginType::DeviceId},
      {"-1", -1, HostedCredential::Kind::EmailPassword, LoginType::DeviceId},
      {"1 with a session", 1, HostedCredential::Kind::SocialNetwork, LoginType::Facebook},
      {"2", 2, HostedCredential::Kind::Platform, LoginType::Google},
  };
  // With the guest's account in place, the guest cases succeed at their first sign-in and need no
  // creation.
  SeedGuestAccount();
  // A session is ready, so the stored kind 1 has a token at once. The next test covers the kind
  // without one.
  social_->loggedIn = true;
  for (const StoredKindCase& c : cases) {
    SCOPED_TRACE(c.name);
    auth_->credentials.clear();
    signIns_.clear();
    // A successful sign-in stores its kind, so the key left by the previous case has to go first.
    PlayerPrefs::DeleteKey(FireBaseHandler::KEY_LOGIN_TYPE);
    if (c.stored) PlayerPrefs::SetInt(FireBaseHandler::KEY_LOGIN_TYPE, *c.stored);
    FireBaseHandler* handler = Start();
    Settle();
    ASSERT_FALSE(auth_->credentials.empty());
    // The first credential sent shows which way the handler chose.
    EXPECT_EQ(auth_->credentials.front().kind, c.credential);
    EXPECT_EQ(signIns_, (std::vector<Reported>{{c.reported, true}}));
    // The next case starts as a new run would.
    handler->SignOut();
    // With the object gone, the next Start builds a handler that reads the stored kind afresh.
    engine::Destroy(handler->gameObject());
    Settle(2);
  }
}

TEST_F(FireBaseHandlerTest, StoredKindOneWithoutASessionLogsInSociallyFirstThenReadsTheKindAgain) {
  PlayerPrefs::SetInt(FireBaseHandler::KEY_LOGIN_TYPE, FireBaseHandler::LOGIN_FACEBOOK);
  // The log-in screen stays open, which holds the handler between the social log-in and the
  // backend sign-in.
  social_->loginOutcome = platform::SocialNetworkDouble::Outcome::Stall;
  Start();
  Settle(10);
  EXPECT_EQ(social_->loginPermissions.size(), 1u) << "the social log-in comes first";
  EXPECT_EQ(auth_->signIns, 0) << "no backend sign-in without a token";
  EXPECT_TRUE(signIns_.empty());

  // The finished log-in raises the event the handler waits for. It then reads the stored kind
  // again, still 1, and now has a token to send.
  social_->Release(platform::SocialNetworkDouble::Outcome::Succeed);
  Settle();
  ASSERT_EQ(auth_->credentials.size(), 1u);
  EXPECT_EQ(auth_->credentials[0].kind, HostedCredential::Kind::SocialNetwork);
  EXPECT_EQ(auth_->credentials[0].token, social_->accessToken);
  EXPECT_EQ(signIns_, (std::vector<Reported>{{LoginType::Facebook, true}}));
  EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE), FireBaseHandler::LOGIN_FACEBOOK);

  // A later social log-in does not sign in again: the handler let go of the log-in event.
  FacebookController::Loginface.Raise();
  Settle(10);
  // Still the one sign-in from before, although the event was raised a second time.
  EXPECT_EQ(auth_->signIns, 1);
}

TEST_F(FireBaseHandlerTest, ASignInTheBackendRefusedIsReportedAsAFailureAndItsKindIsNotStored) {
  struct Case {
    const char* name;
    std::function<void(FireBaseHandlerTest&)> script;
    // Kind 2 is the platform sign-in. 3 is no known kind and falls back to the guest; a guest's
    // success would store 0, so a 3 that stays shows that nothing was written.
    int stored;
    // An empty list means that no event is expected at all: a cancellation is not reported as a
    // failure.
    std::vector<Reported> reported;
  };
  // The scripts make the chain break at different places: at the platform sign-in, at its missing
  // token, or at the backend that gets the credential.
  const Case cases[] = {
      {"wrong password",
       [](FireBaseHandlerTest& t) {
         t.auth_->Script(HostedAuthDouble::Operation::SignIn,
                         {HostedAuthDouble::Scripted::How::Fail, {HostedAuthError::kWrongPassword}});
       },
       3,
       {{LoginType::DeviceId, false}}},
      {"platform sign-in failed",
       [](FireBaseHandlerTest& t) { t.signIn_->outcome = platform::PlatformSignInDouble::Outcome::Fail; },
       2,
       {{LoginType::Google, false}}},
      {"platform sign-in without an id token",
       [](FireBaseHandlerTest& t) { t.signIn_->user.idToken.clear(); },
       2,
       {{LoginType::Google, false}}},
      {"platform credential refused",
       [](FireBaseHandlerTest& t) {
         t.auth_->Script(HostedAuthDouble::Operation::SignIn,
                         {HostedAuthDouble::Scripted::How::Fail, {HostedAuthError::kInvalidCredential}});
       },
       2,
       {{LoginType::Google, false}}},
      {"platform sign-in cancelled: no event",
       [](FireBaseHandlerTest& t) { t.signIn_->outcome = platform::PlatformSignInDouble::Outcome::Cancel; },
       2,
       {}},
      {"backend cancelled: no event",
       [](FireBaseHandlerTest& t) {
         t.auth_->Script(HostedAuthDouble::Operation::SignIn, {HostedAuthDouble::Scripted::How::Cancel, {}});
       },
       3,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    signIns_.clear();
    signedIn_.clear();
    PlayerPrefs::SetInt(FireBaseHandler::KEY_LOGIN_TYPE, c.stored);
    PlayerPrefs::Save();
    // Outcome and user are put back for each case, since earlier scripts leave a failing outcome
    // or an emptied token behind.
    signIn_->outcome = platform::PlatformSignInDouble::Outcome::Succeed;
    signIn_->user = {"123", "Platform Player", "id-token-123"};
    c.script(*this);
    if (!handler_) {
      Start();
    } else {
      // The first case starts the handler. Later ones ask the same handler to sign in again, which
      // works because no case leaves a user signed in.
      handler_->LoginFireBaseFirstTime();
    }
    Settle();
    EXPECT_EQ(signIns_, c.reported);
    EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE), c.stored) << "the kind is not rewritten";
    EXPECT_TRUE(signedIn_.empty());
    EXPECT_FALSE(auth_->CurrentUser().has_value());
    // No account may be made here: a wrong password is not taken for a missing account.
    EXPECT_EQ(auth_->creates, 0);
  }
}

TEST_F(FireBaseHandlerTest, APlatformSignInKeepsItsTokenAndAsksTheBackendsIdTokenForTheWebClient) {
  // The setting has to be there before Start, as the handler passes it on when it configures the
  // platform sign-in.
  ScopedEnv client(FireBaseConfig::kWebClientIdSetting, "web-client-7");
  PlayerPrefs::SetInt(FireBaseHandler::KEY_LOGIN_TYPE, FireBaseHandler::LOGIN_GOOGLE);
  Start();
  Settle();
  ASSERT_FALSE(signIn_->configurations.empty());
  EXPECT_EQ(signIn_->configurations.back().webClientId, "web-client-7");
  EXPECT_TRUE(signIn_->configurations.back().requestIdToken);
  EXPECT_FALSE(signIn_->configurations.back().useGameSignIn);
  // The token is kept after the sign-in because linking and unlinking the account need it later.
  EXPECT_EQ(handler_->googleToken, "id-token-123");
  EXPECT_EQ(signIns_, (std::vector<Reported>{{LoginType::Google, true}}));
  ASSERT_EQ(signedIn_.size(), 1u);
}

TEST_F(FireBaseHandlerTest, StateChangesCountOnlyForANewUserOfTheDefaultInstance) {
  SeedGuestAccount();
  Start();
  Settle();
  ASSERT_EQ(signedIn_.size(), 1u);
  const std::string uid = signedIn_[0].userId;

  // The same user again, and a notification of another instance: nothing changes.
  handler_->AuthStateChanged(platform::HostedAuth::kDefaultAppName);
  handler_->AuthStateChanged(FireBaseHandler::kSecondaryAppName);
  EXPECT_EQ(signedIn_.size(), 1u);
  EXPECT_EQ(handler_->firebaseUserId, uid);

  // The sign-out of the user seen: the id is stored as "" (not deleted).
  handler_->SignOut();
  Settle(3);
  EXPECT_EQ(handler_->firebaseUserId, "");
  EXPECT_TRUE(PlayerPrefs::HasKey(FireBaseHandler::KEY_FIREBASE_UID));
  // The fallback "unset" tells a stored empty id from a missing key.
  EXPECT_EQ(PlayerPrefs::GetString(FireBaseHandler::KEY_FIREBASE_UID, "unset"), "");
  EXPECT_EQ(signedIn_.size(), 1u) << "a sign-out raises nothing";
}

TEST_F(FireBaseHandlerTest, TheSecondaryInstanceIsMadeOnlyWithAllThreeProjectValues) {
  struct Case {
    const char* name;
    const char* apiKey;
    const char* appId;
    const char* projectId;
    // Number of extra instances expected: one with the three values present, none when one of them
    // is missing.
    size_t apps;
  };
  const Case cases[] = {
      {"all three", "AIzaSyA-local-test-key-0123456789abcde", "1:42:android:7", "stonewatch-test", 1},
      {"no API key", nullptr, "1:42:android:7", "stonewatch-test", 0},
      {"no project", "AIzaSyA-local-test-key-0123456789abcde", "1:42:android:7", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings live for one round of the loop and are in place before GetInstance, since the
    // handler reads them as it starts.
    ScopedEnv key(FireBaseConfig::kApiKeySetting, c.apiKey);
    ScopedEnv app(FireBaseConfig::kAppIdSetting, c.appId);
    ScopedEnv project(FireBaseConfig::kProjectIdSetting, c.projectId);
    // Forgets the instance made in the previous case, so the size below counts this case alone.
    auth_->apps.clear();
    FireBaseHandler* handler = FireBaseHandler::GetInstance();
    bed_.host().Step();
    Settle(10);
    ASSERT_EQ(auth_->apps.size(), c.apps);
    if (c.apps) {
      EXPECT_EQ(auth_->apps[0]->AppName(), FireBaseHandler::kSecondaryAppName);
    }
    // A handler left alive would be returned again by GetInstance and would not read the next
    // case's settings.
    engine::Destroy(handler->gameObject());
    bed_.host().Step();
  }
}

// ---- Linking and the account switch ----

class FireBaseHandlerLinkTest : public FireBaseHandlerTest {
 public:
  // Each link test begins with the guest signed in and the handler settled. The confirm screen is
  // replaced by one that counts the questions and answers at once from reply_.
  FireBaseHandlerLinkTest() {
    SeedGuestAccount();
    Start();
    Settle();
    SaveGameController::screens.ShowConfirm = [this](const std::string&, const std::string&,
                                                     const std::string&, std::function<void(bool)> answer) {
      ++questions_;
      // With reply_ empty the answer is not called, as when the player leaves the question open.
      if (reply_) answer(*reply_);
    };
  }

  int questions_ = 0;
  std::optional<bool> reply_;
};

// The whole account switch: the refused link leads to a question, and the yes to a wipe, a
// sign-out and a restart from the first scene.
TEST_F(FireBaseHandlerLinkTest,
       ALinkAnsweredAlreadyLinkedAsksFirstAndAYesWipesTheProgressForTheOtherAccount) {
  ASSERT_TRUE(auth_->CurrentUser().has_value());
  PlayerPrefs::SetInt("totalCoins", 40000);
  reply_ = true;
  const LoginType kind = LoginType::Google;
  {
    // The backend refuses the link because the account already has such a provider.
    auth_->Script(HostedAuthDouble::Operation::Link,
                  {HostedAuthDouble::Scripted::How::Fail, {HostedAuthError::kProviderAlreadyLinked}});
    // Set by hand, as if the platform sign-in had already taken place, so the link can be asked
    // for directly.
    handler_->googleToken = "id-token-123";
    handler_->LinkWithTypeLogin(kind);
    Settle();
    EXPECT_EQ(questions_, 1);
    // The link itself is still reported as failed, even though the switch goes ahead.
    EXPECT_EQ(links_, (std::vector<Reported>{{kind, false}}));

    const json player = PlayerRow();
    // The values of a new game: no money, level 1, stamina 500 and the first zone, where the
    // seeded row had 12345, 7 and zone 3.
    EXPECT_EQ(player.at("money"), 0);
    EXPECT_EQ(player.at("level"), 1);
    EXPECT_EQ(player.at("stamina"), 500);
    EXPECT_EQ(player.at("zoneID"), 1);
    EXPECT_EQ(bed_.OpenDatabase()->QueryJson(data::ZoneDBModel::Mapping()).at(0).at("stageID"), 0);
    EXPECT_EQ(bed_.OpenDatabase()->QueryJson(data::CastleDBModel::Mapping()).at(0).at("level"), 1);

    EXPECT_FALSE(PlayerPrefs::HasKey("totalCoins")) << "every preference is wiped";
    // Kind and flag must be written after the preferences are wiped, or the wipe would take them
    // too. The restarted game needs the kind, here 2, to sign in to the other account.
    EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE), static_cast<int>(kind));
    EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LINK_ACCOUNT_EXITS), 1);
    EXPECT_TRUE(handler_->LinkAccountExits);
    // The guest has to be signed out, so that the restart signs in anew with the stored kind.
    EXPECT_FALSE(auth_->CurrentUser().has_value()) << "signed out";
    EXPECT_EQ(scenes_, (std::vector<std::string>{FireBaseHandler::kRestartScene}));
  }
}

// A wipe needs an explicit yes. A no, no answer and a missing confirm screen must each leave
// progress, preferences and sign-in untouched.
TEST_F(FireBaseHandlerLinkTest, WithoutAYesOrWithoutAWayToAskNothingIsWiped) {
  struct Case {
    const char* name;
    bool hook;
    std::optional<bool> reply;
    int questions;
  };
  const Case cases[] = {
      {"the player says no", true, false, 1},
      {"the question is left open", true, std::nullopt, 1},
      {"no way to ask", false, std::nullopt, 0},
  };
  PlayerPrefs::SetInt("totalCoins", 40000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    questions_ = 0;
    reply_ = c.reply;
    // The screen is not put back afterwards, so the case without it has to stay the last.
    if (!c.hook) SaveGameController::screens.ShowConfirm = nullptr;
    // Read before the link, so the check below compares with what was stored and not with a fixed
    // number.
    const int storedKind = PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE);
    // The refusal is scripted anew in each round, so every case meets the same answer.
    auth_->Script(HostedAuthDouble::Operation::Link,
                  {HostedAuthDouble::Scripted::How::Fail, {HostedAuthError::kProviderAlreadyLinked}});
    handler_->googleToken = "id-token-123";
    handler_->LinkWithTypeLogin(LoginType::Google);
    Settle();
    EXPECT_EQ(questions_, c.questions);
    EXPECT_EQ(PlayerRow().at("money"), 12345);
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), 40000);
    EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE), storedKind);
    EXPECT_FALSE(handler_->LinkAccountExits);
    EXPECT_TRUE(auth_->CurrentUser().has_value());
    EXPECT_TRUE(scenes_.empty());
  }
}

TEST_F(FireBaseHandlerLinkTest, AWipeTheFileRefusesAtItsLastWriteChangesNothing) {
  reply_ = true;
  PlayerPrefs::SetInt("totalCoins", 40000);
  // The stage progress is the wipe's last write: the file refuses it.
  bed_.OpenDatabase()->Execute(
      "create trigger refuse_zones before update on \"ZoneDBModel\" begin select raise(abort, 'no'); end");
  auth_->Script(HostedAuthDouble::Operation::Link,
                {HostedAuthDouble::Scripted::How::Fail, {HostedAuthError::kProviderAlreadyLinked}});
  handler_->googleToken = "id-token-123";
  handler_->LinkWithTypeLogin(LoginType::Google);
  Settle();
  EXPECT_EQ(questions_, 1);
  // Player and castle are written before the refused stage progress, so finding their old values
  // proves that the wipe is undone as a whole.
  EXPECT_EQ(PlayerRow().at("money"), 12345);
  EXPECT_EQ(PlayerRow().at("level"), 7);
  EXPECT_EQ(bed_.OpenDatabase()->QueryJson(data::CastleDBModel::Mapping()).at(0).at("level"), 5);
  // The copy in memory must match the file: a manager already reset would show 0 here and could
  // save it later.
  EXPECT_EQ(data::PlayerManager::GetInstance()->_playerdata->money, 12345);
  // Preferences, sign-in and scene come after the database, so a failed wipe must stop before it
  // reaches them.
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), 40000);
  EXPECT_TRUE(auth_->CurrentUser().has_value());
  EXPECT_TRUE(scenes_.empty());
}

TEST_F(FireBaseHandlerLinkTest, ALinkWhileSignedOutReportsAFailureAfterOnePollAndStoresNothing) {
  handler_->SignOut();
  Settle(3);
  // Sets a known kind, so the last check shows that the failed link stored nothing: a successful
  // one would have left 2.
  PlayerPrefs::SetInt(FireBaseHandler::KEY_LOGIN_TYPE, 0);
  handler_->googleToken = "id-token-123";
  const FireBaseTaskRef task = handler_->LinkWithTypeLogin(LoginType::Google);
  // The task has failed as soon as the call returns, but the event waits for the polling routine.
  EXPECT_TRUE(task->IsFaulted());
  EXPECT_EQ(task->message, FireBaseHandler::kNotSignedIn);
  // 0.05 s is short of the 0.1 s poll. The next advance brings the total to 0.15 s, past one poll,
  // and the event must be there exactly once.
  bed_.host().Advance(0.05);
  EXPECT_TRUE(links_.empty()) << "reported by the polling routine, 0.1 s later";
  bed_.host().Advance(0.1);
  EXPECT_EQ(links_, (std::vector<Reported>{{LoginType::Google, false}}));
  // The request is turned down inside the handler; the backend is not asked.
  EXPECT_EQ(auth_->links, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE), 0);
}

TEST_F(FireBaseHandlerLinkTest, ALinkedPlatformAccountIsStoredAndALogOutWithTheFlagClearKeepsTheData) {
  // Runs the full path, platform sign-in first and then the link with the token it brought, where
  // other tests set the token by hand.
  handler_->ChangeAccToGoogle();
  Settle();
  EXPECT_EQ(links_, (std::vector<Reported>{{LoginType::Google, true}}));
  EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE), FireBaseHandler::LOGIN_GOOGLE);
  EXPECT_EQ(handler_->googleToken, "id-token-123");

  PlayerPrefs::SetInt("totalCoins", 40000);
  // LinkAccountExits is clear, so this log-out unlinks the provider, signs out of the platform and
  // drops the token, but wipes nothing.
  handler_->LogOutGoogle();
  Settle();
  EXPECT_EQ(auth_->unlinkedProviders, (std::vector<std::string>{"google.com"}));
  EXPECT_EQ(signIn_->signOuts, 1);
  EXPECT_EQ(handler_->googleToken, "");
  EXPECT_EQ(PlayerRow().at("money"), 12345);
  EXPECT_EQ(PlayerPrefs::GetInt("totalCoins"), 40000);
  // The backend user stays: only the provider was taken off the account, and the guest plays on.
  EXPECT_TRUE(auth_->CurrentUser().has_value());
  EXPECT_TRUE(scenes_.empty());
}

TEST_F(FireBaseHandlerLinkTest, ALogOutAfterAnAccountSwitchWipesAgainForAGuestAndClearsTheFlag) {
  // With a social session ready, the change of account can link at once and needs no log-in
  // screen.
  social_->loggedIn = true;
  ASSERT_EQ(links_.size(), 0u);
  handler_->ChangeAccToFacebook();
  Settle();
  ASSERT_EQ(links_, (std::vector<Reported>{{LoginType::Facebook, true}}));
  // Raised by hand, as if an account switch had taken place. The progress is still the seeded one,
  // so the 0 below comes from this log-out.
  handler_->LinkAccountExits = true;

  handler_->LogOutFacebook();
  Settle();
  EXPECT_EQ(auth_->unlinkedProviders, (std::vector<std::string>{"facebook.com"}));
  EXPECT_EQ(social_->logOuts, 1);
  EXPECT_EQ(PlayerRow().at("money"), 0);
  // Stored as 0, the guest's kind, so the restarted game signs in as a guest. The fallback -5
  // shows that the key is really there.
  EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LOGIN_TYPE, -5), 0);
  // The flag is stored as 0 and cleared in memory too, so that a later log-out does not wipe
  // again.
  EXPECT_EQ(PlayerPrefs::GetInt(FireBaseHandler::KEY_LINK_ACCOUNT_EXITS, -5), 0);
  EXPECT_FALSE(handler_->LinkAccountExits);
  EXPECT_EQ(scenes_, (std::vector<std::string>{FireBaseHandler::kRestartScene}));
}

TEST_F(FireBaseHandlerLinkTest, AnUnlinkWithoutTheProvidersTokenFailsAndLogsNothingOut) {
  // No platform token and, by default, no social session: neither provider has anything to unlink
  // with.
  handler_->googleToken.clear();
  const FireBaseTaskRef task = handler_->UnLinkAccToGoogle();
  EXPECT_TRUE(task->IsFaulted());
  EXPECT_EQ(task->message, FireBaseHandler::kNotSignedIn);
  // A log-out that cannot unlink must stop there. Signing out of the provider anyway would leave
  // it linked to the account without a session.
  handler_->LogOutGoogle();
  handler_->LogOutFacebook();  // no social session either
  Settle();
  // No unlink reached the backend, and neither provider was signed out.
  EXPECT_EQ(auth_->unlinks, 0);
  EXPECT_EQ(signIn_->signOuts, 0);
  EXPECT_EQ(social_->logOuts, 0);
}

}  // namespace
}  // namespace game::online
