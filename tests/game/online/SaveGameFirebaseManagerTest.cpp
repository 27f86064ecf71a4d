// The hosted database mirror: the first sync on an empty, a full and an odd node, the remote switch,
// the row handlers, and uploads begun offline with their replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/online/FireBaseConfig.h"
#include "game/online/MirrorFixture.h"
#include "game/online/SaveGameFirebaseManager.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using testing::kUserId;

// Each test sets the remote switch, the hosted node and the saved preferences first, then makes
// the mirror and raises a sign-in, because the mirror looks at some of these as it is made and at
// others when the sign-in arrives.
class SaveGameFirebaseManagerTest : public testing::MirrorFixture {
 public:
  // True means that the first sync has ended, not that it worked: reads that fail are counted as
  // answered too. Callers assert it before they look at any table.
  bool Synced() {
    return Until([&] { return Mirror().IsSynFirebase; });
  }

  // The counterID becomes the row's key on the node, so Item(12, 5, 2) is found under
  // ItemsDBModel/12. Columns not set here keep the model's defaults.
  static data::ItemsDBModel Item(int counterID, int id, int level) {
    data::ItemsDBModel item;
    item.counterID = counterID;
    item.id = id;
    item.level = level;
    item.numb = 1;
    return item;
  }

  // Gives the names of the direct children only, in the order the snapshot holds them. The
  // full-node test compares them as an ordered list.
  std::vector<std::string> ChildKeys(const std::string& path) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : db_->Peek(path).children) keys.push_back(key);
    return keys;
  }
};

TEST_F(SaveGameFirebaseManagerTest, WithSaveGameOffASignInSetsSaveToserverAtOnceAndReadsNothing) {
  RemoteSettingSaveGame::GetInstance()->SaveGame = false;
  // Cleared by hand because a mirror made with SaveGame off starts with it set. Only then does the
  // check after the sign-in show that the sign-in set it.
  Mirror().SaveToserver = false;
  SignIn();
  EXPECT_TRUE(Mirror().SaveToserver);
  // Time passes before the counters are checked, so a read or write begun late would be seen as
  // well.
  host_.Advance(2.0);
  EXPECT_EQ(0, db_->reads.load());
  EXPECT_EQ(0, db_->writes.load());
  EXPECT_FALSE(Mirror().IsSynFirebase);
}

TEST_F(SaveGameFirebaseManagerTest, AMirrorMadeWhileSaveGameIsOffHasNothingToDownload) {
  // The switch has to be off before the first Mirror() call. No sign-in follows, so the value
  // checked is the one the mirror starts with.
  RemoteSettingSaveGame::GetInstance()->SaveGame = false;
  EXPECT_TRUE(Mirror().SaveToserver);
}

TEST_F(SaveGameFirebaseManagerTest, AMirrorMadeWhileSaveGameIsOnWaitsForItsFirstSync) {
  EXPECT_FALSE(Mirror().SaveToserver);
  EXPECT_EQ(0, Mirror().CountFirstInsert);
  EXPECT_TRUE(db_->persistence.load()) << "the offline copy is switched on at start";
}

TEST_F(SaveGameFirebaseManagerTest, AFirstSyncOnAnEmptyNodeUploadsEveryLocalRowAndWritesNothingLocally) {
  // Dereferencing the unique_ptr gives Insert an lvalue to work on. The row lives until the end of
  // the statement.
  Db().Insert(*std::make_unique<data::ItemsDBModel>(Item(12, 5, 2)));
  const auto before = LocalTables();
  size_t localRows = 0;
  for (const auto& [table, rows] : before) localRows += rows.size();
  // Without local rows the comparisons below would hold for a sync that uploads nothing.
  ASSERT_GT(localRows, 0u);

  Mirror();
  SignIn();
  EXPECT_FALSE(Mirror().SaveToserver) << "downloading";
  ASSERT_TRUE(Synced());

  EXPECT_EQ(before, LocalTables()) << "nothing written locally";
  EXPECT_TRUE(Mirror().SaveToserver);
  EXPECT_EQ(1, PlayerPrefs::GetInt(PlayerPreferDefined::KEY_SYN_FIREBASE));
  EXPECT_EQ(12, db_->reads.load()) << "one read per table";
  // Writes are counted per row, unlike the reads, which are counted per table.
  EXPECT_EQ(static_cast<int>(localRows), db_->writes.load());
  for (const auto& [table, rows] : before) {
    SCOPED_TRACE(table);
    // A local table without rows is expected to have no children on the node.
    EXPECT_EQ(rows.size(), ChildKeys(std::string(kUserId) + "/" + table).size());
  }
  const platform::HostedSnapshot item = db_->Peek(std::string(kUserId) + "/ItemsDBModel/12");
  // Row 12 was inserted last, so it is expected at the back of its table.
  EXPECT_EQ(before.at("ItemsDBModel").back(), Opened(item.value)) << "the row's columns, sealed";
}

