#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/test/TestHost.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/online/SaveGameTavrelManager.h"

namespace game::online {
namespace {

using Marks = std::vector<std::pair<std::string, bool>>;

TEST(SaveGameTavrelManagerTest, StartsWithTheElevenTablesInUploadOrderUnchanged) {
  SaveGameTavrelManager manager;
  const Marks expected = {
      {"AllyHeroesDBModel", false}, {"CastleDBModel", false},        {"CraftDBModel", false},
      {"GameStageDBModel", false},  {"ItemsDBModel", false},         {"MainHeroesDBModel", false},
      {"PlayerDataModel", false},   {"PlayerQuestData", false},      {"ZoneDBModel", false},
      {"BossHunterDBModel", false}, {"BossHunterDetailModel", false}};
  EXPECT_EQ(expected, manager.listTableDataName);
}

TEST(SaveGameTavrelManagerTest, AChangedTableIsMarkedOnceInTheListsOrder) {
  SaveGameTavrelManager manager;
  manager.ChangeDataOnDB("ItemsDBModel");
  manager.ChangeDataOnDB("BossHunterDBModel");
  manager.ChangeDataOnDB("ItemsDBModel");
  manager.ChangeDataOnDB("AllyHeroesDBModel");
  manager.ChangeDataOnDB("ItemsDBModel");
  manager.ChangeDataOnDB("SomethingElse");
  manager.ChangeDataOnDB("SomethingElse");

  ASSERT_EQ(12u, manager.listTableDataName.size());
  std::vector<std::string> marked;
  for (const auto& [name, changed] : manager.listTableDataName) {
    if (changed) marked.push_back(name);
  }
  EXPECT_EQ(
      (std::vector<std::string>{"AllyHeroesDBModel", "ItemsDBModel", "BossHunterDBModel", "SomethingElse"}),
      marked);
  EXPECT_EQ("SomethingElse", manager.listTableDataName.back().first);
}

}  // namespace
}  // namespace game::online

namespace game::online {
namespace {

TEST(SaveGameTavrelManagerTest, TheFirstManagerIsRegisteredAtOnceAndALaterOneRemovesItself) {
  engine::TestHost host;
  EXPECT_EQ(nullptr, SaveGameTavrelManager::Instance);
  engine::GameObject* object = engine::GameObject::Create("SaveGameTavrelManager");
  SaveGameTavrelManager* manager = object->AddComponent<SaveGameTavrelManager>();
  EXPECT_EQ(manager, SaveGameTavrelManager::Instance);

  // The row layer's mark reaches it before its first frame.
  data::DatabaseSeams::MarkChanged("CraftDBModel");
  EXPECT_TRUE(manager->listTableDataName[2].second);

  engine::GameObject* later = engine::GameObject::Create("SecondManager");
  later->AddComponent<SaveGameTavrelManager>();
  engine::ObjectRef<engine::GameObject> laterRef(later);
  host.Step();
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(manager, SaveGameTavrelManager::Instance);

  engine::Destroy(object);
  host.Flush();
  EXPECT_EQ(nullptr, SaveGameTavrelManager::Instance);
}

}  // namespace
}  // namespace game::online
