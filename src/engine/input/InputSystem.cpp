/*
 * Polls window events into the static `Input` queue, then applies them within the same frame.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace engine {

InputSystem::InputSystem(App& app, SDL_Window* window) : app_(app) {
  // `Input` state is static: a quit flag left set would end this app on its first frame.
  Input::Reset();
  if (window) sdl_ = std::make_unique<SdlInput>(window);
}

// Defined here because `unique_ptr` needs the complete `SdlInput` to delete it.
InputSystem::~InputSystem() = default;

void InputSystem::OnInput() {
  if (sdl_) sdl_->Poll();
  Input::BeginFrame(Time::unscaledDeltaTime());
  if (Input::quitRequested()) app_.Quit();
}

}  // namespace engine