// Locally the levels are 1 for rows 1 and 2, while the node holds level 9 for row 2 and level 5
// for row 3. The merge keeps row 1, overwrites row 2 and adds row 3, which gives {1:1, 2:9, 3:5}.
TEST_F(SaveGameFirebaseManagerTest, AFirstSyncOnAFullNodeReplacesLocalColumnsAndKeepsLocalRowsItLacks) {
  Db().Insert(*std::make_unique<data::ItemsDBModel>(Item(1, 7, 1)));
  Db().Insert(*std::make_unique<data::ItemsDBModel>(Item(2, 8, 1)));
  const std::string items = std::string(kUserId) + "/ItemsDBModel";
  db_->PutRaw(items + "/2", Stored(Item(2, 8, 9)));  // row 2 levelled up on another device
  db_->PutRaw(items + "/3", Stored(Item(3, 4, 5)));  // row 3 made there
  db_->onWorkerThread = true;                        // answers come as a real database gives them

  Mirror();
  SignIn();
  ASSERT_TRUE(Synced());

  const std::vector<data::ItemsDBModel> local = Db().ReadAll<data::ItemsDBModel>();
  // Keyed by counterID, so the order in which ReadAll gives the rows does not matter.
  std::map<int, int> levels;
  for (const auto& item : local) levels[item.counterID] = item.level;
  EXPECT_EQ((std::map<int, int>{{1, 1}, {2, 9}, {3, 5}}), levels);
  // Row 1 exists only on the device and stays there: the choice between download and upload is
  // made for a whole table, not row by row.
  EXPECT_EQ((std::vector<std::string>{"2", "3"}), ChildKeys(items)) << "a table on the node is not uploaded";
  // One for each downloaded row, here 2 and 3. The row handlers count this number down as the
  // local writes are reported.
  EXPECT_EQ(2, Mirror().CountFirstInsert);
  EXPECT_FALSE(Mirror().SaveToserver) << "rows were downloaded: only the row handlers switch it on";
  EXPECT_EQ(1, PlayerPrefs::GetInt(PlayerPreferDefined::KEY_SYN_FIREBASE));
  EXPECT_FALSE(ChildKeys(std::string(kUserId) + "/ZoneDBModel").empty()) << "the missing tables are uploaded";
}

// Such a table is a third state beside missing and full. One bad child rules out the whole table,
// so the readable row 1 next to the number 42 is not downloaded either.
TEST_F(SaveGameFirebaseManagerTest,
       ATableWithoutChildrenOrWithAValueThatIsNotTextIsNeitherDownloadedNorUploaded) {
  struct Case {
    const char* name;
    nlohmann::json node;
  };
  for (const Case& c : {Case{"a node without children", nlohmann::json::object()},
                        Case{"a child that is not text", {{"1", Stored(Item(1, 2, 3))}, {"2", 42}}}}) {
    SCOPED_TRACE(c.name);
    Db().DeleteAll<data::ItemsDBModel>();
    Db().Insert(*std::make_unique<data::ItemsDBModel>(Item(5, 1, 1)));
    // Empties the user's whole node, so tables uploaded by the case before do not turn this sync
    // into a download.
    db_->PutRaw(std::string(kUserId), nlohmann::json::object());
    db_->PutRaw(std::string(kUserId) + "/ItemsDBModel", c.node);
    // Copied before the sync, to be compared with the node afterwards.
    const nlohmann::json itemsNode = db_->Tree()[kUserId]["ItemsDBModel"];

    // Asked for anew in each pass, because the mirror of the pass before was destroyed at its end.
    SaveGameFirebaseManager* mirror = services::Singleton<SaveGameFirebaseManager>::Instance();
    host_.Step();
    SignIn();
    ASSERT_TRUE(Until([&] { return mirror->IsSynFirebase; }));
    EXPECT_EQ(itemsNode, db_->Tree()[kUserId]["ItemsDBModel"]) << "nothing uploaded into it";
    const auto local = Db().ReadAll<data::ItemsDBModel>();
    ASSERT_EQ(1u, local.size()) << "nothing downloaded from it";
    EXPECT_EQ(5, local[0].counterID);
    EXPECT_EQ(0, mirror->CountFirstInsert);
    // No row was downloaded, so there are no first writes to count down and uploading may begin at
    // once.
    EXPECT_TRUE(mirror->SaveToserver);
    // The next case is another device's first run.
    engine::Destroy(mirror->gameObject());
    // Lets the requested destruction take place before the next pass asks for a mirror.
    host_.Step();
    // A key left at 1 would make the next sign-in skip the sync, and the second case would test
    // nothing.
    PlayerPrefs::DeleteKey(PlayerPreferDefined::KEY_SYN_FIREBASE);
  }
}

