// Frame cost of drawing with the software renderer (the back end of screenshots and of any machine
// without a graphics driver).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Times the software renderer on a fixed, repeatable set of sprites, at two depths. MakeItems
// computes each sprite from its index alone, so every run draws the same picture. DrawSprites
// hands the items straight to the renderer, while the world benchmark turns them into game objects
// and draws them through RenderSystem. In both, setup stays outside the timed loop, and one
// renderer serves all the frames.
struct Item {
  engine::Sprite sprite;
  float x, y, size, rotation;
};

std::vector<Item> MakeItems(int n, bool labels) {
  const engine::SpriteShape shapes[] = {engine::SpriteShape::Circle, engine::SpriteShape::RoundedRect,
                                        engine::SpriteShape::Diamond, engine::SpriteShape::Star};
  const char* names[] = {"Orc", "Imp", "Bat", "Ogre"};
  std::vector<Item> items;
  for (int i = 0; i < n; ++i) {
    // Each channel stays within 60 to 249, so it fits a byte and never goes near black, the clear
    // colour in DrawSprites. For i = 6, red is 60 + 222 % 190 = 92.
    engine::Color c = engine::Color::FromBytes(static_cast<uint8_t>(60 + (i * 37) % 190),
                                               static_cast<uint8_t>(60 + (i * 91) % 190),
                                               static_cast<uint8_t>(60 + (i * 53) % 190));
    // Shape and name share the index i % 4, so a circle is always "Orc". The steps 53 and 97 share
    // no factor with 540 and 960, which scatters positions over the whole frame without early
    // repeats.
    items.push_back({engine::Sprite::Make(shapes[i % 4], c, labels ? names[i % 4] : ""),
                     static_cast<float>((i * 53) % 540), static_cast<float>((i * 97) % 960), 30.0f + i % 20,
                     static_cast<float>(i % 360)});
  }
  return items;
}

void DrawSprites(benchmark::State& state, bool labels) {
  engine::SoftwareRenderer r(540, 960);
  auto items = MakeItems(static_cast<int>(state.range(0)), labels);
  for (auto _ : state) {
    r.BeginFrame(engine::Color::Black());
    for (const auto& it : items)
      r.DrawSprite(it.sprite, it.x, it.y, it.size, it.size, engine::Color::White(), it.rotation);
    r.EndFrame();
  }
  // Counts sprites rather than frames, so the reported rate is sprites per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SoftwareSprites(benchmark::State& state) { DrawSprites(state, false); }
void BM_SoftwareSpritesWithLabels(benchmark::State& state) { DrawSprites(state, true); }

// A whole world frame: 1,000 sprite components sorted by layer, order and depth, then drawn through
// the main camera.
void BM_WorldFrameOfSprites(benchmark::State& state) {
  engine::App app;
  engine::Screen::SetSize(540, 960);
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  auto items = MakeItems(static_cast<int>(state.range(0)), true);
  for (const auto& it : items) {
    engine::GameObject* o = engine::GameObject::Create("Sprite");
    // Maps pixels to world units at 48 to the unit, centred on the origin: x from 0 to 539 becomes
    // about -5.6 to 5.6, and y from 0 to 959 becomes -10 to just under 10.
    o->transform()->SetPosition({it.x / 48.0f - 5.6f, it.y / 48.0f - 10.0f});
    o->transform()->SetLocalRotation(it.rotation);
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = it.sprite;
    sr->size = {it.size / 48.0f, it.size / 48.0f};
  }
  // Runs once before the loop, so its cost stays out of the frame time.
  app.ApplyPending();
  // Keep this size equal to the one given to Screen::SetSize above.
  engine::SoftwareRenderer r(540, 960);
  for (auto _ : state) engine::RenderSystem::DrawFrame(r);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// The argument is the sprite count that the benchmarks read as range(0).
BENCHMARK(BM_WorldFrameOfSprites)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareSprites)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareSpritesWithLabels)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
