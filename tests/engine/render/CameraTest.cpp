/*
 * Checks the camera's conversion between world units and pixels, the order in which sprites are
 * drawn, and the shake that moves the picture alone. World sets the screen size and builds an app
 * with a main camera; a test adds sprites, applies pending changes and reads the frame back.
 * Screen and CameraShake are static, so World sets both anew.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Members are built in the order declared: app exists before cam's initialiser calls
// GameObject::Create. Keep app first.
struct World {
  App app;
  GameObject* cam = GameObject::Create("Main Camera");
  Camera* camera = nullptr;
  World(int w, int h) {
    Screen::SetSize(w, h);
    // A shake left running by an earlier test would shift what this one draws.
    CameraShake::Reset();
    cam->tag = "MainCamera";
    camera = cam->AddComponent<Camera>();
    camera->backgroundColor = Color::Black();
  }
  SpriteRenderer* Sprite(Vector2 at, Color c, int order = 0) {
    GameObject* o = GameObject::Create("S");
    o->transform()->SetPosition(at);
    auto* sr = o->AddComponent<SpriteRenderer>();
    // Inside World the name Sprite means the method, so the type needs its namespace.
    sr->sprite = engine::Sprite::Make(SpriteShape::Rect, c);
    sr->sprite.outline = 0;
    sr->sortingOrder = order;
    return sr;
  }
};

TEST(CameraTest, WorldAndScreenConvertBothWays) {
  World w(540, 960);
  // 20 units high on 960 pixels: 48 pixels a unit.
  EXPECT_FLOAT_EQ(w.camera->PixelsPerUnit(), 48.0f);
  EXPECT_NEAR(w.camera->ViewSize().x, 11.25f, 1e-4f);
  EXPECT_EQ(w.camera->WorldToScreenPoint({0, 0}), (Vector2{270, 480}));
  // World y points up and screen y down: 10 units up is 480 - 10 * 48 = 0, and 10 down is 960.
  EXPECT_EQ(w.camera->WorldToScreenPoint({0, 10}), (Vector2{270, 0}));
  EXPECT_EQ(w.camera->WorldToScreenPoint({-1, -10}), (Vector2{222, 960}));
  w.cam->transform()->SetPosition({2, 3});
  Vector2 p{123, 456};
  // The camera is off the origin here, so both conversions must take its position into account to
  // cancel out.
  Vector2 back = w.camera->WorldToScreenPoint(w.camera->ScreenToWorldPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-3f);
  EXPECT_NEAR(back.y, p.y, 1e-3f);
  EXPECT_EQ(Camera::main(), w.camera);
}

TEST(CameraTest, SpritesDrawWhereTheCameraPutsThemInSortedOrder) {
  World w(200, 400);  // 20 px a unit
  w.Sprite({0, 0}, Color::Red(), 0);
  w.Sprite({0.5f, 0}, Color::Blue(), 1);  // higher order: on top where they overlap
  w.Sprite({-3, 5}, Color::Green(), 0);
  w.Sprite({-3, 4.6f}, Color::White(), 0);  // lower on the field: in front of the green one
  // No app step runs in this test, so pending changes are applied by hand before drawing.
  w.app.ApplyPending();
  SoftwareRenderer sw(200, 400);
  RenderSystem::DrawFrame(sw);
  // Red covers x 90..110 and blue 100..120, so 95 is red alone and 105 is both. Green covers y
  // 90..110 and white 98..118, so 92 is green alone and 100 is both.
  EXPECT_EQ(sw.ReadPixel(95, 200), Color::Red());
  EXPECT_EQ(sw.ReadPixel(105, 200), Color::Blue());
  EXPECT_EQ(sw.ReadPixel(40, 100), Color::White());
  EXPECT_EQ(sw.ReadPixel(40, 92), Color::Green());
  EXPECT_EQ(sw.ReadPixel(5, 5), Color::Black());
}

TEST(CameraTest, ShakeByPresetMovesTheDrawingNotTheCamera) {
  World w(540, 960);
  EXPECT_TRUE(CameraShake::Play("CastleTakeHitPreset"));
  EXPECT_TRUE(CameraShake::IsShaking());
  CameraShake::Advance(0.05f);
  Vector2 off = CameraShake::Offset();
  EXPECT_GT(off.magnitude(), 0.0f);
  EXPECT_LT(off.magnitude(), 0.5f);
  EXPECT_EQ(w.cam->transform()->position(), (Vector2{0, 0}));
  EXPECT_EQ(w.camera->WorldToScreenPoint({0, 0}), (Vector2{270, 480}));
  // Only the conversion used for drawing carries the offset; WorldToScreenPoint stays steady
  // during a shake.
  EXPECT_FALSE(w.camera->WorldToDrawPoint({0, 0}) == (Vector2{270, 480}));
  CameraShake::Advance(5.0f);
  EXPECT_FALSE(CameraShake::IsShaking());
  EXPECT_EQ(CameraShake::Offset(), (Vector2{0, 0}));
  EXPECT_FALSE(CameraShake::Play("NoSuchPreset"));
}

}  // namespace
}  // namespace engine
