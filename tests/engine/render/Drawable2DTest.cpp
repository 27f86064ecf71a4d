#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

// Notes what it is told about being seen.
class SightLog : public ComponentOf<SightLog> {
 public:
  void OnBecameVisible() override { calls.push_back("visible"); }
  void OnBecameInvisible() override { calls.push_back("invisible"); }
  std::vector<std::string> calls;
};

class Drawable2DTest : public ::testing::Test {
 protected:
  Drawable2DTest() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->orthographicSize = 10.0f;
  }

  // A 1 × 1 sprite at `at` with a listener.
  SightLog* Figure(Vector2 at) {
    GameObject* object = GameObject::Create("Figure");
    object->transform()->SetPosition(at);
    object->AddComponent<SpriteRenderer>();
    return object->AddComponent<SightLog>();
  }

  TestHost host;
};

TEST_F(Drawable2DTest, AFigureIsToldWhenItsBoxEntersAndLeavesTheView) {
  SightLog* log = Figure({0.0f, 11.0f});  // above the top edge: half a unit of box short of it
  host.Step();
  EXPECT_TRUE(log->calls.empty());
  log->transform()->SetPosition({0.0f, 10.4f});  // its lower half reaches into view
  host.Step();
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"visible"}), log->calls);
  log->transform()->SetPosition({0.0f, -11.0f});
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"visible", "invisible"}), log->calls);
}

TEST_F(Drawable2DTest, AFigureSwitchedOffAndOnAgainInViewIsToldAgainWithoutAnInvisibleCall) {
  SightLog* log = Figure({0.0f, 0.0f});
  host.Step();
  ASSERT_EQ((std::vector<std::string>{"visible"}), log->calls);
  // Put away and taken out in the same frame, as a pool may do.
  log->gameObject()->SetActive(false);
  log->gameObject()->SetActive(true);
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"visible", "visible"}), log->calls);
}

// The render phase keeps to the figures whose objects listen while no listener and no drawable comes
// or goes; the tests below change who listens with no drawable made or destroyed.

TEST_F(Drawable2DTest, AListenerAddedOrRemovedOnAFigureInViewCountsFromTheNextPhase) {
  GameObject* figure = GameObject::Create("Quiet");
  auto* sprite = figure->AddComponent<SpriteRenderer>();
  Figure({3.0f, 0.0f});  // a listening figure, so there is something to keep to
  host.Step(2);
  EXPECT_FALSE(sprite->isVisible());  // nobody asks: it counts as unseen
  auto* log = figure->AddComponent<SightLog>();
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"visible"}), log->calls);
  EXPECT_TRUE(sprite->isVisible());
  Destroy(log);
  host.Step(2);
  EXPECT_FALSE(sprite->isVisible());
  log = figure->AddComponent<SightLog>();
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"visible"}), log->calls);
}

TEST_F(Drawable2DTest, AListeningFigureAwayWhileOthersAreWatchedIsToldWhenItComesBack) {
  SightLog* log = Figure({0.0f, 0.0f});
  Figure({3.0f, 0.0f});
  log->gameObject()->SetActive(false);
  host.Step(3);
  log->gameObject()->SetActive(true);
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"visible"}), log->calls);
}

// Makes another object listen when its own comes into view.
class Recruiter : public ComponentOf<Recruiter> {
 public:
  GameObject* recruit = nullptr;
  void OnBecameVisible() override { recruit->AddComponent<SightLog>(); }
};

TEST_F(Drawable2DTest, AFigureMadeToListenByAnOlderFiguresCallHearsInTheSamePhase) {
  GameObject* scout = GameObject::Create("Scout");
  scout->transform()->SetPosition({0.0f, 30.0f});
  scout->AddComponent<SpriteRenderer>();
  auto* recruiter = scout->AddComponent<Recruiter>();
  GameObject* recruit = GameObject::Create("Recruit");
  recruit->AddComponent<SpriteRenderer>();
  recruiter->recruit = recruit;
  host.Step(2);
  scout->transform()->SetPosition({0.0f, 0.0f});
  host.Step();
  const SightLog* log = recruit->GetComponent<SightLog>();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ((std::vector<std::string>{"visible"}), log->calls);
}

TEST_F(Drawable2DTest, WithoutACameraNothingIsSeen) {
  for (Camera* camera : FindObjectsOfType<Camera>()) Destroy(camera->gameObject());
  host.Step();
  SightLog* log = Figure({0.0f, 0.0f});
  host.Step(3);
  EXPECT_TRUE(log->calls.empty());
}

}  // namespace
}  // namespace engine
