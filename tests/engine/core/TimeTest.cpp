#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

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

}  // namespace
}  // namespace engine
