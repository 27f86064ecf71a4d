/*
 * Follows the player's castle from the database to the line-up of allies and back. Build seeds the
 * player, ally and castle rows, then creates the hub and the castle manager, which at that point
 * has loaded only the castle table from the content. GetCastleData reads the row, picks the
 * matching castle and places the owned allies in four slots, or lends a tutorial line-up to a
 * player who owns none. UpdateCastle and ResetData write the row back and mark its table for the
 * cloud save. The manager and the hub are shared instances, so content and rows have to be in
 * place before the call that loads them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/management/CastleManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/JsonMapping.h"

namespace game::management {
namespace {

using data::CastleDBModel;
using data::testing::HubTestBed;

// Castle 2 comes first and twice, so a lookup that does not stop at the first match shows.
const char* const kCastles = R"({"listCastle": [
  {"castleId": 2, "name": "Keep", "level": 1,
   "listLevelUp": [{"level": 1, "blood": 100, "slot": 1}, {"level": 2, "blood": 200, "slot": 2},
                   {"level": 3, "blood": 300, "slot": 4}]},
  {"castleId": 1, "name": "Stonewatch", "level": 1, "listLevelUp": [{"level": 1, "blood": 500, "slot": 1}]},
  {"castleId": 2, "name": "Second keep", "level": 1}
]})";

// Allies 1 and 2 to own, and the four the tutorial lends.
const char* const kAllies = R"({"listCharacters": [
  {"charID": 1, "name": "Elf Archer", "level": 1, "evolutionLevel": 1, "evolutionList": [{"evolutionID": 1}]},
  {"charID": 2, "name": "Monk", "level": 1, "evolutionLevel": 1, "evolutionList": [{"evolutionID": 1}]},
  {"charID": 6, "name": "Dwarf", "level": 1, "evolutionLevel": 1, "evolutionList": [{"evolutionID": 1}]},
  {"charID": 7, "name": "Witch", "level": 1, "evolutionLevel": 1, "evolutionList": [{"evolutionID": 1}]},
  {"charID": 8, "name": "Golem", "level": 1, "evolutionLevel": 1, "evolutionList": [{"evolutionID": 1}]},
  {"charID": 9, "name": "Dragon", "level": 1, "evolutionLevel": 1, "evolutionList": [{"evolutionID": 1}]}
]})";

// Replaces just the castle and ally tables; the rest of the fixture's content stays, because the
// hub loads more than these two.
std::map<std::string, std::string> CastleContent() {
  auto content = data::testing::FixtureContent();
  content["gameCastle"] = kCastles;
  content["gameAllies"] = kAllies;
  return content;
}

// The hero arguments follow the slot order 1 to 4: left 1, right 1, left 2, right 2. Each is an
// owned ally's index, with 0 for an empty slot, so CastleRow(1, 1, 0, 0, 0, 7) puts ally 7 in slot
// 4.
CastleDBModel CastleRow(int id, int level, int leftHero1 = 0, int rightHero1 = 0, int leftHero2 = 0,
                        int rightHero2 = 0) {
  CastleDBModel row;
  row.id = id;
  row.level = level;
  row.leftHero1 = leftHero1;
  row.rightHero1 = rightHero1;
  row.leftHero2 = leftHero2;
  row.rightHero2 = rightHero2;
  return row;
}

// The index tells the player's own allies apart, while charID names the ally in the content. Two
// rows may share a charID, never the index a castle slot refers to.
data::AllyHeroesDBModel AllyRow(int indexHero, int charID) {
  data::AllyHeroesDBModel row;
  row.indexHero = indexHero;
  row.charID = charID;
  row.level = 1;
  row.evolutionLevel = 1;
  row.skillLevel = "1";
  return row;
}

/// Owned allies by index: 7 and 3 are Elf Archers, 5 a Monk.
const std::map<int, int> kOwnedAllies = {{7, 1}, {3, 1}, {5, 2}};

// Holds the seeded game for one test. No castle data is loaded in the constructor, so a test can
// still change the content or the rows before it builds the manager.
class CastleManagerTest : public ::testing::Test {
 protected:
  CastleManagerTest() : bed_(CastleContent()) {}

  /// Builds the hub on a player owning `allies` (index → ally id), with exactly `castles` in the castle
  /// table in that order, then the castle manager; the castle row is not read yet.
  CastleManager* Build(const std::vector<CastleDBModel>& castles,
                       const std::map<int, int>& allies = kOwnedAllies) {
    // Has to come before the hub is fetched, since the hub loads the player and the allies from
    // these rows.
    bed_.SeedDatabase([&](data::SQLiteConnection& db) {
      data::PlayerDataModel player;
      player.id = 1;
      player.Tutorial = 9;
      player.name = "Warden";
      player.fixBug = 1;
      db.InsertOrReplace(player);
      // Cleared first so that the player owns exactly the given allies; an empty map then really
      // means a player without any, which is what selects the tutorial line-up.
      db.DeleteAll<data::AllyHeroesDBModel>();
      for (const auto& [indexHero, charID] : allies) {
        data::AllyHeroesDBModel row = AllyRow(indexHero, charID);
        db.Insert(row);
      }
      db.DeleteAll<CastleDBModel>();
      // Inserts a copy of each row in the order given, so a test can choose which castle is stored
      // first.
      for (CastleDBModel row : castles) db.Insert(row);
    });
    hub_ = data::GameDataManager::GetInstance();
    return CastleManager::GetInstance();
  }

  // Looks the ally up in the hub held by the fixture. After a restart hub_ has to be set again, or
  // this would go through the old hub.
  std::shared_ptr<data::CharacterModel> Owned(int indexHero) const {
    return hub_->playerData->GetAlliesHeroWithID(indexHero);
  }

  /// The castle rows as stored now, read through a connection of their own.
  std::vector<CastleDBModel> StoredRows() const {
    return bed_.OpenDatabase()->Table<CastleDBModel>().ToList();
  }

  /// A cloud-save manager for the run, so its marks can be read.
  online::SaveGameTavrelManager* CloudSave() {
    engine::GameObject::Create("SaveGameTavrelManager")->AddComponent<online::SaveGameTavrelManager>();
    return online::SaveGameTavrelManager::Instance;
  }

  // A table that is not in the list counts as unmarked, just like one that is listed without a
  // change.
  static bool Marked(const online::SaveGameTavrelManager& cloudSave, const std::string& table) {
    for (const auto& [name, changed] : cloudSave.listTableDataName)
      if (name == table) return changed;
    return false;
  }

  HubTestBed bed_;  // first: the game is reset before the rest is made and after it is gone
  data::GameDataManager* hub_ = nullptr;
};

TEST_F(CastleManagerTest, GetInstanceLoadsTheTableFromTheContentHolderButNotTheRow) {
  CastleManager* castle = Build({CastleRow(2, 3)});
  EXPECT_EQ(castle, CastleManager::GetInstance());
  ASSERT_NE(nullptr, castle->GetlistCastle());
  EXPECT_EQ(castle->GetlistCastle(), castle->listCastle);
  const auto& castles = castle->GetlistCastle()->listCastle;
  ASSERT_EQ(3u, castles.size());
  EXPECT_EQ("Keep", castles[0]->name);
  EXPECT_EQ(3u, castles[0]->listLevelUp->size());
  // The manager shares the player manager's database connection instead of opening its own.
  EXPECT_EQ(data::PlayerManager::GetInstance()->ds, castle->ds);

  // From here on the test pins the gap between the two loading steps: until GetCastleData runs,
  // there is no row, no current castle and no line-up.
  EXPECT_EQ(nullptr, castle->curCastleDBModel);
  EXPECT_EQ(nullptr, castle->curCastleModel);
  EXPECT_TRUE(castle->GetListSupportHero().empty());
  EXPECT_TRUE(castle->GetListSupportHeroTutorial().empty());
  EXPECT_EQ(1, castles[0]->level) << "the table's level is the content's until the row is read";
}

TEST_F(CastleManagerTest, WithoutAContentHolderTheShippedCastleTableIsRead) {
  // Takes away the content holder the test bed provides. The assertion below makes sure it is
  // really gone, since otherwise the fixture's table would be read and the fallback never reached.
  engine::Destroy(bed_.host().Find(data::GameTextAssets::kTemplateName));
  bed_.host().Step();
  ASSERT_EQ(nullptr, data::GameTextAssets::GetInstance());
  CastleManager* castle = CastleManager::GetInstance();
  ASSERT_FALSE(castle->listCastle->listCastle.empty());
  // The fixture's table begins with castle 2, so a first id of 1 also shows that the other table
  // was read.
  EXPECT_EQ(1, castle->listCastle->listCastle.front()->castleId);
  EXPECT_EQ("Stonewatch", castle->listCastle->listCastle.front()->name);
}

TEST_F(CastleManagerTest, AFaultyCastleTableFailsNamingTheFileAndKeyAndTheNextCallTriesAgain) {
  bed_.SetContent("gameCastle", R"({"listCastle": [{"castleID": 1}]})");
  try {
    CastleManager::GetInstance();
    // Reached only when nothing was thrown. The catch accepts just ContentError, so a different
    // exception still fails the test.
    ADD_FAILURE() << "a misspelt key was accepted";
  } catch (const services::ContentError& error) {
    EXPECT_NE(std::string::npos, std::string(error.what()).find("gameCastle")) << error.what();
    EXPECT_NE(std::string::npos, std::string(error.what()).find("castleID")) << error.what();
  }
  // Corrects the content without resetting anything: the failed call must not have left a
  // half-built manager behind for the next call to return.
  bed_.SetContent("gameCastle", kCastles);
  EXPECT_EQ(3u, CastleManager::GetInstance()->listCastle->listCastle.size());
}

// Which slots the row's columns fill, and which owned allies stand there.
struct SlotCase {
  const char* name;
  CastleDBModel row;
  std::map<int, int> lineUp;  // slot → owned index
};

// Makes GoogleTest print the case's name in failure messages instead of the raw bytes of the
// struct.
void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

class CastleLineUpTest : public CastleManagerTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(CastleLineUpTest, TheRowsSlotsBecomeTheLineUpOfOwnedAllies) {
  const SlotCase& c = GetParam();
  CastleManager* castle = Build({c.row});
  castle->GetCastleData();

  // The line-up holds pointers, so it is reduced to slot and index to be compared with the
  // expected map in one go. That comparison also catches extra slots.
  std::map<int, int> lineUp;
  for (const auto& [slot, ally] : castle->GetListSupportHero()) {
    ASSERT_NE(nullptr, ally) << "slot " << slot;
    lineUp[slot] = ally->index;
    // Compares the pointers, not the contents: the castle must share the player's ally record, or
    // later changes to the ally would not reach the line-up.
    EXPECT_EQ(Owned(ally->index), ally) << "slot " << slot << " holds the owned record itself";
    EXPECT_TRUE(ally->equip) << "slot " << slot;
  }
  EXPECT_EQ(c.lineUp, lineUp);
  // The reverse check: an ally that stands in no slot must not be flagged as equipped. With only
  // ally 7 placed, allies 3 and 5 are the ones tested here.
  for (const auto& [indexHero, charID] : kOwnedAllies) {
    bool placed = false;
    for (const auto& [slot, index] : c.lineUp) placed = placed || index == indexHero;
    if (!placed) {
      EXPECT_FALSE(Owned(indexHero)->equip) << "ally " << indexHero << " stands nowhere";
    }
  }
  // The row is kept as stored, numbers of allies no longer owned included.
  EXPECT_EQ(c.row.leftHero1, castle->curCastleDBModel->leftHero1);
  EXPECT_EQ(c.row.rightHero1, castle->curCastleDBModel->rightHero1);
  EXPECT_EQ(c.row.leftHero2, castle->curCastleDBModel->leftHero2);
  EXPECT_EQ(c.row.rightHero2, castle->curCastleDBModel->rightHero2);
}

// Allies 7 and 3 are the same kind of ally, so "FrontSlotsSwapped" fails if a slot is filled by
// kind or in index order. In "AnAllyNoLongerOwnedStandsNowhere" index 99 fills no slot and must
// not disturb ally 7 in slot 3, while the row itself keeps the 99.
INSTANTIATE_TEST_SUITE_P(
    Rows, CastleLineUpTest,
    ::testing::Values(SlotCase{"OnlyTheRightBackSlot", CastleRow(1, 1, 0, 0, 0, 7), {{4, 7}}},
                      // Each column lands in its own slot: 1 leftHero1, 2 rightHero1, 3 leftHero2.
                      SlotCase{
                          "ThreeColumnsThreeSlots", CastleRow(1, 1, 7, 3, 5, 0), {{1, 7}, {2, 3}, {3, 5}}},
                      SlotCase{"FrontSlotsSwapped", CastleRow(1, 1, 3, 7, 0, 5), {{1, 3}, {2, 7}, {4, 5}}},
                      SlotCase{"AnAllyNoLongerOwnedStandsNowhere", CastleRow(1, 1, 99, 0, 7, 0), {{3, 7}}},
                      SlotCase{"NumbersBelowOneAreEmpty", CastleRow(1, 1, -3, 0, -1, 0), {}},
                      SlotCase{"AnEmptyCastle", CastleRow(1, 1), {}}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return info.param.name; });

TEST_F(CastleManagerTest, TheCastleIsTheTablesFirstDefinitionOfTheRowsIdAtTheRowsLevel) {
  CastleManager* castle = Build({CastleRow(2, 3)});
  castle->GetCastleData();
  ASSERT_NE(nullptr, castle->curCastleModel);
  // Loading writes the row's level into the table's own record, so that record changes from level
  // 1 to 3.
  EXPECT_EQ(castle->listCastle->listCastle[0], castle->curCastleModel) << "the table's own record, the first";
  EXPECT_EQ(3, castle->curCastleModel->level);
  // 300 is the blood of the castle's third level, so the level-up entry has to follow the row's
  // level and not the level 1 in the content.
  EXPECT_EQ(300, castle->curCastleModel->GetCurrentLevelUp().blood);
  EXPECT_EQ(1, castle->listCastle->listCastle[2]->level)
      << "the later definition of the id is not the castle";
  EXPECT_EQ(2, castle->curCastleDBModel->id);
  EXPECT_EQ(3, castle->curCastleDBModel->level);
}

TEST_F(CastleManagerTest, WithTwoCastleRowsTheOneReadLastIsThePlayersCastle) {
  // The row key is the table's row order, so the castle read last is the one with the higher id,
  // whichever was stored first.
  for (const std::vector<CastleDBModel>& rows : {std::vector{CastleRow(1, 1, 3), CastleRow(2, 2, 7)},
                                                 std::vector{CastleRow(2, 2, 7), CastleRow(1, 1, 3)}}) {
    // Each round seeds the same two castles in the opposite order, and the expected castle is the
    // same both times.
    CastleManager* castle = Build(rows);
    castle->GetCastleData();
    EXPECT_EQ(2, castle->curCastleDBModel->id);
    EXPECT_EQ(castle->listCastle->listCastle[0], castle->curCastleModel);
    EXPECT_EQ(2, castle->curCastleModel->level);
    // Slot 1 is filled in both rows, with ally 3 for castle 1 and ally 7 for castle 2, so finding
    // 7 shows that the line-up comes from the same row as the castle.
    ASSERT_EQ(1u, castle->GetListSupportHero().count(1));
    EXPECT_EQ(7, castle->GetListSupportHero().at(1)->index);
    bed_.host().Step(2);  // the next run starts on what this one wrote
  }
}

TEST_F(CastleManagerTest, ASecondCallKeepsTheRowReadFirstUntilTheNextLaunch) {
  CastleManager* castle = Build({CastleRow(1, 1, 0, 0, 0, 7)});
  castle->GetCastleData();
  const std::shared_ptr<CastleDBModel> first = castle->curCastleDBModel;
  // Changes the stored row behind the manager's back, through a separate connection. Had the
  // second call read it again, ally 3 would appear in slot 1.
  bed_.OpenDatabase()->Update(CastleRow(1, 1, 3));

  castle->GetCastleData();
  // The very same record, so changes made to it in memory are not lost when another part of the
  // game asks for the castle again.
  EXPECT_EQ(first, castle->curCastleDBModel);
  EXPECT_EQ(7, castle->curCastleDBModel->rightHero2);
  EXPECT_EQ(0, castle->curCastleDBModel->leftHero1);
  EXPECT_EQ(1u, castle->GetListSupportHero().size());
  EXPECT_EQ(1u, castle->GetListSupportHero().count(4));

  // A new launch reads the row again.
  hub_ = bed_.Restart();
  castle = CastleManager::GetInstance();
  castle->GetCastleData();
  EXPECT_EQ(3, castle->curCastleDBModel->leftHero1);
  ASSERT_EQ(1u, castle->GetListSupportHero().size());
  EXPECT_EQ(Owned(3), castle->GetListSupportHero().at(1));
}

TEST_F(CastleManagerTest, APlayerWithoutAlliesGetsTheFullTutorialLineUpFromTheContent) {
  // The row names allies 7 and 3 although the player owns none. They must be ignored, and the
  // tutorial line-up has to be full all the same.
  CastleManager* castle = Build({CastleRow(1, 1, 7, 3)}, {});
  castle->GetCastleData();
  EXPECT_TRUE(castle->GetListSupportHero().empty());
  const CastleManager::LineUp& tutorial = castle->GetListSupportHeroTutorial();
  // Slot to content id: the order is fixed and isn't sorted by id, so each slot is checked on its
  // own.
  const std::map<int, int> expected = {{1, 9}, {2, 6}, {3, 7}, {4, 8}};
  ASSERT_EQ(expected.size(), tutorial.size());
  for (const auto& [slot, charID] : expected) {
    ASSERT_EQ(1u, tutorial.count(slot)) << "slot " << slot;
    // These allies are not owned, so they come straight from the content and there is no player
    // record to compare with.
    EXPECT_EQ(hub_->GetAlliesHeroWithID(charID), tutorial.at(slot))
        << "slot " << slot << ": the content record";
  }
}

TEST_F(CastleManagerTest, ATutorialAllyMissingFromTheContentLeavesItsSlotOutRatherThanEmpty) {
  // Only allies 6 and 8 remain, which leaves slots 2 and 4. Set before Build, because the hub
  // reads the allies when it is created.
  bed_.SetContent("gameAllies", R"({"listCharacters": [
    {"charID": 6, "evolutionList": [{"evolutionID": 1}]}, {"charID": 8, "evolutionList": [{"evolutionID": 1}]}]})");
  CastleManager* castle = Build({CastleRow(1, 1)}, {});
  castle->GetCastleData();
  const CastleManager::LineUp& tutorial = castle->GetListSupportHeroTutorial();
  // Counts the key instead of looking for a null value: code that walks the line-up uses each ally
  // it finds, so an absent ally must have no entry at all.
  EXPECT_EQ(0u, tutorial.count(1));
  EXPECT_EQ(0u, tutorial.count(3));
  ASSERT_EQ(2u, tutorial.size());
  EXPECT_EQ(6, tutorial.at(2)->charID);
  EXPECT_EQ(8, tutorial.at(4)->charID);
}

TEST_F(CastleManagerTest, TheLineUpIsHandedOutLive) {
  CastleManager* castle = Build({CastleRow(1, 1, 7)});
  castle->GetCastleData();
  // Edits through the returned reference. Adding slot 2 and removing slot 1 leaves one entry,
  // which the member and a fresh GetInstance must both show. Returning a copy would lose the
  // edits.
  castle->GetListSupportHero()[2] = Owned(5);
  castle->GetListSupportHero().erase(1);
  ASSERT_EQ(1u, castle->listSupportHero.size());
  EXPECT_EQ(Owned(5), CastleManager::GetInstance()->GetListSupportHero().at(2));
}

// The two faults of the player's database that leave the game without a castle; each must reach the
// caller naming what is wrong, and leave nothing half loaded behind.
struct LoadFault {
  // The rows are seeded as the castle table, and each text in the last field must occur somewhere
  // in the error message.
  const char* name;
  std::vector<CastleDBModel> rows;
  std::vector<std::string> named;
};

void PrintTo(const LoadFault& c, std::ostream* out) { *out << c.name; }

class CastleLoadFaultTest : public CastleManagerTest, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(CastleLoadFaultTest, FailsToTheCallerAndLeavesTheCastleUnloaded) {
  const LoadFault& c = GetParam();
  CastleManager* castle = Build(c.rows);
  try {
    castle->GetCastleData();
    ADD_FAILURE() << "loaded a castle";
  } catch (const std::runtime_error& error) {
    for (const std::string& part : c.named)
      EXPECT_NE(std::string::npos, std::string(error.what()).find(part)) << error.what();
  }
  // The failure must come before anything is changed. The row of castle 5 names ally 7 and level
  // 2, yet the ally stays unequipped and each definition keeps level 1.
  EXPECT_EQ(nullptr, castle->curCastleDBModel);
  EXPECT_EQ(nullptr, castle->curCastleModel);
  EXPECT_TRUE(castle->GetListSupportHero().empty());
  EXPECT_FALSE(Owned(7)->equip);
  for (const auto& definition : castle->listCastle->listCastle) EXPECT_EQ(1, definition->level);

  // Once the row is sound, the next call loads it.
  data::CastleDBModel repaired = CastleRow(1, 1, 7);
  const auto db = bed_.OpenDatabase();
  db->DeleteAll<CastleDBModel>();
  db->Insert(repaired);
  // The same manager is asked again without a reset. This works only because the failed call left
  // no current row, as a row already held would not be read again.
  castle->GetCastleData();
  ASSERT_NE(nullptr, castle->curCastleDBModel);
  EXPECT_EQ(Owned(7), castle->GetListSupportHero().at(1));
}

// The content defines castles 1 and 2, so a row with id 5 matches none. Its message must name the
// database table, the id and the content file, which shows both places where the mismatch can be
// mended.
INSTANTIATE_TEST_SUITE_P(Rows, CastleLoadFaultTest,
                         ::testing::Values(LoadFault{"NoRow", {}, {"CastleDBModel"}},
                                           LoadFault{"ARowOfNoCastle",
                                                     {CastleRow(5, 2, 7)},
                                                     {"CastleDBModel", "5", "gameCastle"}}),
                         [](const ::testing::TestParamInfo<LoadFault>& info) { return info.param.name; });

TEST_F(CastleManagerTest, UpdateCastleWritesAtOnceAndMarksTheTableForTheCloudSave) {
  CastleManager* castle = Build({CastleRow(1, 1)});
  online::SaveGameTavrelManager* cloudSave = CloudSave();
  castle->GetCastleData();
  // Loading the row must not count as a change; otherwise the mark checked at the end would prove
  // nothing about UpdateCastle.
  ASSERT_FALSE(Marked(*cloudSave, "CastleDBModel"));

  castle->curCastleDBModel->level = 4;
  castle->curCastleDBModel->rightHero1 = 5;
  castle->UpdateCastle(*castle->curCastleDBModel);
  // Read back before any frame runs: nothing is left queued.
  const std::vector<CastleDBModel> stored = StoredRows();
  ASSERT_EQ(1u, stored.size());
  EXPECT_EQ(4, stored[0].level);
  EXPECT_EQ(5, stored[0].rightHero1);
  EXPECT_TRUE(Marked(*cloudSave, "CastleDBModel"));
}

TEST_F(CastleManagerTest, UpdateCastleWithoutADatabaseWritesAndMarksNothing) {
  CastleManager* castle = Build({CastleRow(1, 1)});
  online::SaveGameTavrelManager* cloudSave = CloudSave();
  castle->GetCastleData();
  // Without a connection the call must return quietly. The mark has to be left out as well,
  // because it would announce a change that was never stored.
  castle->ds = nullptr;
  castle->curCastleDBModel->level = 4;
  castle->UpdateCastle(*castle->curCastleDBModel);
  EXPECT_EQ(1, StoredRows().at(0).level);
  EXPECT_FALSE(Marked(*cloudSave, "CastleDBModel"));
}

TEST_F(CastleManagerTest, ResetDataSavesAnEmptyLevelOneCastleAndDropsTheManager) {
  // Fills three slots, the hero text and the equip column, so that each value the reset clears,
  // and the one it keeps, differs from its default.
  CastleDBModel row = CastleRow(2, 3, 7, 3, 5, 0);
  row.heroes = "7_3_5";
  row.equip = 6;
  CastleManager* castle = Build({row});
  online::SaveGameTavrelManager* cloudSave = CloudSave();
  castle->GetCastleData();
  // Holding the old table keeps it alive, so a newly loaded one can't get the same address and the
  // comparison below is reliable.
  const std::shared_ptr<data::ListCastle> oldTable = castle->listCastle;
  ASSERT_EQ(3u, castle->GetListSupportHero().size());

  // Drops the manager as its last effect, so the old pointer is not used after this line.
  castle->ResetData();
  const std::vector<CastleDBModel> stored = StoredRows();
  ASSERT_EQ(1u, stored.size());
  EXPECT_EQ(2, stored[0].id);
  EXPECT_EQ(1, stored[0].level);
  EXPECT_EQ("", stored[0].heroes);
  EXPECT_EQ(0, stored[0].leftHero1);
  EXPECT_EQ(0, stored[0].rightHero1);
  EXPECT_EQ(0, stored[0].leftHero2);
  EXPECT_EQ(0, stored[0].rightHero2);
  // Shows that the reset changes the loaded row and saves it, instead of replacing it with a blank
  // one; the castle id 2 survives in the same way.
  EXPECT_EQ(6, stored[0].equip) << "a column the castle never writes";
  EXPECT_TRUE(Marked(*cloudSave, "CastleDBModel"));
  EXPECT_TRUE(Owned(7)->equip) << "the allies' flags are the callers' to reset";

  // A new manager: the table loaded again and the row not yet read; reading it finds the reset.
  CastleManager* next = CastleManager::GetInstance();
  EXPECT_NE(oldTable, next->listCastle);
  EXPECT_EQ(nullptr, next->curCastleDBModel);
  EXPECT_TRUE(next->GetListSupportHero().empty());
  // Reading the row again confirms that the reset reached the database: the level is 1 and the
  // tutorial's empty-handed case isn't involved, since the player still owns the allies.
  next->GetCastleData();
  EXPECT_EQ(1, next->curCastleModel->level);
  EXPECT_TRUE(next->GetListSupportHero().empty());
}

TEST_F(CastleManagerTest, ResetDataBeforeTheRowIsLoadedFailsAndKeepsTheManager) {
  CastleManager* castle = Build({CastleRow(1, 5, 7)});
  // The reset rewrites the loaded row, so without one it has nothing to work on. It must throw
  // before it writes or drops anything: the stored level stays 5 and the same manager is handed
  // out.
  EXPECT_THROW(castle->ResetData(), std::logic_error);
  EXPECT_EQ(castle, CastleManager::GetInstance());
  EXPECT_EQ(5, StoredRows().at(0).level);
}

TEST_F(CastleManagerTest, ResetInstanceMakesTheNextCallLoadTheTableAndRowAgain) {
  CastleManager* castle = Build({CastleRow(1, 1)});
  castle->GetCastleData();
  const std::shared_ptr<data::ListCastle> oldTable = castle->listCastle;
  bed_.OpenDatabase()->Update(CastleRow(1, 1, 0, 7));

  // Unlike ResetData this only forgets the manager and leaves the stored row alone. The row
  // changed just before, with ally 7 in the second column, is therefore what the next manager
  // reads, and the ally appears in slot 2.
  CastleManager::ResetInstance();
  CastleManager* next = CastleManager::GetInstance();
  EXPECT_NE(oldTable, next->listCastle);
  next->GetCastleData();
  EXPECT_EQ(Owned(7), next->GetListSupportHero().at(2));
}

}  // namespace
}  // namespace game::management
