// Every control of the home screen and of the stage popup answers a press: each is pressed once from a
// fresh home scene, and one that leaves the screen as it was is named.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/battle/GamePlayScene.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::shell {
namespace {

using engine::PlayerPrefs;

constexpr int kRaidLevelEntry = 14;

class HomeControlsTest : public ::testing::Test {
 protected:
  HomeControlsTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    // Where the stage popup's play button leads.
    battle::GamePlayScene::Register();
    stonewatch::test::PrepareHome(host());
  }

  engine::TestHost& host() { return bed_.host(); }

  engine::GameObject* FreshHome() { return stonewatch::test::OpenFreshHome(host()); }

  /// The stage popup as a stage node of the world map opens it.
  engine::GameObject* FreshStagePopup() {
    if (!FreshHome()) return nullptr;
    host().Click("/Canvas/Panels/FightTab/ButtonWorldMap");
    host().Advance(0.6);
    host().Click("/Canvas/WorldMap/Zones/Content/Zone1/BG/ButtonSelect");
    host().Advance(1.0);
    host().Click("/Canvas/WorldMap/MapZone/Panel/Map/Stage1");
    host().Advance(1.0);
    engine::GameObject* popup = MainController::GetInstance()->popupByIDs[kRaidLevelEntry - 1].Get();
    return popup && popup->activeInHierarchy() ? popup : nullptr;
  }

  /// The quest window as the quest button opens it, for a player with kills to claim a quest with.
  engine::GameObject* FreshQuestWindow() {
    data::GameDataManager::GetInstance();
    data::PlayerManager::GetInstance()->SaveKillQuestData({{1, 50}});
    if (!FreshHome()) return nullptr;
    host().Click("/Canvas/Panels/FightTab/ButtonQuest");
    host().Advance(0.5);
    return host().Find("/Canvas/QuestWindow");
  }

  data::testing::HubTestBed bed_;
};

TEST_F(HomeControlsTest, EveryControlOfTheHomeScreenAnswersAPress) {
  // The button of the tab already open keeps it open: its title shows before the press.
  auto tabOpen = [this](const std::string& path) {
    return path.starts_with("/Canvas/Tabbar/Buttons/Tab") && host().Get(path + "/Title")->activeSelf();
  };
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"home screen", [this] { return FreshHome(); }, 1.5, tabOpen});
  // The shortcuts to the other screens are among them. The star chest of a player without stars
  // takes no press; the live features' sweeps press it with stars to spare.
  for (const char* control :
       {"/FightTab/ButtonDailyGift", "/FightTab/Button7DayGift", "/FightTab/ButtonVip",
        "/LateButtons/ButtonStarterPack", "/LateButtons/ButtonBonusPack", "/LateButtons/ButtonHeroPack",
        "/LateButtons/ButtonLuckySpin", "/Coins/ButtonExchange", "/Gems/ButtonAddMoney"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

TEST_F(HomeControlsTest, EveryControlOfTheStagePopupAnswersAPress) {
  // A mode button of the mode already chosen keeps it: its marker shows before the press.
  auto shownAlready = [this](const std::string& path) {
    const std::string popup = path.substr(0, path.rfind('/'));
    for (const auto& [button, marker] :
         {std::pair{"/ButtonEasy", "/ModeMarker0"}, std::pair{"/ButtonNormal", "/ModeMarker1"},
          std::pair{"/ButtonHard", "/ModeMarker2"}}) {
      if (path == popup + button) return host().Get(popup + marker)->activeSelf();
    }
    return false;
  };
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"stage popup", [this] { return FreshStagePopup(); }, 1.5, shownAlready});
  for (const char* control : {"/BtnPlay", "/ButtonClose", "/ButtonNormal", "/ButtonHard"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

TEST_F(HomeControlsTest, EveryControlOfTheQuestWindowAnswersAPress) {
  // The tab of the list shown keeps it.
  auto listShown = [this](const std::string& path) {
    if (path.ends_with("/TabStory")) return host().Get("/Canvas/QuestWindow/ScrollStory")->activeSelf();
    if (path.ends_with("/TabDaily")) return host().Get("/Canvas/QuestWindow/ScrollDaily")->activeSelf();
    return false;
  };
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"quest window", [this] { return FreshQuestWindow(); }, 1.5, listShown});
  for (const char* control :
       {"/TabDaily", "/ButtonClose", "/Monster Hunter/ButtonClaim", "/Boss Slayer/ButtonClaim"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::shell
