#pragma once

#include <string>

namespace engine {

/// Keys the game reads. The Android back key arrives as `Escape`, as players expect of the back key.
/// Letters and digits are the keys themselves, whatever the keyboard layout types on them.
enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  F1,
  F2,
  F3,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9
};

/// One input happening, in window pixels (origin top-left, y downward). The window back end, the
/// test host and any other source feed these to `Input`, which applies them at the input phase.
/// Pointer events move the one primary pointer (the mouse, scripted presses); finger events are the
/// touches of a touch screen, told apart by `finger`, and the first finger down also moves the pointer.
/// Text events carry typed characters for a focused text field.
struct InputEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    Quit,
    FingerDown,
    FingerMove,
    FingerUp,
    Text
  };
  Type type = Type::PointerMove;
  float x = 0.0f;
  float y = 0.0f;
  KeyCode key = KeyCode::None;
  /// The finger of a finger event (an id the touch screen keeps while the finger is down).
  long long finger = 0;
  /// The characters a `Text` event typed, in UTF-8 (what the keyboard's layout and input method made
  /// of the keys, so it is not the same as the keys pressed).
  std::string text{};

  static InputEvent Down(float x, float y) { return {Type::PointerDown, x, y, KeyCode::None}; }
  static InputEvent Move(float x, float y) { return {Type::PointerMove, x, y, KeyCode::None}; }
  static InputEvent Up(float x, float y) { return {Type::PointerUp, x, y, KeyCode::None}; }
  static InputEvent Key(KeyCode k) { return {Type::KeyDown, 0, 0, k}; }
  static InputEvent KeyRelease(KeyCode k) { return {Type::KeyUp, 0, 0, k}; }
  static InputEvent FingerDown(long long id, float x, float y) {
    return {Type::FingerDown, x, y, KeyCode::None, id};
  }
  static InputEvent FingerMove(long long id, float x, float y) {
    return {Type::FingerMove, x, y, KeyCode::None, id};
  }
  static InputEvent FingerUp(long long id, float x, float y) {
    return {Type::FingerUp, x, y, KeyCode::None, id};
  }
  static InputEvent TextInput(std::string typed) {
    return {Type::Text, 0, 0, KeyCode::None, 0, std::move(typed)};
  }
};

}  // namespace engine
