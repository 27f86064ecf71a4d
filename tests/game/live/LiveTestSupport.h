#pragma once

// The home screen of a returning player on the shipped content, for the tests of offline earnings,
// push gifts and the star chest: the app-wide controller and its popups, scripted advert networks, a
// settable device (network reachability) and a wall clock that stands still unless a test moves it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/live/BonusStarUI.h"
#include "game/live/OfflineCoinsClaim.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/ShopVipTestSupport.h"
#include "game/shop/admanager.h"
#include "platform/AdvertsDouble.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"

namespace game::live::test {

inline const std::string kFightTab = "/Canvas/Panels/FightTab";
inline const std::string kOfflineButton = kFightTab + "/ButtonOfflineCoins";
inline const std::string kHomeChest = kFightTab + "/LateButtons/ButtonStarBonus";
inline const std::string kOfflinePopup = "PopupOfflineCoinInfo";
inline const std::string kStarPopup = "PopupStarBonus";
inline const std::string kPushPopup = "MainController/PopupNotificationMoney";

class LiveFixture : public shop::test::ShopVipFixture {
 public:
  void SetUp() override {
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    auto adUnit = std::make_unique<platform::AdUnitAdvertsDouble>();
    adUnit_ = adUnit.get();
    platform::AdUnitAdverts::Set(std::move(adUnit));
    auto placement = std::make_unique<platform::PlacementAdvertsDouble>();
    placement_ = placement.get();
    platform::PlacementAdverts::Set(std::move(placement));
    ShopVipFixture::SetUp();
    shop::admanager::GetInstance();
    // The remote settings load their defaults when they start: let them, before a test sets its own.
    online::RemoteSettingSaveGame::GetInstance();
    host().Step();
    engine::Clock::SetFixed(data::testing::LocalTime(2026, 3, 3, 10));
  }
  void TearDown() override {
    engine::Clock::Reset();
    platform::AdUnitAdverts::Set(nullptr);
    platform::PlacementAdverts::Set(nullptr);
    platform::Analytics::Set(nullptr);
    platform::Device::Set(nullptr);
  }

  /// The home scene of a player past the tutorial at `zone`, `stage`, opened after `before` changed
  /// the player row and the preferences as the test needs; the arrival's greetings put away. Returns
  /// the scene's canvas.
  engine::GameObject* OpenHome(int zone, int stage,
                               const std::function<void(data::PlayerDataModel&)>& before = {}) {
    shell::MainController* controller = shell::MainController::GetInstance();
    for (int frame = 0; frame < 600 && controller->IsSwitchingScene(); ++frame) host().Step();
    for (engine::Transform* popup : controller->transform()->children())
      popup->gameObject()->SetActive(false);
    data::GameDataManager::GetInstance()->lastTabSelect = data::HomeTab::Fight;
    data::PlayerDataModel& row = player();
    row.Tutorial = 9;
    row.zoneID = zone;
    row.stageID = stage;
    row.stamina = 999;
    engine::PlayerPrefs::SetInt("FirstPlay", 1);
    engine::PlayerPrefs::SetInt("DailyGiftLogin", 0);
    if (before) before(row);
    host().LoadScene("Home_scene_2");
    host().Advance(2.5);  // the arrival, the fade and the fight tab's late buttons
    PutAwayAppPopups();
    return host().Find("/Canvas");
  }

  /// Hides every app-wide popup but the push gifts' (the arrival's offers, the reward counter).
  void PutAwayAppPopups() {
    for (engine::Transform* popup : app().transform()->children())
      if (popup->gameObject()->name != "PopupNotificationMoney") popup->gameObject()->SetActive(false);
  }

  /// Stage `stage` of `zone` as won: the stars, and the modes won on.
  static void WonStage(int zone, int stage, int stars, bool normal, bool hard) {
    data::GameStageManager* stages = data::GameStageManager::GetInstance();
    auto row = stages->GetGameStage(zone, stage);
    row->numbStar = stars;
    row->easyMode = 1;
    row->normalMode = normal ? 1 : 0;
    row->hardMode = hard ? 1 : 0;
    stages->SaveGameStage(row);
  }

  static shell::GamePopupController& popups() { return *shell::GamePopupController::GetInstance(); }
  /// The offline popup's claim, once the popup was made.
  static OfflineCoinsClaim* OfflineClaim() {
    engine::GameObject* popup = popups().popupOfflineCoinInfo.Get();
    return popup ? popup->GetComponent<OfflineCoinsClaim>() : nullptr;
  }
  /// The star chest popup's component, once the popup was made.
  static BonusStarUI* StarPopup() {
    engine::GameObject* popup = popups().popupStarBonus.Get();
    return popup ? popup->GetComponent<BonusStarUI>() : nullptr;
  }
  static bool ActiveObject(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  bool Active(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }
  bool AddMoneyShown() {
    engine::GameObject* counter = app().popupAddMoney.Get();
    return counter && counter->activeSelf();
  }
  void Offline() { device_->reachability = platform::NetworkReachability::NotReachable; }

  platform::DeviceDouble* device_ = nullptr;
  platform::AdUnitAdvertsDouble* adUnit_ = nullptr;
  platform::PlacementAdvertsDouble* placement_ = nullptr;
};

}  // namespace game::live::test
