#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/VectorLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

class RenderTextureTest : public ::testing::Test {
 public:
  RenderTextureTest() : host(Small()) {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    camera = object->AddComponent<Camera>();
    camera->backgroundColor = Color::FromBytes(10, 20, 30);
    GameObject* figure = GameObject::Create("Figure");
    figure->transform()->SetPosition({2, 3});
    auto* sprite = figure->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Make(SpriteShape::Rect, Color::FromBytes(220, 40, 40));
    sprite->sprite.outline = 0;
    sprite->size = {2, 2};
    host.Step();
  }
  ~RenderTextureTest() override { RenderTexture::active = nullptr; }

  static TestHost::Options Small() {
    TestHost::Options options;
    options.screenWidth = 120;
    options.screenHeight = 200;
    return options;
  }

  // The camera's view read back the way a game takes a picture of it.
  Texture2D Capture(int width, int height) {
    RenderTexture target(width, height, 24);
    camera->targetTexture = &target;
    camera->Render();
    RenderTexture::active = &target;
    Texture2D picture(width, height, TextureFormat::RGB24);
    picture.ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    picture.Apply();
    camera->targetTexture = nullptr;
    RenderTexture::active = nullptr;
    return picture;
  }

  TestHost host;
  Camera* camera = nullptr;
};

TEST_F(RenderTextureTest, ACameraRendersTheWorldIntoItsTarget) {
  Texture2D picture = Capture(120, 200);
  // 10 px a unit: the sprite's centre (2, 3) is 20 px right of and 30 px above the screen's centre.
  const Vector2 at = camera->WorldToScreenPoint({2, 3});
  EXPECT_EQ(picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)), Color::FromBytes(220, 40, 40));
  EXPECT_EQ(picture.GetPixel(80, 70), Color::FromBytes(220, 40, 40));
  EXPECT_EQ(picture.GetPixel(5, 5), Color::FromBytes(10, 20, 30));
  EXPECT_EQ(picture.GetPixel(60, 150), Color::FromBytes(10, 20, 30));
  EXPECT_EQ(picture.GetPixel(120, 0), Color::Clear());  // outside the picture
}

TEST_F(RenderTextureTest, TheViewIncludesShownVectorLines) {
  VectorLine line("Mark", {{0, 190}, {120, 190}}, LineTexture::Solid(), 6.0f);
  line.SetColor(Color::Green());
  line.Draw();
  EXPECT_EQ(Capture(120, 200).GetPixel(30, 190), Color::Green());
}

TEST_F(RenderTextureTest, ReadPixelsCopiesARectangleToAPlace) {
  RenderTexture target(120, 200, 24);
  camera->targetTexture = &target;
  camera->Render();
  RenderTexture::active = &target;
  Texture2D part(30, 30, TextureFormat::RGB24);
  part.ReadPixels({75, 65, 20, 20}, 10, 10);  // a corner of the sprite, to the middle of the part
  EXPECT_EQ(part.GetPixel(10, 10), Color::FromBytes(220, 40, 40));
  EXPECT_EQ(part.GetPixel(5, 5), Color::Black());  // left as it was
  EXPECT_EQ(part.width(), 30);
  EXPECT_EQ(part.height(), 30);
  // A rectangle running off the target's bottom-right corner, and off the picture's left edge: only
  // what lies inside both is copied.
  Texture2D edge(30, 30, TextureFormat::RGB24);
  edge.ReadPixels({110, 190, 20, 20}, 0, 0);
  EXPECT_EQ(edge.GetPixel(9, 9), Color::FromBytes(10, 20, 30));
  EXPECT_EQ(edge.GetPixel(10, 9), Color::Black());
  EXPECT_EQ(edge.GetPixel(9, 10), Color::Black());
  edge.ReadPixels({75, 65, 20, 20}, -5, 20);  // columns 80 to 94 of the target land at 0 to 14
  EXPECT_EQ(edge.GetPixel(0, 20), Color::FromBytes(220, 40, 40));
  EXPECT_EQ(edge.GetPixel(14, 20), Color::FromBytes(10, 20, 30));
  EXPECT_EQ(edge.GetPixel(15, 20), Color::Black());
}

TEST_F(RenderTextureTest, BadUseIsAClearError) {
  EXPECT_THROW(camera->Render(), std::logic_error);
  Texture2D picture(4, 4, TextureFormat::RGB24);
  EXPECT_THROW(picture.ReadPixels({0, 0, 4, 4}, 0, 0), std::logic_error);
  EXPECT_THROW(RenderTexture(0, 10, 24), std::invalid_argument);
  EXPECT_THROW(Texture2D(10, -1), std::invalid_argument);
  {
    RenderTexture target(4, 4, 24);
    RenderTexture::active = &target;
  }
  EXPECT_EQ(RenderTexture::active, nullptr);  // a destroyed target is no longer active
}

}  // namespace
}  // namespace engine
