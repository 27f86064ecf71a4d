// The minutes away across starts of the game: counted from the later of the last play and the last
// offline claim, so a start without the network (which leaves the last play where it was) after a
// claim does not pay the claimed hours again.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/TimeText.h"
#include "game/live/OfflineCoinsClaim.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/GamePopupController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "support/ControlSweep.h"
#include "support/GameTest.h"

namespace game::live {
namespace {

using data::testing::LocalTime;
using engine::PlayerPrefs;
using TimePoint = engine::Clock::TimePoint;

// The loading routine with its pauses, and then the covered switch to the home scene.
constexpr double kLoading = 8.0;
constexpr double kSwitch = 14.0;

class OfflineMinutesRestartTest : public stonewatch::test::GameTest {
 protected:
  OfflineMinutesRestartTest() {
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    engine::Clock::SetFixed(kFirstPlay);
    ::app::GameRegistration::RegisterAll();
  }
  ~OfflineMinutesRestartTest() override {
    engine::Clock::Reset();
    platform::Device::Set(nullptr);
    platform::Analytics::Set(nullptr);
  }

  void RelaunchAt(TimePoint when) {
    engine::Clock::SetFixed(when);
    host_.LoadScene(shell::SplashController::kSceneName);
    host_.Advance(kLoading);
  }
  data::PlayerDataModel& Player() { return *data::GameDataManager::GetInstance()->playerData->_playerdata; }
  void SetOnline(bool online) {
    device_->reachability = online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                   : platform::NetworkReachability::NotReachable;
  }

  const TimePoint kFirstPlay = LocalTime(2026, 3, 3, 10);
  platform::DeviceDouble* device_ = nullptr;
  engine::TestHost host_;
};

TEST_F(OfflineMinutesRestartTest, AClaimedAbsenceIsNotPaidAgainByAnOfflineRestart) {
  // A returning player in zone 2 who last played online at ten.
  host_.LoadScene(shell::SplashController::kSceneName);
  host_.Advance(kSwitch);
  Player().Tutorial = 9;
  Player().zoneID = 2;
  Player().stageID = 3;
  data::PlayerManager::GetInstance()->SavePlayerData();
  host_.Step();

  // Two hours later, offline: two hours away, paid from the home screen.
  SetOnline(false);
  RelaunchAt(kFirstPlay + std::chrono::hours(2));
  ASSERT_EQ(PlayerPrefs::GetInt("OflineMinutes"), 120);
  ASSERT_EQ(Player().lastTimePlay, data::TimeText::FormatDateTime(kFirstPlay))
      << "offline moved the last play";
  ASSERT_TRUE(host_.Click("Canvas/ButtonStart"));
  host_.Advance(kSwitch);
  ASSERT_NE(shell::HomeController::GetInstance(), nullptr);
  shell::MainController* app = shell::MainController::GetInstance();
  for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
  // The first day's login gift greets the arrival: put away, as the player may.
  if (engine::GameObject* gift = shell::GamePopupController::GetInstance()->popupDailyGift.Get();
      gift && gift->activeSelf()) {
    ASSERT_TRUE(host_.Click(stonewatch::test::PathOf(*gift) + "/Panel/ButtonClose"));
    host_.Advance(1.0);
  }
  ASSERT_TRUE(host_.Click("/Canvas/Panels/FightTab/ButtonOfflineCoins"));
  host_.Advance(0.6);
  engine::GameObject* popup = shell::GamePopupController::GetInstance()->popupOfflineCoinInfo.Get();
  ASSERT_NE(popup, nullptr);
  const int coins = Player().money;
  ASSERT_TRUE(host_.Click(stonewatch::test::PathOf(*popup) + "/Panel/ButtonClaim"));
  // Zone 2, stage 3: zone 1 cleared, 75 a base, 37 a minute.
  EXPECT_EQ(Player().money, coins + 37 * 120);
  host_.Step(2);

  // Five minutes later, still offline: five minutes away, not the claimed two hours again.
  RelaunchAt(kFirstPlay + std::chrono::hours(2) + std::chrono::minutes(5));
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes"), 5);

  // Online an hour after the claim: an hour away, and the last play moves on.
  SetOnline(true);
  RelaunchAt(kFirstPlay + std::chrono::hours(3));
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes"), 60);
  EXPECT_EQ(Player().lastTimePlay, data::TimeText::FormatDateTime(kFirstPlay + std::chrono::hours(3)));
}

TEST_F(OfflineMinutesRestartTest, WithoutAClaimTheMinutesCountFromTheLastPlay) {
  host_.LoadScene(shell::SplashController::kSceneName);
  host_.Advance(kSwitch);
  Player().Tutorial = 9;
  data::PlayerManager::GetInstance()->SavePlayerData();
  host_.Step();
  // A claim time older than the last play counts for nothing.
  PlayerPrefs::SetString("OfflineCoinsClaimTime",
                         data::TimeText::FormatDateTime(kFirstPlay - std::chrono::hours(5)));
  SetOnline(false);
  RelaunchAt(kFirstPlay + std::chrono::minutes(90));
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes"), 90);
}

}  // namespace
}  // namespace game::live
