#pragma once

// The app-wide controller and its popups on the shipped content, its purchase layer on a scripted
// store and analytics recorded, for the tests of the hero-pack panel and the ally-pack popup: the
// ally pack's kind is registered by the controller's templates, as at start-up.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/IAPMoneyController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Store.h"
#include "platform/StoreDouble.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"
#include "support/GameTest.h"

namespace game::shop::test {

class HeroPackFixture : public stonewatch::test::GameTest {
 public:
  HeroPackFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    auto store = std::make_unique<platform::StoreDouble>();
    store_ = store.get();
    platform::Store::Set(std::move(store));
    auto events = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = events.get();
    platform::Analytics::Set(std::move(events));
    data::GameDataManager::GetInstance();
    // The app's templates the popups open (the ally detail among them).
    shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host());
  }
  void TearDown() override {
    platform::Store::Set(nullptr);
    platform::Analytics::Set(nullptr);
  }

  engine::TestHost& host() { return bed_.host(); }
  static data::PlayerDataModel& player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  static shell::MainController& app() { return *shell::MainController::GetInstance(); }

  /// The player row as the database holds it now, once the frame's writes are in.
  data::PlayerDataModel Stored() {
    host().Step(2);
    return *data::PlayerManager::GetInstance()->GetSavePlayerDataModel();
  }

  /// True when the app-wide popup `name` is shown.
  bool Shown(const std::string& name) {
    engine::GameObject* popup = host().Find("MainController/" + name);
    return popup && popup->activeSelf();
  }

  /// The events named `name`, in order.
  std::vector<platform::AnalyticsDouble::Event> Events(const std::string& name) const {
    std::vector<platform::AnalyticsDouble::Event> found;
    for (const auto& event : analytics_->events)
      if (event.name == name) found.push_back(event);
    return found;
  }
  /// The value of parameter `key` of `event`, or "(none)".
  static std::string Parameter(const platform::AnalyticsDouble::Event& event, const std::string& key) {
    for (const auto& [name, value] : event.parameters)
      if (name == key) return value;
    return "(none)";
  }

  data::testing::HubTestBed bed_;
  platform::StoreDouble* store_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
};

}  // namespace game::shop::test
