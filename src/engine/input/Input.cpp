#include "engine/input/Input.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// A finger on the screen. `liftedEarly`: lifted in the frame it went down, so it reads Began in that
// frame and Ended in the next.
struct Finger {
  long long id = 0;
  Vector2 position;
  Vector2 frameStart;
  bool began = false;
  bool ended = false;
  bool liftedEarly = false;
  bool live() const { return !ended && !liftedEarly; }
};

struct State {
  std::vector<InputEvent> queue;
  bool held = false;
  bool down = false;
  bool up = false;
  Vector2 position;
  Vector2 press;
  Vector2 frameStart;
  float holdTime = 0.0f;
  std::set<KeyCode> keys;
  std::set<KeyCode> keysDown;
  std::vector<InputEvent> frameEvents;
  bool quit = false;
  std::string typed;  // this frame's text events, joined
  bool textWanted = false;
  std::vector<Finger> fingers;
  bool fingerIsPointer = false;  // the pointer follows finger `pointerFinger`
  long long pointerFinger = 0;
};

State& S() {
  static State s;
  return s;
}

// Applies a pointer event; false for a release without a press (focus changes), which is not a click.
bool ApplyPointer(State& s, const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      s.position = {e.x, e.y};
      s.press = s.position;
      if (!s.held) s.frameStart = s.position;
      s.held = true;
      s.down = true;
      s.holdTime = 0.0f;
      return true;
    case InputEvent::Type::PointerMove:
      s.position = {e.x, e.y};
      return true;
    case InputEvent::Type::PointerUp:
      s.position = {e.x, e.y};
      if (!s.held) return false;
      s.held = false;
      s.up = true;
      s.holdTime = 0.0f;
      return true;
    default:
      return false;
  }
}

Finger* LiveFinger(State& s, long long id) {
  for (Finger& f : s.fingers) {
    if (f.id == id && f.live()) return &f;
  }
  return nullptr;
}

// Applies a finger event; returns the pointer event it makes when the finger is (or becomes) the
// pointer. A second down of a finger already down, and a move or lift of a finger not down, change
// nothing.
std::optional<InputEvent> ApplyFinger(State& s, const InputEvent& e) {
  const Vector2 at{e.x, e.y};
  Finger* finger = LiveFinger(s, e.finger);
  const bool isPointer = s.fingerIsPointer && s.pointerFinger == e.finger;
  switch (e.type) {
    case InputEvent::Type::FingerDown:
      if (finger) return std::nullopt;
      s.fingers.push_back({e.finger, at, at, true, false, false});
      if (s.fingerIsPointer || s.held) return std::nullopt;
      s.fingerIsPointer = true;
      s.pointerFinger = e.finger;
      return InputEvent::Down(e.x, e.y);
    case InputEvent::Type::FingerMove:
      if (!finger) return std::nullopt;
      finger->position = at;
      if (!isPointer) return std::nullopt;
      return InputEvent::Move(e.x, e.y);
    case InputEvent::Type::FingerUp:
      if (!finger) return std::nullopt;
      finger->position = at;
      if (finger->began) {
        finger->liftedEarly = true;
      } else {
        finger->ended = true;
      }
      if (!isPointer) return std::nullopt;
      s.fingerIsPointer = false;
      return InputEvent::Up(e.x, e.y);
    default:
      return std::nullopt;
  }
}

bool IsFinger(InputEvent::Type type) {
  return type == InputEvent::Type::FingerDown || type == InputEvent::Type::FingerMove ||
         type == InputEvent::Type::FingerUp;
}

bool IsPress(InputEvent::Type type) {
  return type == InputEvent::Type::PointerDown || type == InputEvent::Type::FingerDown;
}

// Events arrive in window pixels; the game reads them in its area's pixels. A press on a band beside
// the area is dropped (the release and moves of a finger that never went down change nothing either).
bool ToArea(InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
    case InputEvent::Type::Quit:
    case InputEvent::Type::Text:
      return true;
    default:
      break;
  }
  const Vector2 window{e.x, e.y};
  if (IsPress(e.type) && !Screen::InArea(window)) return false;
  const Vector2 at = Screen::WindowToArea(window);
  e.x = at.x;
  e.y = at.y;
  return true;
}

}  // namespace

