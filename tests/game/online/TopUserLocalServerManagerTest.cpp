/*
 * Checks how player scores are sent to a game service as signed form posts, and what the caller is
 * told. The manager takes its address and key from environment variables and the user id and
 * log-in flag from shared player state, all of which the fixture fills in. A send returns a
 * routine handle; stepping the host moves it along until the test server records the post or the
 * callback receives true or false. Since these inputs are process-wide, they are set up afresh for
 * a test and cleared after it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/GameServiceTestServer.h"
#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/TopUserLocalServerManager.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The tests sign with this same text to work out the expected mac, so it has to be the value
// placed in the environment.
constexpr const char* kKey = "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1";

class TopUserLocalServerManagerTest : public stonewatch::test::GameTest {
 protected:
  // Written so that it can run more than once in a test: it assigns every input again, which the
  // no-post test uses to undo its previous case.
  void SetUp() override {
    ::setenv(SaveGameConfig::kBaseAddressSetting, server_.Address().c_str(), 1);
    ::setenv(Request::kSigningKeySetting, kKey, 1);
    SaveGameController::PlayerSave = {};
    SaveGameController::PlayerSave.UserId = "u42";
    SetLogin(1);
  }
  void TearDown() override {
    ::unsetenv(SaveGameConfig::kBaseAddressSetting);
    ::unsetenv(Request::kSigningKeySetting);
    SaveGameController::PlayerSave = {};
  }
  // The log-in row as start-up loads it, with `login` set.
  static void SetLogin(int login) {
    // The row may not be loaded yet, so it is fetched on first use. The method is static so that
    // lambdas without captures can call it.
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    if (!players->_playerSaveLoginDBModel)
      players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
    players->_playerSaveLoginDBModel->login = login;
  }
  // Steps until the post has ended; false when it was still running after the time limit.
  bool WaitFor(const engine::RoutineHandle& post) {
    return test::StepUntil(host_, [&] { return !post.IsRunning(); });
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  test::GameServiceTestServer server_;
};

TEST_F(TopUserLocalServerManagerTest, EachKindPostsItsTypeAndPointAsASignedForm) {
  // A fixed clock makes the time text predictable. 5 March 2024, 14:07:09 becomes 20240503140709:
  // year, then day, then month, then the time.
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  struct Case {
    engine::RoutineHandle (TopUserLocalServerManager::*send)(int64_t, TopUserLocalServerManager::Answered);
    // The point is 64 bits wide because the combat power case, 12345678901, does not fit in 32.
    int64_t point;
    std::string type;
  };
  const std::vector<Case> cases = {
      {&TopUserLocalServerManager::SendTopUserStar, 123, "1"},
      {&TopUserLocalServerManager::SendTopUserLevel, 57, "2"},
      {&TopUserLocalServerManager::SendTopUserCombatPower, 12345678901LL, "3"},
  };
  // The server's count runs on over the cases, so the test waits for a running total rather than
  // for one post.
  size_t expected = 0;
  for (const Case& c : cases) {
    (TopUserLocalServerManager::GetInStance()->*c.send)(c.point, {});
    ++expected;
    ASSERT_TRUE(test::StepUntil(host_, [&] { return server_.PostCount() == expected; })) << c.type;
    const test::ReceivedPost post = server_.Posts().back();
    const std::string point = std::to_string(c.point);
    // The signed text is key, type, point, user id and time, joined with no separator. The same
    // time is posted as sessionKey, so the service can rebuild the text from the form.
    const std::string mac = Request::GenMacSignature(kKey + c.type + point + "u42" + "20240503140709");
    EXPECT_EQ("/GameService/UpUserPointServlet", post.path);
    EXPECT_EQ("application/x-www-form-urlencoded", post.contentType);
    // The fields are compared as an ordered list, so their order in the form matters as well as
    // their values.
    EXPECT_EQ((Fields{{"userId", "u42"},
                      {"sessionKey", "20240503140709"},
                      {"type", c.type},
                      {"point", point},
                      {"mac", mac}}),
              post.fields);
  }
}

// A send does not wait for an earlier one or replace it, even of the same type: all three routines
// are running before the host has stepped.
TEST_F(TopUserLocalServerManagerTest, SeveralPostsRunAtOnce) {
  TopUserLocalServerManager* manager = TopUserLocalServerManager::GetInStance();
  const std::vector<engine::RoutineHandle> posts = {manager->SendTopUserStar(1), manager->SendTopUserStar(2),
                                                    manager->SendTopUserLevel(3)};
  for (const auto& post : posts) EXPECT_TRUE(post.IsRunning());
  ASSERT_TRUE(test::StepUntil(host_, [&] { return server_.PostCount() == 3; }));
  std::vector<std::string> points;
  // Index 3 is the point, after userId, sessionKey and type. The values are sorted because posts
  // in flight together have no fixed order of arrival.
  for (const auto& post : server_.Posts()) points.push_back(post.fields[3].second);
  std::sort(points.begin(), points.end());
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), points);
}

TEST_F(TopUserLocalServerManagerTest, NothingIsPostedWithoutALogInAddressKeyOrUserId) {
  struct Case {
    const char* name;
    void (*arrange)();
  };
  const std::vector<Case> cases = {
      {"logged out", [] { SetLogin(0); }},
      {"no address", [] { ::unsetenv(SaveGameConfig::kBaseAddressSetting); }},
      {"no key", [] { ::unsetenv(Request::kSigningKeySetting); }},
      {"no user id", [] { SaveGameController::PlayerSave.UserId.clear(); }},
  };
  for (const Case& c : cases) {
    // Restores what the previous case removed, so that one input is missing at a time and it alone
    // accounts for the missing post.
    SetUp();
    c.arrange();
    ASSERT_TRUE(WaitFor(TopUserLocalServerManager::GetInStance()->SendTopUserLevel(10))) << c.name;
    // The routine has ended by now; the extra steps give a post that was sent after all the time
    // to reach the server.
    test::StepFor(host_, 50);
    EXPECT_EQ(0u, server_.PostCount()) << c.name;
  }
}

// A line break in the body is logged as a space, which keeps the answer on one line: the error
// page's two lines become "<html> error</html>". Status 500 is logged just like 200.
TEST_F(TopUserLocalServerManagerTest, TheAnswerIsLoggedOnOneLineWhateverItsStatus) {
  struct Case {
    int status;
    std::string body;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {200, R"({"status":0})", R"( sendTopUser: ==> {"status":0})"},
      {500, "<html>\nerror</html>", " sendTopUser: ==> <html> error</html>"},
  };
  for (const Case& c : cases) {
    server_.answerStatus = c.status;
    server_.answerBody = c.body;
    testing::internal::CaptureStderr();
    // The result is kept and the capture closed before asserting, since an early return would
    // leave stderr captured for later tests.
    const bool ended = WaitFor(TopUserLocalServerManager::GetInStance()->SendTopUserStar(4));
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_NE(std::string::npos, log.find(c.logged + "\n")) << log;
  }
}

// A connection failure differs from an error answer: there is no body to log, but the callback
// still runs, exactly once, with false.
TEST_F(TopUserLocalServerManagerTest, APostThatGetsNoAnswerEndsWithoutALogLine) {
  std::string closed;
  {
    // The server lives just long enough to give out a real address; when the block ends nothing
    // listens there any more.
    test::GameServiceTestServer gone;
    closed = gone.Address();
  }
  ::setenv(SaveGameConfig::kBaseAddressSetting, closed.c_str(), 1);
  testing::internal::CaptureStderr();
  std::vector<bool> answers;
  const engine::RoutineHandle post = TopUserLocalServerManager::GetInStance()->SendTopUserLevel(
      9, [&](bool accepted) { answers.push_back(accepted); });
  EXPECT_TRUE(post.IsRunning());
  const bool ended = WaitFor(post);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(ended);
  EXPECT_EQ(std::vector<bool>{false}, answers);
  EXPECT_EQ(std::string::npos, log.find("sendTopUser")) << log;
}

// Acceptance rests on a status of 0 in the JSON, as a number or as text. An answer without that
// field, or one that is not JSON, counts as refused.
TEST_F(TopUserLocalServerManagerTest, TheCallerLearnsWhetherTheServiceTookThePost) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"status 0", 200, R"({"status":0})", true},     {"status as text", 200, R"({"status":"0"})", true},
      {"refused", 200, R"({"status":3})", false},     {"no status", 200, R"({"list":[]})", false},
      {"not JSON", 500, "<html>error</html>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.answerStatus = c.status;
    server_.answerBody = c.body;
    std::vector<bool> answers;
    const bool ended = WaitFor(TopUserLocalServerManager::GetInStance()->SendTopUserCombatPower(
        77, [&](bool accepted) { answers.push_back(accepted); }));
    ASSERT_TRUE(ended);
    EXPECT_EQ(std::vector<bool>{c.accepted}, answers);
  }

  // A post not made is no acceptance either, and the caller hears of it at once.
  SetLogin(0);
  std::vector<bool> answers;
  // No step follows this call: a send that is turned down reports through its callback before it
  // returns.
  TopUserLocalServerManager::GetInStance()->SendTopUserLevel(
      3, [&](bool accepted) { answers.push_back(accepted); });
  EXPECT_EQ(std::vector<bool>{false}, answers);
}

// The notice appears once for the run, not once a post, while each of the three callers still
// hears false.
TEST_F(TopUserLocalServerManagerTest, OfflineThePostsSaySoOnceARun) {
  ::unsetenv(SaveGameConfig::kBaseAddressSetting);
  testing::internal::CaptureStderr();
  std::vector<bool> answers;
  for (int point : {1, 2, 3})
    ASSERT_TRUE(WaitFor(TopUserLocalServerManager::GetInStance()->SendTopUserStar(
        point, [&](bool accepted) { answers.push_back(accepted); })));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ((std::vector<bool>{false, false, false}), answers);
  size_t lines = 0;
  // Counts the occurrences of the message by searching on from one character past the last hit.
  for (size_t at = log.find("scores are not posted"); at != std::string::npos;
       at = log.find("scores are not posted", at + 1))
    ++lines;
  EXPECT_EQ(1u, lines) << log;
  EXPECT_NE(std::string::npos, log.find("Offline: no game-service address is set.")) << log;
  EXPECT_EQ(0u, server_.PostCount());
}

// GetInStance creates the manager on demand and returns the same one afterwards. A later
// component, even on an object of the same name, removes its object and leaves the registered one
// in place.
TEST_F(TopUserLocalServerManagerTest, OneManagerServesTheRunAndALaterOneRemovesItself) {
  TopUserLocalServerManager* manager = TopUserLocalServerManager::GetInStance();
  EXPECT_EQ(TopUserLocalServerManager::kObjectName, manager->gameObject()->name);
  EXPECT_EQ(manager, TopUserLocalServerManager::GetInStance());

  engine::GameObject* later = engine::GameObject::Create(TopUserLocalServerManager::kObjectName);
  later->AddComponent<TopUserLocalServerManager>();
  engine::ObjectRef<engine::GameObject> laterRef(later);
  host_.Step(2);
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(manager, TopUserLocalServerManager::instance());
}

}  // namespace
}  // namespace game::online
