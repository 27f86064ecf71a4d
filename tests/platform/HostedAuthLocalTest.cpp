// The local hosted-backend authentication: accounts kept in an owner-only file across a reopen,
// without a password or token in the clear; the backend's error codes; unlinking; the listeners told
// of every change of the signed-in user. And the double's worker threads, scripted failures and stalls.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/AppData.h"
#include "platform/HostedAuthDouble.h"
#include "platform/HostedAuthLocal.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The tests search the stored file for some of these values, so each is a distinctive text that
// would not turn up there by chance.
constexpr const char* kEmail = "device-1@guests.test";
constexpr const char* kPassword = "0123456789abcdef0123456789abcdef";
constexpr const char* kSocialToken = "social-token-secret";
constexpr const char* kPlatformToken = "platform-token-secret";

// Runs one task of `auth` and gives its answer (the local one answers at once).
template <class Call>
HostedAuthResult Answer(Call call) {
  // Works only for calls that answer before they return: the callback writes to this local
  // variable. The double answers on other threads and therefore is not used with this helper.
  std::optional<HostedAuthResult> answer;
  call([&](const HostedAuthResult& result) { answer = result; });
  // A missing answer ends the test with a clear message instead of reading an empty optional.
  if (!answer) throw std::logic_error("no answer came");
  return *answer;
}

// Keeps every code in order, so comparing with a one-element list also checks that there was no
// second error.
std::vector<int> Codes(const HostedAuthResult& result) {
  std::vector<int> codes;
  for (const HostedAuthError& error : result.errors) codes.push_back(error.code);
  return codes;
}

// Gives each test a folder of its own, and wraps the callback-style calls so that a test can use
// their results as plain return values.
class HostedAuthLocalTest : public ::testing::Test {
 protected:
  HostedAuthLocalTest() : folder_(stonewatch::test::MakeTempDir("stonewatch-auth")) {}
  ~HostedAuthLocalTest() override { fs::remove_all(folder_); }

  fs::path File() const { return folder_ / HostedAuthLocal::kFileName; }
  // Each call builds a new store over the same file, which is how the tests imitate a restart.
  // Nothing but the file connects two of them.
  HostedAuthLocal Open() const { return HostedAuthLocal(HostedAuth::kDefaultAppName, File()); }

  static HostedAuthResult Create(HostedAuth& auth, const std::string& email = kEmail) {
    return Answer([&](auto done) { auth.CreateUserWithEmailAndPassword(email, kPassword, done); });
  }
  static HostedAuthResult SignIn(HostedAuth& auth, const HostedCredential& credential) {
    return Answer([&](auto done) { auth.SignInWithCredential(credential, done); });
  }
  static HostedAuthResult Link(HostedAuth& auth, const HostedCredential& credential) {
    return Answer([&](auto done) { auth.LinkWithCredential(credential, done); });
  }
  static HostedAuthResult Unlink(HostedAuth& auth, const std::string& providerId) {
    return Answer([&](auto done) { auth.Unlink(providerId, done); });
  }

  fs::path folder_;
};

