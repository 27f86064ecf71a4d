#pragma once

namespace engine {

/// Keys the game reads. The Android back key arrives as `Escape`, as players expect of the back key.
enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, Up, Down, Left, Right, F1, F2, F3 };

/// One input happening, in screen pixels (origin top-left, y downward). The window back end, the
/// test host and any other source feed these to `Input`, which applies them at the input phase.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit };
  Type type = Type::PointerMove;
  float x = 0.0f;
  float y = 0.0f;
  KeyCode key = KeyCode::None;

  static InputEvent Down(float x, float y) { return {Type::PointerDown, x, y, KeyCode::None}; }
  static InputEvent Move(float x, float y) { return {Type::PointerMove, x, y, KeyCode::None}; }
  static InputEvent Up(float x, float y) { return {Type::PointerUp, x, y, KeyCode::None}; }
  static InputEvent Key(KeyCode k) { return {Type::KeyDown, 0, 0, k}; }
  static InputEvent KeyRelease(KeyCode k) { return {Type::KeyUp, 0, 0, k}; }
};

}  // namespace engine
