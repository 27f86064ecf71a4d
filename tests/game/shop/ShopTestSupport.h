// A new player's game with the app-wide controller and its purchase layer on a scripted store, the
// gem pack kinds registered with the grant router: what the shop's screens are tested on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/IAPMoneyController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Store.h"
#include "platform/StoreDouble.h"

namespace game::shop::testing {

/// The app-wide controller over a new player's game (past the tutorial), its purchase layer started on
/// `store`, analytics recorded in `analytics`.
class ShopBed {
 public:
  /// Sets the store's prices and answers up before the purchase layer first asks it.
  using StoreScript = std::function<void(platform::StoreDouble&)>;

  explicit ShopBed(const StoreScript& script = {}) {
    auto double_ = std::make_unique<platform::StoreDouble>();
    store = double_.get();
    if (script) script(*store);
    platform::Store::Set(std::move(double_));
    auto events = std::make_unique<platform::AnalyticsDouble>();
    analytics = events.get();
    platform::Analytics::Set(std::move(events));
    services::Lang::getInstance()->setLanguage("English");
    RegisterGemPackKinds();
    player().Tutorial = 9;
    shell::MainControllerTemplate::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    bed.Step();
    bed.Step();
  }
  ~ShopBed() {
    platform::Store::Set(nullptr);
    platform::Analytics::Set(nullptr);
  }
  ShopBed(const ShopBed&) = delete;
  ShopBed& operator=(const ShopBed&) = delete;

  engine::TestHost& host() { return bed.bed.host(); }
  data::PlayerDataModel& player() { return bed.player(); }
  IAPMoneyController& layer() { return *IAPMoneyController::Instance(); }
  shell::MainController& app() { return *shell::MainController::GetInstance(); }

  /// How many times `name` was logged.
  int Logged(const std::string& name) const {
    return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [&](const auto& event) { return event.name == name; }));
  }
  /// True when the app-wide reward counter is on screen.
  bool RewardShown() {
    engine::GameObject* popup = app().popupAddMoney.Get();
    return popup && popup->activeSelf();
  }
  /// Closes the reward counter at once, so the next one is seen.
  void CloseReward() {
    if (engine::GameObject* popup = app().popupAddMoney.Get()) popup->SetActive(false);
  }

  data::testing::GrantBed bed;
  platform::StoreDouble* store = nullptr;
  platform::AnalyticsDouble* analytics = nullptr;
};

}  // namespace game::shop::testing
