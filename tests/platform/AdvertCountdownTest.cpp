/*
 * Drives the advert countdown overlay on a headless host and checks its label, its end callback
 * and its hold on touches. Time moves only through the host's steps, so the tests advance slightly
 * past a whole second before they look. Two small scenes serve as ground: an empty one, and one
 * with a button for the overlay to cover. The last test creates no host, to see what happens
 * without an app.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "platform/AdvertCountdown.h"

namespace platform {
namespace {

class AdvertCountdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scene A holds a button to be covered, scene B nothing. Only the registration is shared; each
    // test that needs a host makes its own.
    engine::SceneManager::RegisterScene("AdvertCountdownTestA", [](engine::Scene&) {
      engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
      engine::ui::UIFactory::CreateButton("Button", canvas->transform(), "Play", {0, 0}, {400, 160});
    });
    engine::SceneManager::RegisterScene("AdvertCountdownTestB", [](engine::Scene&) {});
  }
};

TEST_F(AdvertCountdownTest, CountsTheSecondsDownThenGoesAndReportsItsEndOnce) {
  engine::TestHost host;
  host.LoadScene("AdvertCountdownTestB");
  int ends = 0;
  ASSERT_NE(nullptr, AdvertCountdown::Show(3, [&ends] { ++ends; }));
  EXPECT_EQ("Advert", host.TextOf("AdvertCountdown/Title"));
  EXPECT_EQ("3", host.TextOf("AdvertCountdown/Seconds"));

  // The label starts at 3 and is read at 1.05 s as 2 and at 2.05 s as 1; the end comes by 3.15 s.
  // The small excess keeps each look clear of the exact tick.
  host.Advance(1.05);
  EXPECT_EQ("2", host.TextOf("AdvertCountdown/Seconds"));
  host.Advance(1.0);
  EXPECT_EQ("1", host.TextOf("AdvertCountdown/Seconds"));
  EXPECT_EQ(0, ends);

  host.Advance(1.1);
  EXPECT_EQ(1, ends);
  EXPECT_EQ(nullptr, host.Find("AdvertCountdown"));
  // Five more seconds would bring out a second report if the countdown were still running.
  host.Advance(5.0);
  EXPECT_EQ(1, ends);
}

TEST_F(AdvertCountdownTest, RunsOnRealTimeWhileTheGameIsPaused) {
  engine::TestHost host;
  host.LoadScene("AdvertCountdownTestB");
  // The time scale is global state, so it is put back to 1 at the end for the tests that follow.
  engine::Time::SetTimeScale(0.0f);
  bool ended = false;
  AdvertCountdown::Show(2, [&ended] { ended = true; });
  host.Advance(2.1);
  EXPECT_TRUE(ended);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(AdvertCountdownTest, StaysOverASceneSwitch) {
  engine::TestHost host;
  host.LoadScene("AdvertCountdownTestB");
  bool ended = false;
  AdvertCountdown::Show(2, [&ended] { ended = true; });
  host.Step();
  // The countdown is already running when the scene changes, so its end after the switch shows
  // that it was not destroyed with scene B.
  host.LoadScene("AdvertCountdownTestA");
  host.Advance(2.1);
  EXPECT_TRUE(ended);
}

TEST_F(AdvertCountdownTest, TakesTheTouchesOfTheScreenBelow) {
  engine::TestHost host;
  host.LoadScene("AdvertCountdownTestA");
  int presses = 0;
  host.Get("Canvas/Button")->GetComponent<engine::ui::Button>()->onClick.AddListener([&presses] {
    ++presses;
  });
  AdvertCountdown::Show(1, [] {});
  host.Step();
  // Click reports false because the press does not reach the button. The same click succeeds once
  // the second is over, which shows that the overlay was what blocked it.
  EXPECT_FALSE(host.Click("Canvas/Button"));
  EXPECT_EQ(0, presses);

  host.Advance(1.1);
  EXPECT_TRUE(host.Click("Canvas/Button"));
  EXPECT_EQ(1, presses);
}

TEST_F(AdvertCountdownTest, ShowsAtLeastOneSecond) {
  engine::TestHost host;
  host.LoadScene("AdvertCountdownTestB");
  bool ended = false;
  // A length of 0 is raised to 1: the label shows 1, the countdown still runs at 0.5 s and has
  // ended by 1.1 s.
  AdvertCountdown::Show(0, [&ended] { ended = true; });
  EXPECT_EQ("1", host.TextOf("AdvertCountdown/Seconds"));
  host.Advance(0.5);
  EXPECT_FALSE(ended);
  host.Advance(0.6);
  EXPECT_TRUE(ended);
}

TEST_F(AdvertCountdownTest, ShowsNothingWithoutAnApp) {
  bool ended = false;
  // Without an app the caller gets null and the callback is not run, so code that waits for the
  // end must look at the returned pointer.
  EXPECT_EQ(nullptr, AdvertCountdown::Show(3, [&ended] { ended = true; }));
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace platform