TEST_F(SaveGameFirebaseManagerTest, AFailedTableReadCountsAsAnsweredAndAStalledOneHoldsTheSync) {
  db_->stall = true;
  Mirror();
  SignIn();
  host_.Advance(2.0);
  EXPECT_FALSE(Mirror().IsSynFirebase) << "waiting for the first table's answer";
  // The tables are read one after the other: while the first answer is held back, no second read
  // goes out.
  EXPECT_EQ(1, db_->reads.load());
  db_->stall = false;
  // The fault is set before the held answer is released, so the first read fails like the eleven
  // after it.
  db_->fault = true;
  db_->Release();
  ASSERT_TRUE(Synced()) << "every read faulted: each counts as answered";
  EXPECT_EQ(12, db_->reads.load());
  // An empty answer leads to an upload of the local rows. A failed one must not, since the node
  // may hold rows that could not be read.
  EXPECT_EQ(0, db_->writes.load()) << "a faulted table is not noted as missing";
}

TEST_F(SaveGameFirebaseManagerTest, TheBackendHandlersOwnGuestSignInStartsTheSyncUnderTheNewUsersId) {
  // A start where the handler signs in by itself: the device has no guest account yet, so the backend
  // answers 14, the account is made and signed in, and the mirror hears of the new user.
  ::setenv(FireBaseConfig::kGuestDomainSetting, "guests.test", 1);
  // The handler already running is dropped so that a new one starts with the guest setting in
  // place.
  engine::Destroy(FireBaseHandler::GetInstance()->gameObject());
  host_.Step();
  Mirror();  // takes a new handler, which starts its sign-in
  ASSERT_TRUE(Synced());
  // Fetched again through GetInstance, because the handler from before the restart has been
  // destroyed.
  const std::string userId = FireBaseHandler::GetInstance()->firebaseUserId;
  ::unsetenv(FireBaseConfig::kGuestDomainSetting);
  // Stops here on an empty id, which would turn the path below into one without a user.
  ASSERT_FALSE(userId.empty());
  EXPECT_NE(kUserId, userId);
  EXPECT_FALSE(db_->Peek(userId + "/ZoneDBModel").children.empty()) << "the local rows, under the new user";
  EXPECT_TRUE(Mirror().SaveToserver);
}

TEST_F(SaveGameFirebaseManagerTest, ASecondSignInOfTheRunSkipsTheSync) {
  Mirror();
  SignIn();
  ASSERT_TRUE(Synced());
  // Taken after the first sync has ended, so any further read shows up as a difference.
  const int reads = db_->reads.load();
  // Cleared so that the true value checked at the end can only come from the second sign-in.
  Mirror().SaveToserver = false;
  // An account switch signs in again in the same run.
  FireBaseHandler::GetInstance()->firebaseUserId = "user-2";
  // Raised after the handler's own id was changed, so a listener finds the same user in the event
  // and in the handler.
  FireBaseHandler::OnAuthStateChangedListener.Raise(platform::HostedUser{"user-2", "", ""});
  host_.Advance(2.0);
  EXPECT_EQ(reads, db_->reads.load());
  EXPECT_TRUE(Mirror().SaveToserver);
}

TEST_F(SaveGameFirebaseManagerTest, ADeviceSyncedInAnEarlierRunSkipsTheSync) {
  // Set before the mirror is made and the sign-in is raised, as a finished sync leaves it. This is
  // the preference that lasts from one run to the next, while IsSynFirebase belongs to the mirror
  // object.
  PlayerPrefs::SetInt(PlayerPreferDefined::KEY_SYN_FIREBASE, 1);
  Mirror();
  SignIn();
  EXPECT_TRUE(Mirror().SaveToserver);
  EXPECT_EQ(0, db_->reads.load());
}

