/*
 * Feeds hand-made events to the static Input class and checks the state it reports frame by frame.
 * Queued events take effect at the next BeginFrame, which applies them in order, and the flags for
 * a press or release, like typed text, last until the BeginFrame after that. The state is static,
 * so it is reset before and after the tests to keep one from leaking into the next. The later
 * tests do the same with several fingers, of which at most one at a time also drives the single
 * pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // The pointer and mouse button 0 are the same press; button 1 stays unaffected.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 200}));
  Input::Queue(InputEvent::Move(130, 180));
  Input::BeginFrame(0.5f);
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
  // Movement since the previous frame: (130, 180) less (100, 200).
  EXPECT_EQ(Input::pointerDelta(), (Vector2{30, -20}));
  // Time counts from the frame after the press: the 0.016 of the press frame is left out, so this
  // reads 0.5 and not 0.516.
  EXPECT_FLOAT_EQ(Input::holdTime(), 0.5f);
  // Stays where the press began, however far the pointer is dragged.
  EXPECT_EQ(Input::pressPosition(), (Vector2{100, 200}));
  Input::Queue(InputEvent::Up(130, 180));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  // Already zero in the frame of the release, so code that reacts to pointerUp cannot read the
  // length of the hold here.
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
  // Down and up tell what happened during the frame, while held tells the state after its last
  // event, so a quick tap is never seen as held.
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
  // Follows Escape going down, and still reads true when the key was released within the same
  // frame.
  EXPECT_TRUE(Input::backPressed());
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Input::BeginFrame(0.016f);
  EXPECT_FALSE(Input::backPressed());
  // Held keys report down once.
  Input::Queue(InputEvent::Key(KeyCode::Space));
  Input::BeginFrame(0.016f);
  // A second key event with no release in between, as a repeating key sends: the key stays held
  // but does not count as newly pressed.
  Input::Queue(InputEvent::Key(KeyCode::Space));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(InputTest, TypedTextIsThisFramesTextInOrderAndKeepsItsPlaceAmongTheEvents) {
  Input::Queue(InputEvent::TextInput("ab"));
  Input::Queue(InputEvent::Key(KeyCode::Backspace));
  Input::Queue(InputEvent::TextInput("\xE2\x82\xAC"));  // a three-byte character
  Input::BeginFrame(0.016f);
  // Backspace does not edit this string. To delete at the right place, a text field has to walk
  // frameEvents, where the key stands between the two pieces of text.
  EXPECT_EQ(Input::inputString(), "ab\xE2\x82\xAC");
  ASSERT_EQ(Input::frameEvents().size(), 3u);
  EXPECT_EQ(Input::frameEvents()[0].type, InputEvent::Type::Text);
  EXPECT_EQ(Input::frameEvents()[1].key, KeyCode::Backspace);
  EXPECT_EQ(Input::frameEvents()[2].text, "\xE2\x82\xAC");
  // Text is no key and no press.
  EXPECT_FALSE(Input::pointerDown());
  // The text "ab" contains an a, yet the A key does not read as pressed: text and keys arrive as
  // separate events.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::inputString(), "");
  Input::SetTextInputWanted(true);
  // Reset also withdraws the wish for text input, not just the events and the pointer.
  Input::Reset();
  EXPECT_FALSE(Input::textInputWanted());
}

TEST(InputTouchTest, TouchPhasesFollowThePointer) {
  // There is no fixture here, so the test clears the shared state itself, at both ends.
  Input::Reset();
  EXPECT_EQ(Input::touchCount(), 0);
  // An index equal to the count throws; there is no empty touch to fall back on.
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  Input::Queue(InputEvent::Down(10, 10));
  Input::BeginFrame(0.016f);
  // With no finger events, the held pointer is presented as the one touch.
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
  // An ended touch still counts in the frame it ends, so its last phase can be read; it is gone
  // one frame later.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::touchCount(), 0);
  Input::Reset();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class FingerTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Each touch of this frame as "id:phase".
  static std::vector<std::string> Touches() {
    // Indexed by the numeric value of TouchPhase, so the names must stand in the order of its
    // enumerators.
    static const char* const kPhase[] = {"Began", "Moved", "Stationary", "Ended"};
    std::vector<std::string> out;
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      out.push_back(std::to_string(t.fingerId) + ":" + kPhase[static_cast<int>(t.phase)]);
    }
    return out;
  }
  using Strings = std::vector<std::string>;
};

TEST_F(FingerTest, EveryFingerDownIsATouchWithItsOwnPhase) {
  Input::Queue(InputEvent::FingerDown(7, 100, 100));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Touches(), (Strings{"7:Began"}));
  Input::Queue(InputEvent::FingerDown(3, 500, 900));
  Input::BeginFrame(0.016f);
  // Touches are listed in the order the fingers went down, not by id: 7 comes before 3.
  EXPECT_EQ(Touches(), (Strings{"7:Stationary", "3:Began"}));
  Input::Queue(InputEvent::FingerMove(3, 520, 880));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Touches(), (Strings{"7:Stationary", "3:Moved"}));
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{520, 880}));
  // (520, 880) less (500, 900).
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{20, -20}));
  Input::Queue(InputEvent::FingerUp(7, 100, 100));
  Input::BeginFrame(0.016f);
  // The lifted finger keeps index 0 while it reads Ended, so 3 is still at index 1.
  EXPECT_EQ(Touches(), (Strings{"7:Ended", "3:Stationary"}));
  Input::BeginFrame(0.016f);
  // Now 3 has moved up to index 0. Code that follows a finger across frames must go by fingerId,
  // since the index shifts.
  EXPECT_EQ(Touches(), (Strings{"3:Stationary"}));
  Input::Queue(InputEvent::FingerUp(3, 530, 870));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Touches(), (Strings{"3:Ended"}));
  // The lift carries a position of its own, which the ended touch takes over even though no move
  // came before it.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{530, 870}));
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(FingerTest, AFingerLiftedInTheFrameItWentDownReadsBeganThenEnded) {
  Input::Queue(InputEvent::FingerDown(1, 10, 10));
  Input::Queue(InputEvent::FingerUp(1, 12, 10));
  Input::BeginFrame(0.016f);
  // A touch has a single phase per frame, so the lift is put off by one frame for both phases to
  // be seen.
  EXPECT_EQ(Touches(), (Strings{"1:Began"}));
  // The pointer it drives clicks within the frame, as a mouse does.
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerUp());
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Touches(), (Strings{"1:Ended"}));
  // The place of the lift, (12, 10), is reported along with the delayed Ended.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 10}));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(FingerTest, TheFirstFingerDownIsThePointerUntilItIsLifted) {
  Input::Queue(InputEvent::FingerDown(1, 100, 200));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 200}));
  // A second finger leaves the pointer alone.
  Input::Queue(InputEvent::FingerDown(2, 800, 800));
  Input::Queue(InputEvent::FingerMove(2, 810, 800));
  Input::BeginFrame(0.016f);
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 200}));
  Input::Queue(InputEvent::FingerMove(1, 130, 200));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::pointerDelta(), (Vector2{30, 0}));
  Input::Queue(InputEvent::FingerUp(1, 130, 200));
  Input::BeginFrame(0.016f);
  // The pointer is released although finger 2 is still on the screen.
  EXPECT_TRUE(Input::pointerUp());
  // The finger still down does not take the pointer over; the next finger down does.
  Input::Queue(InputEvent::FingerUp(2, 810, 800));
  Input::BeginFrame(0.016f);
  // Finger 2 never drove the pointer, so its lift is no pointer release.
  EXPECT_FALSE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  Input::Queue(InputEvent::FingerDown(4, 50, 60));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), (Vector2{50, 60}));
}

TEST_F(FingerTest, ThePointerFingerIsEchoedAsPointerEventsForTheUi) {
  std::vector<InputEvent::Type> dispatched;
  // Passed to BeginFrame, this is called for the events in the order they are applied, including
  // those Input adds itself.
  auto record = [&](const InputEvent& e) { dispatched.push_back(e.type); };
  using T = InputEvent::Type;
  Input::Queue(InputEvent::FingerDown(1, 5, 5));
  Input::Queue(InputEvent::FingerDown(2, 9, 9));
  Input::Queue(InputEvent::FingerUp(1, 6, 5));
  Input::BeginFrame(0.016f, record);
  // Each echo comes right after the finger event that caused it. Finger 2 goes down while 1 holds
  // the pointer, so it has no echo.
  const std::vector<T> expected{T::FingerDown, T::PointerDown, T::FingerDown, T::FingerUp, T::PointerUp};
  EXPECT_EQ(dispatched, expected);
  std::vector<T> applied;
  // The echoes are in frameEvents too, so code that handles both finger and pointer events meets
  // finger 1 twice.
  for (const InputEvent& e : Input::frameEvents()) applied.push_back(e.type);
  EXPECT_EQ(applied, expected);
  // Index 4 is the echoed PointerUp, which takes its x of 6 from where finger 1 was lifted.
  EXPECT_EQ(Input::frameEvents()[4].x, 6.0f);
}

TEST_F(FingerTest, AMouseHeldKeepsThePointerAndFingersStillCount) {
  Input::Queue(InputEvent::Down(300, 300));
  Input::BeginFrame(0.016f);
  Input::Queue(InputEvent::FingerDown(9, 10, 10));
  Input::BeginFrame(0.016f);
  // While a finger is listed, the held mouse is not counted as a touch beside it.
  EXPECT_EQ(Touches(), (Strings{"9:Began"}));
  EXPECT_EQ(Input::pointerPosition(), (Vector2{300, 300}));
  Input::Queue(InputEvent::FingerUp(9, 10, 10));
  Input::BeginFrame(0.016f);
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_FALSE(Input::pointerUp());
  // In the frame before this one the lifted finger was still listed as Ended; one more frame
  // clears it.
  Input::BeginFrame(0.016f);
  // No finger left: the held mouse reads as the one touch again.
  EXPECT_EQ(Touches(), (Strings{"0:Stationary"}));
}

TEST_F(FingerTest, EventsOfFingersNotDownAndRepeatedDownsChangeNothing) {
  Input::Queue(InputEvent::FingerMove(5, 1, 1));
  // Finger 5 never went down, so neither a touch nor a pointer release may come of it.
  Input::Queue(InputEvent::FingerUp(5, 1, 1));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::pointerUp());
  Input::Queue(InputEvent::FingerDown(5, 1, 1));
  Input::BeginFrame(0.016f);
  // A second down for a finger already down is dropped whole: the position stays (1, 1), and the
  // phase does not go back to Began.
  Input::Queue(InputEvent::FingerDown(5, 40, 40));
  Input::BeginFrame(0.016f);
  EXPECT_EQ(Touches(), (Strings{"5:Stationary"}));
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1, 1}));
  EXPECT_FALSE(Input::pointerDown());
}

}  // namespace
}  // namespace engine
