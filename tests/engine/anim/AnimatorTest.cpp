/*
 * Plays a scale-and-fade state on an animator and checks scale, alpha and normalized time after a
 * counted number of fixed steps. The fixture's host is a member, so it exists before SetUp
 * registers the controller and creates the object. Each test then calls Play and moves time on
 * with host.Step.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

TestHost::Options ExactSteps() {
  TestHost::Options options;
  // 1/64 is a power of two, so sums of steps are exact: 16 steps make exactly 0.25 s.
  options.step = 1.0 / 64.0;
  return options;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto popup = std::make_shared<AnimatorController>("TestPopup");
    popup->AddState(AnimatorState::ScaleFade("ShowPopup", 0.25f, 0.5f, 1.0f, 0.0f, 1.0f, Ease::Linear));
    popup->AddState(AnimatorState::ScaleFade("HidePopup", 0.25f, 1.0f, 0.5f, 1.0f, 0.0f, Ease::Linear));
    AnimatorController::Register(popup);
    object = GameObject::Create("PopupWin");
    animator = object->AddComponent<Animator>();
    animator->controllerName = "TestPopup";
  }
  TestHost host{ExactSteps()};
  GameObject* object = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysANamedStateToItsEndAndHoldsIt) {
  animator->Play("ShowPopup");
  EXPECT_EQ(object->transform()->localScale().x, 0.5f);  // applied at once
  // 8 / 64 = 0.125 s, half of the 0.25 s state, so a linear fade from 0 to 1 stands at 0.5.
  host.Step(8);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(object->GetComponent<ui::CanvasGroup>()->alpha, 0.5f);
  EXPECT_TRUE(animator->isPlaying());
  // 24 steps in all make 0.375 s, past the end, so the final scale has to be held.
  host.Step(16);
  EXPECT_EQ(object->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_TRUE(animator->IsInState("ShowPopup"));
}

TEST_F(AnimatorTest, UnscaledAnimatorMovesWhileTheGameIsPaused) {
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  Time::SetTimeScale(0.0f);
  animator->Play("HidePopup");
  host.Step(16);
  EXPECT_EQ(object->transform()->localScale().x, 0.5f);

  GameObject* other = GameObject::Create("Scaled");
  auto* scaled = other->AddComponent<Animator>();
  scaled->controllerName = "TestPopup";
  scaled->Play("HidePopup");
  // The time scale is still 0 here, and this animator keeps the default update mode.
  host.Step(16);
  EXPECT_EQ(scaled->normalizedTime(), 0.0f);
  Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, UnknownStateChangesNothing) {
  animator->Play("ShowPopup");
  animator->Play("ShowPopupBottom");
  EXPECT_EQ(animator->currentStateName(), "ShowPopup");
  animator->controllerName = "NoSuchController";
  animator->Play("ShowPopup");
  EXPECT_EQ(animator->currentStateName(), "ShowPopup");
}

}  // namespace
}  // namespace engine
