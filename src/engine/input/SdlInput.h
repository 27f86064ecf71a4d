#pragma once

struct SDL_Window;

namespace engine {

/// Turns the window's SDL events into `Input` events: the left mouse button, every finger of a touch
/// screen (SDL's mouse events synthesized from touches are skipped so a tap counts once; `Input` makes
/// the first finger the pointer), Escape and the Android back key (both read as `KeyCode::Escape`),
/// letters, digits and the editing keys, typed text (only while the UI wants it: SDL's text input is
/// started while a text field has focus, so a phone shows its keyboard just then), and closing the window.
class SdlInput {
 public:
  /// Reads events of `window`; positions are converted to the renderer's pixels.
  explicit SdlInput(SDL_Window* window);
  /// Starts or stops SDL's text input as `Input::textInputWanted` says, then drains SDL's event queue
  /// into `Input::Queue`.
  void Poll();

 private:
  SDL_Window* window_;
  bool textActive_ = false;
};

}  // namespace engine