TEST_F(HostedAuthLocalTest, AccountsSurviveAReopenInAnOwnerOnlyFileWithoutTheirSecrets) {
  std::string uid;
  {
    HostedAuthLocal auth = Open();
    const HostedAuthResult created = Create(auth);
    ASSERT_EQ(created.status, HostedAuthStatus::Completed);
    // The id is copied out, because the store and its result are gone when the block ends and the
    // reopened store has to be compared with it.
    uid = created.user->userId;
    EXPECT_FALSE(uid.empty());
    ASSERT_EQ(Answer([&](auto done) {
                auth.UpdateUserProfile({"Guardian", "https://pictures.test/1"}, done);
              }).status,
              HostedAuthStatus::Completed);
    ASSERT_EQ(Link(auth, HostedCredential::SocialNetwork(kSocialToken)).status, HostedAuthStatus::Completed);
  }
  EXPECT_EQ(stonewatch::test::ModeOf(File()), "600");
  std::stringstream text;
  // Reads the whole file as raw text, so the searches below find a secret wherever in the
  // structure it might stand.
  text << std::ifstream(File()).rdbuf();
  EXPECT_EQ(text.str().find(kPassword), std::string::npos);
  EXPECT_EQ(text.str().find(kSocialToken), std::string::npos);
  // Only the final file may remain in the folder; any other name would be a leftover of the
  // saving.
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename(), HostedAuthLocal::kFileName) << "no temporary copy stays behind";

  HostedAuthLocal reopened = Open();
  const std::optional<HostedUser> user = reopened.CurrentUser();
  ASSERT_TRUE(user.has_value()) << "still signed in after the restart";
  // Id, display name and picture address are compared together, so the profile update must have
  // been saved as well as the account.
  EXPECT_EQ(*user, (HostedUser{uid, "Guardian", "https://pictures.test/1"}));
  reopened.SignOut();
  // The password and the social token still have to be recognised after the reopen, although
  // neither stands readable in the file. Both lead to the same user id, since the token was linked
  // to the account made by e-mail.
  EXPECT_EQ(SignIn(reopened, HostedCredential::Email(kEmail, kPassword)).user->userId, uid);
  reopened.SignOut();
  EXPECT_EQ(SignIn(reopened, HostedCredential::SocialNetwork(kSocialToken)).user->userId, uid);
}

// One refusal to provoke. The run function receives a store that is already prepared, does
// whatever else the case needs and returns the refused result.
struct CodeCase {
  const char* name;
  std::function<HostedAuthResult(HostedAuthLocal& auth)> run;
  int code;
};

TEST_F(HostedAuthLocalTest, RefusalsCarryTheBackendsCodes) {
  // Each case starts from one account (signed in, with the social network linked) and a second
  // account holding the platform token, signed out.
  const CodeCase cases[] = {
      {"no such user",
       [](HostedAuthLocal& a) {
         a.SignOut();
         return SignIn(a, HostedCredential::Email("nobody@guests.test", kPassword));
       },
       HostedAuthError::kNoSuchUser},
      {"wrong password",
       [](HostedAuthLocal& a) {
         a.SignOut();
         // The account exists under this e-mail, so only the password can be the reason for the
         // refusal.
         return SignIn(a, HostedCredential::Email(kEmail, "not-the-password"));
       },
       HostedAuthError::kWrongPassword},
      {"provider linked to this user already",
       [](HostedAuthLocal& a) { return Link(a, HostedCredential::SocialNetwork("another-social-token")); },
       HostedAuthError::kProviderAlreadyLinked},
      {"credential of another user",
       [](HostedAuthLocal& a) { return Link(a, HostedCredential::Platform(kPlatformToken)); },
       HostedAuthError::kProviderAlreadyLinked},
      {"e-mail in use", [](HostedAuthLocal& a) { return Create(a); }, HostedAuthError::kEmailAlreadyInUse},
      {"link while signed out",
       [](HostedAuthLocal& a) {
         // The common setup leaves a user signed in, so the case has to sign out first to reach
         // this refusal.
         a.SignOut();
         return Link(a, HostedCredential::Platform("fresh-platform-token"));
       },
       HostedAuthError::kNoSignedInUser},
      {"unlink a provider not linked", [](HostedAuthLocal& a) { return Unlink(a, "google.com"); },
       HostedAuthError::kNoSuchProvider},
      {"empty password", [](HostedAuthLocal& a) { return SignIn(a, HostedCredential::Email(kEmail, "")); },
       HostedAuthError::kInvalidCredential},
      {"empty token", [](HostedAuthLocal& a) { return SignIn(a, HostedCredential::Platform("")); },
       HostedAuthError::kInvalidCredential},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the accounts of the previous case would be loaded again, and creating the same
    // e-mail account in the setup would be refused.
    fs::remove(File());
    HostedAuthLocal auth = Open();
    // Signing in with a token nobody holds creates an account for it. This has to happen before
    // the main account is made, so that the token already belongs to someone else when a case
    // tries to link it.
    ASSERT_EQ(SignIn(auth, HostedCredential::Platform(kPlatformToken)).status, HostedAuthStatus::Completed);
    auth.SignOut();
    // Creating an account also signs it in, which the link in the next step depends on.
    ASSERT_EQ(Create(auth).status, HostedAuthStatus::Completed);
    ASSERT_EQ(Link(auth, HostedCredential::SocialNetwork(kSocialToken)).status, HostedAuthStatus::Completed);
    const std::optional<HostedUser> before = auth.CurrentUser();

    const HostedAuthResult result = c.run(auth);
    EXPECT_EQ(result.status, HostedAuthStatus::Faulted);
    // Exactly one error is expected. Two cases share a code: linking a second social token to the
    // same user, and linking a token that another user holds.
    EXPECT_EQ(Codes(result), std::vector<int>{c.code});
    EXPECT_FALSE(result.user.has_value());
    // Cases that sign out have no current user left to compare, so the check applies only where
    // someone is signed in both before and after.
    if (before && auth.CurrentUser()) {
      EXPECT_EQ(*auth.CurrentUser(), *before) << "a refusal changes nobody";
    }
  }
}

