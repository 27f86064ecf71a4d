// The home screen of a returning player, as tests and benchmarks open it: the app-wide controller and
// its popups, then a player past the tutorial at zone 2, stage 3 on a home scene that has settled.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/popups/ScenePopupTemplates.h"

namespace stonewatch::test {

/// Registers the home scene and what it opens, makes the app-wide controller and sets the language
/// to English; the content holder must exist already.
inline void PrepareHome(engine::TestHost& host) {
  game::shell::MainControllerTemplate::Register();
  game::shell::ScenePopupTemplates::Register();
  game::campaign::RaidLevelController::RegisterTemplates();
  game::shell::HomeScene::Register();
  engine::Instantiate(game::shell::MainController::kTemplateName);
  game::services::Lang::getInstance()->setLanguage("English");
  host.Step();
}

/// A player past the tutorial at zone 2, stage 3, with a full stamina bar, on a new home scene that
/// has settled: the fight tab, no greeting, every app-wide popup closed (with `keepArrival`, what the
/// arrival itself opened stays open). Returns the scene's canvas.
inline engine::GameObject* OpenFreshHome(engine::TestHost& host, bool keepArrival = false) {
  game::shell::MainController* app = game::shell::MainController::GetInstance();
  for (int frame = 0; frame < 600 && app->IsSwitchingScene(); ++frame) host.Step();
  for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
  game::data::GameDataManager::GetInstance()->lastTabSelect = game::data::HomeTab::Fight;
  game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
  player.Tutorial = 9;
  player.zoneID = 2;
  player.stageID = 3;
  // Above the refill cap, so the stamina ticks of the app-wide controller change nothing shown.
  player.stamina = 999;
  engine::PlayerPrefs::SetInt("FirstPlay", 1);
  engine::PlayerPrefs::SetInt("DailyGiftLogin", 0);
  host.LoadScene(game::shell::HomeScene::kSceneName);
  host.Advance(2.5);  // the arrival, the fade and the fight tab's late buttons
  // The arrival may draw an offer (a pack or the VIP subscription): put it away, as the player would.
  if (!keepArrival)
    for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
  return host.Find("/Canvas");
}

}  // namespace stonewatch::test
