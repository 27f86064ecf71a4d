#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// Where a touch is in its life during this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen as touch-screen code reads it during a frame.
struct Touch {
  /// The finger's id, the same in every frame while it is down (0 for the pointer read as a touch).
  long long fingerId = 0;
  /// Where it is, in pixels.
  Vector2 position;
  /// How far it moved during this frame, in pixels.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Stationary;
};

/// The pointer, touches and keys as game code reads them during a frame. One primary pointer: the mouse
/// in a window, the first finger on a touch screen, or the test host's scripted presses; the UI reads
/// only it. Touches: every finger down (finger events), in the order they went down. A finger stays
/// listed in the frame it is lifted, with phase `Ended`, and is gone in the next; a finger put down
/// and lifted within one frame reads `Began` in that frame and `Ended` in the next, so neither phase
/// is missed. The first finger down while the pointer is up becomes the pointer until it is lifted.
/// Events are queued in window pixels; positions read here are the game area's pixels (`Screen`),
/// origin top-left, y downward (`Camera::ScreenToWorldPoint` takes them as they are), and a press on a
/// band beside the area is dropped. Events queued with `Queue` are applied in order at the start of the
/// next frame's input phase.
class Input {
 public:
  /// Adds an event for the next input phase.
  static void Queue(const InputEvent& event);
  /// Applies every queued event in order, calling `dispatch` for each after the state is updated
  /// (the UI's event system uses it to route presses); clears last frame's down/up flags first.
  static void BeginFrame(float unscaledDeltaTime,
                         const std::function<void(const InputEvent&)>& dispatch = {});

  /// The events applied at this frame's input phase, in order (the UI routes presses from them); each
  /// event of the finger that is the pointer is followed by the pointer event it made.
  static const std::vector<InputEvent>& frameEvents();

  /// True while the pointer is pressed.
  static bool pointerHeld();
  /// True on the frame the pointer went down.
  static bool pointerDown();
  /// True on the frame the pointer went up.
  static bool pointerUp();
  /// The pointer's last position in pixels.
  static Vector2 pointerPosition();
  /// Where the current or last press began, in pixels.
  static Vector2 pressPosition();
  /// Movement of the pointer during this frame, in pixels.
  static Vector2 pointerDelta();
  /// Seconds the pointer has been held (0 when not held).
  static float holdTime();
  /// The pointer in world units through the main camera (the pixel position when there is none).
  static Vector2 pointerWorldPosition();

  /// Unity-style reads of the primary pointer: button 0 only.
  static bool GetMouseButton(int button) { return button == 0 && pointerHeld(); }
  static bool GetMouseButtonDown(int button) { return button == 0 && pointerDown(); }
  static bool GetMouseButtonUp(int button) { return button == 0 && pointerUp(); }

  /// Number of touches this frame: the fingers listed (see the class comment). With no finger listed,
  /// the pointer reads as one touch while it is held and in the frame it was released (a mouse).
  static int touchCount();
  /// Touch `index` in [0, touchCount()): its finger, position in pixels and phase this frame. Throws
  /// `std::out_of_range` outside that range.
  static Touch GetTouch(int index);

  /// True while `key` is held.
  static bool GetKey(KeyCode key);
  /// True on the frame `key` went down.
  static bool GetKeyDown(KeyCode key);
  /// True on the frame the back key (Escape or the Android back key) was pressed.
  static bool backPressed() { return GetKeyDown(KeyCode::Escape); }
  /// The text typed during this frame (UTF-8, every text event of the frame in order; empty when none).
  static const std::string& inputString();
  /// Asks the window back end to deliver typed text (on a phone: to show the on-screen keyboard);
  /// the UI calls it while a text field has focus. Headless it only records the wish.
  static void SetTextInputWanted(bool wanted);
  /// Whether typed text is wanted now (see `SetTextInputWanted`).
  static bool textInputWanted();

  /// True once a quit was asked for (window closed).
  static bool quitRequested();

  /// Forgets all state and queued events (between tests and scene runs).
  static void Reset();
};

}  // namespace engine
