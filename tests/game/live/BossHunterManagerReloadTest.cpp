// The boss-hunter rows after a cloud download: the download replaces the tables in the database file and
// the game starts over from the launch scene, which must leave the rows held before behind.

#include <gtest/gtest.h>

#include <memory>

#include "app/GameRegistration.h"
#include "engine/core/Clock.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/shell/app/SplashController.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"
#include "platform/HostedBackendDouble.h"
#include "platform/PushServiceDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameTest.h"

namespace game::live {
namespace {

using data::BossHunterDBModel;
using data::BossHunterDetailModel;

// The launch scene's loading with all its pauses.
constexpr double kLaunch = 14.0;

class BossHunterManagerReloadTest : public stonewatch::test::GameTest {
 protected:
  BossHunterManagerReloadTest() {
    platform::Device::Set(std::make_unique<platform::DeviceDouble>());
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    platform::HostedBackend::Set(std::make_unique<platform::HostedBackendDouble>());
    platform::PushService::Set(std::make_unique<platform::PushServiceDouble>());
    platform::SocialNetwork::Set(std::make_unique<platform::SocialNetworkDouble>());
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    engine::Clock::SetFixed(data::testing::LocalTime(2026, 3, 3, 10));
    ::app::GameRegistration::RegisterAll();
  }
  ~BossHunterManagerReloadTest() override { engine::Clock::Reset(); }

  void Launch() {
    host_.LoadScene(shell::SplashController::kSceneName);
    host_.Advance(kLaunch);
  }
  static data::SQLiteConnection& Db() { return data::PlayerManager::GetInstance()->ds->_connection; }

  engine::TestHost host_;
};

TEST_F(BossHunterManagerReloadTest, TheLaunchSceneAfterADownloadReadsTheDownloadedRows) {
  Launch();
  BossHunterManager* before = BossHunterManager::GetInstance();
  const int bossID = before->_listBossModel->listBossModel.front()->bossID;
  std::shared_ptr<BossHunterDetailModel> stale = before->GetBossDetailWithID(bossID);
  ASSERT_NE(nullptr, stale);
  EXPECT_EQ(1, stale->star);
  before->GetBossHunterDBModel(bossID, 1);

  // The download: another device's rows, star 6 and a won level, in place of this device's tables.
  Db().DeleteAll<BossHunterDetailModel>();
  Db().DeleteAll<BossHunterDBModel>();
  BossHunterDetailModel detail;
  detail.bossId = bossID;
  detail.star = 6;
  Db().Insert(detail);
  BossHunterDBModel result;
  result.id = 7;
  result.bossID = bossID;
  result.star = 5;
  result.win = 3;
  Db().Insert(result);

  Launch();
  BossHunterManager* after = BossHunterManager::GetInstance();
  EXPECT_EQ(data::PlayerManager::GetInstance()->ds, after->ds) << "the rows are read on the new connection";
  EXPECT_EQ(6, after->GetBossDetailWithID(bossID)->star);
  EXPECT_EQ(3, after->GetBossHunterDBModel(bossID, 5)->win);
  EXPECT_EQ(8, after->GetBossHunterDBModel(bossID, 1)->id) << "a row made now goes above the downloaded ids";

  // A save of a row now writes the downloaded state on, never the stale one read before.
  std::shared_ptr<BossHunterDetailModel> row = after->GetBossDetailWithID(bossID);
  EXPECT_NE(stale, row);
  row->star += 1;
  after->UpgradeBossDetailModel(*row);
  const auto stored = Db().Table<BossHunterDetailModel>().ToList();
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(7, stored.front().star);
}

}  // namespace
}  // namespace game::live