// The login event is raised directly, without a change of user. After a success the flag is left
// for the sync to decide. After a failure no sync will come, so waiting for one would hold back
// uploads for the whole run.
TEST_F(SaveGameFirebaseManagerTest, AFailedSignInSetsSaveToserverAndASuccessfulOneDoesNot) {
  Mirror();
  FireBaseHandler::OnLoginFirebaseListener.Raise(FireBaseHandler::LoginType::DeviceId, true, "");
  EXPECT_FALSE(Mirror().SaveToserver);
  FireBaseHandler::OnLoginFirebaseListener.Raise(FireBaseHandler::LoginType::Google, false, "");
  EXPECT_TRUE(Mirror().SaveToserver);
}

// The count starts at 4. With SaveGame off the call is not counted and it stays 4. The next call
// makes it 3, and the one after makes it 2, which is where SaveToserver turns on. The call that
// turns it on does not upload its own row.
TEST_F(SaveGameFirebaseManagerTest, RowHandlersCountTheFirstSyncsWritesDownBeforeUploading) {
  struct Step {
    bool saveGame;
    std::int64_t countAfter;
    bool saveToserverAfter;
  };
  Mirror().SaveToserver = false;
  Mirror().CountFirstInsert = 4;
  const data::ItemsDBModel item = Item(1, 1, 1);
  for (const Step& step : {Step{false, 4, false}, Step{true, 3, false}, Step{true, 2, true}}) {
    SCOPED_TRACE(step.countAfter);
    RemoteSettingSaveGame::GetInstance()->SaveGame = step.saveGame;
    Mirror().InsertSQLiteListener(true, &item, "ItemsDBModel", "1");
    EXPECT_EQ(step.countAfter, Mirror().CountFirstInsert);
    EXPECT_EQ(step.saveToserverAfter, Mirror().SaveToserver);
  }
  host_.Step();
  EXPECT_EQ(0, db_->writes.load()) << "the counted writes are not uploaded";
}

TEST_F(SaveGameFirebaseManagerTest, RowHandlersUploadAndRemoveRowsOnceSaveToserverIsSet) {
  // Set by hand so that the handlers upload at once instead of counting down a first sync.
  Mirror().SaveToserver = true;
  const data::ItemsDBModel item = Item(12, 3, 4);
  Mirror().InsertSQLiteListener(false, &item, "ItemsDBModel", "12");
  EXPECT_EQ(0, db_->writes.load()) << "a failed insert uploads nothing";
  Mirror().UpdateSQLiteListener(true, &item, "ItemsDBModel", "12");
  host_.Step();
  const std::string path = std::string(kUserId) + "/ItemsDBModel/12";
  EXPECT_EQ(data::ItemsDBModel::Mapping().ToJson(&item), Opened(db_->Peek(path).value));

  data::MainHeroesDBModel hero;
  hero.charID = 2;
  hero.level = 7;
  hero.skill3Level = 4;
  Mirror().InsertSQLiteListener(true, &hero, "MainHeroesDBModel", "2");
  host_.Step();
  // Compares the complete JSON of the row, so a lost or renamed column fails the test.
  EXPECT_EQ(data::MainHeroesDBModel::Mapping().ToJson(&hero),
            Opened(db_->Peek(std::string(kUserId) + "/MainHeroesDBModel/2").value))
      << "a hero travels as its nine columns";

  // With the last argument false, the key names the one row to remove. With true, as in the later
  // call with an empty key, the whole table goes.
  Mirror().DeleteSQLiteListener(true, "ItemsDBModel", "12", false);
  host_.Step();
  EXPECT_FALSE(db_->Peek(path).exists);
  EXPECT_TRUE(db_->Peek(std::string(kUserId) + "/MainHeroesDBModel").exists);
  Mirror().DeleteSQLiteListener(true, "MainHeroesDBModel", "", true);
  host_.Step();
  EXPECT_FALSE(db_->Peek(std::string(kUserId) + "/MainHeroesDBModel").exists);

  RemoteSettingSaveGame::GetInstance()->SaveGame = false;
  // Taken after the uploads above, so only writes made with SaveGame off can change it.
  const int writes = db_->writes.load();
  Mirror().UpdateSQLiteListener(true, &item, "ItemsDBModel", "12");
  Mirror().DeleteSQLiteListener(true, "ItemsDBModel", "12", false);
  EXPECT_EQ(writes, db_->writes.load());
  // The two are the removed item row and the removed hero table. The delete just above adds none.
  EXPECT_EQ(2, db_->removals.load()) << "with SaveGame off the handlers return at once";
}

