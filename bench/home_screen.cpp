// The home screen as a returning player sees it: past the tutorial, on the fight tab, every app-wide
// popup closed and the screen settled. Two figures:
// - "IdleFrame": the CPU time of one headless frame of the untouched screen (input, updates, layout;
//   the host draws nothing), which is what the phone pays sixty times a second while the player reads.
// - "Draw": one frame drawn into a renderer that only counts what it is asked to draw. The counters
//   "batches" (triangle batches plus text runs: each is one call into the graphics driver),
//   "triangle_batches" and "text_runs" are what a window's renderer would be sent each frame.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/test/TestHost.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

// Takes every call a window's renderer would get and draws nothing.
class CountingRenderer : public engine::Renderer {
 public:
  CountingRenderer(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void BeginFrame(engine::Color) override {}
  void EndFrame() override {}
  void FillTriangles(const engine::Vertex*, int count) override {
    ++triangleBatches;
    triangleVertices += count;
  }
  void DrawTextRun(const engine::PlacedRun&, engine::Color) override { ++textRuns; }
  void SetClip(std::optional<engine::RectF>) override {}
  bool SavePng(const std::string&) override { return false; }

  long triangleBatches = 0;
  long triangleVertices = 0;
  long textRuns = 0;

 private:
  int width_;
  int height_;
};

// Opens the home screen on `host` for a player past the tutorial and lets it settle.
void OpenHome(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  stonewatch::test::PrepareHome(host);
  stonewatch::test::OpenFreshHome(host);
}

void BM_HomeScreenIdleFrame(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    host.Step(60);
    for (auto _ : state) host.Step();
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_HomeScreenIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeScreenDraw(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    host.Step(60);
    CountingRenderer renderer(engine::Screen::windowWidth(), engine::Screen::windowHeight());
    long frames = 0;
    for (auto _ : state) {
      engine::RenderSystem::DrawFrame(renderer);
      ++frames;
    }
    const double n = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["triangle_batches"] = static_cast<double>(renderer.triangleBatches) / n;
    state.counters["text_runs"] = static_cast<double>(renderer.textRuns) / n;
    state.counters["batches"] = static_cast<double>(renderer.triangleBatches + renderer.textRuns) / n;
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_HomeScreenDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
