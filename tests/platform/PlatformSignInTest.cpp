// The platform sign-in stand-ins: the local one signs in only the account of its setting; the double
// completes as scripted, on a worker thread when asked, or holds its completions until released.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformSignIn.h"
#include "platform/PlatformSignInDouble.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using stonewatch::test::ScopedEnv;

struct SettingCase {
  const char* name;
  const char* setting;  // null: unset
  const char* userId;   // "" when the sign-in fails
  const char* displayName;
};

TEST(PlatformSignInTest, TheLocalSignInSucceedsOnlyWithAnAccountInTheSetting) {
  const SettingCase cases[] = {
      {"unset", nullptr, "", ""},
      {"id and name", "123:Pat Doe", "123", "Pat Doe"},
      {"no id", ":Pat", "", ""},
      {"no colon", "123", "", ""},
      {"slash in the id", "1/2:Pat", "", ""},
  };
  // Text before the colon is the id and text after it the name: "123:Pat Doe" gives "123" and "Pat
  // Doe". A missing id, a missing colon or a slash in the id makes the sign-in fail.
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv setting(PlatformSignInLocal::kUserSetting, c.setting);
    PlatformSignInLocal signIn;
    // Both ways of signing in add to one list, as the same outcome is expected of each.
    std::vector<PlatformSignInResult> results;
    signIn.SignIn([&](const PlatformSignInResult& r) { results.push_back(r); });
    signIn.SignInSilently([&](const PlatformSignInResult& r) { results.push_back(r); });
    // Both answers must be there as soon as the calls return, since nothing here waits for them.
    ASSERT_EQ(2u, results.size());
    for (const PlatformSignInResult& result : results) {
      // Looks at the first character: an empty id ends at once, which marks a case that must fail.
      if (*c.userId) {
        EXPECT_EQ(PlatformSignInStatus::Succeeded, result.status);
        ASSERT_TRUE(result.user.has_value());
        EXPECT_EQ(c.userId, result.user->userId);
        EXPECT_EQ(c.displayName, result.user->displayName);
        EXPECT_NE("", result.user->idToken);
        EXPECT_TRUE(result.errors.empty());
      } else {
        EXPECT_EQ(PlatformSignInStatus::Failed, result.status);
        EXPECT_FALSE(result.user.has_value());
        ASSERT_EQ(1u, result.errors.size());
        // The error must name the setting, so that whoever reads it knows what to fill in.
        EXPECT_NE(std::string::npos, result.errors[0].find(PlatformSignInLocal::kUserSetting));
      }
    }
  }
}

TEST(PlatformSignInTest, TheDoubleCompletesOnAWorkerThreadWhenAsked) {
  PlatformSignInDouble signIn;
  signIn.onWorkerThread = true;
  // Only the counter is atomic. The thread id and the user are plain variables written by the
  // worker, so they may be read only after WaitForWorkers has returned.
  std::atomic<int> calls{0};
  std::thread::id where;
  std::optional<PlatformUser> user;
  signIn.SignIn([&](const PlatformSignInResult& result) {
    where = std::this_thread::get_id();
    user = result.user;
    ++calls;
  });
  signIn.WaitForWorkers();
  EXPECT_EQ(1, calls.load());
  EXPECT_NE(std::this_thread::get_id(), where);
  ASSERT_TRUE(user.has_value());
  // The test sets no user, so this is the double's own default account.
  EXPECT_EQ("123", user->userId);
  EXPECT_EQ(1, signIn.signIns);
}

TEST(PlatformSignInTest, AStalledDoubleCompletesOnlyWhenReleased) {
  PlatformSignInDouble signIn;
  // Stall holds completions back and has no status of its own; the outcome given to Release
  // decides how the held calls end.
  signIn.outcome = PlatformSignInDouble::Outcome::Stall;
  std::vector<PlatformSignInStatus> statuses;
  signIn.SignInSilently([&](const PlatformSignInResult& result) { statuses.push_back(result.status); });
  signIn.SignIn([&](const PlatformSignInResult& result) { statuses.push_back(result.status); });
  EXPECT_TRUE(statuses.empty());
  signIn.Release(PlatformSignInDouble::Outcome::Cancel);
  // One Release finishes both held calls, the silent one included, and each reports the
  // cancellation.
  EXPECT_EQ(
      (std::vector<PlatformSignInStatus>{PlatformSignInStatus::Cancelled, PlatformSignInStatus::Cancelled}),
      statuses);
  // The two kinds of sign-in are counted apart, although they ended alike.
  EXPECT_EQ(1, signIn.silentSignIns);
  EXPECT_EQ(1, signIn.signIns);
}

TEST(PlatformSignInTest, TheSignInInUseIsTheOneSetElseTheLocalOne) {
  auto owned = std::make_unique<PlatformSignInDouble>();
  // Kept to compare addresses after the ownership has moved to Set. It is not used again once null
  // is set below.
  PlatformSignInDouble* test = owned.get();
  PlatformSignIn::Set(std::move(owned));
  EXPECT_EQ(test, &PlatformSignIn::Get());
  PlatformSignIn::Set(nullptr);
  EXPECT_NE(nullptr, dynamic_cast<PlatformSignInLocal*>(&PlatformSignIn::Get()));
}

}  // namespace
}  // namespace platform
