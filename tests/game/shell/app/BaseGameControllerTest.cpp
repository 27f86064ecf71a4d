/*
 * Checks both ways a scene controller can leave its scene or open a shared popup. With no hooks
 * set, GotoScene switches through the engine's own scene manager, while the popup buttons throw.
 * Once appCalls is filled, the same methods go to its functions instead. appCalls is static and so
 * shared by all controllers, which is why the test that fills it also empties it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "game/shell/app/BaseGameController.h"
#include "platform/AnalyticsDouble.h"

namespace game::shell {
namespace {

class BattleController : public engine::ComponentOf<BattleController, BaseGameController> {
 public:
  bool started = false;
  void Start() override { started = true; }
};

TEST(BaseGameControllerTest, GotoSceneLeavesSlowMotionBeforeTheSwitch) {
  engine::SceneManager::RegisterScene("BaseGameControllerBattle", [](engine::Scene&) {
    engine::GameObject::Create("Controller")->AddComponent<BattleController>();
  });
  engine::SceneManager::RegisterScene("BaseGameControllerHome", [](engine::Scene&) {});
  engine::TestHost host;
  host.LoadScene("BaseGameControllerBattle");
  host.Step();
  BattleController* controller = engine::FindObjectOfType<BattleController>();
  ASSERT_NE(nullptr, controller);
  EXPECT_TRUE(controller->started);

  engine::Time::SetTimeScale(0.3f);
  controller->GotoScene("BaseGameControllerHome");
  // The time scale must be back before any step runs; the scene and its controller are only
  // checked after one.
  EXPECT_EQ(1.0f, engine::Time::timeScale());
  host.Step();
  EXPECT_EQ("BaseGameControllerHome", engine::SceneManager::GetActiveScene().name());
  EXPECT_EQ(nullptr, engine::FindObjectOfType<BattleController>());
}

TEST(BaseGameControllerTest, SharedButtonsGoThroughTheAppWideController) {
  engine::TestHost host;
  auto* controller = engine::GameObject::Create("Controller")->AddComponent<BattleController>();
  // These checks come before the hooks are filled, since an empty hook is what makes the calls
  // throw.
  EXPECT_THROW(controller->ShowPopupMoney(), std::logic_error);
  EXPECT_THROW(controller->ShowPackAllies(), std::logic_error);

  std::vector<std::string> calls;
  // Each hook writes to a local list by reference, so none may be called after the test has
  // returned.
  BaseGameController::appCalls.goToScecen = [&](const std::string& scene) { calls.push_back("go " + scene); };
  BaseGameController::appCalls.ShowPopupMoney = [&] { calls.push_back("money"); };
  BaseGameController::appCalls.ShowPopupTopUser = [&] { calls.push_back("top"); };
  BaseGameController::appCalls.showPopupAlliesPack = [&] { calls.push_back("pack"); };
  auto analytics = std::make_unique<platform::AnalyticsDouble>();
  // The reference is taken before the pointer is moved. Moving a unique_ptr hands over ownership
  // but leaves the object where it is, so events stays valid while Analytics holds the double.
  const auto& events = analytics->events;
  platform::Analytics::Set(std::move(analytics));
  engine::Time::SetTimeScale(0.3f);
  controller->GotoScene("Home_scene_2");
  EXPECT_EQ(1.0f, engine::Time::timeScale());
  controller->ShowPopupMoney();
  controller->ShowLeaderBoard();
  controller->ShowPackAllies();
  // Must happen before calls goes out of scope, because the static hooks would otherwise keep
  // references to it.
  BaseGameController::appCalls = {};
  EXPECT_EQ((std::vector<std::string>{"go Home_scene_2", "money", "top", "pack"}), calls);
  // The whole list is compared, so an extra event from any of the four calls fails too.
  EXPECT_EQ(events, (std::vector<platform::AnalyticsDouble::Event>{{"hero_pack_acvite", {}}}));
}

}  // namespace
}  // namespace game::shell