void Input::Queue(const InputEvent& event) { S().queue.push_back(event); }

void Input::BeginFrame(float unscaledDeltaTime, const std::function<void(const InputEvent&)>& dispatch) {
  State& s = S();
  s.down = false;
  s.up = false;
  s.keysDown.clear();
  s.typed.clear();
  s.frameStart = s.position;
  if (s.held) s.holdTime += unscaledDeltaTime;
  std::erase_if(s.fingers, [](const Finger& f) { return f.ended; });
  for (Finger& f : s.fingers) {
    f.began = false;
    f.frameStart = f.position;
    if (f.liftedEarly) {
      f.liftedEarly = false;
      f.ended = true;
    }
  }
  // Handlers may queue more input (a test harness does); those wait for the next frame.
  std::vector<InputEvent> events;
  events.swap(s.queue);
  s.frameEvents.clear();
  auto apply = [&](const InputEvent& e) {
    s.frameEvents.push_back(e);
    bool applied = true;
    switch (e.type) {
      case InputEvent::Type::KeyDown:
        if (!s.keys.count(e.key)) s.keysDown.insert(e.key);
        s.keys.insert(e.key);
        break;
      case InputEvent::Type::KeyUp:
        s.keys.erase(e.key);
        break;
      case InputEvent::Type::Quit:
        s.quit = true;
        break;
      case InputEvent::Type::Text:
        s.typed += e.text;
        break;
      default:
        applied = ApplyPointer(s, e);
        break;
    }
    if (applied && dispatch) dispatch(e);
  };
  for (InputEvent e : events) {
    if (!ToArea(e)) continue;
    if (!IsFinger(e.type)) {
      apply(e);
      continue;
    }
    s.frameEvents.push_back(e);
    const std::optional<InputEvent> pointer = ApplyFinger(s, e);
    if (dispatch) dispatch(e);
    if (pointer) apply(*pointer);
  }
}

const std::vector<InputEvent>& Input::frameEvents() { return S().frameEvents; }

bool Input::pointerHeld() { return S().held; }
bool Input::pointerDown() { return S().down; }
bool Input::pointerUp() { return S().up; }
Vector2 Input::pointerPosition() { return S().position; }
Vector2 Input::pressPosition() { return S().press; }
Vector2 Input::pointerDelta() { return S().position - S().frameStart; }
float Input::holdTime() { return S().held ? S().holdTime : 0.0f; }
int Input::touchCount() {
  const State& s = S();
  if (!s.fingers.empty()) return static_cast<int>(s.fingers.size());
  return s.held || s.up ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) throw std::out_of_range("no touch " + std::to_string(index));
  const State& s = S();
  if (!s.fingers.empty()) {
    const Finger& f = s.fingers[static_cast<size_t>(index)];
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.position - f.frameStart;
    if (f.began)
      t.phase = TouchPhase::Began;
    else if (f.ended)
      t.phase = TouchPhase::Ended;
    else if (!(t.deltaPosition == Vector2{}))
      t.phase = TouchPhase::Moved;
    return t;
  }
  Touch t;
  t.position = s.position;
  t.deltaPosition = s.position - s.frameStart;
  if (s.down)
    t.phase = TouchPhase::Began;
  else if (s.up)
    t.phase = TouchPhase::Ended;
  else if (!(t.deltaPosition == Vector2{}))
    t.phase = TouchPhase::Moved;
  return t;
}

bool Input::GetKey(KeyCode key) { return S().keys.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
Vector2 Input::pointerWorldPosition() {
  Camera* cam = Camera::main();
  return cam ? cam->ScreenToWorldPoint(pointerPosition()) : pointerPosition();
}

bool Input::quitRequested() { return S().quit; }

const std::string& Input::inputString() { return S().typed; }

void Input::SetTextInputWanted(bool wanted) { S().textWanted = wanted; }

bool Input::textInputWanted() { return S().textWanted; }

void Input::Reset() { S() = State{}; }

}  // namespace engine
