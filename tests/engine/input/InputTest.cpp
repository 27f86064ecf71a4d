#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PressHoldAndReleaseAcrossFrames) {
  Input::Queue(InputEvent::Down(100, 200));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 200}));
  Input::Queue(InputEvent::Move(130, 180));
  Input::BeginFrame(0.5f);
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerDelta(), (Vector2{30, -20}));
  EXPECT_FLOAT_EQ(Input::holdTime(), 0.5f);
  EXPECT_EQ(Input::pressPosition(), (Vector2{100, 200}));
  Input::Queue(InputEvent::Up(130, 180));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_EQ(Input::holdTime(), 0.0f);
  Input::BeginFrame(0.016f);
  EXPECT_FALSE(Input::pointerUp());
}

TEST_F(InputTest, TapWithinOneFrameIsBothDownAndUp) {
  Input::Queue(InputEvent::Down(5, 5));
  Input::Queue(InputEvent::Up(5, 5));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_EQ(Input::frameEvents().size(), 2u);
}

TEST_F(InputTest, ReleaseWithoutPressIsIgnored) {
  Input::Queue(InputEvent::Up(5, 5));
  Input::BeginFrame(0.016f);
  EXPECT_FALSE(Input::pointerUp());
}

TEST_F(InputTest, BackKeyIsPressedForOneFrame) {
  Input::Queue(InputEvent::Key(KeyCode::Escape));
  Input::Queue(InputEvent::KeyRelease(KeyCode::Escape));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::backPressed());
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Input::BeginFrame(0.016f);
  EXPECT_FALSE(Input::backPressed());
  // Held keys report down once.
  Input::Queue(InputEvent::Key(KeyCode::Space));
  Input::BeginFrame(0.016f);
  Input::Queue(InputEvent::Key(KeyCode::Space));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(InputTouchTest, TouchPhasesFollowThePointer) {
  Input::Reset();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  Input::Queue(InputEvent::Down(10, 10));
  Input::BeginFrame(0.016f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::Queue(InputEvent::Move(12, 10));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{2, 0}));
  Input::Queue(InputEvent::Up(12, 10));
  Input::BeginFrame(0.016f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::touchCount(), 0);
  Input::Reset();
}

}  // namespace
}  // namespace engine
