/*
 * Pushes made-up SDL events onto SDL's own queue and checks what SdlInput turns them into:
 * callbacks of the app for lifecycle events, and Input state for fingers, keys and text. Lifecycle
 * events take effect within Poll, while input needs Poll to hand it to Input and then BeginFrame
 * to apply it. Each test starts SDL's event subsystem first, and at its end resets Input and shuts
 * the subsystem down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Window events share one SDL type, and what happened to the window is told by a second field.
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(SdlInputTest, LeavingTheGameSavesAtOnceAndOtherEventsDoNot) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
  struct Case {
    const char* name;
    SDL_Event event;
    int saves;
  };
  const std::vector<Case> cases{
      {"will enter the background", AppEvent(SDL_APP_WILLENTERBACKGROUND), 1},
      {"did enter the background", AppEvent(SDL_APP_DIDENTERBACKGROUND), 1},
      {"terminating", AppEvent(SDL_APP_TERMINATING), 1},
      {"quit", AppEvent(SDL_QUIT), 1},
      {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), 1},
      {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), 1},
      {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 0},
      {"back in the foreground", AppEvent(SDL_APP_DIDENTERFOREGROUND), 0},
  };
  TestHost host;
  int saves = 0;
  host.app().onSave += [&] { ++saves; };
  SdlInput input(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from zero for each row, so the count belongs to this event and not to the ones before
    // it.
    saves = 0;
    // SDL_PushEvent takes a pointer to a non-const event, and the table is const.
    SDL_Event event = c.event;
    // SDL returns 1 when the event was queued and 0 when a filter dropped it, so the check covers
    // both a drop and a failure.
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
    input.Poll();
    // Checked straight after Poll, with no host frame in between: a platform may suspend the
    // process soon after such an event, so a save cannot wait for the next frame.
    EXPECT_EQ(c.saves, saves);
  }
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(SdlInputTest, TheLowMemoryWarningReachesTheApp) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
  TestHost host;
  int warnings = 0;
  host.app().onLowMemory += [&] { ++warnings; };
  SdlInput input(nullptr);
  // Two other lifecycle events go first to show that they raise no warning; a single Poll drains
  // both.
  for (Uint32 other : {Uint32{SDL_APP_WILLENTERBACKGROUND}, Uint32{SDL_APP_DIDENTERFOREGROUND}}) {
    SDL_Event event = AppEvent(other);
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
  }
  input.Poll();
  EXPECT_EQ(0, warnings);
  SDL_Event low = AppEvent(SDL_APP_LOWMEMORY);
  ASSERT_EQ(1, SDL_PushEvent(&low)) << SDL_GetError();
  input.Poll();
  EXPECT_EQ(1, warnings);
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// SDL gives finger positions as fractions of the touch surface, from 0 to 1, not in pixels.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// SDL can make mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. That mark is
// what tells them from a real click, which would otherwise count the same touch twice.
SDL_Event MouseFromTouch(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  return e;
}

TEST(SdlInputTest, EveryFingerBecomesATouchAndTouchMadeMouseEventsAreSkipped) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
  Input::Reset();
  SdlInput input(nullptr);  // no window: positions stay in the 0..1 of the touch screen
  // A failed ASSERT leaves just this lambda, not the test, so the checks after it still run.
  auto push = [](SDL_Event e) { ASSERT_EQ(1, SDL_PushEvent(&e)) << SDL_GetError(); };
  push(FingerEvent(SDL_FINGERDOWN, 11, 0.25f, 0.5f));
  push(MouseFromTouch(SDL_MOUSEBUTTONDOWN));
  push(FingerEvent(SDL_FINGERDOWN, 12, 0.75f, 0.5f));
  input.Poll();
  Input::BeginFrame(0.016f);
  ASSERT_EQ(2, Input::touchCount());
  EXPECT_EQ(11, Input::GetTouch(0).fingerId);
  EXPECT_EQ(12, Input::GetTouch(1).fingerId);
  EXPECT_EQ((Vector2{0.75f, 0.5f}), Input::GetTouch(1).position);
  // Finger 11 went down first and drives the pointer. The touch-made mouse press between the two
  // fingers has zero coordinates and has not moved it.
  EXPECT_EQ((Vector2{0.25f, 0.5f}), Input::pointerPosition());

  push(FingerEvent(SDL_FINGERMOTION, 12, 0.8f, 0.5f));
  push(FingerEvent(SDL_FINGERUP, 11, 0.25f, 0.5f));
  push(MouseFromTouch(SDL_MOUSEBUTTONUP));
  input.Poll();
  Input::BeginFrame(0.016f);
  // Finger 11 still holds index 0 in the frame it ends, so 12 stays at index 1.
  EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
  EXPECT_EQ(TouchPhase::Moved, Input::GetTouch(1).phase);
  EXPECT_TRUE(Input::pointerUp());
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The scancode names the place of the key and sym what the layout makes of it. They are set apart
// here so a case can make them disagree; a repeat other than 0 marks a key held down.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInputTest, KeysMapByTheirPlaceAndOnlyBackspaceRepeats) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
  struct Case {
    const char* name;
    SDL_Event event;
    // The events expected in Input after one frame; an empty list means the key press is dropped.
    std::vector<InputEvent::Type> types;
    KeyCode key;
  };
  using T = InputEvent::Type;
  // On a French layout the key at V's place still types 'v', at A's place 'q': the place decides.
  const std::vector<Case> cases{
      {"V by its scancode", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_V, SDLK_v), {T::KeyDown}, KeyCode::V},
      {"A's place on another layout",
       KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_q),
       {T::KeyDown},
       KeyCode::A},
      {"digit 0", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_0, SDLK_0), {T::KeyDown}, KeyCode::Alpha0},
      {"digit 7 released", KeyEvent(SDL_KEYUP, SDL_SCANCODE_7, SDLK_7), {T::KeyUp}, KeyCode::Alpha7},
      {"backspace",
       KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
       {T::KeyDown},
       KeyCode::Backspace},
      {"backspace held repeats",
       KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1),
       {T::KeyDown},
       KeyCode::Backspace},
      {"a held letter does not", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_V, SDLK_v, 1), {}, KeyCode::None},
      {"an unknown key is dropped", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12, SDLK_F12), {}, KeyCode::None},
  };
  SdlInput input(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Releases the key of the case before, so a key down left without its key up does not carry
    // over.
    Input::Reset();
    SDL_Event event = c.event;
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
    input.Poll();
    Input::BeginFrame(0.016f);
    std::vector<InputEvent::Type> types;
    for (const InputEvent& e : Input::frameEvents()) {
      types.push_back(e.type);
      // Runs once per event, so for the dropped keys KeyCode::None is not compared at all; the
      // empty list of types is what checks them.
      EXPECT_EQ(c.key, e.key);
    }
    EXPECT_EQ(c.types, types);
  }
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(SdlInputTest, TypedTextArrivesAndTextInputRunsOnlyWhileWanted) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
  Input::Reset();
  SdlInput input(nullptr);
  Input::SetTextInputWanted(true);
  // The test counts on a changed wish having reached SDL once the next Poll returns, both for
  // switching on here and for switching off below.
  input.Poll();
  EXPECT_EQ(SDL_TRUE, SDL_IsTextInputActive());

  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The text sits in a fixed-size array inside the event; SDL_strlcpy cuts at its size and always
  // ends it with a zero.
  SDL_strlcpy(typed.text.text, "h\xC3\xA9", sizeof(typed.text.text));  // "hé"
  ASSERT_EQ(1, SDL_PushEvent(&typed)) << SDL_GetError();
  // The same variable can be filled again because SDL copied the first event into its queue.
  SDL_strlcpy(typed.text.text, "!", sizeof(typed.text.text));
  ASSERT_EQ(1, SDL_PushEvent(&typed)) << SDL_GetError();
  input.Poll();
  Input::BeginFrame(0.016f);
  // The two text events of the frame are joined in order: three characters in four bytes, as the
  // accented one takes two.
  EXPECT_EQ("h\xC3\xA9!", Input::inputString());
  Input::BeginFrame(0.016f);
  EXPECT_EQ("", Input::inputString());

  Input::SetTextInputWanted(false);
  input.Poll();
  EXPECT_EQ(SDL_FALSE, SDL_IsTextInputActive());
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
