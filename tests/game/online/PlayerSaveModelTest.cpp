/*
 * Checks how a parsed server answer is merged into a PlayerSaveModel and where the result goes
 * from there. ParseData updates the model and the login row held in memory and raises the login
 * event before it returns, while the database row follows at the next host step. A test that looks
 * at stored values therefore steps the host first, and one that looks before the step expects the
 * old row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/PlayerSaveModel.h"
#include "game/online/SaveGameController.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

class PlayerSaveModelTest : public stonewatch::test::GameTest {
 public:
  // The tests dereference `ds` and `_playerSaveLoginDBModel` without a check, so this set-up has
  // to leave both in place.
  void SetUp() override {
    players_ = data::PlayerManager::GetInstance();
    players_->SetPlayerData(players_->GetSavePlayerDataModel());
    players_->GetPlayerData();
  }
  // The event is static and the tests' listeners hold references to local counters, so a listener
  // left in place would write to a dead variable when a later test raises the event.
  void TearDown() override { SaveGameController::onLoginChanged.Clear(); }

  // The account-login row as the file holds it.
  data::PlayerSaveLoginDBModel StoredRow() const {
    // An empty table yields a default-made model, so callers can compare fields without asking
    // first whether a row exists.
    return players_->ds->ReadFirst<data::PlayerSaveLoginDBModel>().value_or(data::PlayerSaveLoginDBModel());
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  data::PlayerManager* players_ = nullptr;
};

TEST_F(PlayerSaveModelTest, TheAnswerReplacesTheFieldsItHasAndKeepsTheOthers) {
  struct Case {
    const char* name;
    const char* answer;
    PlayerSaveModel before;
    PlayerSaveModel after;
  };
  // The two starting records differ in UserNew alone, so a case can begin from the flag opposite
  // to the one it expects and show that the answer changed it.
  const PlayerSaveModel old{"old-session", "900", true};
  const PlayerSaveModel oldNotNew{"old-session", "900", false};
  // The 32-bit case uses 4294967297, which is 2^32 + 1: cut down to 32 bits it would be 1 and
  // wrongly count as new.
  const std::vector<Case> cases = {
      {"a whole answer",
       R"({"status":0,"sessionKey":"S-1","userId":"1001","userNew":1})",
       oldNotNew,
       {"S-1", "1001", true}},
      {"numbers as texts",
       R"({"sessionKey":"S-2","userId":"1002","userNew":"1"})",
       oldNotNew,
       {"S-2", "1002", true}},
      {"texts as numbers", R"({"sessionKey":777,"userId":1003,"userNew":0})", old, {"777", "1003", false}},
      {"no userNew keeps it set", R"({"sessionKey":"S-3","userId":"1004"})", old, {"S-3", "1004", true}},
      {"no userNew keeps it clear",
       R"({"sessionKey":"S-3","userId":"1004"})",
       oldNotNew,
       {"S-3", "1004", false}},
      {"userNew 2 is not new", R"({"userNew":2})", old, {"old-session", "900", false}},
      {"userNew \"2\" is not new", R"({"userNew":"2"})", old, {"old-session", "900", false}},
      {"userNew that is no number is not new", R"({"userNew":"yes"})", old, {"old-session", "900", false}},
      {"userNew beyond 32 bits is not new", R"({"userNew":4294967297})", old, {"old-session", "900", false}},
      {"userNew with blanks around it", R"({"userNew":" 1 "})", oldNotNew, {"old-session", "900", true}},
      {"only a new session key", R"({"sessionKey":"S-4"})", old, {"S-4", "900", true}},
      {"a null user id counts as absent", R"({"userId":null,"sessionKey":"S-5"})", old, {"S-5", "900", true}},
      {"an empty answer changes nothing", R"({})", old, old},
      // The caller has checked the status already; the record does not look at it.
      {"a failed status is not read", R"({"status":3,"userId":"1005"})", old, {"old-session", "1005", true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerSaveModel model = c.before;
    model.ParseData(nlohmann::json::parse(c.answer));
    EXPECT_EQ(c.after.SessionKey, model.SessionKey);
    EXPECT_EQ(c.after.UserId, model.UserId);
    EXPECT_EQ(c.after.UserNew, model.UserNew);
  }
}

TEST_F(PlayerSaveModelTest, TheLogInRowTakesTheIdsAndIsSavedAtTheNextFrame) {
  // A reference to the live row, so the checks after ParseData see its changes without fetching
  // the row again.
  auto& row = *players_->_playerSaveLoginDBModel;
  row.fbId = "fb-55";
  row.userName = "Anna";
  row.sessionKey = "stale";
  players_->ds->Update(row);
  // Set after the Update, so it changes the row in memory alone; the 1 expected below has to come
  // from ParseData.
  players_->_playerSaveLoginDBModel->login = 0;

  int raised = 0;
  SaveGameController::onLoginChanged += [&] { ++raised; };
  PlayerSaveModel model;
  model.ParseData(nlohmann::json::parse(R"({"status":0,"sessionKey":"S-9","userId":"1009","userNew":1})"));

  EXPECT_EQ(1, raised);
  EXPECT_EQ("S-9", row.sessionKey);
  EXPECT_EQ("1009", row.userId);
  EXPECT_EQ(1, row.login);
  // The save is queued to the main thread, not written in the middle of the caller's work.
  EXPECT_EQ("stale", StoredRow().sessionKey);

  host_.Step();
  const data::PlayerSaveLoginDBModel stored = StoredRow();
  EXPECT_EQ("S-9", stored.sessionKey);
  EXPECT_EQ("1009", stored.userId);
  EXPECT_EQ(1, stored.login);
  // The answer carries neither of these two, so they survive only if the ids are merged into the
  // existing row instead of a fresh one being saved.
  EXPECT_EQ("fb-55", stored.fbId);
  EXPECT_EQ("Anna", stored.userName);
}

TEST_F(PlayerSaveModelTest, AnAnswerMissingTheIdsWritesTheKeptOnesToTheRow) {
  PlayerSaveModel model{"kept-session", "1010", false};
  model.ParseData(nlohmann::json::parse(R"({"status":0})"));
  host_.Step();
  const data::PlayerSaveLoginDBModel stored = StoredRow();
  EXPECT_EQ("kept-session", stored.sessionKey);
  EXPECT_EQ("1010", stored.userId);
  EXPECT_EQ(1, stored.login);
}

TEST_F(PlayerSaveModelTest, AnAnswerThatIsNoObjectIsRefusedAndChangesNothing) {
  int raised = 0;
  SaveGameController::onLoginChanged += [&] { ++raised; };
  // All four texts are valid JSON, so parsing succeeds and the exception comes from ParseData
  // itself.
  for (const char* answer : {"[1,2]", "\"text\"", "null", "7"}) {
    SCOPED_TRACE(answer);
    PlayerSaveModel model{"s", "u", true};
    EXPECT_THROW(model.ParseData(nlohmann::json::parse(answer)), std::invalid_argument);
    EXPECT_EQ("s", model.SessionKey);
    EXPECT_EQ("u", model.UserId);
  }
  // Gives a save that was queued by mistake the frame it needs to reach the file before the row is
  // checked.
  host_.Step();
  EXPECT_EQ(0, raised);
  EXPECT_EQ(0, StoredRow().login);
}

}  // namespace
}  // namespace game::online
