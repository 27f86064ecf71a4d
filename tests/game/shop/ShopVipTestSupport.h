#pragma once

// The app-wide controller with its popups on the shipped content, for the tests of the exchange and
// VIP popups: a player row held by the player manager, English texts, the popups opened by the
// controller the way the home screen opens them, the VIP pack's kind registered as at start-up.

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/MainController.h"
#include "game/shop/VipPackKind.h"
#include "support/FreshHome.h"
#include "support/GameTest.h"

namespace game::shop::test {

class ShopVipFixture : public stonewatch::test::GameTest {
 public:
  ShopVipFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    // As the game's start-up does: the VIP pack is granted by its kind.
    RegisterVipKind();
    data::GameDataManager::GetInstance();
    stonewatch::test::PrepareHome(host());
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

  data::testing::HubTestBed bed_;
};

}  // namespace game::shop::test
