/*
 * Runs the demo scene from load to pixels: taps must change the counter text, pointer moves must
 * be told apart as over the UI or not, and the drawn frame must show the button where it is hit.
 */
#include <gtest/gtest.h>

#include "UiHarness.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EngineDemoScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

TEST(EngineDemoSceneTest, ButtonCountsTapsAndTheFrameIsDrawn) {
  UiHarness h(540, 960);
  RegisterEngineDemoScene();
  SceneManager::LoadScene(kEngineDemoScene);
  // Puts the requested scene in place before the frames run, so the lookups below find its
  // objects.
  h.app->ApplyPending();
  h.Frame(2);
  GameObject* button = GameObject::Find("Canvas/ButtonTap");
  ASSERT_NE(button, nullptr);
  Text* taps = GameObject::Find("Canvas/TextTaps")->GetComponent<Text>();
  EXPECT_EQ(taps->text, "Taps: 0");
  h.Tap(button);
  h.Tap(button);
  EXPECT_EQ(taps->text, "Taps: 2");
  EXPECT_EQ(GameObject::Find("Canvas/TopBar/TextTitle")->GetComponent<Text>()->displayedText(),
            "Stonewatch engine demo");

  Vector2 c = UiHarness::CenterOf(button);
  Input::Queue(InputEvent::Move(c.x, c.y));
  h.Frame();
  EXPECT_TRUE(UISystem::IsPointerOverUI());
  Input::Queue(InputEvent::Move(20, 480));
  h.Frame();
  EXPECT_FALSE(UISystem::IsPointerOverUI());

  // Has the harness's size, so pointer positions and pixel positions agree. 50000 is about a tenth
  // of its 518400 pixels.
  SoftwareRenderer sw(540, 960);
  RenderSystem::DrawFrame(sw);
  EXPECT_GT(sw.CountPixelsUnlike(0, 480), 50000);
  // The button is drawn where it is hit.
  EXPECT_EQ(sw.ReadPixel(static_cast<int>(c.x) - 60, static_cast<int>(c.y)), Color::FromBytes(70, 130, 200));
}

}  // namespace
}  // namespace engine::ui
