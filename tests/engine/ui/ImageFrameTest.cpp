#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ArtFixture.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui {
namespace {

using test::ArtFixture;

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

// Plain images of buttons and panels wear the drawn frames (the fixture's frame has blue corners);
// any other plain image stays a plain rectangle of its colour.
TEST(ImageFrameTest, ButtonsAndPanelsWearTheDrawnFrameOtherPlainImagesDoNot) {
  TestHost host;  // 1080 x 1920: one canvas unit a pixel
  ArtFixture art;
  ASSERT_TRUE(ArtLibrary::LoadFolder(art.folder()));
  GameObject* canvas = UIFactory::CreateCanvas();
  UIFactory::CreateButton("Go", canvas->transform(), "", {-300, 0}, {200, 100}, Color::White());
  UIFactory::CreateImage("Panel", canvas->transform(), {0, 0}, {200, 100}, Color::White());
  UIFactory::CreateImage("Backdrop", canvas->transform(), {300, 0}, {200, 100}, Color::White());
  host.Step();
  SoftwareRenderer r(1080, 1920);
  RenderSystem::DrawFrame(r);
  // Each box spans 100 x 50 either side of its middle; 3 px in from its top-left corner.
  EXPECT_TRUE(Near(r.ReadPixel(540 - 300 - 97, 960 - 47), ArtFixture::kBlue));
  EXPECT_TRUE(Near(r.ReadPixel(540 - 300, 960), ArtFixture::kGreen));
  EXPECT_TRUE(Near(r.ReadPixel(540 - 97, 960 - 47), ArtFixture::kBlue));
  EXPECT_TRUE(Near(r.ReadPixel(540 + 300 - 97, 960 - 47), Color::White()));
  ArtLibrary::Clear();
  // Without the art, all three are plain rectangles again.
  RenderSystem::DrawFrame(r);
  EXPECT_TRUE(Near(r.ReadPixel(540 - 300 - 97, 960 - 47), Color::White()));
  EXPECT_TRUE(Near(r.ReadPixel(540 - 97, 960 - 47), Color::White()));
}

// A picture keeps its own colours where the image's colour only repeats the placeholder's fill; any
// other colour tints it, as a dimmed or greyed image asks.
TEST(ImageFrameTest, APictureIsTintedOnlyByAColourOfItsOwn) {
  TestHost host;
  ArtFixture art;
  ASSERT_TRUE(ArtLibrary::LoadFolder(art.folder()));
  GameObject* canvas = UIFactory::CreateCanvas();
  Sprite red = Sprite::Make(SpriteShape::Circle, ArtFixture::kGreen, "R");
  red.name = "red";
  UIFactory::CreateImage("Same", canvas->transform(), {-200, 0}, {100, 100}, ArtFixture::kGreen, red);
  UIFactory::CreateImage("Dimmed", canvas->transform(), {200, 0}, {100, 100}, Color::Gray(), red);
  host.Step();
  SoftwareRenderer r(1080, 1920);
  RenderSystem::DrawFrame(r);
  EXPECT_TRUE(Near(r.ReadPixel(540 - 200, 960), ArtFixture::kRed));
  EXPECT_TRUE(Near(r.ReadPixel(540 + 200, 960), ArtFixture::kRed * Color::Gray()));
  ArtLibrary::Clear();
}

}  // namespace
}  // namespace engine::ui