TEST_F(HostedAuthLocalTest, AnUnlinkedTokenNoLongerReachesItsOldUser) {
  HostedAuthLocal auth = Open();
  const std::string uid = Create(auth).user->userId;
  ASSERT_EQ(Link(auth, HostedCredential::Platform(kPlatformToken)).status, HostedAuthStatus::Completed);
  // Platform credentials are filed under this provider id, so unlinking takes the id and not the
  // token.
  const HostedAuthResult unlinked = Unlink(auth, "google.com");
  EXPECT_EQ(unlinked.status, HostedAuthStatus::Completed);
  // The first unlink really removed the entry: a repeat finds no such provider.
  EXPECT_EQ(Codes(Unlink(auth, "google.com")), std::vector<int>{HostedAuthError::kNoSuchProvider});

  auth.SignOut();
  // The token is free again, so this sign-in creates a new account just as a token never seen
  // before would.
  const HostedAuthResult again = SignIn(auth, HostedCredential::Platform(kPlatformToken));
  ASSERT_EQ(again.status, HostedAuthStatus::Completed);
  EXPECT_NE(again.user->userId, uid) << "the token signs in a user of its own now";
  // There is no sign-out before this: a successful sign-in replaces the current user. The old
  // account lost only the linked token and is still reached by its e-mail and password.
  EXPECT_EQ(SignIn(auth, HostedCredential::Email(kEmail, kPassword)).user->userId, uid);
}

TEST_F(HostedAuthLocalTest, ListenersAreToldOfEverySignInAndSignOutWithTheAppName) {
  HostedAuthLocal auth = Open();
  std::vector<std::string> told;
  const int id = auth.AddStateListener([&](const std::string& appName) { told.push_back(appName); });

  Create(auth);
  auth.SignOut();
  auth.SignOut();                                          // nobody signed in: nothing to tell
  SignIn(auth, HostedCredential::Email(kEmail, "wrong"));  // refused: nothing changed
  SignIn(auth, HostedCredential::Email(kEmail, kPassword));
  Answer([&](auto done) { auth.UpdateUserProfile({"Guardian", ""}, done); });  // the same user
  // Three notices are expected: one for the account creation, which signs in, one for the first
  // sign-out and one for the successful sign-in. The second sign-out, the refused password and the
  // profile change add none.
  EXPECT_EQ(told, (std::vector<std::string>(3, HostedAuth::kDefaultAppName)));

  auth.RemoveStateListener(id);
  // A user is signed in at this point, so this is a real change. The count staying at three shows
  // that the removed listener is no longer called.
  auth.SignOut();
  EXPECT_EQ(told.size(), 3u);
}

TEST_F(HostedAuthLocalTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  // The temporary stream is closed at the end of this statement, so the broken text is on disk
  // before the store opens the file.
  std::ofstream(File()) << "{ not json";
  HostedAuthLocal auth = Open();
  EXPECT_FALSE(auth.CurrentUser().has_value());
  // The store has to be fully usable after the damage, not merely open without an exception.
  EXPECT_EQ(Create(auth).status, HostedAuthStatus::Completed);
  int asides = 0;
  for (const auto& entry : fs::directory_iterator(folder_))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++asides;
  // The damaged content is kept under another name rather than overwritten, and it is set aside
  // once, not again when the new account is saved.
  EXPECT_EQ(asides, 1);
}

