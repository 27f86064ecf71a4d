/*
 * Checks Singleton, which hands out one component of a type: one found in the scene or, when there
 * is none, one made on an object of its own. AccountService is reached through the accessor from
 * outside, while SignInService derives from the base and has Instance as its own static. The tests
 * load scenes with no, one or two account services to follow how long an instance lasts: a made
 * one outlives scene changes, a found one goes with its scene.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/services/Singleton.h"

namespace game::shell::singleton_test {

// A service reached through the accessor only.
class AccountService : public engine::ComponentOf<AccountService> {};

// A service that derives from the base.
class SignInService : public engine::ComponentOf<SignInService, services::Singleton<SignInService>> {
 public:
  // Counts the starts of this one component, so a test can tell that a scene change did not start
  // a kept instance again.
  int startCount = 0;
  void Start() override { ++startCount; }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("SingletonTestEmpty", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("SingletonTestWithOne", [](engine::Scene&) {
      engine::GameObject::Create("Account")->AddComponent<AccountService>();
    });
    engine::SceneManager::RegisterScene("SingletonTestWithTwo", [](engine::Scene&) {
      engine::GameObject::Create("AccountA")->AddComponent<AccountService>();
      engine::GameObject::Create("AccountB")->AddComponent<AccountService>();
    });
  }
};

TEST_F(SingletonTest, MakesTheInstanceWhenTheSceneHasNoneAndKeepsItAcrossScenes) {
  engine::TestHost host;
  host.LoadScene("SingletonTestEmpty");
  SignInService* made = services::Singleton<SignInService>::Instance();
  ASSERT_NE(nullptr, made);
  // The object made for the service is named after the fully qualified type, with "(singleton) "
  // in front.
  EXPECT_EQ("(singleton) game::shell::singleton_test::SignInService", made->gameObject()->name);
  EXPECT_EQ(made, SignInService::Instance());
  EXPECT_EQ(1u, engine::FindObjectsOfType<SignInService>().size());

  // Stepping before the scene change gives the service its one Start; the count must still be 1
  // after the step in the next scene.
  host.Step();
  host.LoadScene("SingletonTestWithOne");
  host.Step();
  EXPECT_EQ(made, SignInService::Instance());
  EXPECT_EQ(1, made->startCount);
  EXPECT_EQ(1u, engine::FindObjectsOfType<SignInService>().size());
}

TEST_F(SingletonTest, FindsTheScenesOneInstanceWithoutMakingAnother) {
  engine::TestHost host;
  host.LoadScene("SingletonTestWithOne");
  AccountService* found = services::Singleton<AccountService>::Instance();
  ASSERT_NE(nullptr, found);
  EXPECT_EQ("Account", found->gameObject()->name);
  EXPECT_EQ(found, services::Singleton<AccountService>::Instance());
  EXPECT_EQ(1u, engine::FindObjectsOfType<AccountService>().size());
}

TEST_F(SingletonTest, TwoInstancesInTheSceneGiveOneOfThemAndNoNewObject) {
  engine::TestHost host;
  host.LoadScene("SingletonTestWithTwo");
  AccountService* found = services::Singleton<AccountService>::Instance();
  // Which of the two is returned is left open, so only a non-null result is asked for.
  ASSERT_NE(nullptr, found);
  EXPECT_EQ(2u, engine::FindObjectsOfType<AccountService>().size());
}

TEST_F(SingletonTest, IsRebuiltAfterItWasDestroyed) {
  engine::TestHost host;
  host.LoadScene("SingletonTestEmpty");
  SignInService* first = SignInService::Instance();
  ASSERT_NE(nullptr, first);
  engine::Destroy(first->gameObject());
  host.Flush();
  // Confirms that the old service is really gone, so the next Instance call has nothing to find
  // and must make one.
  EXPECT_TRUE(engine::FindObjectsOfType<SignInService>().empty());

  SignInService* second = SignInService::Instance();
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(1u, engine::FindObjectsOfType<SignInService>().size());
  host.Step();
  EXPECT_EQ(1, second->startCount);

  // An instance found in a scene is forgotten with its scene, and the next scene's is found.
  host.LoadScene("SingletonTestWithOne");
  AccountService* inFirstVisit = services::Singleton<AccountService>::Instance();
  ASSERT_NE(nullptr, inFirstVisit);
  // Instance is not called while the empty scene is loaded: it would make a service that outlives
  // the scene, and the last count would then be 2.
  host.LoadScene("SingletonTestEmpty");
  host.LoadScene("SingletonTestWithOne");
  AccountService* inSecondVisit = services::Singleton<AccountService>::Instance();
  ASSERT_NE(nullptr, inSecondVisit);
  EXPECT_EQ(1u, engine::FindObjectsOfType<AccountService>().size());
}

TEST_F(SingletonTest, AQuittingAppGetsNoNewInstance) {
  engine::TestHost host;
  host.app().Quit();
  EXPECT_TRUE(services::Singleton<AccountService>::applicationIsQuitting());
  // Once the app is quitting the result is null instead of a new object, so code that runs during
  // shutdown has to expect null.
  EXPECT_EQ(nullptr, services::Singleton<AccountService>::Instance());
  EXPECT_TRUE(engine::FindObjectsOfType<AccountService>().empty());
}

}  // namespace game::shell::singleton_test
