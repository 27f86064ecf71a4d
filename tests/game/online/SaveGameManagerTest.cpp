/*
 * Checks the cloud-save client in two ways: answer texts and blobs are handed straight to its
 * methods, and whole uploads and downloads run against the fixture's test service. Outcomes arrive
 * in saves_ and loads_, and the Upload and Download helpers start a routine and step until one of
 * these lists grows. Two pieces of the client's state run through the tests: KeyGameStageDBModel,
 * which keeps the last good blob of each table, and mSaveState, the slot that uploads take in
 * turn. Tests that expect a value to be sent link an account first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/online/CloudSaveFixture.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameManager.h"
#include "game/online/ZipDataToolbox.h"
#include "game/services/StringToolbox.h"

namespace game::online {
namespace {

using nlohmann::json;
using testing::kGetConfigPath;
using testing::kSetConfigPath;
using testing::Outcome;

// Packs text the way blobs are packed. A table's blob uses this twice: each row is packed, the
// pieces are joined with "#", and the result is packed again.
std::string Z(const std::string& text) { return services::StringToolbox::Base64ZipEncodeString(text); }

class SaveGameManagerTest : public testing::CloudSaveFixture {
 public:
  /// Uploads one value through the client and steps until its outcome is reported.
  Outcome Upload(const std::string& key, const std::string& data) {
    // Noted before the routine starts, because an outcome may be reported before StartRoutine
    // returns.
    const size_t before = saves_.size();
    manager_->StartRoutine(manager_->SaveGame({{key, data}}));
    EXPECT_TRUE(Until([&] { return saves_.size() > before; }));
    // A failed EXPECT does not stop the helper, so the size is checked again: calling back() on an
    // empty list would be undefined. The caller then gets a default Outcome.
    return saves_.size() > before ? saves_.back() : Outcome{};
  }
  /// Downloads one value and steps until its outcome is reported.
  Outcome Download(const std::string& key) {
    const size_t before = loads_.size();
    manager_->StartRoutine(manager_->LoadGameDataFromServer(key));
    EXPECT_TRUE(Until([&] { return loads_.size() > before; }));
    return loads_.size() > before ? loads_.back() : Outcome{};
  }
};

// The status may be a whole number or the same number as text. Zero is a success only if keyData
// is there and is text. 99 is reported bare, any other status with the prefix "status:", and
// whatever cannot be read that way is "Fail". So 0.5 is not cut down to 0, and 4294967296, which
// does not fit 32 bits, is not reported as a status.
TEST_F(SaveGameManagerTest, EveryReadAnswerGivesItsOutcomeAndOnlySuccessKeepsTheBlob) {
  struct Case {
    const char* answer;
    const char* msg;
    bool isSuccess;
  };
  const Case cases[] = {
      {R"({"status":0,"keyData":"NEW"})", "Success", true},
      {R"({"status":"0","keyData":"NEW"})", "Success", true},
      {R"({"status":99})", "99", false},
      {R"({"status":"99"})", "99", false},
      {R"({"status":7})", "status:7", false},
      {R"({"status":-2,"keyData":"NEW"})", "status:-2", false},
      {R"({"keyData":"NEW"})", "Fail", false},
      {R"({"status":0})", "Fail", false},
      {R"({"status":0,"keyData":12})", "Fail", false},
      {R"({"status":"zero","keyData":"NEW"})", "Fail", false},
      {R"({"status":0.5,"keyData":"NEW"})", "Fail", false},
      {R"({"status":4294967296})", "Fail", false},
      {R"([{"status":0}])", "Fail", false},
      {"<html><body>Service Unavailable</body></html>", "Fail", false},
      {"", "Fail", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Put back for every case, or the "NEW" of an earlier success would still be there when a
    // failure is checked.
    manager_->KeyGameStageDBModel = {{"ItemsDBModel", "OLD"}};
    loads_.clear();
    manager_->ProgressLoadData("ItemsDBModel", c.answer);
    ASSERT_EQ(loads_.size(), 1u);
    EXPECT_EQ(loads_[0].msg, c.msg);
    EXPECT_EQ(loads_[0].key, "ItemsDBModel");
    EXPECT_EQ(loads_[0].isSuccess, c.isSuccess);
    EXPECT_EQ(manager_->KeyGameStageDBModel["ItemsDBModel"], c.isSuccess ? "NEW" : "OLD");
  }
}

// A write needs no keyData, so {"status":0} is a success here although the same text fails as a
// read. The message of a success is the answer itself, not the word "Success".
TEST_F(SaveGameManagerTest, EveryWriteAnswerGivesItsOutcome) {
  struct Case {
    const char* answer;
    const char* msg;  // null: the whole answer
    bool isSuccess;
  };
  const Case cases[] = {
      {R"({"status":0})", nullptr, true},   {R"({"status":"0","note":"stored"})", nullptr, true},
      {R"({"status":99})", "99", false},    {R"({"status":3})", "status:3", false},
      {R"({"saved":true})", "Fail", false}, {"<html>Internal Server Error</html>", "Fail", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    saves_.clear();
    manager_->ProgresResponseSaveData("CastleDBModel", c.answer);
    ASSERT_EQ(saves_.size(), 1u);
    EXPECT_EQ(saves_[0].msg, c.msg ? c.msg : c.answer);
    EXPECT_EQ(saves_[0].key, "CastleDBModel");
    EXPECT_EQ(saves_[0].isSuccess, c.isSuccess);
  }
}

TEST_F(SaveGameManagerTest, AnUploadIsSignedAsTheServiceExpectsAndStoredUnderItsName) {
  const std::string userId = LinkAccount();
  const Outcome outcome = Upload("CastleDBModel", "BLOB-1");
  EXPECT_TRUE(outcome.isSuccess) << outcome.msg;
  // The message is the service's raw answer, so it can be parsed again.
  EXPECT_EQ(json::parse(outcome.msg)["status"], 0);
  const auto posts = server_.PostsTo(kSetConfigPath);
  // Exactly one post: a successful upload is not sent twice.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].valid) << posts[0].problem;
  EXPECT_EQ(posts[0].Field("userId"), userId);
  EXPECT_EQ(posts[0].Field("keyName"), "CastleDBModel");
  EXPECT_EQ(posts[0].Field("keyData"), "BLOB-1");
  EXPECT_EQ(server_.StoredValues(userId).at("CastleDBModel"), "BLOB-1");
  EXPECT_EQ(manager_->mSaveState, SaveGameManager::SaveState::Ended);
}

TEST_F(SaveGameManagerTest, ADownloadKeepsTheStoredBlobAndAReadRefusedWithStatus7KeepsTheOldOne) {
  const std::string userId = LinkAccount();
  server_.StoreValue(userId, "ItemsDBModel", "BLOB-A");
  Outcome outcome = Download("ItemsDBModel");
  EXPECT_EQ(outcome.msg, "Success");
  EXPECT_TRUE(outcome.isSuccess);
  EXPECT_EQ(manager_->KeyGameStageDBModel.at("ItemsDBModel"), "BLOB-A");
  const auto posts = server_.PostsTo(kGetConfigPath);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].valid) << posts[0].problem;
  EXPECT_EQ(posts[0].Field("keyName"), "ItemsDBModel");

  // The service now holds a different blob, so finding BLOB-A at the end shows that the refused
  // read did not touch the kept value.
  server_.StoreValue(userId, "ItemsDBModel", "BLOB-B");
  // The download that follows is the one answered with 7.
  server_.QueueStatus(kGetConfigPath, 7);
  outcome = Download("ItemsDBModel");
  EXPECT_EQ(outcome.msg, "status:7");
  EXPECT_FALSE(outcome.isSuccess);
  EXPECT_EQ(manager_->KeyGameStageDBModel.at("ItemsDBModel"), "BLOB-A");
}

TEST_F(SaveGameManagerTest, AWriteAnsweredWith500AndHtmlFailsAndFreesTheSlotForTheNext) {
  LinkAccount();
  server_.SetMode(::test::ServiceMode::ServerErrorHtml);
  Outcome outcome = Upload("CastleDBModel", "BLOB-1");
  EXPECT_EQ(outcome.msg, "Fail");
  EXPECT_FALSE(outcome.isSuccess);
  // A failed write must end the state too, otherwise the next upload would wait for the slot
  // without end.
  EXPECT_EQ(manager_->mSaveState, SaveGameManager::SaveState::Ended);

  server_.SetMode(::test::ServiceMode::Normal);
  outcome = Upload("CastleDBModel", "BLOB-2");
  EXPECT_TRUE(outcome.isSuccess) << outcome.msg;
}

TEST_F(SaveGameManagerTest, EachHostileAnswerIsAFailureAndLeavesNothingChanged) {
  struct Case {
    const char* name;
    ::test::ServiceMode mode;
    const char* msg;  // null: the transport's error text
  };
  const Case cases[] = {
      {"malformed JSON", ::test::ServiceMode::MalformedJson, "Fail"},
      {"huge body", ::test::ServiceMode::HugeBody, nullptr},
      {"stalled answer", ::test::ServiceMode::Stall, nullptr},
      {"500 with HTML", ::test::ServiceMode::ServerErrorHtml, "Fail"},
      {"refused session", ::test::ServiceMode::Refuse99, "99"},
  };
  const std::string userId = LinkAccount();
  server_.StoreValue(userId, "ItemsDBModel", "STORED");
  // Keeps the stalled case short. It is set before the first request of the loop is made.
  engine::net::WebRequest::SetDefaultTimeout(1.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager_->KeyGameStageDBModel = {{"ItemsDBModel", "OLD"}};
    server_.SetMode(c.mode);
    // Both directions run under the same mode, and the service goes back to normal before anything
    // is checked.
    const Outcome read = Download("ItemsDBModel");
    const Outcome write = Upload("ItemsDBModel", "NEW");
    server_.SetMode(::test::ServiceMode::Normal);
    for (const Outcome& outcome : {read, write}) {
      EXPECT_FALSE(outcome.isSuccess);
      EXPECT_EQ(outcome.key, "ItemsDBModel");
      if (c.msg) {
        EXPECT_EQ(outcome.msg, c.msg);
      } else {
        EXPECT_FALSE(outcome.msg.empty());
        // The wording of a transport error is not fixed here. It only has to be there and to
        // differ from the "Fail" given for an unreadable answer.
        EXPECT_NE(outcome.msg, "Fail");
      }
    }
    EXPECT_EQ(manager_->KeyGameStageDBModel.at("ItemsDBModel"), "OLD");
    EXPECT_EQ(manager_->mSaveState, SaveGameManager::SaveState::Ended);
    controller_->CanSaveData = true;  // a refused session switched it off
  }
}

TEST_F(SaveGameManagerTest, TwoUploadsAtOnceGoOutOneAfterTheOther) {
  LinkAccount();
  // Holds back the first answer, so that the first upload still has the slot when the second one
  // asks for it.
  server_.SetMode(::test::ServiceMode::Stall);
  manager_->StartRoutine(manager_->SaveGame({{"ItemsDBModel", "FIRST"}}));
  manager_->StartRoutine(manager_->SaveGame({{"CastleDBModel", "SECOND"}}));
  ASSERT_TRUE(Until([&] { return server_.PostsTo(kSetConfigPath).size() == 1; }));
  // While the first waits for its answer, the second waits for the slot.
  host_.Advance(1.0);
  EXPECT_EQ(server_.PostsTo(kSetConfigPath).size(), 1u);
  EXPECT_TRUE(saves_.empty());

  // Each outcome is reported before the next write is posted.
  std::vector<size_t> postsAtOutcome;
  // Notes how many posts the service has seen at each outcome. The expected {1, 2} means the
  // second write went out after the first was reported; if it had been posted earlier, the first
  // number would be 2.
  manager_->OnSaveGameListener +=
      [&](const std::string&, const std::string&, bool) { postsAtOutcome.push_back(server_.PostCount()); };
  server_.SetMode(::test::ServiceMode::Normal);
  ASSERT_TRUE(Until([&] { return saves_.size() == 2; }));
  const auto posts = server_.PostsTo(kSetConfigPath);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].Field("keyName"), "ItemsDBModel");
  EXPECT_EQ(posts[1].Field("keyName"), "CastleDBModel");
  EXPECT_EQ(postsAtOutcome, (std::vector<size_t>{1, 2}));
  EXPECT_TRUE(saves_[0].isSuccess);
  EXPECT_TRUE(saves_[1].isSuccess);
}

TEST_F(SaveGameManagerTest, ADownloadWhileTheDeviceIsOfflineSendsAndReportsNothing) {
  LinkAccount();
  device_->reachability = platform::NetworkReachability::NotReachable;
  // The Download helper cannot be used, since it waits for an outcome and none comes here.
  const engine::RoutineHandle download =
      manager_->StartRoutine(manager_->LoadGameDataFromServer("ItemsDBModel"));
  // The routine has already ended when StartRoutine returns, without a single step.
  EXPECT_FALSE(download.IsRunning());
  host_.Advance(0.5);
  EXPECT_EQ(server_.PostCount(), 0u);
  EXPECT_TRUE(loads_.empty());
}

TEST_F(SaveGameManagerTest, WithoutTheServiceSetUpNothingIsSentAndTheReasonIsReported) {
  LinkAccount();
  // Removed after the account is linked, so the missing key is what stops the requests.
  unsetenv("STONEWATCH_GAME_SERVICE_KEY");
  Outcome write = Upload("ItemsDBModel", "NEW");
  Outcome read = Download("ItemsDBModel");
  EXPECT_FALSE(write.isSuccess);
  EXPECT_FALSE(read.isSuccess);
  EXPECT_EQ(write.msg, SaveGameConfig::OfflineReason());
  EXPECT_FALSE(write.msg.empty());
  EXPECT_EQ(server_.PostCount(), 0u);
  // The slot was never taken. A write that was sent and failed leaves Ended instead.
  EXPECT_EQ(manager_->mSaveState, SaveGameManager::SaveState::None);
}

TEST_F(SaveGameManagerTest, ABlobGivesItsRowsInOrderSkippingDamagedPieces) {
  // The id is 100 above the counterID, so the two columns never hold the same number.
  auto item = [](int counterID) {
    data::ItemsDBModel row;
    row.counterID = counterID;
    row.id = 100 + counterID;
    return ZipDataToolbox::GetZipJsonData(row);
  };
  struct Case {
    const char* name;
    std::string blob;
    std::vector<int> counterIDs;  // the rows given
    bool nothing;                 // no list at all
  };
  // An empty table gives an empty list, but a blob with no usable piece gives no list at all, so
  // callers can tell "no rows" from "unreadable". In the second case substr(3) cuts the start off
  // the middle piece, and rows 1 and 3 are still given in order. "[1]" unpacks as valid JSON but
  // is not a row, and a counterID of "x" does not fit its column.
  const Case cases[] = {
      {"three rows", Z(item(1) + "#" + item(2) + "#" + item(3) + "#"), {1, 2, 3}, false},
      {"the second piece damaged", Z(item(1) + "#" + item(2).substr(3) + "#" + item(3) + "#"), {1, 3}, false},
      {"an empty table", Z(""), {}, false},
      {"no piece decodes", Z("garbage#" + Z("[1]") + "#"), {}, true},
      {"a blob that does not unpack", "not a blob", {}, true},
      {"the only piece does not fit the table", Z(Z(R"({"counterID":"x"})") + "#"), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager_->KeyGameStageDBModel["ItemsDBModel"] = c.blob;
    const std::optional<std::vector<json>> rows = manager_->GetModelData("ItemsDBModel");
    ASSERT_EQ(rows.has_value(), !c.nothing);
    // There is no list to read in these cases, and dereferencing an empty optional would be
    // undefined.
    if (!rows) continue;
    std::vector<int> counterIDs;
    for (const json& row : *rows) counterIDs.push_back(row["counterID"].get<int>());
    EXPECT_EQ(counterIDs, c.counterIDs);
  }
  EXPECT_FALSE(manager_->GetModelData("CastleDBModel"));  // never downloaded
}

TEST_F(SaveGameManagerTest, ASecondClientRemovesItsOwnObject) {
  engine::GameObject* other = engine::GameObject::Create("OnlineServicesCopy");
  other->AddComponent<SaveGameManager>();
  // Follows the object without owning it and reads as null once the object is gone, where the
  // plain pointer could no longer be used. It has to be made before the step that removes the
  // object.
  const engine::ObjectRef<engine::GameObject> copy(other);
  host_.Step();
  // The first client stays registered: the newcomer gives way and does not replace it.
  EXPECT_EQ(SaveGameManager::Instance, manager_);
  EXPECT_EQ(copy.Get(), nullptr);
}

}  // namespace
}  // namespace game::online
