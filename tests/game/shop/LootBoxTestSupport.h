#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/Resources.h"
#include "game/data/database/DataService.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/shop/LootBoxManager.h"
#include "support/GameTest.h"

namespace game::shop {

// A temporary data folder with a player database holding an empty loot-box table, and the loot-box
// table of the fixtures folder as the content.
class LootBoxTest : public stonewatch::test::GameTest {
 protected:
  static constexpr const char* kDatabase = "lootbox-test.sqlite";

  void SetUp() override {
    folder_ = dataFolder();
    {
      data::SQLiteConnection made(data::DataService::DatabasePath(kDatabase).string());
      made.CreateTable<data::LootBoxDBModel>();
    }
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(STONEWATCH_TEST_FIXTURES);
    OpenDatabase();
  }

  // A fresh connection to the test database, handed to the loot boxes, as a new run would.
  void OpenDatabase() {
    LootBoxManager::ResetInstance();
    service_ = std::make_shared<data::DataService>(kDatabase);
    LootBoxManager::SetDataService(service_);
  }

  data::SQLiteConnection& Connection() { return service_->_connection; }

  std::filesystem::path folder_;
  std::filesystem::path previousRoot_;
  std::shared_ptr<data::DataService> service_;
};

}  // namespace game::shop
