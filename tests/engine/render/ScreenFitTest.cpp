// A game that keeps one shape in any window: where its area lies, how presses reach it, and what the
// bands around it show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

class ScreenFitTest : public ::testing::Test {
 protected:
  /// A 960 x 540 window showing the portrait game's scene `scene`.
  static std::unique_ptr<TestHost> WideWindow(const std::string& scene) {
    TestHost::Options options;
    options.screenWidth = 960;
    options.screenHeight = 540;
    auto host = std::make_unique<TestHost>(options);
    Screen::SetAspect(1080, 1920);
    host->LoadScene(scene);
    host->Step();
    return host;
  }
  void TearDown() override {
    Screen::SetAspect(0, 0);
    Screen::SetSize(540, 960);
  }
};

struct FitCase {
  int windowWidth, windowHeight;
  RectF area;
};

TEST_F(ScreenFitTest, APortraitGameFitsEveryWindowCentredWithBands) {
  const FitCase cases[] = {
      {960, 540, {328, 0, 304, 540}},    // wider: pillarboxed
      {320, 400, {47, 0, 225, 400}},     // a little wider
      {444, 960, {0, 85, 444, 789}},     // taller: letterboxed
      {1080, 1920, {0, 0, 1080, 1920}},  // the design size itself
      {270, 480, {0, 0, 270, 480}},      // the same shape, smaller
      {1, 1, {0, 0, 1, 1}},              // never an empty area
  };
  Screen::SetAspect(1080, 1920);
  for (const FitCase& c : cases) {
    Screen::SetSize(c.windowWidth, c.windowHeight);
    SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
    EXPECT_EQ(c.area, Screen::area());
    EXPECT_EQ(static_cast<int>(c.area.w), Screen::width());
    EXPECT_EQ(static_cast<int>(c.area.h), Screen::height());
    EXPECT_EQ(c.windowWidth, Screen::windowWidth());
  }
  // Without a shape the area is the window, whatever its shape.
  Screen::SetAspect(0, 0);
  Screen::SetSize(960, 540);
  EXPECT_EQ((RectF{0, 0, 960, 540}), Screen::area());
}

TEST_F(ScreenFitTest, WindowAndAreaPixelsMapBothWaysAndBandsAreNotTheArea) {
  Screen::SetAspect(1080, 1920);
  Screen::SetSize(960, 540);
  EXPECT_EQ((Vector2{0, 0}), Screen::WindowToArea({328, 0}));
  EXPECT_EQ((Vector2{428, 270}), Screen::AreaToWindow({100, 270}));
  EXPECT_TRUE(Screen::InArea({328, 0}));
  EXPECT_TRUE(Screen::InArea({631, 539}));
  EXPECT_FALSE(Screen::InArea({327, 270}));
  EXPECT_FALSE(Screen::InArea({632, 270}));
}

// A button in the top-left corner of the canvas, which counts its clicks.
void BuildCornerScene(Scene&) {
  GameObject* canvas = ui::UIFactory::CreateCanvas();
  ui::Button* b = ui::UIFactory::CreateButton("Corner", canvas->transform(), "", {}, {216, 192});
  auto* rect = b->GetComponent<ui::RectTransform>();
  rect->Set({0, 1}, {0, 1}, {0, 1}, {216, 192}, {0, 0});
}

TEST_F(ScreenFitTest, PressesLandInTheAreaAndAPressOnABandDoesNothing) {
  SceneManager::RegisterScene("ScreenFitCorner", BuildCornerScene);
  std::unique_ptr<TestHost> wide = WideWindow("ScreenFitCorner");
  TestHost& host = *wide;
  int clicks = 0;
  host.Get("Canvas/Corner")->GetComponent<ui::Button>()->onClick.AddListener([&clicks] { ++clicks; });

  // The canvas is laid out in the area: the corner button sits at the area's corner, not the window's.
  const RectF r = host.Get("Canvas/Corner")->GetComponent<ui::RectTransform>()->ScreenRect();
  EXPECT_NEAR(0.0f, r.x, 0.5f);
  EXPECT_NEAR(0.0f, r.y, 0.5f);
  EXPECT_NEAR(216.0f * 540.0f / 1920.0f, r.w, 0.5f);

  EXPECT_TRUE(host.Click("Canvas/Corner"));
  EXPECT_EQ(1, clicks);

  // Window pixel (340, 20) is on the button; (20, 20), where the button would be in a window-wide
  // layout, is on the left band.
  host.PointerDown(340, 20);
  host.PointerUp(340, 20);
  host.Step();
  EXPECT_EQ(2, clicks);
  EXPECT_NEAR(12.0f, Input::pointerPosition().x, 0.01f);
  host.PointerDown(20, 20);
  host.PointerUp(20, 20);
  host.Step();
  EXPECT_EQ(2, clicks);
  EXPECT_FALSE(Input::pointerHeld());
  // A finger on a band is no touch either.
  host.TouchDown(1, 20, 20);
  host.Step();
  EXPECT_EQ(0, Input::touchCount());
  host.TouchUp(1, 20, 20);
  host.Step();
  EXPECT_EQ(2, clicks);
}

void BuildFieldScene(Scene&) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->backgroundColor = Color::FromBytes(0, 0, 200);
  // A field object wider than the view: the bands must cut it.
  GameObject* wide = GameObject::Create("Wide");
  auto* sprite = wide->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Make(SpriteShape::Rect, Color::FromBytes(0, 200, 0));
  wide->transform()->SetLocalScale({40.0f, 1.0f});
  GameObject* canvas = ui::UIFactory::CreateCanvas();
  ui::Image* corner =
      ui::UIFactory::CreateImage("Corner", canvas->transform(), {}, {108, 96}, Color::FromBytes(200, 0, 0));
  corner->GetComponent<ui::RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {108, 96}, {0, 0});
}

TEST_F(ScreenFitTest, TheBandsArePlainAndTheGameDrawsOnlyInItsArea) {
  SceneManager::RegisterScene("ScreenFitField", BuildFieldScene);
  std::unique_ptr<TestHost> wide = WideWindow("ScreenFitField");
  TestHost& host = *wide;
  // Drawn as a screenshot is, in a picture of the window's size.
  SoftwareRenderer picture(960, 540);
  RenderSystem::DrawFrame(picture);
  const Color black = Color::FromBytes(0, 0, 0);
  EXPECT_EQ(black, picture.ReadPixel(10, 10));
  EXPECT_EQ(black, picture.ReadPixel(950, 530));
  EXPECT_EQ(black, picture.ReadPixel(10, 270)) << "the field object reached into the left band";
  EXPECT_EQ(black, picture.ReadPixel(950, 270)) << "the field object reached into the right band";
  EXPECT_EQ(Color::FromBytes(0, 200, 0), picture.ReadPixel(480, 270));
  EXPECT_EQ(Color::FromBytes(0, 0, 200), picture.ReadPixel(480, 100));
  // The canvas's top-left image lies in the area's corner.
  EXPECT_EQ(Color::FromBytes(200, 0, 0), picture.ReadPixel(330, 2));
  EXPECT_EQ(black, picture.ReadPixel(326, 2));
}

}  // namespace
}  // namespace engine
