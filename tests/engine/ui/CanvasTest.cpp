// Canvases stacked by sorting layer before sorting order, for drawing and for touches alike, and a
// copied canvas keeping where and in front of which camera it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiHarness.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// High has the largest order, 1000, yet ends below LayerOneLow with -5, because order only counts
// within one layer. Plain and PlainLater tie on both numbers, so the one created first is drawn
// first and lies underneath.
TEST(CanvasTest, TheSortingLayerComesBeforeTheSortingOrderAndCreationLast) {
  UiHarness h;
  struct Made {
    const char* name;
    int layer;
    int order;
  };
  // Made in this order, drawn bottom to top by layer, then order, then creation.
  const Made made[] = {{"LayerOneLow", 1, -5}, {"High", 0, 1000}, {"Plain", 0, 0}, {"PlainLater", 0, 0}};
  for (const Made& m : made) {
    auto* canvas = UIFactory::CreateCanvas(m.name, m.order)->GetComponent<Canvas>();
    // The layer is set after creation, so the order must come from the current values and not from
    // those at creation time.
    canvas->sortingLayer = m.layer;
  }
  std::vector<std::string> order;
  for (const Canvas* canvas : Canvas::ActiveInDrawOrder()) order.push_back(canvas->name());
  EXPECT_EQ((std::vector<std::string>{"Plain", "PlainLater", "High", "LayerOneLow"}), order);
}

TEST(CanvasTest, ACanvasOnAHigherLayerTakesTheTouchWhateverItsOrder) {
  UiHarness h;
  GameObject* below = UIFactory::CreateCanvas("Below", 1000);
  GameObject* above = UIFactory::CreateCanvas("Above", -5);
  above->GetComponent<Canvas>()->sortingLayer = 1;
  int belowClicks = 0;
  int aboveClicks = 0;
  // Both buttons cover the same rectangle, so one tap lands on both and the canvas order alone
  // picks the receiver.
  UIFactory::CreateButton("Button", below->transform(), "B", {0, 0}, {300, 120})->onClick.AddListener([&] {
    ++belowClicks;
  });
  Button* top = UIFactory::CreateButton("Button", above->transform(), "A", {0, 0}, {300, 120});
  top->onClick.AddListener([&] { ++aboveClicks; });
  h.Frame();
  // The tap must reach one canvas only. Sorting by order alone would hand it to Below, with 1000
  // against -5.
  h.Tap(top->gameObject());
  EXPECT_EQ(1, aboveClicks);
  EXPECT_EQ(0, belowClicks);
}

TEST(CanvasTest, ACopyKeepsItsLayerItsRenderModeItsCameraAndItsPlane) {
  UiHarness h;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  GameObject* original = UIFactory::CreateCanvas("Original");
  auto* canvas = original->GetComponent<Canvas>();
  canvas->sortingLayer = 1;
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 1.0f;
  const Canvas* copy = Instantiate(original)->GetComponent<Canvas>();
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(1, copy->sortingLayer);
  EXPECT_EQ(Canvas::RenderMode::ScreenSpaceCamera, copy->renderMode);
  // The camera is not part of the copied hierarchy, so the copy must refer to the same camera and
  // not to a new one.
  EXPECT_EQ(camera, copy->worldCamera.Get());
  EXPECT_FLOAT_EQ(1.0f, copy->planeDistance);
}

}  // namespace
}  // namespace engine::ui
