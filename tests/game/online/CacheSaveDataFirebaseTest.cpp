// The pending-upload cache: its entries, its sealed file (when it is written, and how), and the replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/HubTestSupport.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/online/CacheSaveDataFirebase.h"
#include "game/online/MirrorFixture.h"
#include "support/FileModes.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace game::online {
namespace {

using State = CacheSaveDataFirebase::DataManagerState;
using testing::kUserId;

// Plays several runs of the game inside one process: NewCache destroys the cache's object and asks
// the singleton for another, so entries seen afterwards must have come from the file. The write
// tests follow currentState and stateHistory to learn when a write begins and ends, then compare
// keys, file bytes or what the next cache reads. The replay tests also put rows in the local
// database, call PushToServel and count the database double's writes frame by frame. The last test
// lets the home screen start the replay instead.
class CacheSaveDataFirebaseTest : public testing::MirrorFixture {
 public:
  /// A cache of a new run: a new object reading the file.
  CacheSaveDataFirebase& NewCache() {
    // The old object has to go before Instance() is asked again, otherwise the list in memory
    // could pass for one read from the file.
    if (cache_ != nullptr) {
      engine::Destroy(cache_->gameObject());
      host_.Step();
    }
    cache_ = services::Singleton<CacheSaveDataFirebase>::Instance();
    host_.Step();
    return *cache_;
  }
  // Made on first use, so a test can change the environment before the cache exists.
  CacheSaveDataFirebase& Cache() { return cache_ ? *cache_ : NewCache(); }

  // Returns true at once when no write is running, so it only means something after a change that
  // has already moved the state to Saving.
  bool Written() {
    return Until([&] { return Cache().currentState == State::Idle; });
  }
  std::filesystem::path File() const { return CacheSaveDataFirebase::CacheFilePath(); }
  // A missing file gives an empty string, because the iterator over a stream that failed to open
  // equals the end iterator.
  std::string FileBytes() const {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : Cache().listDataCache().ListDataCaches) keys.push_back(key);
    return keys;
  }

  static data::ItemsDBModel Item(int counterID) {
    data::ItemsDBModel item;
    item.counterID = counterID;
    item.id = 1;
    return item;
  }

  CacheSaveDataFirebase* cache_ = nullptr;
};

TEST_F(CacheSaveDataFirebaseTest, WithoutAFileTheListStartsEmptyAndNothingIsWrittenUntilTheFirstEntry) {
  EXPECT_TRUE(Cache().listDataCache().ListDataCaches.empty());
  EXPECT_EQ(State::Idle, Cache().currentState);
  EXPECT_EQ((std::vector<State>{State::Idle}), Cache().stateHistory);
  // Removing from an empty list must not create the file; the half second gives a write time to
  // show up.
  Cache().RemoveCache("game::data::ItemsDBModel1");
  host_.Advance(0.5);
  EXPECT_FALSE(std::filesystem::exists(File()));

  Cache().SaveItemCache(Item(1), {"ItemsDBModel"}, "1");
  EXPECT_EQ(State::Saving, Cache().currentState);
  ASSERT_TRUE(Written());
  EXPECT_TRUE(std::filesystem::exists(File()));
  EXPECT_EQ("600", stonewatch::test::ModeOf(File()));
  // The entry's key contains the type name, so a plain file would contain this text.
  EXPECT_EQ(std::string::npos, FileBytes().find("ItemsDBModel")) << "sealed, not plain";
  EXPECT_EQ((std::vector<State>{State::Idle, State::Saving, State::Idle}), Cache().stateHistory);
}

TEST_F(CacheSaveDataFirebaseTest, TheEntryKeyJoinsTheTypeNameAndTheKeyAndTheLaterEntryReplaces) {
  Cache().SaveItemCache(Item(12), {"ItemsDBModel"}, "12");
  EXPECT_EQ((std::vector<std::string>{"game::data::ItemsDBModel12"}), Keys());
  // Same type and key as the entry before, so the list stays at one entry and only the path
  // changes, from ItemsDBModel to Other.
  Cache().SaveItemCache(Item(12), {"Other"}, "12");
  Cache().SaveItemCache("game::data::ZoneDBModel", {"ZoneDBModel"}, "1");
  EXPECT_EQ((std::vector<std::string>{"game::data::ItemsDBModel12", "game::data::ZoneDBModel1"}), Keys());
  EXPECT_EQ((DataCacheModel{"game::data::ItemsDBModel", "12", {"Other"}}),
            Cache().listDataCache().ListDataCaches.at("game::data::ItemsDBModel12"));
}

