/*
 * Runs the boss-hunter manager against packed content files in a temporary asset folder and
 * against the player's database tables. The content has to be written before the manager is first
 * asked for, because that first call reads the lists and adds the missing unlock rows. The tests
 * then compare the rows held in memory, the rows queried from the tables and the changed marks
 * kept for the cloud upload. Dropping the instance and asking for it again stands for a new start
 * of the game, so what survives has come from the tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/StringToolbox.h"
#include "support/GameTest.h"

namespace game::live {
namespace {

using data::BossHunterDBModel;
using data::BossHunterDetailModel;

// The ids leave a gap between 22 and 25, so 23 is an id within the range that no boss has, and a
// lookup by position could not pass for one by id.
constexpr const char* kThreeBosses = R"({"listBossModel": [
  {"bossID": 21, "bossName": "Mother Thorn", "listBossModel": [{"blood": 100}, {"blood": 200}]},
  {"bossID": 22, "bossName": "Fire Golem", "listBossModel": [{"blood": 300}]},
  {"bossID": 25, "bossName": "Frost Wyrm", "listBossModel": [{"blood": 400}]}
]})";

// Skill 3 stands before skill 1, which lets a test tell the order of the file from an order by id.
constexpr const char* kSkills = R"([
  {"skillID": 3, "spritePath": "BossSkills+three"},
  {"skillID": 1, "spritePath": "BossSkills+one"}
])";

class BossHunterManagerTest : public stonewatch::test::GameTest {
 protected:
  // TakeMark reads the marks through the save manager's static Instance, so that component must
  // exist before a test body runs.
  void SetUp() override {
    WritePacked("Level/ListAllBoss", kThreeBosses);
    WritePacked("Level/ListSkill", kSkills);
    engine::GameObject::Create("CloudSave")->AddComponent<online::SaveGameTavrelManager>();
    host_.Step();
  }

  // The manager lives in a static, so one left behind would carry its rows and its database
  // pointer into the next test.
  void TearDown() override { BossHunterManager::ResetInstance(); }

  /// Writes a packed content file into the test's assets, as the build packs it.
  void WritePacked(const std::string& path, const std::string& json) {
    // The path is the resource name without an extension: "Level/ListSkill" becomes
    // Level/ListSkill.txt under the assets folder.
    const std::filesystem::path file = folders_.Assets() / (path + ".txt");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before a manager reads it.
    std::ofstream(file) << services::StringToolbox::Base64ZipEncodeString(json);
  }

  // Goes through the player manager and not through the boss manager's own ds, so the tables can
  // still be queried after a test has set that pointer to null.
  static data::SQLiteConnection& Db() { return data::PlayerManager::GetInstance()->ds->_connection; }
  static std::vector<BossHunterDetailModel> StoredDetails() {
    return Db().Table<BossHunterDetailModel>().ToList();
  }
  static std::vector<BossHunterDBModel> StoredResults() { return Db().Table<BossHunterDBModel>().ToList(); }

  /// Whether the table is marked changed for the next cloud upload; clears the marks.
  static bool TakeMark(const std::string& table) {
    bool marked = false;
    // Bound by reference, so the clearing reaches the save manager's own list. It covers the entry
    // of every table, not just the one asked for, and a name that is not in the list gives false.
    for (auto& [name, changed] : online::SaveGameTavrelManager::Instance->listTableDataName) {
      if (name == table) marked = changed;
      changed = false;
    }
    return marked;
  }

  /// A new start of the game: the manager reads the content and the tables again.
  static BossHunterManager* Restart() {
    // GetInstance hands back a held instance, so without the reset nothing would be read again.
    // Callers must go on with the returned pointer, not the one they had before.
    BossHunterManager::ResetInstance();
    return BossHunterManager::GetInstance();
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
};

TEST_F(BossHunterManagerTest, FirstRunLoadsTheListsAndUnlocksEveryBossAtLevelOne) {
  BossHunterManager* manager = BossHunterManager::GetInstance();
  ASSERT_NE(nullptr, manager);
  EXPECT_EQ(manager, BossHunterManager::GetInstance());
  EXPECT_EQ(data::PlayerManager::GetInstance()->ds, manager->ds);
  EXPECT_EQ(nullptr, manager->curBossHunter);

  ASSERT_EQ(2u, manager->skillList.size());
  EXPECT_EQ(3, manager->skillList[0]->skillID);
  EXPECT_EQ("BossSkills+one", manager->skillList[1]->spritePath);
  ASSERT_EQ(3u, manager->_listBossModel->listBossModel.size());
  EXPECT_EQ("Frost Wyrm", manager->_listBossModel->listBossModel[2]->bossName);

  const std::vector<BossHunterDetailModel> stored = StoredDetails();
  ASSERT_EQ(3u, stored.size());
  ASSERT_EQ(3u, manager->listBossHunterDetailModel.size());
  const int ids[] = {21, 22, 25};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ids[i], stored[i].bossId);
    EXPECT_EQ(1, stored[i].star);
    EXPECT_EQ(ids[i], manager->listBossHunterDetailModel[i]->bossId);
  }
  EXPECT_TRUE(TakeMark("BossHunterDetailModel"));
  EXPECT_FALSE(TakeMark("BossHunterDBModel"));
  // Result rows are made on demand by GetBossHunterDBModel, so loading the content alone leaves
  // this list empty.
  EXPECT_TRUE(manager->listBossHunterDBModel.empty());

  // The lookup returns the held row itself, not a copy, so a change made through it shows in the
  // manager's list.
  EXPECT_EQ(manager->listBossHunterDetailModel[1], manager->GetBossDetailWithID(22));
  EXPECT_EQ(nullptr, manager->GetBossDetailWithID(23));
}

TEST_F(BossHunterManagerTest, ALaterStartKeepsTheUnlockRowsAndAddsOnlyANewlyListedBoss) {
  BossHunterManager* manager = BossHunterManager::GetInstance();
  auto thorn = manager->GetBossDetailWithID(21);
  thorn->star = 4;
  manager->UpgradeBossDetailModel(*thorn);
  // Drops the marks left by the first start and by the save, so that a mark seen after the restart
  // can only come from the restart.
  TakeMark("BossHunterDetailModel");

  manager = Restart();
  EXPECT_EQ(3u, StoredDetails().size());
  EXPECT_FALSE(TakeMark("BossHunterDetailModel")) << "nothing was added";
  EXPECT_EQ(4, manager->GetBossDetailWithID(21)->star);

  // A later content file lists one boss more: it gets its own row, the others keep theirs.
  WritePacked("Level/ListAllBoss", R"({"listBossModel": [{"bossID": 21}, {"bossID": 22}, {"bossID": 25},
      {"bossID": 30}]})");
  manager = Restart();
  const std::vector<BossHunterDetailModel> stored = StoredDetails();
  // Bosses 21, 22 and 25 already have rows, so only 30 gets one at star 1: three rows become four,
  // and boss 21 keeps its star 4.
  ASSERT_EQ(4u, stored.size());
  EXPECT_EQ(30, stored[3].bossId);
  EXPECT_EQ(1, stored[3].star);
  EXPECT_EQ(4, manager->GetBossDetailWithID(21)->star);
  EXPECT_TRUE(TakeMark("BossHunterDetailModel"));
}

TEST_F(BossHunterManagerTest, AResultRowIsMadeOnceAndNumberedFromOne) {
  BossHunterManager* manager = BossHunterManager::GetInstance();
  TakeMark("BossHunterDetailModel");

  // Boss and star together pick a result row, while the ids run on across all bosses: (22, 3) gets
  // 1, (22, 4) gets 2 and (21, 3) gets 3.
  const auto first = manager->GetBossHunterDBModel(22, 3);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(1, first->id);
  EXPECT_EQ(22, first->bossID);
  EXPECT_EQ(3, first->star);
  EXPECT_EQ(0, first->win + first->lose + first->numbPlay);
  EXPECT_TRUE(TakeMark("BossHunterDBModel"));
  EXPECT_FALSE(TakeMark("BossHunterDetailModel"));

  EXPECT_EQ(first, manager->GetBossHunterDBModel(22, 3));
  EXPECT_FALSE(TakeMark("BossHunterDBModel")) << "a held row is only read";
  const auto second = manager->GetBossHunterDBModel(22, 4);
  EXPECT_EQ(2, second->id);
  EXPECT_EQ(3, manager->GetBossHunterDBModel(21, 3)->id);

  const std::vector<BossHunterDBModel> stored = StoredResults();
  ASSERT_EQ(3u, stored.size());
  EXPECT_EQ(22, stored[1].bossID);
  EXPECT_EQ(4, stored[1].star);

  // The next start reads the same rows back and makes no new one for a pair it holds.
  manager = Restart();
  ASSERT_EQ(3u, manager->listBossHunterDBModel.size());
  EXPECT_EQ(2, manager->GetBossHunterDBModel(22, 4)->id);
  EXPECT_EQ(3u, StoredResults().size());
}

TEST_F(BossHunterManagerTest, ANewResultRowNeverTakesTheIdOfAHeldOne) {
  // Rows whose ids do not run from 1, as a restored copy of the table may hold them.
  for (int id : {2, 3}) {
    BossHunterDBModel row;
    row.id = id;
    row.bossID = 21;
    row.star = id;
    row.win = 5;
    // These rows go in before the manager is first asked for, so it loads them as held rows.
    Db().Insert(row);
  }
  BossHunterManager* manager = BossHunterManager::GetInstance();
  const auto made = manager->GetBossHunterDBModel(21, 7);
  // The new id is one above the highest held id, 3 + 1 = 4. Counting the two rows and adding one
  // would give 3, which a held row already has.
  EXPECT_EQ(4, made->id);
  const std::vector<BossHunterDBModel> stored = StoredResults();
  ASSERT_EQ(3u, stored.size());
  EXPECT_EQ(5, stored[1].win) << "the held row keeps its counts";
  EXPECT_EQ(0, stored[2].win);
}

TEST_F(BossHunterManagerTest, SavingAResultRowWritesItAndMarksOnlyItsTable) {
  BossHunterManager* manager = BossHunterManager::GetInstance();
  const auto row = manager->GetBossHunterDBModel(25, 2);
  // Making the row has already marked its table, so the marks are cleared for the save below to
  // set its own.
  TakeMark("BossHunterDBModel");
  TakeMark("BossHunterDetailModel");

  row->lose += 1;
  row->numbPlay += 1;
  manager->UpgradeBossDBModel(*row);
  EXPECT_TRUE(TakeMark("BossHunterDBModel"));
  EXPECT_FALSE(TakeMark("BossHunterDetailModel"));
  ASSERT_EQ(1u, StoredResults().size());
  EXPECT_EQ(1, StoredResults()[0].lose);
  EXPECT_EQ(1, StoredResults()[0].numbPlay);

  // The table lost the row (replaced by a download, say): the save puts it back rather than losing it.
  Db().DeleteAll<BossHunterDBModel>();
  // The row in memory still has the loss counted earlier, so the row put back holds one win and
  // one loss.
  row->win += 1;
  manager->UpgradeBossDBModel(*row);
  ASSERT_EQ(1u, StoredResults().size());
  EXPECT_EQ(1, StoredResults()[0].win);
  EXPECT_EQ(1, StoredResults()[0].lose);
}

TEST_F(BossHunterManagerTest, WithoutADatabaseTheSavesDoNothing) {
  BossHunterManager* manager = BossHunterManager::GetInstance();
  const auto row = manager->GetBossHunterDBModel(21, 1);
  auto detail = manager->GetBossDetailWithID(21);
  TakeMark("BossHunterDBModel");
  TakeMark("BossHunterDetailModel");
  // The pointer is cleared only after both rows have been fetched, since making the result row
  // needs the database.
  manager->ds = nullptr;

  row->lose = 9;
  detail->star = 9;
  manager->UpgradeBossDBModel(*row);
  manager->UpgradeBossDetailModel(*detail);
  EXPECT_FALSE(TakeMark("BossHunterDBModel"));
  EXPECT_FALSE(TakeMark("BossHunterDetailModel"));
  // The rows in memory now say 9, while the tables keep the values from before the pointer was
  // cleared: 0 losses and star 1.
  EXPECT_EQ(0, StoredResults().at(0).lose);
  EXPECT_EQ(1, StoredDetails().at(0).star);
}

TEST_F(BossHunterManagerTest, AMissingContentFileIsNamedAndTheNextCallTriesAgain) {
  std::filesystem::remove(folders_.Assets() / "Level/ListAllBoss.txt");
  try {
    BossHunterManager::GetInstance();
    // Reached only when nothing is thrown; an exception of another type passes the handler below
    // and fails the test as well.
    ADD_FAILURE() << "a missing boss list was accepted";
  } catch (const engine::ResourceNotFound& error) {
    EXPECT_EQ("Level/ListAllBoss", error.path());
  }
  // A failed load must leave no instance behind, or the next call would return a manager without
  // its lists instead of reading the files again.
  EXPECT_FALSE(BossHunterManager::_instance);
  EXPECT_TRUE(StoredDetails().empty());

  WritePacked("Level/ListAllBoss", kThreeBosses);
  ASSERT_NE(nullptr, BossHunterManager::GetInstance());
  EXPECT_EQ(3u, StoredDetails().size());
}

TEST_F(BossHunterManagerTest, TheShippedListsLoad) {
  // Turns the resource root from the temporary folder to the built assets, so the small lists
  // written in SetUp are not the ones read.
  engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
  BossHunterManager* manager = BossHunterManager::GetInstance();
  ASSERT_FALSE(manager->_listBossModel->listBossModel.empty());
  EXPECT_FALSE(manager->skillList.empty());
  // The tables start without rows, so the manager makes one unlock row for each boss in the
  // shipped list.
  EXPECT_EQ(manager->_listBossModel->listBossModel.size(), manager->listBossHunterDetailModel.size());
}

}  // namespace
}  // namespace game::live
