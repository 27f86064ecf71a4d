// The local social-network SDK's account: nobody unless the setting names one, then its log-in and
// its graph answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/SocialNetwork.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using stonewatch::test::ScopedEnv;

struct SettingCase {
  const char* name;
  const char* setting;  // null: unset
  const char* userId;   // "" when the log-in fails
};

TEST(SocialNetworkSignInTest, TheLocalLogInSucceedsOnlyWithAnAccountInTheSetting) {
  // The first colon separates id and name, so "77:Ann: the first" has the id "77" and the rest is
  // the name. The name may be empty, but an empty id, a blank inside it or a missing colon makes
  // the log-in fail.
  const SettingCase cases[] = {
      {"unset", nullptr, ""},
      {"empty", "", ""},
      {"id and name", "fb-42:Ann Lee", "fb-42"},
      {"name with a colon", "77:Ann: the first", "77"},
      {"empty name", "77:", "77"},
      {"no id", ":Ann", ""},
      {"no colon", "Ann", ""},
      {"blank in the id", "a b:Ann", ""},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv setting(SocialNetworkLocal::kUserSetting, c.setting);
    SocialNetworkLocal sdk;
    std::optional<SocialLoginResult> result;
    int calls = 0;
    sdk.LogInWithReadPermissions({"public_profile"}, [&](const std::optional<SocialLoginResult>& r) {
      ++calls;
      result = r;
    });
    // The callback must run exactly once, and before the log-in call returns.
    ASSERT_EQ(1, calls);
    ASSERT_TRUE(result.has_value());
    // A missing account is reported as an error, not as a cancellation by the player.
    EXPECT_FALSE(result->cancelled);
    // An empty expected id marks a case that must fail.
    if (*c.userId) {
      EXPECT_EQ("", result->error);
      // The id has to be JSON text even when it is all digits, as in "77"; reading a number as a
      // string would throw.
      EXPECT_EQ(c.userId, nlohmann::json::parse(result->rawResult).at("user_id").get<std::string>());
      EXPECT_TRUE(sdk.IsLoggedIn());
      EXPECT_EQ(c.userId, sdk.CurrentUserId());
    } else {
      EXPECT_NE(std::string::npos, result->error.find("not signed in")) << result->error;
      EXPECT_NE(std::string::npos, result->error.find(SocialNetworkLocal::kUserSetting)) << result->error;
      EXPECT_EQ("", result->rawResult);
      EXPECT_FALSE(sdk.IsLoggedIn());
      EXPECT_EQ("", sdk.CurrentUserId());
    }
  }
}

struct GraphCase {
  const char* path;
  const char* answer;  // JSON, or null for an error
};

TEST(SocialNetworkSignInTest, TheLocalGraphAnswersTheAccountsIdAndNames) {
  // Answer takes the account as an argument, so these cases need neither the setting nor a log-in.
  const SocialNetworkLocal::Account account{"fb-42", "Ann Lee"};
  // The id comes with every answer, asked for or not. "Ann Lee" gives the first name "Ann", a
  // field such as email that the account lacks is left out, and plain "me" gives id and name. A
  // leading slash changes nothing, while paths other than "me" are errors.
  const GraphCase cases[] = {
      {"me?fields=name", R"({"id":"fb-42","name":"Ann Lee"})"},
      {"/me?fields=first_name", R"({"id":"fb-42","first_name":"Ann"})"},
      {"me?fields=name,first_name,email", R"({"id":"fb-42","name":"Ann Lee","first_name":"Ann"})"},
      {"me", R"({"id":"fb-42","name":"Ann Lee"})"},
      {"me/friends?fields=picture", nullptr},
      {"/fb-42/picture?redirect=false", nullptr},
      {"", nullptr},
  };
  for (const GraphCase& c : cases) {
    SCOPED_TRACE(c.path);
    const SocialGraphResult result = SocialNetworkLocal::Answer(account, c.path);
    if (c.answer) {
      EXPECT_EQ("", result.error);
      // Comparing parsed values leaves the order of the keys and the spacing open.
      EXPECT_EQ(nlohmann::json::parse(c.answer), nlohmann::json::parse(result.rawResult));
    } else {
      EXPECT_NE("", result.error);
      EXPECT_EQ("", result.rawResult);
    }
  }
}

TEST(SocialNetworkSignInTest, TheLocalGraphAndSessionEndWithTheLogOut) {
  ScopedEnv setting(SocialNetworkLocal::kUserSetting, "fb-42:Ann Lee");
  SocialNetworkLocal sdk;
  std::vector<SocialGraphResult> answers;
  // Collects the answers in the order of the calls, so the positions 0, 1 and 2 below stand for
  // before, during and after the session.
  auto keep = [&](const SocialGraphResult& result) { answers.push_back(result); };

  sdk.GraphQuery("me?fields=name", keep);  // nobody logged in yet
  // Logs in with an empty callback: the session must start even when nobody listens for the
  // result.
  sdk.LogInWithReadPermissions({"public_profile"}, {});
  sdk.GraphQuery("me?fields=name", keep);
  sdk.LogOut();
  // The setting still names the account, so it is the log-out alone that turns this query away.
  sdk.GraphQuery("me?fields=name", keep);

  // Stops here if an answer is missing, since the lines below index into the list.
  ASSERT_EQ(3u, answers.size());
  EXPECT_EQ("not signed in", answers[0].error);
  EXPECT_EQ("Ann Lee", nlohmann::json::parse(answers[1].rawResult).at("name").get<std::string>());
  EXPECT_EQ("not signed in", answers[2].error);
  EXPECT_FALSE(sdk.IsLoggedIn());
  EXPECT_EQ("", sdk.CurrentUserId());
}

}  // namespace
}  // namespace platform