TEST_F(CacheSaveDataFirebaseTest, RemovingAKeyNotInTheListDoesNotRewriteTheFile) {
  Cache().SaveItemCache(Item(1), {"ItemsDBModel"}, "1");
  ASSERT_TRUE(Written());
  const std::string before = FileBytes();
  // The history's length reveals a write even if it left the same bytes behind.
  const size_t states = Cache().stateHistory.size();
  Cache().RemoveCache("game::data::ItemsDBModel2");
  Cache().RemoveCache("ItemsDBModel1");  // the type without its namespace is another key
  host_.Step();
  EXPECT_EQ(states, Cache().stateHistory.size());
  EXPECT_EQ(before, FileBytes());
  Cache().RemoveCache("game::data::ItemsDBModel1");
  ASSERT_TRUE(Written());
  EXPECT_NE(before, FileBytes());
  EXPECT_TRUE(NewCache().listDataCache().ListDataCaches.empty());
}

TEST_F(CacheSaveDataFirebaseTest, ChangesDuringAWriteAreWrittenByOneMoreWriteOfTheLatestList) {
  // No frame is stepped between these four calls, so the last three changes arrive while the first
  // write is still under way.
  Cache().SaveItemCache(Item(1), {"ItemsDBModel"}, "1");
  Cache().SaveItemCache(Item(2), {"ItemsDBModel"}, "2");
  Cache().SaveItemCache(Item(3), {"ItemsDBModel"}, "3");
  Cache().RemoveCache("game::data::ItemsDBModel2");
  // Idle alone would also hold between the two writes; five states mean that the second one has
  // ended too.
  ASSERT_TRUE(Until([&] { return Cache().stateHistory.size() >= 5 && Cache().currentState == State::Idle; }));
  // Three further frames would let an unwanted third write appear in the history.
  host_.Step(3);
  EXPECT_EQ((std::vector<State>{State::Idle, State::Saving, State::Idle, State::Saving, State::Idle}),
            Cache().stateHistory)
      << "one write at a time, the changes made meanwhile in one more";
  NewCache();
  EXPECT_EQ((std::vector<std::string>{"game::data::ItemsDBModel1", "game::data::ItemsDBModel3"}), Keys())
      << "the file holds the latest list";
}

TEST_F(CacheSaveDataFirebaseTest, TheNextRunReadsTheListBackUnlessThePasswordIsWrongOrTheFileChanged) {
  Cache().SaveItemCache(Item(7), {"ItemsDBModel"}, "7");
  ASSERT_TRUE(Written());
  // The comma operator runs NewCache first, and Keys then reads the cache that it made.
  EXPECT_EQ((std::vector<std::string>{"game::data::ItemsDBModel7"}), (NewCache(), Keys()));

  ::setenv(CacheSaveDataFirebase::kPasswordSetting, "another password", 1);
  EXPECT_TRUE((NewCache(), Keys()).empty()) << "another password opens nothing";

  ::setenv(CacheSaveDataFirebase::kPasswordSetting, testing::kCachePassword, 1);
  std::string bytes = FileBytes();
  // XOR with a mask that isn't zero is certain to change the byte, whatever its value was.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
  // The temporary stream closes at the end of this statement, so the changed bytes are in the file
  // before the next cache reads it.
  std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_TRUE((NewCache(), Keys()).empty()) << "a changed byte opens nothing";
}

TEST_F(CacheSaveDataFirebaseTest, WithoutAPasswordTheListLivesForTheRunOnly) {
  ::unsetenv(CacheSaveDataFirebase::kPasswordSetting);
  Cache().SaveItemCache(Item(1), {"ItemsDBModel"}, "1");
  host_.Advance(0.5);
  EXPECT_EQ((std::vector<std::string>{"game::data::ItemsDBModel1"}), Keys());
  EXPECT_FALSE(std::filesystem::exists(File()));
  // The state never left Idle: no write was even attempted, rather than one attempted and failed.
  EXPECT_EQ((std::vector<State>{State::Idle}), Cache().stateHistory);
}

class CacheReplayTest : public CacheSaveDataFirebaseTest {
 public:
  // Each entry needs its row as well: the entry holds only type, key and path, and the replay
  // takes the values from the local database.
  CacheReplayTest() {
    Mirror().SaveToserver = true;
    for (int key : {1, 2, 3}) {
      data::ItemsDBModel item = Item(key);
      Db().Insert(item);
      Cache().SaveItemCache(item, {"ItemsDBModel"}, std::to_string(key));
    }
  }
};

TEST_F(CacheReplayTest, WithoutNetworkTheReplayEndsAtOnce) {
  device_->reachability = platform::NetworkReachability::NotReachable;
  Cache().PushToServel();
  // Zero directly after the call, before any frame: the replay ended inside PushToServel and is
  // not waiting for the network.
  EXPECT_EQ(0, Cache().routineCount());
  host_.Step(5);
  EXPECT_EQ(0, db_->writes.load());
  EXPECT_EQ(3u, Keys().size());
}

