// The transfers of the cloud save against the loopback game service: one table or all eleven up as
// blobs, and all eleven back down into the local tables, with the restart from "Splash".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/database/CloudSaveTables.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/online/CloudSaveFixture.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/online/ZipDataToolbox.h"
#include "game/services/StringToolbox.h"

namespace game::online {
namespace {

using data::CloudSaveTables;
using nlohmann::json;
using services::StringToolbox;
using testing::kGetConfigPath;
using testing::kSetConfigPath;

using Snapshot = std::map<std::string, CloudSaveTables::Rows>;

std::string Z(const std::string& text) { return StringToolbox::Base64ZipEncodeString(text); }

std::vector<std::string> CloudTables() {
  return {SaveGameTavrelManager::kCloudSaveTables.begin(), SaveGameTavrelManager::kCloudSaveTables.end()};
}

/// `count` rows of the table, keyed 1 to `count`, whose every other value tells the table, the row, the
/// column and `salt` apart (held to each column's range).
CloudSaveTables::Rows MadeRows(const std::string& table, int count, int salt) {
  const data::TableMapping& mapping = *data::FindGameTable(table);
  CloudSaveTables::Rows rows;
  for (int r = 1; r <= count; ++r) {
    json row = json::object();
    int index = 0;
    for (const data::TableMapping::Column& column : mapping.Columns()) {
      ++index;
      const int64_t whole = salt * 1000 + r * 20 + index;
      switch (column.Type()) {
        case data::ColumnType::Varchar:
          row[column.Name()] = table + "-" + std::to_string(whole);
          break;
        case data::ColumnType::Float:
          row[column.Name()] = static_cast<double>(whole) + 0.5;
          break;
        default:
          // Keys by row alone: the same rows of another save hold other values.
          row[column.Name()] =
              std::clamp<int64_t>(column.IsPK() ? r : whole, column.MinValue(), column.MaxValue());
      }
    }
    rows.push_back(row);
  }
  return rows;
}

class CloudSaveTransferTest : public testing::CloudSaveFixture {
 public:
  /// Every row of the eleven tables, as the file holds them.
  Snapshot Local() {
    Snapshot tables;
    for (const std::string& name : CloudTables())
      tables[name] = CloudSaveTables::ReadAll(*Players().ds, name);
    return tables;
  }
  /// Gives each of the eleven tables `count` made rows.
  Snapshot Seed(int count, int salt) {
    std::vector<CloudSaveTables::Table> tables;
    for (const std::string& name : CloudTables()) tables.emplace_back(name, MadeRows(name, count, salt));
    CloudSaveTables::ReplaceAll(*Players().ds, tables);
    Players().FlushSaves();
    return Local();
  }
  /// Uploads all eleven tables and waits for the last answer.
  void UploadAll() {
    saves_.clear();
    ASSERT_TRUE(Finish(controller_->SaveGameFirstTime()));
    ASSERT_EQ(saves_.size(), 11u);
    for (const testing::Outcome& outcome : saves_)
      ASSERT_TRUE(outcome.isSuccess) << outcome.key << outcome.msg;
  }
  /// Downloads all eleven tables and waits until the transfer has ended.
  void DownloadAll(double seconds = 20.0) {
    ASSERT_TRUE(Finish(controller_->LoadSaveGameDataFirstTime(), seconds));
  }
  /// The text inside a stored blob.
  std::string StoredInner(const std::string& userId, const std::string& table) {
    return StringToolbox::Base64ZipDecodeString(server_.StoredValues(userId).at(table));
  }
};

TEST_F(CloudSaveTransferTest, ATableOfThreeRowsUploadsAsOneTextOfThreePiecesEachFollowedByAHash) {
  const std::string userId = LinkAccount();
  const Snapshot local = Seed(3, 1);
  ASSERT_TRUE(Finish(controller_->StartRoutine(controller_->SaveGameOneType("ItemsDBModel"))));
  const std::string inner = StoredInner(userId, "ItemsDBModel");
  EXPECT_EQ(std::count(inner.begin(), inner.end(), '#'), 3);
  ASSERT_FALSE(inner.empty());
  EXPECT_EQ(inner.back(), '#');
  // The pieces are the rows in table order.
  std::vector<json> pieces;
  for (size_t start = 0, end; (end = inner.find('#', start)) != std::string::npos; start = end + 1)
    pieces.push_back(*ZipDataToolbox::LoadZipJsonData("ItemsDBModel", inner.substr(start, end - start)));
  EXPECT_EQ(pieces, local.at("ItemsDBModel"));
}

TEST_F(CloudSaveTransferTest, TheUploadOfAllTablesIsElevenWritesInTableOrderEachAfterThePreviousAnswer) {
  LinkAccount();
  Seed(2, 1);
  std::vector<size_t> writesAtOutcome;
  manager_->OnSaveGameListener += [&](const std::string&, const std::string&, bool) {
    writesAtOutcome.push_back(server_.PostsTo(kSetConfigPath).size());
  };
  UploadAll();
  std::vector<std::string> order;
  for (const ::test::ServicePost& post : server_.PostsTo(kSetConfigPath)) {
    EXPECT_TRUE(post.valid) << post.problem;
    order.push_back(post.Field("keyName"));
  }
  EXPECT_EQ(order, CloudTables());
  EXPECT_EQ(writesAtOutcome, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(CloudSaveTransferTest, AllElevenTablesGoUpAndComeBackWithEveryValueThenTheGameRestarts) {
  LinkAccount();
  const Snapshot uploaded = Seed(3, 1);
  UploadAll();
  const Snapshot changed = Seed(2, 2);
  ASSERT_NE(changed, uploaded);
  SaveGameController::SetCloudChoicePending(true);  // the player takes the cloud copy

  DownloadAll();
  const Snapshot restored = Local();
  for (const std::string& name : CloudTables()) {
    SCOPED_TRACE(name);  // the boss-hunter tables among them
    EXPECT_EQ(restored.at(name), uploaded.at(name));
  }
  EXPECT_EQ(server_.PostsTo(kGetConfigPath).size(), 11u);
  EXPECT_FALSE(SaveGameController::CloudChoicePending());
  EXPECT_EQ(overlay_, (std::vector<bool>{true, false}));
  EXPECT_TRUE(alerts_.empty());
  EXPECT_EQ(scenes_, (std::vector<std::string>{"Splash"}));
}

TEST_F(CloudSaveTransferTest, ThePlayerRowHeldInMemoryNeverLandsOnTheRestoredOne) {
  LinkAccount();
  const Snapshot uploaded = Seed(1, 1);
  UploadAll();
  Seed(1, 2);
  // The row in memory is the local one; it changes and its save is queued in the very frame the
  // tables are replaced, as a stamina tick or a purchase may do.
  data::PlayerManager& before = Players();
  before._playerdata =
      std::make_shared<data::PlayerDataModel>(before.ds->ReadAll<data::PlayerDataModel>()[0]);
  manager_->OnLoadGameListener += [&](const std::string&, const std::string& key, bool) {
    if (key != CloudTables().back()) return;
    before._playerdata->money = 5;
    before.SavePlayerData();
  };

  DownloadAll();
  host_.Step(3);
  EXPECT_EQ(Local().at("PlayerDataModel"), uploaded.at("PlayerDataModel"));
  // The manager is made again from the restored rows, so a later save writes them as they are.
  Players().SavePlayerData();
  Players().FlushSaves();
  EXPECT_EQ(Local().at("PlayerDataModel"), uploaded.at("PlayerDataModel"));
}

TEST_F(CloudSaveTransferTest, AnEmptyTableUploadsAsZOfTheEmptyTextAndDownloadingItEmptiesTheTable) {
  const std::string userId = LinkAccount();
  Seed(2, 1);
  CloudSaveTables::ReplaceAll(*Players().ds, {{"CraftDBModel", {}}});
  UploadAll();
  EXPECT_EQ(server_.StoredValues(userId).at("CraftDBModel"), Z(""));

  Seed(2, 2);
  DownloadAll();
  EXPECT_TRUE(Local().at("CraftDBModel").empty());
  EXPECT_EQ(scenes_.size(), 1u);
}

TEST_F(CloudSaveTransferTest, ABlobWhoseSecondPieceIsDamagedRestoresTheFirstAndThirdRows) {
  const std::string userId = LinkAccount();
  const Snapshot uploaded = Seed(3, 1);
  UploadAll();
  const CloudSaveTables::Rows& items = uploaded.at("ItemsDBModel");
  const std::string damaged = ZipDataToolbox::GetZipJsonData(items[1]).substr(5);
  server_.StoreValue(userId, "ItemsDBModel",
                     Z(ZipDataToolbox::GetZipJsonData(items[0]) + "#" + damaged + "#" +
                       ZipDataToolbox::GetZipJsonData(items[2]) + "#"));
  Seed(2, 2);

  DownloadAll();
  EXPECT_EQ(Local().at("ItemsDBModel"), (CloudSaveTables::Rows{items[0], items[2]}));
  EXPECT_EQ(Local().at("CastleDBModel"), uploaded.at("CastleDBModel"));
}

TEST_F(CloudSaveTransferTest, ABlobThatDoesNotDecodeKeepsItsTableWhileTheOthersAreRestored) {
  struct Case {
    const char* name;
    std::string blob;
  };
  const Case cases[] = {
      {"not packed text", "this is no blob"},
      {"no piece of it decodes", Z("damaged#" + Z("[]") + "#")},
      {"an empty value", ""},
  };
  const std::string userId = LinkAccount();
  const Snapshot uploaded = Seed(3, 1);
  UploadAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.StoreValue(userId, "CastleDBModel", c.blob);
    const Snapshot local = Seed(2, 2);
    scenes_.clear();
    DownloadAll();
    const Snapshot now = Local();
    EXPECT_EQ(now.at("CastleDBModel"), local.at("CastleDBModel"));
    EXPECT_EQ(now.at("ItemsDBModel"), uploaded.at("ItemsDBModel"));
    EXPECT_EQ(scenes_, (std::vector<std::string>{"Splash"}));
  }
}

TEST_F(CloudSaveTransferTest, ADownloadThatCannotStartDoesNothing) {
  struct Case {
    const char* name;
    bool canSaveData;
    platform::NetworkReachability reachability;
  };
  const Case cases[] = {
      {"logged out", false, platform::NetworkReachability::ReachableViaLocalAreaNetwork},
      {"offline", true, platform::NetworkReachability::NotReachable},
  };
  LinkAccount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller_->CanSaveData = c.canSaveData;
    device_->reachability = c.reachability;
    const engine::RoutineHandle download = controller_->LoadSaveGameDataFirstTime();
    host_.Advance(0.5);
    EXPECT_FALSE(download.IsRunning());
    EXPECT_EQ(server_.PostCount(), 0u);
    EXPECT_TRUE(overlay_.empty());
    EXPECT_TRUE(scenes_.empty());
    EXPECT_TRUE(alerts_.empty());
  }
}

TEST_F(CloudSaveTransferTest, AFailedDownloadOfOneTableReplacesNothingAndTellsThePlayer) {
  LinkAccount();
  Seed(3, 1);
  UploadAll();
  const Snapshot local = Seed(2, 2);
  SaveGameController::SetCloudChoicePending(true);
  // The fifth table's read is refused, after four that came down whole.
  for (int status : {0, 0, 0, 0, 7}) server_.QueueStatus(kGetConfigPath, status);

  DownloadAll();
  EXPECT_EQ(Local(), local);
  // The tables after it are not asked for.
  EXPECT_EQ(server_.PostsTo(kGetConfigPath).size(), 5u);
  EXPECT_EQ(overlay_, (std::vector<bool>{true, false}));
  EXPECT_EQ(alerts_, (std::vector<std::string>{
                         services::Lang::getInstance()->getString(SaveGameController::kDownloadFailedKey)}));
  EXPECT_NE(alerts_[0], SaveGameController::kDownloadFailedKey);  // a text of the language file
  EXPECT_TRUE(scenes_.empty());
  EXPECT_TRUE(SaveGameController::CloudChoicePending());  // the choice is still to be made
}

TEST_F(CloudSaveTransferTest, EachHostileAnswerToTheDownloadIsAFailureWithNothingChangedLocally) {
  struct Case {
    const char* name;
    ::test::ServiceMode mode;
  };
  const Case cases[] = {
      {"malformed JSON", ::test::ServiceMode::MalformedJson},
      {"huge body", ::test::ServiceMode::HugeBody},
      {"stalled answer", ::test::ServiceMode::Stall},
      {"500 with HTML", ::test::ServiceMode::ServerErrorHtml},
      {"refused session", ::test::ServiceMode::Refuse99},
  };
  LinkAccount();
  Seed(3, 1);
  UploadAll();
  const Snapshot local = Seed(2, 2);
  engine::net::WebRequest::SetDefaultTimeout(0.3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay_.clear();
    alerts_.clear();
    controller_->CanSaveData = true;
    server_.SetMode(c.mode);
    DownloadAll(30.0);
    server_.SetMode(::test::ServiceMode::Normal);
    EXPECT_EQ(Local(), local);
    EXPECT_EQ(overlay_, (std::vector<bool>{true, false}));
    EXPECT_EQ(alerts_.size(), 1u);
    EXPECT_TRUE(scenes_.empty());
  }
}

}  // namespace
}  // namespace game::online
