#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

TEST(TimeTest, ScaledAndUnscaledClocksMoveByTheHostStep) {
  TestHost host(TestHost::Options{.step = 0.05});
  EXPECT_EQ(0, Time::frameCount());
  host.Step(4);
  EXPECT_EQ(4, Time::frameCount());
  EXPECT_FLOAT_EQ(0.2f, Time::time());
  EXPECT_FLOAT_EQ(0.05f, Time::deltaTime());
  Time::SetTimeScale(2.0f);
  host.Step(2);
  EXPECT_FLOAT_EQ(0.4f, Time::time());
  EXPECT_FLOAT_EQ(0.3f, Time::unscaledTime());
  EXPECT_FLOAT_EQ(0.3f, Time::realtimeSinceStartup());
  EXPECT_FLOAT_EQ(0.1f, Time::deltaTime());
  EXPECT_FLOAT_EQ(0.05f, Time::unscaledDeltaTime());
}

TEST(TimeTest, BadSettingsAreRejected) {
  TestHost host;
  EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
  EXPECT_THROW(Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(Time::SetMaximumDeltaTime(0.0f), std::invalid_argument);
  EXPECT_FLOAT_EQ(1.0f, Time::timeScale());
  Time::SetTargetFrameRate(30);
  EXPECT_EQ(30, Time::targetFrameRate());
  Time::SetTargetFrameRate(0);
  EXPECT_EQ(-1, Time::targetFrameRate());
}

TEST(TimeTest, ANewAppStartsFromZero) {
  {
    TestHost host;
    Time::SetTimeScale(0.5f);
    host.Step(10);
  }
  TestHost host;
  EXPECT_EQ(0, Time::frameCount());
  EXPECT_EQ(0.0f, Time::time());
  EXPECT_EQ(1.0f, Time::timeScale());
}

// A scene's clock starts from 0 at its load and reads the same values, frame for frame, however long
// the app ran before: a second battle of the run keeps the timings of the first. The app's clock
// rounds the same steps differently the later it is.
TEST(TimeTest, TheSceneClockCountsFromEachLoadTheSameWay) {
  SceneManager::RegisterScene("TimeTestField", [](Scene&) {});
  TestHost host(TestHost::Options{.step = 1.0 / 60.0});
  EXPECT_FLOAT_EQ(0.0f, Time::timeSinceLevelLoad());
  host.Step(3);
  // Before any scene is loaded it counts with the app's clock.
  EXPECT_FLOAT_EQ(Time::time(), Time::timeSinceLevelLoad());

  // The scene's clock over 200 frames with a slow-down in them.
  auto playScene = [&host](bool inFrame) {
    if (inFrame) {
      SceneManager::LoadScene("TimeTestField");
      host.Step();  // the switch ends this frame; it read the old scene's clock
    } else {
      host.LoadScene("TimeTestField");
    }
    EXPECT_EQ(0.0f, Time::timeSinceLevelLoad());
    std::vector<float> seen;
    for (int frame = 0; frame < 200; ++frame) {
      if (frame == 50) Time::SetTimeScale(0.25f);
      if (frame == 120) Time::SetTimeScale(1.0f);
      host.Step();
      seen.push_back(Time::timeSinceLevelLoad());
    }
    return seen;
  };

  const std::vector<float> first = playScene(false);
  EXPECT_FLOAT_EQ(1.0f / 60.0f, first.front());
  EXPECT_FLOAT_EQ(50.0f / 60.0f + 70.0f * 0.25f / 60.0f + 80.0f / 60.0f, first.back());
  host.Advance(4321.0);
  EXPECT_EQ(first, playScene(false));
  EXPECT_EQ(first, playScene(true));
  EXPECT_GT(Time::time(), 4321.0f);
}

}  // namespace
}  // namespace engine
