// Every control of the cheat panel and of the heroes-and-allies developer scene answers a press: each
// is pressed once from a fresh screen, and one that leaves the screen as it was is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/HubTestSupport.h"
#include "game/management/heroes/HeroTestSupport.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/devtools/CheatPanel.h"
#include "game/shell/devtools/CheatScreens.h"
#include "game/shell/devtools/DebugScene.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/home/HomeScene.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::shell {
namespace {

using namespace management::hero_testing;

/// The cheat panel as the home screen's cheat button opens it, on the shipped content.
class CheatPanelControlsTest : public ::testing::Test {
 public:
  CheatPanelControlsTest() : bed_(std::map<std::string, std::string>{}) {
    DevTools::Register();
    ShellTemplates::Register();
    stonewatch::test::PrepareHome(host());
  }
  ~CheatPanelControlsTest() override { DevTools::Unregister(); }

  engine::TestHost& host() { return bed_.host(); }

  engine::GameObject* FreshCheatPanel() {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (!host().Click("/Canvas/" + std::string(CheatScreens::kButtonName))) return nullptr;
    host().Step();
    return host().Find("/CheatCanvas");
  }

  data::testing::HubTestBed bed_;
};

/// The developer scene of a player owning one hero and one ally, on the shipped content.
class DebugSceneControlsTest : public ::testing::Test {
 public:
  DebugSceneControlsTest() : bed_(std::map<std::string, std::string>{}, {}) {
    DevTools::Register();
    HomeScene::Register();
  }
  ~DebugSceneControlsTest() override { DevTools::Unregister(); }

  engine::GameObject* FreshDebugScene() {
    // The app-wide popups an earlier press left open (an alert) closed, as a fresh start has them.
    for (engine::Transform* popup : bed_.main().transform()->children())
      popup->gameObject()->SetActive(false);
    bed_.host().LoadScene(DebugScene::kSceneName);
    bed_.host().Advance(0.5);
    return bed_.host().Find("/Canvas");
  }

  HeroTestBed bed_;
};

TEST_F(CheatPanelControlsTest, EveryControlOfTheCheatPanelAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"cheat panel", [this] { return FreshCheatPanel(); }, 1.5, {}});
  for (const char* control : {CheatPanel::kButtonResetSkills, CheatPanel::kButtonClose})
    EXPECT_NE(pressed.end(),
              std::find(pressed.begin(), pressed.end(), std::string("/CheatCanvas/PanelCheat/") + control))
        << control << " was not pressed";
}

TEST_F(DebugSceneControlsTest, EveryControlOfTheDeveloperSceneAnswersAPress) {
  bed_.OwnHero(kPriest);
  bed_.OwnAlly(1, 7, kMonk);
  const auto pressed = stonewatch::test::SweepControls(
      bed_.host(), {"developer scene", [this] { return FreshDebugScene(); }, 1.5, {}});
  for (const char* control : {"/Canvas/TopBar/ToggleContent", "/Canvas/TopBar/ButtonClose"})
    EXPECT_NE(pressed.end(), std::find(pressed.begin(), pressed.end(), control))
        << control << " was not pressed";
}

}  // namespace
}  // namespace game::shell
