/*
 * Tests how LootBoxManager loads the box definitions, finds them by id and keeps the opening
 * counts in database rows. The first GetInstance call does the loading: it reads the table from
 * the GameTextAssets holder when there is one, otherwise from the TreasureBox resource, and takes
 * in the saved rows. Each test therefore prepares the database, the resource root or the holder
 * before that call. Reopening the database stands for the next run of the game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "LootBoxTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/records/GameTextAssets.h"
#include "game/services/JsonMapping.h"
#include "game/shop/LootBoxManager.h"

namespace game::shop {
namespace {

using data::LootBoxDBModel;

class LootBoxManagerTest : public LootBoxTest {};

TEST_F(LootBoxManagerTest, LoadsTheDefinitionsInFileOrderAndFindsTheFirstOfAnId) {
  LootBoxManager* manager = LootBoxManager::GetInstance();
  EXPECT_EQ(manager, LootBoxManager::GetInstance());
  const auto& boxes = manager->GetListLootBoxes().listTreaSureModel;
  ASSERT_EQ(4u, boxes.size());
  EXPECT_EQ(2, boxes[0]->id);
  EXPECT_EQ(4, boxes[2]->id);

  const auto wooden = manager->GetTreaSureModelWithID(2);
  ASSERT_NE(nullptr, wooden);
  EXPECT_EQ("Wooden Chest", wooden->name);
  EXPECT_EQ(5000, wooden->x1Coin);
  // The float literal is needed for an exact match, since 0.2f and the double 0.2 are different
  // values.
  EXPECT_EQ(0.2f, wooden->increasesuperHardRate);
  EXPECT_EQ(TreaSureModel::TreasureType::Wooden, wooden->treasureType);
  ASSERT_EQ(2u, wooden->listItemsNormal.size());
  EXPECT_EQ(601, wooden->listItemsNormal[0].items.itemID);
  EXPECT_EQ(data::BonusItems::BonusItemType::Material, wooden->listItemsNormal[0].items.bonusItemTypes);
  EXPECT_TRUE(wooden->listItemsHard.empty());

  EXPECT_EQ("Silver Chest", manager->GetTreaSureModelWithID(3)->name);
  EXPECT_EQ(TreaSureModel::TreasureType::Gold, manager->GetTreaSureModelWithID(4)->treasureType);
  EXPECT_EQ(nullptr, manager->GetTreaSureModelWithID(99));
}

TEST_F(LootBoxManagerTest, ABoxWithoutARowGetsOneThatLaterOpeningsAndRunsContinue) {
  auto gold = LootBoxManager::GetInstance()->GetTreaSureModelWithID(4);
  // Looking a box up writes nothing; its row comes into being with the first opening.
  ASSERT_EQ(0, Connection().Table<LootBoxDBModel>().Count());
  // The seed makes the rolls below repeatable.
  engine::Random::InitState(1);
  EXPECT_EQ(1, gold->GetRandomItem());
  EXPECT_EQ(1, gold->GetRandomItem());
  EXPECT_EQ(1, gold->GetRandomItem());

  const std::vector<LootBoxDBModel> rows = Connection().Table<LootBoxDBModel>().ToList();
  // Three openings leave one row with a count of 3: the first adds the row and the later ones
  // update it.
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(4, rows[0].id);
  EXPECT_EQ(3, rows[0].numbOpen);
  EXPECT_EQ(3, rows[0].numbHardOpen);

  // The next run reads the row back and goes on counting from it.
  OpenDatabase();
  LootBoxManager* manager = LootBoxManager::GetInstance();
  ASSERT_EQ(1u, manager->listLootBoxDBModel.count(4));
  EXPECT_EQ(3, manager->listLootBoxDBModel.at(4)->numbSuperHardOpen);
  // The box is fetched again from the new instance instead of reusing gold, so this opening counts
  // on from the row that was read back, from 3 to 4.
  manager->GetTreaSureModelWithID(4)->GetRandomItem();
  EXPECT_EQ(4, Connection().Table<LootBoxDBModel>().Where(&LootBoxDBModel::id, 4).First().numbOpen);
  // Still one row, so the opening after the reload found the old row and did not add a second one
  // for the same id.
  EXPECT_EQ(1, Connection().Table<LootBoxDBModel>().Count());
}

TEST_F(LootBoxManagerTest, ResetDataZeroesAndSavesEveryHeldRow) {
  // The rows must be in the database before the first GetInstance, which is when the manager reads
  // them. Every counter starts above 0, so a counter that ResetData missed would show.
  for (int id : {2, 3}) {
    LootBoxDBModel row;
    row.id = id;
    row.numbOpen = 12;
    row.numbMediumOpen = 3;
    row.numbHardOpen = 4;
    row.numbSuperHardOpen = 5;
    Connection().Insert(row);
  }
  LootBoxManager* manager = LootBoxManager::GetInstance();
  ASSERT_EQ(2u, manager->listLootBoxDBModel.size());
  EXPECT_EQ(12, manager->listLootBoxDBModel.at(3)->numbOpen);

  manager->ResetData();
  // Reads the rows from the database, which proves that the zeroes were saved. The last check
  // below looks at the manager's own copy.
  for (const LootBoxDBModel& row : Connection().Table<LootBoxDBModel>().ToList()) {
    EXPECT_EQ(0, row.numbOpen) << row.id;
    EXPECT_EQ(0, row.numbMediumOpen) << row.id;
    EXPECT_EQ(0, row.numbHardOpen) << row.id;
    EXPECT_EQ(0, row.numbSuperHardOpen) << row.id;
  }
  EXPECT_EQ(0, manager->listLootBoxDBModel.at(2)->numbSuperHardOpen);
}

TEST_F(LootBoxManagerTest, LoaderFailuresReachTheCallerAndTheNextCallTriesAgain) {
  // Without a data service the load fails with std::logic_error. The service is put back at once,
  // so the failures further down come from the content alone.
  LootBoxManager::SetDataService(nullptr);
  EXPECT_THROW(LootBoxManager::GetInstance(), std::logic_error);
  LootBoxManager::SetDataService(service_);

  const std::filesystem::path content = folder_ / "content";
  std::filesystem::create_directories(content);
  // The new root is still empty, so the table is not found at all.
  engine::Resources::SetRoot(content);
  EXPECT_THROW(LootBoxManager::GetInstance(), engine::ResourceNotFound);

  // The key the loader knows is "normalRare". An unknown key is an error instead of being skipped,
  // as a skipped one would leave the rate at its default without a word.
  std::ofstream(content / "TreasureBox.json") << R"({"listTreaSureModel": [{"id": 2, "normalRate": 100}]})";
  // A plain try block is used because the message is checked too: it has to name both the table
  // and the wrong key.
  try {
    LootBoxManager::GetInstance();
    ADD_FAILURE() << "a misspelt key was accepted";
  } catch (const services::ContentError& error) {
    EXPECT_NE(std::string::npos, std::string(error.what()).find("TreasureBox"));
    EXPECT_NE(std::string::npos, std::string(error.what()).find("normalRate"));
  }

  // Opening the stream again truncates the file, and the temporary stream is closed at the end of
  // the statement, so the whole text is on disk before the next load. That load happens because
  // the failed attempts left no instance behind.
  std::ofstream(content / "TreasureBox.json") << R"({"listTreaSureModel": [{"id": 7, "normalRare": 100}]})";
  ASSERT_NE(nullptr, LootBoxManager::GetInstance());
  EXPECT_NE(nullptr, LootBoxManager::GetInstance()->GetTreaSureModelWithID(7));
}

}  // namespace
}  // namespace game::shop

namespace game::shop {
namespace {

TEST_F(LootBoxManagerTest, TheShippedTableLoadsWithTheBoxesTheGameOpensByNumber) {
  // Goes back to the resource root that was set before the fixture put in its own, so the shipped
  // table is read.
  engine::Resources::SetRoot(previousRoot_);
  LootBoxManager* manager = LootBoxManager::GetInstance();
  // The star chests open boxes 2, 3 and 4, and the golden lucky spin box 4.
  for (int id : {2, 3, 4}) {
    const auto box = manager->GetTreaSureModelWithID(id);
    ASSERT_NE(nullptr, box) << id;
    EXPECT_FALSE(box->listItemsNormal.empty()) << id;
    // The four tier rates are percentages that have to fill 100 together. The tolerance covers the
    // rounding of float sums.
    EXPECT_NEAR(100.0f, box->normalRare + box->mediumRare + box->hardRare + box->superHardRate, 0.01f) << id;
  }
}

}  // namespace
}  // namespace game::shop

namespace game::shop {
namespace {

TEST_F(LootBoxManagerTest, TheContentHoldersTableIsTheOneRead) {
  engine::TestHost host;
  engine::GameObject* object = engine::GameObject::Create("GameTextAssets");
  auto* holder = object->AddComponent<data::GameTextAssets>();
  holder->TreasureBox = std::make_shared<const services::TextAsset>(
      services::TextAsset{"TreasureBox", R"({"listTreaSureModel": [{"id": 9, "name": "Held"}]})"});
  // The step lets the component start and become the holder's instance. That has to happen before
  // the manager is asked for, or the load would not see the holder.
  host.Step();
  ASSERT_EQ(holder, data::GameTextAssets::GetInstance());

  LootBoxManager* manager = LootBoxManager::GetInstance();
  ASSERT_EQ(1u, manager->GetListLootBoxes().listTreaSureModel.size());
  EXPECT_EQ("Held", manager->GetTreaSureModelWithID(9)->name);
  EXPECT_EQ(nullptr, manager->GetTreaSureModelWithID(2));  // not the resource of the fixtures

  // A holder whose table is gone is a loader failure, not a silent fall-back.
  LootBoxManager::ResetInstance();
  // The instance had to be dropped first: a manager already made would be returned without another
  // look at the holder.
  holder->TreasureBox = nullptr;
  EXPECT_THROW(LootBoxManager::GetInstance(), std::invalid_argument);
}

}  // namespace
}  // namespace game::shop
