/*
 * Drives the touch-effect layer through whole scenes: a scene is loaded, one step lets the layer
 * become the shared instance and install the button hook, then touches or clicks are fed in and
 * the spawned effects examined. Two scenes that differ in camera position show which camera places
 * an effect and which layer survives a scene change. The effects come from small templates that
 * the fixture registers and that carry a marker component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/components/GameTouchScreen.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;
using engine::Vector2;

// Effects mark themselves so a test can tell the tap effect from the button effect.
class EffectKind : public engine::ComponentOf<EffectKind> {
 public:
  // Set by the tap template alone, so false identifies an effect from the button template.
  bool tap = false;
};

// A scene with a camera at `cameraAt` and a touch-effect layer "TouchLayer" whose pool `poolName` is
// a child of it (so it is kept with it).
void BuildTouchScene(Vector2 cameraAt, const char* poolName) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(cameraAt);
  cam->AddComponent<engine::Camera>();
  GameObject* layer = GameObject::Create("TouchLayer");
  GameObject* holder = GameObject::Create("TouchFXPool", layer->transform());
  // Starts switched off so that a test can see the layer turn it on when it starts.
  holder->SetActive(false);
  auto* screen = layer->AddComponent<GameTouchScreen>();
  screen->_touchFXPool = holder;
  GameObject* poolObject = GameObject::Create(poolName, layer->transform());
  screen->_spawnPool = poolObject->AddComponent<engine::SpawnPool>();
  screen->_touchFXPrefab = "TestTapEffect";
  screen->_buttonTouchFXPrefab = "TestButtonEffect";
}

class GameTouchScreenTest : public stonewatch::test::GameTest {
 protected:
  GameTouchScreenTest() {
    engine::Templates::Register("TestTapEffect",
                                [](GameObject& root) { root.AddComponent<EffectKind>()->tap = true; });
    engine::Templates::Register("TestButtonEffect",
                                [](GameObject& root) { root.AddComponent<EffectKind>(); });
    engine::SceneManager::RegisterScene("TouchSceneA", [](engine::Scene&) {
      BuildTouchScene({0.0f, 0.0f}, "TouchPoolA");
    });
    engine::SceneManager::RegisterScene("TouchSceneB", [](engine::Scene&) {
      BuildTouchScene({100.0f, 0.0f}, "TouchPoolB");
    });
  }
  ~GameTouchScreenTest() override {
    // The templates are registered by name outside the fixture, so they are taken out again before
    // the next test registers its own.
    engine::Templates::Unregister("TestTapEffect");
    engine::Templates::Unregister("TestButtonEffect");
  }

  GameTouchScreen* Layer() const { return host.Get("TouchLayer")->GetComponent<GameTouchScreen>(); }
  engine::SpawnPool* Pool() const { return Layer()->_spawnPool.Get(); }
  // The effects out of the pool.
  std::vector<const EffectKind*> Shown() const {
    std::vector<const EffectKind*> out;
    // This search leaves out inactive objects, so effects that have gone back to the pool do not
    // count.
    for (EffectKind* e : engine::FindObjectsOfType<EffectKind>()) out.push_back(e);
    return out;
  }

  engine::TestHost host;
};

TEST_F(GameTouchScreenTest, WhenItStartsItBecomesTheInstanceAndTheButtonEffectHook) {
  host.LoadScene("TouchSceneA");
  // Loading alone must not set the instance or switch the holder on; both happen in the step that
  // follows.
  EXPECT_EQ(nullptr, GameTouchScreen::Instance);
  EXPECT_FALSE(host.Get("TouchLayer/TouchFXPool")->activeSelf());
  host.Step();
  EXPECT_EQ(Layer(), GameTouchScreen::Instance);
  EXPECT_TRUE(host.Get("TouchLayer/TouchFXPool")->activeSelf());
  ASSERT_TRUE(ButtonSound::showButtonFX);

  ButtonSound::showButtonFX(2.0f, 3.0f, 0.0f);
  const auto shown = Shown();
  ASSERT_EQ(1u, shown.size());
  EXPECT_FALSE(shown[0]->tap);
  EXPECT_EQ((Vector2{2.0f, 3.0f}), shown[0]->transform()->position());
  EXPECT_EQ(0.0f, shown[0]->transform()->rotation());

  engine::Destroy(host.Get("TouchLayer"));
  host.Flush();
  // Both statics have to be cleared along with the layer, or a later button press would call into
  // a destroyed object.
  EXPECT_EQ(nullptr, GameTouchScreen::Instance);
  EXPECT_FALSE(ButtonSound::showButtonFX);
}

TEST_F(GameTouchScreenTest, TheFirstLayerIsKeptAcrossScenesAndLaterCopiesRemoveThemselves) {
  host.LoadScene("TouchSceneA");
  host.Step();
  GameTouchScreen* first = GameTouchScreen::Instance;
  ASSERT_NE(nullptr, first);
  host.LoadScene("TouchSceneB");
  host.Step();
  EXPECT_EQ(first, GameTouchScreen::Instance);
  std::vector<GameTouchScreen*> layers = engine::FindObjectsOfType<GameTouchScreen>();
  // One layer left means that the copy from the second scene removed itself; the next check shows
  // that the survivor is the older one.
  ASSERT_EQ(1u, layers.size());
  EXPECT_EQ(first, layers[0]);
  // The camera it had went with the old scene: a tap now goes through the new main camera.
  const Vector2 middle{540.0f, 960.0f};
  host.TouchDown(1, middle.x, middle.y);
  host.Step();
  host.TouchUp(1, middle.x, middle.y);
  host.Step();
  const auto shown = Shown();
  ASSERT_EQ(1u, shown.size());
  EXPECT_TRUE(shown[0]->tap);
  // The middle of the screen maps to the camera's own position, so (100, 0) proves that the second
  // scene's camera was used. The first camera would have given (0, 0).
  EXPECT_EQ((Vector2{100.0f, 0.0f}), shown[0]->transform()->position());
}

TEST_F(GameTouchScreenTest, ALiftWhileAnotherFingerStaysDownShowsNoTapEffect) {
  host.LoadScene("TouchSceneA");
  host.Step();
  engine::Camera* camera = engine::Camera::main();
  host.TouchDown(1, 200.0f, 300.0f);
  host.Step();
  host.TouchDown(2, 800.0f, 1500.0f);
  host.Step();
  host.TouchUp(1, 200.0f, 300.0f);
  // Finger 2 is still down, so lifting finger 1 must show nothing, even one step late.
  host.Step(2);
  EXPECT_TRUE(Shown().empty());
  host.TouchMove(2, 700.0f, 1400.0f);
  host.Step();
  host.TouchUp(2, 700.0f, 1400.0f);
  host.Step(2);
  const auto shown = Shown();
  ASSERT_EQ(1u, shown.size());
  EXPECT_TRUE(shown[0]->tap);
  // The effect belongs where the last finger was lifted, (700, 1400), not where it first went
  // down, (800, 1500).
  EXPECT_EQ(camera->ScreenToWorldPoint({700.0f, 1400.0f}), shown[0]->transform()->position());
  EXPECT_EQ(1, Pool()->SpawnedCount());
}

TEST_F(GameTouchScreenTest, AQuickTapAndAMouseClickEachShowOneTapEffect) {
  host.LoadScene("TouchSceneA");
  host.Step();
  host.TouchDown(1, 100.0f, 100.0f);
  // Down and up both arrive before the next step, so the layer must notice a tap that never spans
  // two frames.
  host.TouchUp(1, 100.0f, 100.0f);
  host.Step(3);
  EXPECT_EQ(1u, Shown().size());
  host.PointerDown(300.0f, 300.0f);
  host.Step();
  host.PointerUp(300.0f, 300.0f);
  // The extra steps give a second, unwanted effect time to appear.
  host.Step(3);
  // The effect of the first tap is still out of the pool, so the mouse click brings the total to
  // two.
  EXPECT_EQ(2u, Shown().size());
}

TEST_F(GameTouchScreenTest, WithoutTemplatesNothingIsShown) {
  host.LoadScene("TouchSceneA");
  host.Step();
  // Cleared only after the layer has started, so the empty names must be handled when an effect is
  // due, for taps and for the direct button call below.
  Layer()->_touchFXPrefab.clear();
  Layer()->_buttonTouchFXPrefab.clear();
  host.TouchDown(1, 100.0f, 100.0f);
  host.Step();
  host.TouchUp(1, 100.0f, 100.0f);
  host.Step();
  Layer()->ShowButtonFX(0.0f, 0.0f, 0.0f);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace game::shell
