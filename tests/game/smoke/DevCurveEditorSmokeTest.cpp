// The curve editor reached the way a developer reaches it: the tools' setting on, the game's scenes
// registered, the scene opened by name; a segment added, the points listed, and a screenshot at
// 1080 x 1920.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/test/TestHost.h"
#include "game/shell/devtools/CurveScenes.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/devtools/MapLineDrawer.h"
#include "game/smoke/Launch.h"

namespace {

namespace fs = std::filesystem;

TEST(DevCurveEditorSmokeTest, ScreenshotOfTheCurveEditorWithTwoSegmentsListed) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-curve-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ::setenv(game::shell::DevTools::kSetting, "1", 1);
  {
    stonewatch::test::Launch launch(dir);
    engine::TestHost& host = launch.host();
    app::GameRegistration::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::HasScene(game::shell::CurveScenes::kCurveEditor));
    host.LoadScene(game::shell::CurveScenes::kCurveEditor);
    host.Advance(0.2);
    ASSERT_TRUE(host.Click("Canvas/Add Point"));
    ASSERT_TRUE(host.Click("Canvas/Points/List points"));
    host.Advance(0.2);

    // The curve is drawn where its points are, under the controls.
    const auto& drawer = *host.Get("MapLineDrawer")->GetComponent<game::shell::MapLineDrawer>();
    engine::SoftwareRenderer frame(1080, 1920);
    engine::RenderSystem::DrawFrame(frame);
    for (int i : {10, 30, 50, 90}) {
      SCOPED_TRACE(i);
      const engine::Vector2 p = drawer.line->points2[static_cast<size_t>(i)];
      EXPECT_EQ(frame.ReadPixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))),
                engine::Color::White());
    }
    EXPECT_TRUE(host.Screenshot((stonewatch::test::Shots() / "dev_curve_editor.png").string()));
  }
  ::unsetenv(game::shell::DevTools::kSetting);
  game::shell::DevTools::Unregister();
  fs::remove_all(dir);
}

}  // namespace