TEST_F(SaveGameFirebaseManagerTest, WithoutAUserOrAPasswordNothingIsWritten) {
  Mirror().SaveToserver = true;
  const data::ItemsDBModel item = Item(1, 1, 1);
  FireBaseHandler::GetInstance()->firebaseUserId = "";
  Mirror().UpdateSQLiteListener(true, &item, "ItemsDBModel", "1");
  Mirror().DeleteData("ItemsDBModel", "1", false);
  host_.Step();
  // Adding both counters covers the upload and the removal in one check.
  EXPECT_EQ(0, db_->writes.load() + db_->removals.load());

  // A mirror made without the setting: it says so and writes nothing.
  engine::Destroy(Mirror().gameObject());
  host_.Step();
  ::unsetenv(SaveGameFirebaseManager::kPasswordSetting);
  // The user is put back, and SaveToserver is set again below, so that the missing password is the
  // only reason left for writing nothing.
  FireBaseHandler::GetInstance()->firebaseUserId = kUserId;
  SaveGameFirebaseManager* unsealed = services::Singleton<SaveGameFirebaseManager>::Instance();
  host_.Step();
  unsealed->SaveToserver = true;
  unsealed->UpdateSQLiteListener(true, &item, "ItemsDBModel", "1");
  host_.Step();
  EXPECT_EQ(0, db_->writes.load());
}

// A key with no value is a success with a null row, as for "6". A failed read and a value that
// cannot be opened both report failure, also with a null row, so callers must look at the flag to
// tell them apart.
TEST_F(SaveGameFirebaseManagerTest, LoadDataAnswersTheRowNothingOrAFailure) {
  const data::ItemsDBModel item = Item(4, 9, 2);
  db_->PutRaw(std::string(kUserId) + "/ItemsDBModel/4", Stored(item));
  db_->PutRaw(std::string(kUserId) + "/ItemsDBModel/5", "not a sealed value");
  struct Case {
    const char* key;
    bool fault;
    bool success;
    nlohmann::json row;
  };
  for (const Case& c :
       {Case{"4", false, true, data::ItemsDBModel::Mapping().ToJson(&item)}, Case{"6", false, true, nullptr},
        Case{"4", true, false, nullptr}, Case{"5", false, false, nullptr}}) {
    SCOPED_TRACE(std::string(c.key) + (c.fault ? " faulted" : ""));
    db_->fault = c.fault;
    std::vector<std::pair<bool, nlohmann::json>> loads;
    auto token = Mirror().OnLoadDataListener +=
        [&](bool ok, const nlohmann::json& row) { loads.emplace_back(ok, row); };
    Mirror().StartRoutine(Mirror().LoadData<data::ItemsDBModel>({"ItemsDBModel"}, c.key));
    host_.Step();
    // The listener writes to a vector that lives for one pass only, so it has to be taken off
    // before the pass ends.
    Mirror().OnLoadDataListener -= token;
    // Each load must report exactly once, whatever its result.
    ASSERT_EQ(1u, loads.size());
    EXPECT_EQ(c.success, loads[0].first);
    EXPECT_EQ(c.row, loads[0].second);
  }
}

// Load gives either the row or std::monostate, so a value that cannot be used comes back as
// nothing instead of as a row of defaults.
TEST_F(SaveGameFirebaseManagerTest, AValueSealedWithAnotherPasswordReadsBackAsNothing) {
  const data::ItemsDBModel item = Item(4, 9, 2);
  EXPECT_TRUE(std::holds_alternative<data::ItemsDBModel>(Mirror().Load("ItemsDBModel", Stored(item))));
  // Holds the same row and the right table name, so the password alone causes the refusal.
  const std::string foreign = SealedJson("another").SealBase64(
      {{"table", "ItemsDBModel"}, {"row", data::ItemsDBModel::Mapping().ToJson(&item)}});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Mirror().Load("ItemsDBModel", foreign)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Mirror().Load("ZoneDBModel", Stored(item))))
      << "a value of another table";
}

