#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"

namespace engine {

namespace {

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
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void Input::Queue(const InputEvent& event) { S().queue.push_back(event); }

void Input::BeginFrame(float unscaledDeltaTime, const std::function<void(const InputEvent&)>& dispatch) {
  State& s = S();
  s.down = false;
  s.up = false;
  s.keysDown.clear();
  s.frameStart = s.position;
  if (s.held) s.holdTime += unscaledDeltaTime;
  // Handlers may queue more input (a test harness does); those wait for the next frame.
  std::vector<InputEvent> events;
  events.swap(s.queue);
  s.frameEvents = events;
  for (const auto& e : events) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        s.position = {e.x, e.y};
        s.press = s.position;
        if (!s.held) s.frameStart = s.position;
        s.held = true;
        s.down = true;
        s.holdTime = 0.0f;
        break;
      case InputEvent::Type::PointerMove:
        s.position = {e.x, e.y};
        break;
      case InputEvent::Type::PointerUp:
        s.position = {e.x, e.y};
        if (!s.held) continue;  // a release without a press (focus changes) is not a click
        s.held = false;
        s.up = true;
        s.holdTime = 0.0f;
        break;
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
    }
    if (dispatch) dispatch(e);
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
int Input::touchCount() { return S().held || S().up ? 1 : 0; }

Touch Input::GetTouch(int index) {
  if (index != 0 || touchCount() == 0) throw std::out_of_range("no touch " + std::to_string(index));
  const State& s = S();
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

void Input::Reset() { S() = State{}; }

}  // namespace engine
