/*
 * Checks the host the engine's tests run in: it gives a test its own data folder, seeded random
 * numbers and a virtual clock moved by hand. AppData, PlayerPrefs, Random and Time are reached
 * through static calls, so the tests read them to see what building and dropping a host does to
 * shared state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

TEST(TestHostTest, EachHostHasAFreshDataFolderThatGoesAwayWithIt) {
  std::filesystem::path first;
  {
    // The inner scope destroys this host before the folder is looked for again; the second host
    // must then start without the saved coins.
    TestHost host;
    first = host.dataPath();
    EXPECT_TRUE(std::filesystem::is_directory(first));
    EXPECT_EQ(first, AppData::Path());
    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
  }
  EXPECT_FALSE(std::filesystem::exists(first));
  TestHost host;
  EXPECT_NE(first, host.dataPath());
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST(TestHostTest, SeededRandomReplaysAcrossHosts) {
  float a = 0.0f;
  int b = 0;
  {
    TestHost host(TestHost::Options{.seed = 99});
    a = Random::value();
    b = Random::Range(0, 1000);
  }
  TestHost host(TestHost::Options{.seed = 99});
  EXPECT_EQ(a, Random::value());
  EXPECT_EQ(b, Random::Range(0, 1000));
}

TEST(TestHostTest, AdvanceRunsWholeStepsOfVirtualTime) {
  TestHost host;
  // The default step works out at 1/60 s here, as 2.0 s gives 120 frames.
  host.Advance(2.0);
  EXPECT_EQ(120, Time::frameCount());
  host.Advance(0.001);  // less than a step still runs one
  EXPECT_EQ(121, Time::frameCount());
  host.Advance(0.0);
  EXPECT_EQ(121, Time::frameCount());
}

TEST(TestHostTest, TenMinutesOfPlayPassWithoutWaiting) {
  TestHost host(TestHost::Options{.step = 0.1});
  host.Advance(600.0);
  // 0.1 has no exact binary form, yet the frame count must be exact; only the summed time gets a
  // tolerance.
  EXPECT_EQ(6000, Time::frameCount());
  EXPECT_NEAR(600.0, Time::timeAsDouble(), 1e-6);
}

TEST(TestHostTest, LoadSceneBuildsAtOnceAndFindReachesKeptObjects) {
  SceneManager::RegisterScene("HostTestScene", [](Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject::Create("Popup", canvas->transform())->SetActive(false);
  });
  TestHost host;
  Scene& scene = host.LoadScene("HostTestScene");
  EXPECT_EQ("HostTestScene", scene.name());
  // Popup was made inactive, so this also proves that Find reaches inactive children.
  EXPECT_NE(nullptr, host.Find("Canvas/Popup"));
  DontDestroyOnLoad(GameObject::Create("Keeper"));
  EXPECT_NE(nullptr, host.Find("Keeper"));
  EXPECT_THROW(host.Get("Canvas/Nope"), std::runtime_error);
  EXPECT_THROW(host.LoadScene("NotAScene"), std::out_of_range);
}

TEST(TestHostTest, BadStepIsRejected) {
  EXPECT_THROW(TestHost(TestHost::Options{.step = 0.0}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
