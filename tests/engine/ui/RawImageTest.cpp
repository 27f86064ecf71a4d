/*
 * Draws a RawImage with the software renderer and reads pixels back, to check its native size, its
 * place and when texture edits become visible. A step of the host runs the layout before a frame
 * is drawn, and later draws reuse the same renderer, so a texture change shows up between two of
 * them. The second test covers an image with no texture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui {
namespace {

// A picture with a red left half and a blue right half.
std::shared_ptr<Texture2D> Halves(int w, int h) {
  auto picture = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) picture->SetPixel(x, y, x < w / 2 ? Color::Red() : Color::Blue());
  }
  // Pixels set on a texture reach the drawing only after Apply.
  picture->Apply();
  return picture;
}

TEST(RawImageTest, ShowsItsPictureAtItsNativeSizeInAScreenshot) {
  TestHost host;  // 1080 x 1920: one canvas unit a pixel
  GameObject* canvas = UIFactory::CreateCanvas();
  RectTransform* rect = UIFactory::CreateRect("Picture", canvas->transform(), {0, 0}, {10, 10});
  auto* image = rect->gameObject()->AddComponent<RawImage>();
  image->texture = Halves(200, 100);
  image->SetNativeSize();
  host.Step();
  EXPECT_EQ(rect->sizeDelta(), (Vector2{200, 100}));
  const RectF shown = rect->ScreenRect();
  EXPECT_FLOAT_EQ(shown.w, 200.0f);
  EXPECT_FLOAT_EQ(shown.h, 100.0f);

  // The picture is centred, so its 200 pixels cover x from 440 up to 640, with the colour change
  // at 540. 445 and 635 lie just inside its two ends.
  SoftwareRenderer r(1080, 1920);
  RenderSystem::DrawFrame(r);
  EXPECT_EQ(r.ReadPixel(445, 960), Color::Red());
  EXPECT_EQ(r.ReadPixel(635, 960), Color::Blue());
  EXPECT_NE(r.ReadPixel(430, 960), Color::Red());  // beside it

  // A changed and applied picture is drawn anew; until applied the old one stays.
  image->texture->SetPixel(0, 50, Color::Green());
  RenderSystem::DrawFrame(r);
  EXPECT_EQ(r.ReadPixel(440, 960), Color::Red());
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) image->texture->SetPixel(x, y, Color::Green());
  }
  image->texture->Apply();
  RenderSystem::DrawFrame(r);
  EXPECT_EQ(r.ReadPixel(445, 960), Color::Green());
}

TEST(RawImageTest, WithoutAPictureItDrawsNothingAndKeepsItsSize) {
  TestHost host;
  GameObject* canvas = UIFactory::CreateCanvas();
  RectTransform* rect = UIFactory::CreateRect("Picture", canvas->transform(), {0, 0}, {30, 40});
  auto* image = rect->gameObject()->AddComponent<RawImage>();
  // With no texture there is no native size to take, so the 30 by 40 must survive.
  image->SetNativeSize();
  host.Step();
  EXPECT_EQ(rect->sizeDelta(), (Vector2{30, 40}));
  SoftwareRenderer r(1080, 1920);
  RenderSystem::DrawFrame(r);
  // The middle of the screen must match a corner that the rectangle does not reach.
  EXPECT_EQ(r.ReadPixel(540, 960), r.ReadPixel(5, 5));
}

}  // namespace
}  // namespace engine::ui
