#include <gtest/gtest.h>

#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/SaveGameController.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

class SaveGameControllerTest : public stonewatch::test::GameTest {
 protected:
  void TearDown() override { SaveGameController::PlayerSave = {}; }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
};

TEST_F(SaveGameControllerTest, TheStoredLogInReachesTheLogInRecordWhenThePlayersRowsLoad) {
  SaveGameController::ListenToLoginRow();
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  auto row = players->GetPlayerSaveLoginDBModel();
  row->login = 1;
  row->userId = "u-1001";
  row->sessionKey = "S3cr3t";
  players->ds->_connection.InsertOrReplace(row);

  players->GetPlayerData();
  EXPECT_EQ("u-1001", SaveGameController::PlayerSave.UserId);
  EXPECT_EQ("S3cr3t", SaveGameController::PlayerSave.SessionKey);
  EXPECT_FALSE(SaveGameController::PlayerSave.UserNew);
}

}  // namespace
}  // namespace game::online