TEST_F(SaveGameFirebaseManagerTest,
       AnUploadStartedOfflineAfterTheFirstSyncLeavesAPendingEntryUntilOneSucceeds) {
  // Both flags are set by hand in place of a real sync. Without IsSynFirebase an offline upload
  // leaves no entry.
  Mirror().IsSynFirebase = true;
  Mirror().SaveToserver = true;
  CacheSaveDataFirebase* cache = CacheSaveDataFirebase::Instance();
  host_.Step();
  std::vector<bool> saves;
  Mirror().OnSaveDataListener += [&](bool ok, const nlohmann::json&) { saves.push_back(ok); };

  // Offline: the database cannot take it.
  device_->reachability = platform::NetworkReachability::NotReachable;
  db_->fault = true;
  data::ItemsDBModel item = Item(12, 3, 4);
  // The row has to be in the local database as well, because the replay takes it from there. The
  // entry itself holds just the type name, the row key and the path.
  Db().Insert(item);
  Mirror().UpdateSQLiteListener(true, &item, "ItemsDBModel", "12");
  host_.Step();
  // The entry's key is the type name followed directly by the row key, so a second failed upload
  // of row 12 would fall on the same entry.
  const std::string entryKey = "game::data::ItemsDBModel12";
  ASSERT_EQ(1u, cache->listDataCache().ListDataCaches.count(entryKey));
  EXPECT_EQ((DataCacheModel{"game::data::ItemsDBModel", "12", {"ItemsDBModel"}}),
            cache->listDataCache().ListDataCaches.at(entryKey));
  EXPECT_EQ((std::vector<bool>{false}), saves);

  // Back online but the upload faults again: the entry stays.
  device_->reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  cache->PushToServel();
  host_.Step(2);
  EXPECT_EQ(1u, cache->listDataCache().ListDataCaches.count(entryKey));
  // A replayed upload reports its outcome to the same listeners as a direct one.
  EXPECT_EQ((std::vector<bool>{false, false}), saves);

  // The replay's upload succeeds: the entry goes, the row is stored.
  db_->fault = false;
  // Changed while the entry is still waiting. The level stored at the end is therefore 6, not the
  // 4 of the upload that failed.
  item.level = 6;
  Db().Update(item);
  cache->PushToServel();
  host_.Step(2);
  EXPECT_EQ(0u, cache->listDataCache().ListDataCaches.count(entryKey));
  EXPECT_EQ((std::vector<bool>{false, false, true}), saves);
  EXPECT_EQ(data::ItemsDBModel::Mapping().ToJson(&item),
            Opened(db_->Peek(std::string(kUserId) + "/ItemsDBModel/12").value))
      << "the row as it is now";
}

TEST_F(SaveGameFirebaseManagerTest, UploadsBeforeTheFirstSyncOrOnlineLeaveNoEntry) {
  Mirror().SaveToserver = true;
  db_->fault = true;
  const data::ItemsDBModel item = Item(1, 1, 1);
  // Each pass lacks one of the two conditions: first the device is offline but not yet synced,
  // then it is synced but online. The upload faults both times, so a failure alone does not leave
  // an entry.
  for (bool synced : {false, true}) {
    SCOPED_TRACE(synced);
    Mirror().IsSynFirebase = synced;
    device_->reachability = synced ? platform::NetworkReachability::ReachableViaCarrierDataNetwork
                                   : platform::NetworkReachability::NotReachable;
    Mirror().UpdateSQLiteListener(true, &item, "ItemsDBModel", "1");
    host_.Step();
    EXPECT_TRUE(CacheSaveDataFirebase::Instance()->listDataCache().ListDataCaches.empty());
  }
}

TEST_F(SaveGameFirebaseManagerTest, ASecondMirrorDestroysItsObjectAndTheFirstStaysRegistered) {
  // Kept to compare the registered object at the end by address.
  SaveGameFirebaseManager& first = Mirror();
  engine::GameObject* other = engine::GameObject::Create("another mirror");
  other->AddComponent<SaveGameFirebaseManager>();
  // The request is already there when AddComponent returns, before any step has run.
  EXPECT_TRUE(other->destroyRequested());
  host_.Step();
  EXPECT_EQ(&first, services::Singleton<SaveGameFirebaseManager>::Instance());
}

}  // namespace
}  // namespace game::online
