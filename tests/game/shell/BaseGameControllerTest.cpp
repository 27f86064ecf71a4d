/*
 * Checks that GotoScene on a running controller puts the time scale back to 1 at once, while the
 * scene itself has changed after the next step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "game/shell/BaseGameController.h"

namespace game::shell {
namespace {

class BattleController : public engine::ComponentOf<BattleController, BaseGameController> {
 public:
  bool started = false;
  // Records that the controller was started, so the test leaves a running scene.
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
  // Read before the host steps, so the reset must happen inside GotoScene and not as a result of
  // the scene change.
  EXPECT_EQ(1.0f, engine::Time::timeScale());
  host.Step();
  EXPECT_EQ("BaseGameControllerHome", engine::SceneManager::GetActiveScene().name());
  EXPECT_EQ(nullptr, engine::FindObjectOfType<BattleController>());
}

}  // namespace
}  // namespace game::shell
