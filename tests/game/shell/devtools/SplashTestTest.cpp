// The return to start-up: "Splash" loads once the cloud mirror's flag is set, not before.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/online/SaveGameFirebaseManager.h"
#include "game/services/Singleton.h"
#include "game/shell/devtools/DebugScene.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/devtools/SplashTest.h"
#include "platform/HostedAuthDouble.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using Cloud = services::Singleton<online::SaveGameFirebaseManager>;

class SplashTestTest : public stonewatch::test::GameTest {
 public:
  SplashTestTest() {
    // The mirror's backend handler signs in by itself; held here, so only the test sets the flag.
    auto auth = std::make_unique<platform::HostedAuthDouble>();
    auth->Script(platform::HostedAuthDouble::Operation::SignIn,
                 {platform::HostedAuthDouble::Scripted::How::Stall, {}});
    platform::HostedAuth::Set(std::move(auth));
    // A start-up scene that counts its loads.
    engine::SceneManager::RegisterScene(SplashTest::kSplashScene, [this](engine::Scene&) { ++splashLoads; });
  }
  void TearDown() override { DevTools::Unregister(); }

  bool OnSplash() const { return engine::SceneManager::GetActiveScene().name() == SplashTest::kSplashScene; }

  engine::TestHost host;
  int splashLoads = 0;
};

TEST_F(SplashTestTest, LoadsSplashWithinAQuarterSecondOfTheFlagAndOnlyOnce) {
  DevTools::Register();
  Cloud::Instance()->SaveToserver = false;  // a first download running
  host.LoadScene(DebugScene::kSplashTestSceneName);
  host.Advance(2.0);
  EXPECT_FALSE(OnSplash());
  EXPECT_EQ(0, splashLoads);

  Cloud::Instance()->SaveToserver = true;
  host.Advance(SplashTest::kCheckSeconds + host.step());
  EXPECT_TRUE(OnSplash());
  host.Advance(2.0);
  EXPECT_EQ(1, splashLoads);
}

TEST_F(SplashTestTest, LooksAtTheFlagEveryQuarterSecondNotEveryFrame) {
  DevTools::Register();
  Cloud::Instance()->SaveToserver = false;
  host.LoadScene(DebugScene::kSplashTestSceneName);
  host.Step();  // the first look, at the start
  Cloud::Instance()->SaveToserver = true;
  // 13 frames are well inside the quarter second before the next look.
  host.Step(13);
  EXPECT_FALSE(OnSplash()) << "looked before the quarter second was up";
  host.Step(5);
  EXPECT_TRUE(OnSplash());
}

TEST_F(SplashTestTest, MakesTheManagerWhenNoneExistsAndReturnsAtOnceWhileTheMirrorIsOff) {
  DevTools::Register();
  ASSERT_EQ(nullptr, engine::FindObjectOfType<online::SaveGameFirebaseManager>(true));
  host.LoadScene(DebugScene::kSplashTestSceneName);
  host.Step(2);
  EXPECT_NE(nullptr, engine::FindObjectOfType<online::SaveGameFirebaseManager>(true));
  EXPECT_TRUE(OnSplash());
  EXPECT_EQ(1, splashLoads);
}

TEST_F(SplashTestTest, WithTheToolsOffTheDeveloperScenesDoNotExist) {
  // Scene registrations last for the process: only a process of its own (as ctest runs each test)
  // starts without them.
  if (engine::SceneManager::HasScene(DebugScene::kSceneName))
    GTEST_SKIP() << "an earlier test of this process registered the tools";
  EXPECT_FALSE(engine::SceneManager::HasScene(DebugScene::kSceneName));
  EXPECT_FALSE(engine::SceneManager::HasScene(DebugScene::kSplashTestSceneName));
  DevTools::Register();
  EXPECT_TRUE(engine::SceneManager::HasScene(DebugScene::kSceneName));
  EXPECT_TRUE(engine::SceneManager::HasScene(DebugScene::kSplashTestSceneName));
}

}  // namespace
}  // namespace game::shell