TEST_F(CacheReplayTest, WithNetworkItVisitsOneEntryPerFrameAndEachSuccessRemovesItsEntry) {
  Cache().PushToServel();
  // The first count is taken before any frame, so the 1 in {1, 2, 3, 3} is the entry visited
  // within the call itself. Two frames upload the other two, and the third finds nothing left.
  std::vector<int> writes{db_->writes.load()};
  for (int frame = 0; frame < 3; ++frame) {
    host_.Step();
    writes.push_back(db_->writes.load());
  }
  EXPECT_EQ((std::vector<int>{1, 2, 3, 3}), writes);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), [&] {
    std::vector<std::string> stored;
    for (const auto& [key, value] : db_->Peek(std::string(kUserId) + "/ItemsDBModel").children)
      stored.push_back(key);
    return stored;
  }());
}

TEST_F(CacheReplayTest, EntriesOfUnknownTypesAreSkippedWithoutAFrameAndRowsGoneLocallyUploadNothing) {
  Cache().SaveItemCache("game::data::NoSuchModel", {"NoSuchModel"}, "1");  // sorts before the items
  Cache().SaveItemCache("ItemsDBModel", {"ItemsDBModel"}, "0");            // not a full type name
  // The entries for 1, 2 and 3 stay in the cache; only their rows go, and row 3 is put back below.
  Db().DeleteAll<data::ItemsDBModel>();
  data::ItemsDBModel kept = Item(3);
  Db().Insert(kept);
  Cache().PushToServel();  // skips "ItemsDBModel0", visits 1 (no row)
  host_.Step();            // visits 2 (no row)
  EXPECT_EQ(0, db_->writes.load()) << "entries 1 and 2 have no row any more";
  host_.Step();  // visits 3, then skips the unknown type
  EXPECT_EQ(1, db_->writes.load());
  host_.Step();
  EXPECT_EQ(0, Cache().routineCount()) << "the unknown type at the end took no frame of its own";
  EXPECT_EQ((std::vector<std::string>{"ItemsDBModel0", "game::data::ItemsDBModel1",
                                      "game::data::ItemsDBModel2", "game::data::NoSuchModel1"}),
            Keys());
}

// The home screen starts the replay when it starts, only while the mirror's remote switch is on.
class HomeReplayTest : public ::testing::Test {
 public:
  HomeReplayTest() : bed_(std::map<std::string, std::string>{}) {
    ::setenv(SaveGameFirebaseManager::kPasswordSetting, testing::kMirrorPassword, 1);
    ::unsetenv(CacheSaveDataFirebase::kPasswordSetting);  // the list for this run only is enough here
    auto database = std::make_unique<platform::HostedDatabaseDouble>();
    // The pointer is taken before ownership moves to HostedDatabase, and is valid only while that
    // database stays set.
    db_ = database.get();
    platform::HostedDatabase::Set(std::move(database));
    platform::Device::Set(std::make_unique<platform::DeviceDouble>());
    // The backend handler's own sign-in is held: the test signs the user in.
    auto auth = std::make_unique<platform::HostedAuthDouble>();
    auth->Script(platform::HostedAuthDouble::Operation::SignIn,
                 {platform::HostedAuthDouble::Scripted::How::Stall, {}});
    platform::HostedAuth::Set(std::move(auth));
    stonewatch::test::PrepareHome(host());
  }
  // The environment belongs to the whole process, so the setting would otherwise carry over to
  // later tests.
  ~HomeReplayTest() override { ::unsetenv(SaveGameFirebaseManager::kPasswordSetting); }

  engine::TestHost& host() { return bed_.host(); }

  // Declared before the test bed, so it is made first and destroyed last.
  stonewatch::test::GameReset reset_;
  data::testing::HubTestBed bed_;
  platform::HostedDatabaseDouble* db_ = nullptr;
};

TEST_F(HomeReplayTest, TheHomeScreenReplaysPendingUploadsOnlyWhileSaveGameIsOn) {
  RemoteSettingSaveGame::GetInstance();
  FireBaseHandler::GetInstance();
  host().Step();
  FireBaseHandler::GetInstance()->firebaseUserId = kUserId;
  services::Singleton<SaveGameFirebaseManager>::Instance()->SaveToserver = true;
  CacheSaveDataFirebase* cache = CacheSaveDataFirebase::Instance();
  data::ItemsDBModel item;
  item.counterID = 40;
  data::PlayerManager::GetInstance()->ds->Insert(item);
  cache->SaveItemCache(item, {"ItemsDBModel"}, "40");
  // The order matters: the pass with the switch off must leave the entry in place for the pass
  // with it on, which uploads and removes it. The write count runs on across both, from 0 to 1.
  for (bool saveGame : {false, true}) {
    SCOPED_TRACE(saveGame);
    RemoteSettingSaveGame::GetInstance()->SaveGame = saveGame;
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
    EXPECT_EQ(saveGame ? 1 : 0, db_->writes.load());
    EXPECT_EQ(saveGame ? 0u : 1u, cache->listDataCache().ListDataCaches.size());
  }
}

}  // namespace
}  // namespace game::online
