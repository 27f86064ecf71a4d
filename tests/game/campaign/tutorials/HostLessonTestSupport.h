// The home scene for a player at a given tutorial step, as the tests of the home lessons open it, and
// what they read back: the step in memory and in the database file, the two tutorial preferences, the
// host's panels and the guides' parts.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/campaign/tutorials/HostLessonScreens.h"
#include "game/campaign/tutorials/TutorialHomeUI.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/FreshHome.h"

namespace stonewatch::test {

/// Paths of the lessons' parts on the home scene.
struct LessonPaths {
  static constexpr const char* kTabbar = "/Canvas/Tabbar/Buttons/Tab";
  static constexpr const char* kUpgradeTab = "/Canvas/Panels/UpgradeTab";
  static constexpr const char* kHeroesTab = "/Canvas/Panels/HeroesTab";
  static constexpr const char* kFightTab = "/Canvas/Panels/FightTab";
  static std::string EquipGuide() { return std::string(kUpgradeTab) + "/TutorialEquipHero"; }
  static std::string UpgradeGuide() { return std::string(kHeroesTab) + "/TutorialEquipHero"; }
  static std::string QuestGuide() { return std::string(kFightTab) + "/TutorialUnlockQuest"; }
  static std::string Castle() { return std::string(kUpgradeTab) + "/PanelCastle"; }
  static std::string HeroPanel() { return std::string(kHeroesTab) + "/PanelHero/Frame"; }
};

/// Who the lessons teach: a player at `step` with "ReadyTutorial" `ready`, owning main heroes 1 and 2
/// (hero 1 in use), with coins and gems to spare, at `zone` and `stage`.
struct LessonPlayer {
  int step = 1;
  int ready = 1;
  int zone = 2;
  int stage = 3;
};

/// Opens a new home scene for `who`, settled past its arrival (1 s, the host 0.25 s later) and the
/// fade of the first panel; the app-wide popups closed. Returns the scene's canvas.
inline engine::GameObject* OpenHomeAt(engine::TestHost& host, const LessonPlayer& who) {
  game::shell::MainController* app = game::shell::MainController::GetInstance();
  for (int frame = 0; frame < 600 && app->IsSwitchingScene(); ++frame) host.Step();
  for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  hub->lastTabSelect = game::data::HomeTab::Fight;
  // As the launch leaves it: no trial hero shown on the heroes tab.
  hub->trialTestHero = 0;
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(1);
  items->UnlockMainHero(2);
  game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
  player.mainHero = 1;
  player.Tutorial = who.step;
  player.zoneID = who.zone;
  player.stageID = who.stage;
  player.money = 100000;
  player.diamond = 5000;
  player.stamina = 999;
  engine::PlayerPrefs::SetInt("ReadyTutorial", who.ready);
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 0);
  engine::PlayerPrefs::SetInt("FirstPlay", 1);
  engine::PlayerPrefs::SetInt("DailyGiftLogin", 0);
  engine::PlayerPrefs::SetInt("NewUserPlay", 0);
  host.LoadScene(game::shell::HomeScene::kSceneName);
  host.Advance(2.5);
  // A finished tutorial's arrival may draw an offer (a pack or the VIP subscription): put it away.
  for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
  return host.Find("/Canvas");
}

/// The step as the player row holds it in memory.
inline int StepInMemory() { return game::data::PlayerManager::GetInstance()->_playerdata->Tutorial; }

/// The step as the database file holds it, once the queued writes have run.
inline int StepOnDisk(engine::TestHost& host) {
  host.Step(2);
  game::data::SQLiteConnection db(
      game::data::DataService::DatabasePath(game::data::PlayerManager::DB_NAME).string());
  const auto rows = db.Table<game::data::PlayerDataModel>().ToList();
  return rows.empty() ? -1 : rows.front().Tutorial;
}

inline int Pref(const char* name) { return engine::PlayerPrefs::GetInt(name); }

/// True when the object at `path` exists and shows.
inline bool Shows(const engine::TestHost& host, const std::string& path) {
  const engine::GameObject* object = host.Find(path);
  return object && object->activeInHierarchy();
}

/// The host made by the scene's popup host, or null before its first use.
inline game::campaign::TutorialHomeUI* Host() {
  game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
  engine::GameObject* holder = popups ? popups->popupTutorialEquipHero.Get() : nullptr;
  return holder ? holder->GetComponent<game::campaign::TutorialHomeUI>() : nullptr;
}

/// The host's panel on show: -1 for none or no host shown.
inline int HostPanel() {
  game::campaign::TutorialHomeUI* host = Host();
  if (!host || !host->gameObject()->activeInHierarchy()) return -1;
  int shown = -1;
  for (size_t i = 0; i < host->listTutorialObj.size(); ++i) {
    if (host->listTutorialObj[i] && host->listTutorialObj[i]->activeSelf()) {
      EXPECT_EQ(shown, -1) << "two panels at once";
      shown = static_cast<int>(i);
    }
  }
  return shown;
}

/// Whether the host shows with its skip button.
inline bool HostSkipShown() {
  game::campaign::TutorialHomeUI* host = Host();
  return host && host->gameObject()->activeInHierarchy() && host->btnSkip && host->btnSkip->activeSelf();
}

/// Presses tab `index` of the tab bar (Shop 0, Craft 1, Fight 2, Heroes 3, Upgrade 4) and lets the fade
/// and the tab's hooks run.
inline bool OpenTab(engine::TestHost& host, int index, double settle = 0.8) {
  const bool pressed = host.Click(std::string(LessonPaths::kTabbar) + std::to_string(index));
  host.Advance(settle);
  return pressed;
}

/// Presses the go button of the host's panel on show; false when none shows.
inline bool PressGo(engine::TestHost& host, double settle = 1.8) {
  const int panel = HostPanel();
  if (panel < 0) return false;
  const bool pressed =
      host.Click(std::string("/GamePopupController/") + game::campaign::HostLessonScreens::kHostTemplate +
                 "/Panel" + std::to_string(panel) + "/ButtonGo");
  host.Advance(settle);
  return pressed;
}

/// A fixture on the shipped content with the home scene registered.
class HomeLessonTest : public ::testing::Test {
 public:
  HomeLessonTest() : bed_(std::map<std::string, std::string>{}) {}
  void SetUp() override { PrepareHome(host()); }
  engine::TestHost& host() { return bed_.host(); }
  engine::GameObject* Open(const LessonPlayer& who) { return OpenHomeAt(host(), who); }

 protected:
  game::data::testing::HubTestBed bed_;
};

}  // namespace stonewatch::test
