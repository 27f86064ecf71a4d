// The developer tools' curve scenes, headless: the CPU time of opening each scene, its builder and
// the frame that starts it. Four figures:
// - "CurveEditor": the editor's controls, its first segment of 60 points, the control polyline and
//   the four markers;
// - "CurvePreview": the preview's points taken to the screen and its two segments drawn;
// - "CaptureTest": the picture test's scene;
// - "CaptureTest/TakePicture": a press of its button taking a 1080 x 1920 picture of the camera's
//   view and showing it (a second press, untimed, hides it again).

#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/shell/devtools/CurveScenes.h"
#include "game/shell/devtools/TestCapture.h"
#include "support/GameReset.h"

namespace {

using game::shell::CurveScenes;

void BM_OpenScene(benchmark::State& state, const std::string& scene) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    CurveScenes::Register();
    for (auto _ : state) {
      host.LoadScene(scene);
      host.Step();
    }
    if (!host.Find("Main Camera")) state.SkipWithError("the scene did not open");
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_OpenScene, CurveEditor, std::string(CurveScenes::kCurveEditor))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_OpenScene, CurvePreview, std::string(CurveScenes::kCurvePreview))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_OpenScene, CaptureTest, std::string(CurveScenes::kCaptureTest))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

void BM_TakePicture(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    CurveScenes::Register();
    host.LoadScene(CurveScenes::kCaptureTest);
    host.Step(2);
    for (auto _ : state) {
      host.Click("Canvas/CaptureOrClose");
      state.PauseTiming();
      const auto* capture = host.Get("Canvas")->GetComponent<game::shell::TestCapture>();
      if (!capture->_captured) {
        state.SkipWithError("no picture was taken");
        break;
      }
      host.Click("Canvas/CaptureOrClose");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_TakePicture)->Name("CaptureTest/TakePicture")->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
