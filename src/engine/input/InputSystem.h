#pragma once

#include <memory>

#include "engine/core/System.h"

struct SDL_Window;

namespace engine {

class App;
class SdlInput;

/// The app-wide input phase: reads the window's events (when there is a window), applies everything
/// queued to `Input` (scripted input of tests included) and asks the app to quit when the window is
/// closed. Add it before the UI system so the UI sees this frame's presses.
class InputSystem : public System {
 public:
  /// Input for `app`, from `window` when given (headless: queued events only).
  explicit InputSystem(App& app, SDL_Window* window = nullptr);
  ~InputSystem() override;
  void OnInput() override;

 private:
  App& app_;
  std::unique_ptr<SdlInput> sdl_;
};

}  // namespace engine
