/*
 * Checks the local games service: who counts as signed in, and which scores it accepts. The user
 * comes from an environment setting, so the tests change that setting before they authenticate and
 * then look at the answers and the stored posts.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <vector>

#include "platform/GamesServices.h"
#include "platform/GamesServicesLocal.h"
#include "support/GameTest.h"

namespace platform {
namespace {

class GamesServicesTest : public stonewatch::test::GameTest {
 public:
  // Environment variables belong to the whole process, so a user left set would be signed in for
  // later tests too.
  void TearDown() override { ::unsetenv(GamesServicesLocal::kUserSetting); }
};

TEST_F(GamesServicesTest, TheLocalUserSignsInOnlyWhenTheSettingNamesOne) {
  struct Case {
    const char* user;  // null: unset
    bool signedIn;
  };
  const std::vector<Case> cases = {{nullptr, false}, {"", false}, {"ana", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user ? c.user : "(unset)");
    if (c.user) {
      ::setenv(GamesServicesLocal::kUserSetting, c.user, 1);
    } else {
      ::unsetenv(GamesServicesLocal::kUserSetting);
    }
    GamesServicesLocal local;
    local.Activate({.debugLog = true, .savedGames = true});
    // An optional tells a refusal from no answer at all. It is checked right after the call, so
    // the answer has to arrive before Authenticate returns.
    std::optional<bool> answer;
    local.Authenticate([&](bool success) { answer = success; });
    EXPECT_EQ(std::optional<bool>(c.signedIn), answer);
    EXPECT_EQ(c.signedIn, local.IsAuthenticated());
  }
}

TEST_F(GamesServicesTest, TheLocalStandInTakesScoresFromASignedInUserOnly) {
  GamesServices& services = GamesServices::Get();
  auto* local = dynamic_cast<GamesServicesLocal*>(&services);
  ASSERT_NE(nullptr, local);
  std::vector<bool> answers;
  const auto record = [&](bool success) { answers.push_back(success); };
  services.ReportScore(12, "board_level", record);  // not signed in
  ::setenv(GamesServicesLocal::kUserSetting, "ana", 1);
  // An empty callback is accepted here; only the signed-in state matters for the reports that
  // follow.
  services.Authenticate({});
  services.ReportScore(12, "board_level", record);
  // This score is above 2,147,483,647, the largest 32-bit signed value, and so shows that scores
  // are kept in a wider type.
  services.ReportScore(9000000000LL, "board_cp", record);
  services.ReportScore(3, "", record);  // no board
  services.ShowLeaderboardUI();
  EXPECT_EQ((std::vector<bool>{false, true, true, false}), answers);
  // Of four reports two are stored: the first came before the sign-in and the last named no board.
  EXPECT_EQ((std::vector<GamesServicesLocal::Post>{{12, "board_level"}, {9000000000LL, "board_cp"}}),
            local->posts());
  EXPECT_EQ(1, local->shownCount());
  EXPECT_EQ("ana", local->user());
}

}  // namespace
}  // namespace platform
