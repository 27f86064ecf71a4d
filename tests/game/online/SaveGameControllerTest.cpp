/*
 * Tests the log-in session behind the cloud save: how a stored log-in is picked up, what switches
 * saving off and on, when a re-login is sent and which tables may be uploaded. The session tests
 * run a controller and its manager against a test server, move time forward through the host, and
 * judge the outcome by the posts received, the CanSaveData flag and the stored row. The log-in
 * record, the table list and the controller instance are static, so they outlive any single
 * controller object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/CloudSaveFixture.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

class SaveGameControllerTest : public stonewatch::test::GameTest {
 protected:
  // PlayerSave is static; without this reset the user id and session key would still be there for
  // the next test.
  void TearDown() override { SaveGameController::PlayerSave = {}; }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
};

TEST_F(SaveGameControllerTest, TheStoredLogInReachesTheLogInRecordWhenThePlayersRowsLoad) {
  // Must come before GetPlayerData below, since loading the rows is the moment at which the log-in
  // is passed on.
  SaveGameController::ListenToLoginRow();
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  auto row = players->GetPlayerSaveLoginDBModel();
  row->login = 1;
  row->userId = "u-1001";
  row->sessionKey = "S3cr3t";
  // Written straight to the database, so the values have to come back through the load and not
  // from a call to the controller.
  players->ds->_connection.InsertOrReplace(row);

  players->GetPlayerData();
  EXPECT_EQ("u-1001", SaveGameController::PlayerSave.UserId);
  EXPECT_EQ("S3cr3t", SaveGameController::PlayerSave.SessionKey);
  EXPECT_FALSE(SaveGameController::PlayerSave.UserNew);
}

}  // namespace
}  // namespace game::online

namespace game::online {
namespace {

using nlohmann::json;
using testing::kGetConfigPath;
using testing::kLoginPath;
using testing::kSetConfigPath;

class SaveGameSessionTest : public testing::CloudSaveFixture {
 public:
  /// The log-in row as the file holds it.
  data::PlayerSaveLoginDBModel StoredLoginRow() {
    // Changes may still be waiting to be written, and reading without the flush could return the
    // previous row.
    Players().FlushSaves();
    return Players().ds->ReadFirst<data::PlayerSaveLoginDBModel>().value_or(data::PlayerSaveLoginDBModel{});
  }
};

TEST_F(SaveGameSessionTest, TheStartedControllerListsTheElevenTablesOnceInOrder) {
  const std::vector<std::string> expected(SaveGameTavrelManager::kCloudSaveTables.begin(),
                                          SaveGameTavrelManager::kCloudSaveTables.end());
  EXPECT_EQ(SaveGameController::ListKeyNameNeedLoad.Value(), expected);

  // A duplicate removes itself and adds nothing.
  engine::GameObject* copy = engine::GameObject::Create("OnlineServicesCopy");
  copy->AddComponent<SaveGameController>();
  // A raw pointer would dangle once the copy is destroyed; the reference turns null instead and
  // can be checked.
  const engine::ObjectRef<engine::GameObject> copyRef(copy);
  host_.Step();
  EXPECT_EQ(copyRef.Get(), nullptr);
  EXPECT_EQ(SaveGameController::Instance, controller_);

  // A controller made again later in the run (its object was replaced) does not list them twice.
  engine::Destroy(controller_->gameObject());
  // Lets the destruction finish before a new controller is made, so that the new one is not
  // treated as a duplicate.
  host_.Step();
  engine::GameObject* again = engine::GameObject::Create("OnlineServicesAgain");
  again->AddComponent<SaveGameManager>();
  again->AddComponent<SaveGameController>();
  host_.Step();
  // The list is static and was filled by the first controller, so a second fill would show up as
  // repeated names.
  EXPECT_EQ(SaveGameController::ListKeyNameNeedLoad.Value(), expected);
}

TEST_F(SaveGameSessionTest, ARefusedSessionSwitchesTheCloudSaveOffAndOneReLoginSwitchesItBackOn) {
  struct Case {
    const char* name;
    const char* refusedPath;
    bool upload;
  };
  const Case cases[] = {{"a write", kSetConfigPath, true}, {"a read", kGetConfigPath, false}};
  // Linked once for both cases, so the read case starts from the session that the write case's
  // re-login restored.
  const std::string userId = LinkAccount("fb-100", "Ann");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.ClearPosts();
    // Starts as true, so that finding it false later proves both that the listener ran and that
    // saving was already off when it did.
    bool canSaveAtOutcome = true;
    auto seen = [&](const std::string&, const std::string&, bool) {
      canSaveAtOutcome = controller_->CanSaveData;
    };
    const engine::EventToken token =
        c.upload ? (manager_->OnSaveGameListener += seen) : (manager_->OnLoadGameListener += seen);
    // Status 99 is the answer that makes the controller give up its session and log in again.
    server_.QueueStatus(c.refusedPath, 99);
    controller_->StartRoutine(c.upload ? controller_->SaveGameOneType("CastleDBModel")
                                       : controller_->LoadSaveGameData("CastleDBModel"));
    ASSERT_TRUE(Until([&] { return server_.PostsTo(kLoginPath).size() == 1; }));
    EXPECT_FALSE(canSaveAtOutcome);  // off at once, before the re-login is answered

    const auto login = server_.PostsTo(kLoginPath)[0];
    EXPECT_TRUE(login.valid) << login.problem;
    EXPECT_EQ(login.Field("fbToken"), "fb-100");
    EXPECT_EQ(login.Field("deviceName"), "Ann");
    ASSERT_TRUE(Until([&] { return controller_->CanSaveData; }));
    const data::PlayerSaveLoginDBModel row = StoredLoginRow();
    EXPECT_EQ(row.userId, userId);
    EXPECT_EQ(row.login, 1);
    // The re-login must bring a new session key, and the next check requires the file and the
    // log-in record to agree on it.
    EXPECT_NE(row.sessionKey, "old-session");
    EXPECT_EQ(row.sessionKey, SaveGameController::PlayerSave.SessionKey);
    // Gives a surplus re-login a full second to appear before the posts are counted again.
    host_.Advance(1.0);
    EXPECT_EQ(server_.PostsTo(kLoginPath).size(), 1u);
    // The listener holds a reference to a variable of this loop pass, so it has to be removed
    // before the pass ends.
    if (c.upload) {
      manager_->OnSaveGameListener -= token;
    } else {
      manager_->OnLoadGameListener -= token;
    }
  }
}

TEST_F(SaveGameSessionTest, OnlyOneReLoginIsOnItsWayAtATime) {
  LinkAccount();
  // Keeps the first re-login unanswered, so that the later requests for one arrive while it is
  // still under way.
  server_.SetMode(::test::ServiceMode::Stall);
  manager_->ProgresResponseSaveData("ItemsDBModel", R"({"status":99})");
  manager_->ProgresResponseSaveData("CastleDBModel", R"({"status":99})");
  ASSERT_TRUE(Until([&] { return server_.PostsTo(kLoginPath).size() == 1; }));
  host_.Advance(1.0);
  // Asks directly, without a refused answer first, to show that the limit also holds for this way
  // in.
  controller_->ReLoginServer();
  host_.Advance(0.5);
  EXPECT_EQ(server_.PostsTo(kLoginPath).size(), 1u);
  // The waiting log-in can now be answered; the count after it stays at one, so that same post is
  // what switches saving back on.
  server_.SetMode(::test::ServiceMode::Normal);
  ASSERT_TRUE(Until([&] { return controller_->CanSaveData; }));
  EXPECT_EQ(server_.PostsTo(kLoginPath).size(), 1u);
}

TEST_F(SaveGameSessionTest, WithoutALinkedAccountIdNoReLoginIsSent) {
  LinkAccount();
  // Blanked after linking, so the missing id is the one thing that stands in the way of a
  // re-login.
  Players()._playerSaveLoginDBModel->fbId = "";
  manager_->ProgresResponseSaveData("ItemsDBModel", R"({"status":99})");
  host_.Advance(0.5);
  EXPECT_FALSE(controller_->CanSaveData);
  EXPECT_EQ(server_.PostCount(), 0u);
}

TEST_F(SaveGameSessionTest, OnlyALogInAnswerWithStatus0AndAUserIdIsAccepted) {
  struct Case {
    const char* answer;
    bool accepted;
  };
  // Status may be the number 0 or the text "0", but a missing status does not count as 0. A
  // missing or empty user id is refused even with status 0, and answers that are not a JSON object
  // are refused without disturbing the session.
  const Case cases[] = {
      {R"({"status":0,"userId":"u-9","sessionKey":"s-9"})", true},
      {R"({"status":"0","userId":"u-9","sessionKey":"s-9"})", true},
      {R"({"userId":"u-9","sessionKey":"s-9"})", false},
      {R"({"status":0,"sessionKey":"s-9"})", false},
      {R"({"status":0,"userId":"","sessionKey":"s-9"})", false},
      {R"({"status":2,"userId":"u-9","sessionKey":"s-9"})", false},
      {R"({"status":99,"userId":"u-9"})", false},
      {"<html>Bad gateway</html>", false},
      {R"(["status",0])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Set back for each answer; otherwise an accepted one would leave saving on and hide a later
    // refusal.
    controller_->CanSaveData = false;
    SaveGameController::PlayerSave.UserId = "u-old";
    controller_->ProgressDataLogin(c.answer);
    EXPECT_EQ(controller_->CanSaveData, c.accepted);
    EXPECT_EQ(SaveGameController::PlayerSave.UserId, c.accepted ? "u-9" : "u-old");
  }
}

TEST_F(SaveGameSessionTest, LogoutSwitchesTheCloudSaveOffAndForgetsTheSocialLogIn) {
  LinkAccount();
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::loginfacebooked, 1);
  controller_->Logout();
  EXPECT_FALSE(controller_->CanSaveData);
  // The fallback is 1, so a result of 0 proves that Logout stored the value and did not just
  // delete the key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::loginfacebooked, 1), 0);
}

TEST_F(SaveGameSessionTest, ThePendingCloudChoiceIsAPreference) {
  EXPECT_FALSE(SaveGameController::CloudChoicePending());
  SaveGameController::SetCloudChoicePending(true);
  EXPECT_TRUE(SaveGameController::CloudChoicePending());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::CloudChoicePending, 0), 1);
  SaveGameController::SetCloudChoicePending(false);
  EXPECT_FALSE(SaveGameController::CloudChoicePending());
}

TEST_F(SaveGameSessionTest, OneTableIsUploadedOnlyWhenTheSessionIsOnNoChoiceIsPendingAndItIsACloudTable) {
  struct Case {
    const char* name;
    bool canSaveData;
    bool choicePending;
    const char* table;
    bool uploaded;
  };
  // The first row meets all the conditions, and each later row breaks a single one, so a failure
  // points to the condition that was missed.
  const Case cases[] = {
      {"all set", true, false, "CastleDBModel", true},
      {"session off", false, false, "CastleDBModel", false},
      {"cloud choice pending", true, true, "CastleDBModel", false},
      {"not a cloud table", true, false, "PlayerSaveLoginDBModel", false},
      {"unknown table", true, false, "NoSuchModel", false},
  };
  LinkAccount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.ClearPosts();
    controller_->CanSaveData = c.canSaveData;
    SaveGameController::SetCloudChoicePending(c.choicePending);
    const engine::RoutineHandle upload = controller_->StartRoutine(controller_->SaveGameOneType(c.table));
    // Waits for the routine to end, so that zero posts means the upload was declined and not that
    // it had yet to be sent.
    ASSERT_TRUE(Finish(upload));
    EXPECT_EQ(server_.PostsTo(kSetConfigPath).size(), c.uploaded ? 1u : 0u);
  }
}

}  // namespace
}  // namespace game::online
