/*
 * Presses on colliders through simulated pointer and touch input and checks which handlers ran,
 * and in what order. A world point goes through the camera to a screen point, the host feeds it in
 * as input, and the next step delivers the press to the handlers on the object that was hit. The
 * handlers write their labels to one static list, which the fixture empties before and after a
 * test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/IMouseDownHandler.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

// A function-local static lets handlers on different objects write to one list, which keeps the
// order of calls across objects.
std::vector<std::string>& Pressed() {
  static std::vector<std::string> pressed;
  return pressed;
}

class PressLog : public ComponentOf<PressLog>, public IMouseDownHandler {
 public:
  std::string label;
  bool fail = false;
  // Logs before throwing, so a failing handler still leaves proof that it was called.
  void OnMouseDown() override {
    Pressed().push_back(label);
    if (fail) throw std::runtime_error("broken press handler");
  }
};

class ColliderPressSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pressed().clear();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<Camera>();
  }
  void TearDown() override { Pressed().clear(); }

  // A 2 x 2 box at `at` with a press log on its object.
  PressLog* Box(const std::string& name, Vector2 at) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(at);
    object->AddComponent<BoxCollider2D>()->size = {2.0f, 2.0f};
    PressLog* log = object->AddComponent<PressLog>();
    log->label = name;
    return log;
  }

  // Input is given in screen coordinates, hence the conversion. Press and release get a step of
  // their own, so a completed call leaves no button held for the next one.
  void PressAt(Vector2 world) {
    const Vector2 screen = camera->WorldToScreenPoint(world);
    host.PointerDown(screen.x, screen.y);
    host.Step();
    host.PointerUp(screen.x, screen.y);
    host.Step();
  }

  TestHost host;
  Camera* camera = nullptr;
};

TEST_F(ColliderPressSystemTest, APressReachesTheObjectWhoseColliderIsUnderIt) {
  Box("Chest", {3.0f, 4.0f});
  Box("Gate", {-3.0f, -4.0f});
  host.Step();
  // Inside Chest, which covers x 2 to 4 and y 3 to 5.
  PressAt({3.5f, 4.5f});
  PressAt({0.0f, 0.0f});  // nothing there
  PressAt({-3.0f, -4.0f});
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Chest", "Gate"}));
}

TEST_F(ColliderPressSystemTest, OnlyTheNewestOfOverlappingCollidersIsPressed) {
  Box("Below", {0.0f, 0.0f});
  Box("Above", {0.5f, 0.0f});
  host.Step();
  // Below covers x from -1 to 1 and Above from -0.5 to 1.5, so this point lies in both and the one
  // created later wins.
  PressAt({0.2f, 0.0f});
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Above"}));
}

TEST_F(ColliderPressSystemTest, ReleasesMovesAndUiOverTheColliderDoNotPress) {
  Box("Chest", {0.0f, 0.0f});
  host.Step();
  const Vector2 screen = camera->WorldToScreenPoint({0.0f, 0.0f});
  host.PointerMove(screen.x, screen.y);
  // A release without a press before it must not count as a press.
  host.PointerUp(screen.x, screen.y);
  host.Step();
  EXPECT_TRUE(Pressed().empty());

  GameObject* canvas = ui::UIFactory::CreateCanvas();
  ui::UIFactory::CreatePanel("PopupAlert", canvas->transform(), Color{0, 0, 0, 0.7f});
  host.Step();
  PressAt({0.0f, 0.0f});
  EXPECT_TRUE(Pressed().empty());
  // The same press gets through once the canvas is off, which shows that the panel was what
  // stopped it.
  canvas->SetActive(false);
  PressAt({0.0f, 0.0f});
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Chest"}));
}

TEST_F(ColliderPressSystemTest, SwitchedOffHandlersAreSkippedAndAFailingOneIsReported) {
  PressLog* first = Box("Chest", {0.0f, 0.0f});
  first->fail = true;
  PressLog* second = first->gameObject()->AddComponent<PressLog>();
  second->label = "second";
  PressLog* off = first->gameObject()->AddComponent<PressLog>();
  off->label = "off";
  off->enabled = false;
  host.Step();
  // The exception reaches the caller of the step, but not before the remaining handlers had their
  // turn: "second" is logged although "Chest" threw first.
  EXPECT_THROW(PressAt({0.0f, 0.0f}), std::runtime_error);
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Chest", "second"}));
}

TEST_F(ColliderPressSystemTest, AFingerPressesLikeThePointer) {
  Box("Chest", {0.0f, 0.0f});
  host.Step();
  const Vector2 screen = camera->WorldToScreenPoint({0.0f, 0.0f});
  host.TouchDown(3, 10.0f, 10.0f);  // the first finger, elsewhere, is the pointer
  host.Step();
  // While finger 3 is down it stands for the pointer, so finger 4 presses nothing even right over
  // the chest.
  host.TouchDown(4, screen.x, screen.y);
  host.Step();
  EXPECT_TRUE(Pressed().empty());
  host.TouchUp(3, 10.0f, 10.0f);
  host.TouchUp(4, screen.x, screen.y);
  host.Step();
  // With both fingers lifted, the next one to land becomes the pointer and its press counts.
  host.TouchDown(5, screen.x, screen.y);
  host.Step();
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Chest"}));
}

}  // namespace
}  // namespace engine
