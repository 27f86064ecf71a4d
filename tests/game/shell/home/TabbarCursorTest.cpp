/*
 * Checks that TabbarCursor::Show switches its object on and off and plays the show animation when
 * switching on. The constructor registers a two-state controller, puts an Animator and the cursor
 * on one object and steps one frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/shell/home/TabbarCursor.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

class TabbarCursorTest : public stonewatch::test::GameTest {
 protected:
  TabbarCursorTest() {
    auto animations = std::make_shared<engine::AnimatorController>("TestCursor");
    animations->AddState(engine::AnimatorState{"Idle", 0.2f, true, {}});
    animations->AddState(engine::AnimatorState{TabbarCursor::ANIM_SHOW, 0.2f, false, {}});
    engine::AnimatorController::Register(animations);
    engine::GameObject* object = engine::GameObject::Create("Cursor");
    animator_ = object->AddComponent<engine::Animator>();
    animator_->controllerName = "TestCursor";
    cursor_ = object->AddComponent<TabbarCursor>();
    host_.Step();
  }

  engine::TestHost host_;
  engine::Animator* animator_ = nullptr;
  TabbarCursor* cursor_ = nullptr;
};

TEST_F(TabbarCursorTest, HidingSwitchesTheCursorOffAndShowingPlaysItsShowAnimation) {
  // Starting from a known state makes it visible if hiding were to play something else.
  animator_->Play("Idle");
  cursor_->Show(false);
  EXPECT_FALSE(cursor_->gameObject()->activeSelf());
  EXPECT_TRUE(animator_->IsInState("Idle")) << "hiding plays nothing";

  cursor_->Show(true);
  EXPECT_TRUE(cursor_->gameObject()->activeSelf());
  // The state was registered under ANIM_SHOW but is looked up by its literal name, so this also
  // pins the constant's text.
  EXPECT_TRUE(animator_->IsInState("Show"));
  EXPECT_EQ(animator_, cursor_->_anim.Get()) << "the cursor's own animator serves when none is set";
}

}  // namespace
}  // namespace game::shell
