#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// Where a touch is in its life during this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The primary touch as touch-screen code reads it.
struct Touch {
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Stationary;
};

/// The pointer and keys as game code reads them during a frame. One primary pointer: the mouse in a
/// window, the first finger on a touch screen, or the test host's scripted presses. Positions are
/// screen pixels, origin top-left, y downward (`Camera::ScreenToWorldPoint` takes them as they are).
/// Events queued with `Queue` are applied in order at the start of the next frame's input phase.
class Input {
 public:
  /// Adds an event for the next input phase.
  static void Queue(const InputEvent& event);
  /// Applies every queued event in order, calling `dispatch` for each after the state is updated
  /// (the UI's event system uses it to route presses); clears last frame's down/up flags first.
  static void BeginFrame(float unscaledDeltaTime,
                         const std::function<void(const InputEvent&)>& dispatch = {});

  /// The events applied at this frame's input phase, in order (the UI routes presses from them).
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

  /// Number of touches this frame: 1 while the pointer is held or in the frame it was released, else 0.
  static int touchCount();
  /// Touch `index` (only 0 exists): its position in pixels and phase this frame.
  static Touch GetTouch(int index);

  /// True while `key` is held.
  static bool GetKey(KeyCode key);
  /// True on the frame `key` went down.
  static bool GetKeyDown(KeyCode key);
  /// True on the frame the back key (Escape or the Android back key) was pressed.
  static bool backPressed() { return GetKeyDown(KeyCode::Escape); }
  /// True once a quit was asked for (window closed).
  static bool quitRequested();

  /// Forgets all state and queued events (between tests and scene runs).
  static void Reset();
};

}  // namespace engine