TEST_F(HostedAuthLocalTest, AFurtherAppKeepsItsOwnFileInTheDataFolderAndNeedsAllItsOptions) {
  // These stores are not given a path, so the data folder decides where their files go. It has to
  // be set before the first of them is created.
  engine::AppData::SetPath(folder_);
  HostedAuthLocal auth;
  EXPECT_THROW(auth.MakeAppInstance({"key", "", "project"}, "Secondary"), std::invalid_argument);
  // All options are filled in here, so the name is the reason for the refusal: the default name
  // cannot be used for a further app.
  EXPECT_THROW(auth.MakeAppInstance({"key", "app", "project"}, HostedAuth::kDefaultAppName),
               std::invalid_argument);
  std::shared_ptr<HostedAuth> secondary = auth.MakeAppInstance({"key", "app", "project"}, "Secondary");
  EXPECT_EQ(secondary->AppName(), "Secondary");
  Create(*secondary);
  EXPECT_TRUE(secondary->CurrentUser().has_value());
  EXPECT_FALSE(auth.CurrentUser().has_value()) << "the apps share no sign-in";
  // The app name is part of the file name, which keeps the accounts of two apps in the same folder
  // apart.
  EXPECT_TRUE(fs::exists(folder_ / "hosted_auth-Secondary.json"));
  engine::AppData::Reset();
}

// Takes the double through three outcomes in turn: an ordinary refusal, a scripted failure and a
// stalled call that completes only after its release.
TEST(HostedAuthDoubleTest, AnswersOnWorkerThreadsFailsAsScriptedAndStallsUntilReleased) {
  HostedAuthDouble auth;
  std::vector<HostedAuthResult> answers;
  std::vector<std::thread::id> threads;
  // The callback runs on worker threads, so the lists it fills are guarded.
  std::mutex mutex;
  auto keep = [&](const HostedAuthResult& result) {
    std::lock_guard lock(mutex);
    answers.push_back(result);
    threads.push_back(std::this_thread::get_id());
  };

  auth.SignInWithCredential(HostedCredential::Email(kEmail, kPassword), keep);  // no account: 14
  // Waiting after each call keeps the answers in the order of the calls, so that they can be
  // checked by index below.
  auth.WaitForWorkers();
  // The scripted codes are passed on unchanged and in order, both of them. The account is not
  // created, so the e-mail is still free for the next attempt.
  auth.Script(HostedAuthDouble::Operation::CreateUser, {HostedAuthDouble::Scripted::How::Fail, {15, 17}});
  auth.CreateUserWithEmailAndPassword(kEmail, kPassword, keep);
  auth.WaitForWorkers();
  auth.Script(HostedAuthDouble::Operation::CreateUser, {HostedAuthDouble::Scripted::How::Stall, {}});
  auth.CreateUserWithEmailAndPassword(kEmail, kPassword, keep);
  auth.WaitForWorkers();
  // The stalled call has given no answer, and waiting for the workers does not hang on it: two
  // answers are in and one call is held back.
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(auth.stalled(), 1u);
  auth.Release();
  auth.WaitForWorkers();

  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(Codes(answers[0]), std::vector<int>{HostedAuthError::kNoSuchUser});
  EXPECT_EQ(Codes(answers[1]), (std::vector<int>{15, 17}));
  // Once released, the held call carries on as a normal creation and signs the new user in.
  EXPECT_EQ(answers[2].status, HostedAuthStatus::Completed);
  EXPECT_TRUE(auth.CurrentUser().has_value());
  // No answer may arrive on the thread that made the call; code tested with the double has to cope
  // with that.
  for (const std::thread::id& thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
  // The counters count attempts, not successes: the one sign-in was refused, and of the two
  // creations the first failed.
  EXPECT_EQ(auth.signIns, 1);
  EXPECT_EQ(auth.creates, 2);
}

}  // namespace
}  // namespace platform
